#pragma once
// The class registry: every script class registers under its name (or several names, for
// a parameterised family) and declares what scene data binds into it, its button
// handlers, its timed routines, its repeatable methods and the checks its data must pass.
//
//   ZB_SCRIPT(Logo, c) {
//     c.Routine("Next", 5.5, &Logo::Next);
//   }
//
// A field whose scene name is its member's name is bound with ZB_MEMBER (below), which
// spells it once: c.Field(ZB_MEMBER(corpo)).
// Field binding by name is checked at scene load: a missing required field, a wrong type,
// an unknown object name or a failed check is a load error naming file, object, class and
// field; nothing is created then.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Components.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

class Template;

/// What a field's scene value is.
enum class FieldKind {
  Int, Float, Bool, String, Color, Vec2, Picture, Clip,
  Object,     ///< Ref<Object>: an object name
  Component,  ///< Ref<C> for a built-in part: the name of an object that has that part
  Script,     ///< Ref<T> for a script class: the name of an object that carries one
  Template,   ///< a template name
};

enum class PartKind { Sprite, Collider, Body, Animator, Audio, Button, Image, Text, Panel };

enum Requirement { Optional, Required };

/// One bindable field, type-erased. Built by ClassDef<T>::Field.
struct FieldSpec {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool list = false;
  bool required = false;
  PartKind part = PartKind::Sprite;  ///< for Component fields
  std::string scriptClass;           ///< for Script fields, for messages
  /// Address of the member (value kinds: int*, float*, bool*, std::string*, Color*, Vec2*,
  /// or the std::vector of them for lists; Template kinds: Template* / vector<Template>*).
  std::function<void*(Behaviour&)> address;
  /// Ref kinds: store a handle to `target` (or none) at `index` (lists are resized first).
  std::function<bool(Behaviour&, Object* target, std::size_t index)> assign;
  std::function<void(Behaviour&, std::size_t)> resize;
  std::function<std::size_t(const Behaviour&)> length;
};

/// A check run after binding; returns "" when fine, else what was expected and found.
struct FieldCheck {
  std::string field;
  std::function<std::string(const Behaviour&)> check;
};

struct RoutineSpec {
  std::string name;
  std::function<double(Behaviour&)> wait;  ///< read when the routine starts
  std::function<void(Behaviour&)> step;
};

struct TriggerUse {
  std::string field;  ///< an animator field (Ref<Animator> or list of them)
  std::vector<std::string> triggers;
};

/// Everything the engine knows about one registered class name.
class ClassInfo {
 public:
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> make;
  std::vector<FieldSpec> fields;
  std::vector<FieldCheck> checks;
  std::vector<std::pair<std::string, std::function<void(Behaviour&)>>> handlers;
  std::vector<RoutineSpec> routines;
  std::vector<std::pair<std::string, std::function<void(Behaviour&)>>> methods;
  std::vector<TriggerUse> triggerUses;

  const FieldSpec* FindField(const std::string& n) const;
  const RoutineSpec* FindRoutine(const std::string& n) const;
  const std::function<void(Behaviour&)>* FindHandler(const std::string& n) const;
  const std::function<void(Behaviour&)>* FindMethod(const std::string& n) const;
};

/// All registered classes.
class ClassRegistry {
 public:
  static ClassRegistry& Global();
  void Add(std::unique_ptr<ClassInfo> info);
  const ClassInfo* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<ClassInfo>> classes_;
};

namespace detail {
template <class C> struct PartOf;
template <> struct PartOf<SpriteRenderer> { static constexpr PartKind kind = PartKind::Sprite; static SpriteRenderer* Get(Object& o) { return o.GetSprite(); } };
template <> struct PartOf<BoxCollider> { static constexpr PartKind kind = PartKind::Collider; static BoxCollider* Get(Object& o) { return o.GetCollider(); } };
template <> struct PartOf<Body> { static constexpr PartKind kind = PartKind::Body; static Body* Get(Object& o) { return o.GetBody(); } };
template <> struct PartOf<Animator> { static constexpr PartKind kind = PartKind::Animator; static Animator* Get(Object& o) { return o.GetAnimator(); } };
template <> struct PartOf<AudioSource> { static constexpr PartKind kind = PartKind::Audio; static AudioSource* Get(Object& o) { return o.GetAudio(); } };
template <> struct PartOf<Button> { static constexpr PartKind kind = PartKind::Button; static Button* Get(Object& o) { return o.GetButton(); } };
template <> struct PartOf<Image> { static constexpr PartKind kind = PartKind::Image; static Image* Get(Object& o) { return o.GetImage(); } };
template <> struct PartOf<Text> { static constexpr PartKind kind = PartKind::Text; static Text* Get(Object& o) { return o.GetText(); } };
template <> struct PartOf<Panel> { static constexpr PartKind kind = PartKind::Panel; static Panel* Get(Object& o) { return o.GetPanel(); } };

template <class X> struct IsVector : std::false_type {};
template <class X> struct IsVector<std::vector<X>> : std::true_type { using Elem = X; };
template <class X> struct IsRef : std::false_type {};
template <class X> struct IsRef<Ref<X>> : std::true_type { using Target = X; };

/// Fills kind/assign for a Ref<X> element stored at `at(b, index)`.
template <class X>
void SetupRef(FieldSpec& f, std::function<Ref<X>*(Behaviour&, std::size_t)> at) {
  if constexpr (std::is_same_v<X, Object>) {
    f.kind = FieldKind::Object;
    f.assign = [at](Behaviour& b, Object* o, std::size_t i) { *at(b, i) = o ? o->Self() : Ref<Object>(); return true; };
  } else if constexpr (std::is_base_of_v<Behaviour, X>) {
    f.kind = FieldKind::Script;
    f.assign = [at](Behaviour& b, Object* o, std::size_t i) {
      if (!o) { *at(b, i) = Ref<X>(); return true; }
      X* s = o->GetScript<X>();
      if (!s) return false;
      *at(b, i) = Ref<X>(o->Id(), s);
      return true;
    };
  } else {
    f.kind = FieldKind::Component;
    f.part = PartOf<X>::kind;
    f.assign = [at](Behaviour& b, Object* o, std::size_t i) {
      if (!o) { *at(b, i) = Ref<X>(); return true; }
      X* c = PartOf<X>::Get(*o);
      if (!c) return false;
      *at(b, i) = Ref<X>(o->Id(), c);
      return true;
    };
  }
}
/// The value checks behind ClassDef::Length/Within/Positive (they look the field up when
/// they run, so a check may be declared before or after its field).
FieldCheck LengthCheck(const ClassInfo& info, std::string field, std::size_t min, std::size_t max);
FieldCheck WithinCheck(const ClassInfo& info, std::string field, double lo, double hi);
FieldCheck PositiveCheck(const ClassInfo& info, std::string field);
}  // namespace detail

/// Values a scene can bind. Pictures and clips are strings; say which with the kind tag.
struct AsPicture {};
struct AsClip {};

/// The builder handed to a class's description function.
template <class T>
class ClassDef {
 public:
  explicit ClassDef(ClassInfo& info) : info_(info) {}

  /// int, float, bool, std::string, Color, Vec2, Template, Ref<Object>, Ref<part>,
  /// Ref<Script>, or a std::vector of any of them.
  template <class M>
  ClassDef& Field(const char* name, M T::*member, Requirement req = DefaultReq<M>()) {
    FieldSpec f;
    f.name = name;
    f.required = req == Required;
    if constexpr (detail::IsVector<M>::value) {
      using E = typename detail::IsVector<M>::Elem;
      f.list = true;
      f.resize = [member](Behaviour& b, std::size_t n) { (static_cast<T&>(b).*member).resize(n); };
      f.length = [member](const Behaviour& b) { return (static_cast<const T&>(b).*member).size(); };
      if constexpr (detail::IsRef<E>::value) {
        detail::SetupRef<typename detail::IsRef<E>::Target>(
            f, [member](Behaviour& b, std::size_t i) { return &(static_cast<T&>(b).*member)[i]; });
      } else {
        f.kind = ValueKind<E>();
        f.address = [member](Behaviour& b) -> void* { return &(static_cast<T&>(b).*member); };
      }
    } else if constexpr (detail::IsRef<M>::value) {
      detail::SetupRef<typename detail::IsRef<M>::Target>(
          f, [member](Behaviour& b, std::size_t) { return &(static_cast<T&>(b).*member); });
    } else {
      f.kind = ValueKind<M>();
      f.address = [member](Behaviour& b) -> void* { return &(static_cast<T&>(b).*member); };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }
  /// A picture name (or list of them), checked against the picture catalogue.
  template <class M>
  ClassDef& Field(const char* name, M T::*member, AsPicture, Requirement req = Optional) {
    static_assert(IsName<M>(), "a picture field is an eng::Picture or a std::vector of them");
    Field(name, member, req);
    info_.fields.back().kind = FieldKind::Picture;
    return *this;
  }
  /// A sound clip name (or list of them), checked against the sound catalogue.
  template <class M>
  ClassDef& Field(const char* name, M T::*member, AsClip, Requirement req = Optional) {
    static_assert(IsName<M>(), "a clip field is an eng::AudioClip or a std::vector of them");
    Field(name, member, req);
    info_.fields.back().kind = FieldKind::Clip;
    return *this;
  }

  /// One element of a fixed array of references, bound under its own scene name: a family
  /// of numbered fields ("immagine01", "immagine02", ...) held as one array.
  template <class E, std::size_t N>
  ClassDef& Element(const char* name, std::array<E, N> T::*member, std::size_t index, Requirement req = Required) {
    static_assert(detail::IsRef<E>::value, "Element binds references only");
    FieldSpec f;
    f.name = name;
    f.required = req == Required;
    detail::SetupRef<typename detail::IsRef<E>::Target>(
        f, [member, index](Behaviour& b, std::size_t) { return &(static_cast<T&>(b).*member)[index]; });
    info_.fields.push_back(std::move(f));
    return *this;
  }
  /// A handler made of a callable, for numbered handlers that share one method.
  ClassDef& Handler(const char* name, std::function<void(T&)> fn) {
    info_.handlers.emplace_back(name, [fn](Behaviour& b) { fn(static_cast<T&>(b)); });
    return *this;
  }
  /// A routine whose wait and step are callables, for numbered routines of one family.
  ClassDef& Routine(const char* name, std::function<double(T&)> wait, std::function<void(T&)> step) {
    info_.routines.push_back({name, [wait](Behaviour& b) { return wait(static_cast<T&>(b)); },
                              [step](Behaviour& b) { step(static_cast<T&>(b)); }});
    return *this;
  }

  /// A zero-argument button handler, bound in scene data by name.
  ClassDef& Handler(const char* name, void (T::*fn)()) {
    info_.handlers.emplace_back(name, [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); });
    return *this;
  }
  /// A timed routine with a constant wait.
  ClassDef& Routine(const char* name, double wait, void (T::*step)()) {
    info_.routines.push_back({name, [wait](Behaviour&) { return wait; }, [step](Behaviour& b) { (static_cast<T&>(b).*step)(); }});
    return *this;
  }
  /// A timed routine whose wait is a field, read when the routine starts.
  ClassDef& Routine(const char* name, float T::*wait, void (T::*step)()) {
    info_.routines.push_back({name, [wait](Behaviour& b) { return double(static_cast<T&>(b).*wait); },
                              [step](Behaviour& b) { (static_cast<T&>(b).*step)(); }});
    return *this;
  }
  /// A timed routine whose wait a function computes when the routine starts.
  ClassDef& Routine(const char* name, std::function<double(T&)> wait, void (T::*step)()) {
    info_.routines.push_back({name, [wait](Behaviour& b) { return wait(static_cast<T&>(b)); },
                              [step](Behaviour& b) { (static_cast<T&>(b).*step)(); }});
    return *this;
  }
  /// A method callable by name through Repeat().
  ClassDef& Method(const char* name, void (T::*fn)()) {
    info_.methods.emplace_back(name, [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); });
    return *this;
  }
  /// Triggers this class sets on an animator field; checked against the bound animator.
  ClassDef& Triggers(const char* animatorField, std::vector<std::string> names) {
    info_.triggerUses.push_back({animatorField, std::move(names)});
    return *this;
  }
  /// A list field's length must be within [min, max].
  ClassDef& Length(const char* field, std::size_t min, std::size_t max = SIZE_MAX);
  /// An int/float field (or every element of an int/float list) must be within [lo, hi].
  ClassDef& Within(const char* field, double lo, double hi);
  /// A float/int field must be > 0.
  ClassDef& Positive(const char* field);
  /// Any other check; return "" when fine, else "expected ..., found ...".
  ClassDef& Check(const char* field, std::function<std::string(const T&)> fn) {
    info_.checks.push_back({field, [fn](const Behaviour& b) { return fn(static_cast<const T&>(b)); }});
    return *this;
  }

 private:
  /// Picture and clip names are strings: the binding writes a string through the member.
  template <class M>
  static constexpr bool IsName() {
    return std::is_same_v<M, std::string> || std::is_same_v<M, std::vector<std::string>>;
  }
  template <class M>
  static constexpr Requirement DefaultReq() {
    if constexpr (detail::IsRef<M>::value || std::is_same_v<M, Template>) return Required;
    else return Optional;
  }
  template <class E>
  static constexpr FieldKind ValueKind() {
    if constexpr (std::is_same_v<E, int>) return FieldKind::Int;
    else if constexpr (std::is_same_v<E, float>) return FieldKind::Float;
    else if constexpr (std::is_same_v<E, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<E, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<E, Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<E, Vec2>) return FieldKind::Vec2;
    else if constexpr (std::is_same_v<E, Template>) return FieldKind::Template;
    else static_assert(sizeof(E) == 0, "unsupported field type");
  }
  ClassInfo& info_;
};

template <class T>
ClassDef<T>& ClassDef<T>::Length(const char* field, std::size_t min, std::size_t max) {
  info_.checks.push_back(detail::LengthCheck(info_, field, min, max));
  return *this;
}
template <class T>
ClassDef<T>& ClassDef<T>::Within(const char* field, double lo, double hi) {
  info_.checks.push_back(detail::WithinCheck(info_, field, lo, hi));
  return *this;
}
template <class T>
ClassDef<T>& ClassDef<T>::Positive(const char* field) {
  info_.checks.push_back(detail::PositiveCheck(info_, field));
  return *this;
}

/// Registers class T under `name`, made by `make`, described by `describe`.
template <class T>
bool RegisterScript(const char* name, std::function<std::unique_ptr<T>()> make, void (*describe)(ClassDef<T>&)) {
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->make = [make]() -> std::unique_ptr<Behaviour> { return make(); };
  ClassDef<T> def(*info);
  describe(def);
  ClassRegistry::Global().Add(std::move(info));
  return true;
}

}  // namespace eng

/// Registers a default-constructible script class under its own name and opens its
/// description function: ZB_SCRIPT(Logo, c) { c.Routine(...); }. Inside it, `ZbSelf` names
/// the class (for ZB_MEMBER).
#define ZB_SCRIPT(Type, def)                                                                     \
  namespace {                                                                                    \
  struct ZbDescribe_##Type {                                                                     \
    using ZbSelf = Type;                                                                         \
    static void Describe(::eng::ClassDef<Type>& def);                                            \
  };                                                                                             \
  [[maybe_unused]] const bool zbRegistered_##Type = ::eng::RegisterScript<Type>(                  \
      #Type, [] { return std::make_unique<Type>(); }, &ZbDescribe_##Type::Describe);              \
  }                                                                                              \
  void ZbDescribe_##Type::Describe(::eng::ClassDef<Type>& def)

/// A field bound under its member's own name, so the name is spelled once:
/// c.Field(ZB_MEMBER(corpo)) is c.Field("corpo", &Mate011::corpo), and the other arguments
/// follow as usual: c.Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required). A scene name
/// that differs from the member's keeps the explicit form. It needs `ZbSelf`: ZB_SCRIPT
/// provides it; a description function of one's own (a family registered through
/// RegisterScript) starts with `using ZbSelf = T;`.
#define ZB_MEMBER(member) #member, &ZbSelf::member
