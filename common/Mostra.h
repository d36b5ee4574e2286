#pragma once
// What a game does to the objects and buttons its scene binds: show and hide them, switch
// buttons on and off, scale them, and put pictures on them. Each does nothing when its
// handle is empty, and reports a handle whose object is gone (see eng::Ref).
#include <vector>

#include "engine/Components.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Object;
}  // namespace eng

namespace zb {

/// Shows or hides an object; nothing when it is gone.
void Mostra(const eng::Ref<eng::Object>& o, bool shown = true);
inline void Nascondi(const eng::Ref<eng::Object>& o) { Mostra(o, false); }
/// Shows or hides a button's object.
void Mostra(const eng::Ref<eng::Button>& b, bool shown = true);
inline void Nascondi(const eng::Ref<eng::Button>& b) { Mostra(b, false); }
/// Switches a button on or off; a button off stays drawn and ignores taps.
void Attiva(const eng::Ref<eng::Button>& b, bool on = true);
inline void Disattiva(const eng::Ref<eng::Button>& b) { Attiva(b, false); }
/// Sets an object's local scale to (s, s, 1).
void Scala(const eng::Ref<eng::Object>& o, float s);
/// Sets an object's local scale to `s` as given; a negative x mirrors it left to right.
void Scala(const eng::Ref<eng::Object>& o, eng::Vec3 s);

/// Puts `pictures[index]` on the object's sprite (or its image when it has no sprite).
/// An index outside the list changes nothing and writes an engine diagnostic; the scene
/// lists are checked at load, so this only guards against a broken draw.
bool MostraFigura(const eng::Ref<eng::Object>& o, const std::vector<eng::Picture>& pictures, int index);
/// Puts one picture on the object's sprite (or image).
void MettiFigura(const eng::Ref<eng::Object>& o, const eng::Picture& picture);
/// The picture the object shows (sprite first, then image); empty when none.
eng::Picture FiguraDi(const eng::Object& o);
/// The object a bound part sits on, or none.
template <class C>
eng::Ref<eng::Object> OggettoDi(const eng::Ref<C>& part) {
  if (auto* p = part.get()) return {part.Id(), &p->Owner()};
  return {};
}

}  // namespace zb
