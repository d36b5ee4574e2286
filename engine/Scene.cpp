// Building objects from scene data, with every check done before anything goes live.
#include <algorithm>
#include <climits>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/Animator.h"
#include "engine/WorldImpl.h"

namespace eng {

namespace {

using nlohmann::json;

// Gives the word BindRef puts in its message when a Component field points at an object without
// the needed part. The switch has no default label, so a compiler that warns about unhandled
// enumerators can point out a newly added kind.
const char* PartName(PartKind k) {
  switch (k) {
    case PartKind::Sprite: return "sprite";
    case PartKind::Collider: return "collider";
    case PartKind::Body: return "body";
    case PartKind::Animator: return "animator";
    case PartKind::Audio: return "audio";
    case PartKind::Button: return "button";
    case PartKind::Image: return "image";
    case PartKind::Text: return "text";
    case PartKind::Panel: return "panel";
  }
  // Reached only by a value that matches none of the cases, so the function returns a printable
  // word for it too.
  return "part";
}

// Values nest no deeper than this (real scenes stay near 10). Checked before anything walks
// a value recursively: building children, copying templates, quoting a bad value.
constexpr int kMaxNesting = 64;
// Coordinates, sizes and scales beyond this are mistakes, not layouts (the view is 17.8 wide).
constexpr double kMaxCoordinate = 1e6;
// A text line taller than the whole view (10 units) cannot be shown.
constexpr double kMaxFontSize = 10;

// The deepest nesting of arrays and objects in `v`, counted without recursion; it stops
// once past `limit`.
int Nesting(const json& v, int limit) {
  // A container still to be visited, with its own depth. The pointers stay good because the value
  // is const and nothing edits it during the walk.
  struct At {
    const json* value;
    int depth;
  };
  // A scalar counts as 0 and an outermost container as 1, so 5 gives 0, [] gives 1 and [[1]] gives
  // 2.
  std::vector<At> stack{{&v, v.is_structured() ? 1 : 0}};
  int deepest = 0;
  while (!stack.empty()) {
    At at = stack.back();
    stack.pop_back();
    deepest = std::max(deepest, at.depth);
    // Past the limit the exact depth no longer matters, so the result is then only known to exceed
    // `limit`. Callers should compare it with the limit and not report it as the true depth.
    if (deepest > limit) break;
    for (const json& c : *at.value)
      if (c.is_structured()) stack.push_back({&c, at.depth + 1});
  }
  return deepest;
}

// The compact JSON text of `v`, written only until `out` holds more than `limit` bytes: a
// huge value is never serialised whole, and as every level costs a byte, the recursion
// goes no deeper than the limit.
void AppendPreview(const json& v, std::string& out, std::size_t limit) {
  // Strings are cut before they are dumped, so a string of megabytes costs about `limit` bytes.
  // The cut can fall inside a UTF-8 sequence, and dump would throw on that by default; the replace
  // handler writes a substitute character instead.
  auto text = [&](const std::string& s) {
    json cut = s.substr(0, limit + 1);
    out += cut.dump(-1, ' ', false, json::error_handler_t::replace);
  };
  if (v.is_string()) return text(v.get_ref<const std::string&>());
  if (!v.is_structured()) {
    out += v.dump();
    return;
  }
  out += v.is_array() ? '[' : '{';
  bool first = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    // Leaves without the closing bracket once the text is too long. Found cuts such text anyway,
    // so the missing bracket does not show in a message.
    if (out.size() > limit) return;
    if (!first) out += ',';
    first = false;
    if (v.is_object()) {
      text(it.key());
      out += ':';
    }
    AppendPreview(it.value(), out, limit);
  }
  out += v.is_array() ? ']' : '}';
}

// Describes a refused value for the "found ..." half of a message, with its type first: [1,2]
// becomes "array [1,2]" and 12 becomes "number 12". Null has no type word, as it would only read
// "null null".
std::string Found(const json& v) {
  if (v.is_null()) return "null";
  std::string s;
  AppendPreview(v, s, 48);
  // The cut text is 45 bytes plus three dots, which is 48 again, so the quoted value has the same
  // upper length whether or not it was shortened.
  if (s.size() > 48) s = s.substr(0, 45) + "...";
  const char* t = v.is_string() ? "string " : v.is_boolean() ? "bool " : v.is_number() ? "number "
                  : v.is_array() ? "array " : v.is_object() ? "object " : "";
  return t + s;
}

// A JSON number as a float. Refuses what a float cannot hold (the conversion would be
// undefined) and anything beyond `bound`.
bool ToFloat(const json& v, float& out, double bound = FLT_MAX) {
  if (!v.is_number()) return false;
  // Read as a double first, because the range has to be tested before the narrowing cast. On
  // refusal `out` keeps its old value, which is what lets the part readers fall back on defaults.
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > bound) return false;
  out = static_cast<float>(d);
  return true;
}

// Formats a range limit for a message. The stream's default of six significant digits keeps it
// short: 10 prints as "10", and FLT_MAX as "3.40282e+38".
std::string Number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Both sides are read into a local first, so [3, "x"] is refused without leaving a half-written
// vector in `out`.
bool ReadVec2(const json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2) return false;
  Vec2 r;
  if (!ToFloat(v[0], r.x, kMaxCoordinate) || !ToFloat(v[1], r.y, kMaxCoordinate)) return false;
  out = r;
  return true;
}

// The value of one hex digit in either case, or -1 for any other character, which ReadColor takes
// as a refusal of the whole colour.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts two spellings of a colour and fills in alpha 1 when it is not given. `out` is written
// only after every channel has passed.
bool ReadColor(const json& v, Color& out) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Takes one pair of digits per channel. Seven characters give i = 0 to 2 and nine give i = 0
    // to 3, so the size test above keeps both the string index and c[i] in range. "#ff8000"
    // becomes 1, 128/255 (about 0.502), 0, with alpha left at 1.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      int hi = Hex(s[1 + 2 * i]), lo = Hex(s[2 + 2 * i]);
      if (hi < 0 || lo < 0) return false;
      c[i] = float(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  float c[4] = {1, 1, 1, 1};
  // The bound of 1 passed to ToFloat works on the absolute value, so -0.5 would get through it;
  // the second test refuses negatives.
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!ToFloat(v[i], c[i], 1) || c[i] < 0) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Builds one naming scope, either the objects of a file or a single template. BuildObject first
// creates objects, parts and scripts and queues whatever refers to something by name; Finish then
// resolves the queues, when every object of the scope exists. A fresh Builder is used per scope,
// so names in a template cannot clash with, or refer to, names in the scene around it. Problems
// are collected as messages and building goes on, so one run can report many.
class Builder {
 public:
  Builder(World& w, std::string file, std::shared_ptr<const SceneFile> source, const json* templates)
      : w_(w), impl_(w.Internal()), file_(std::move(file)), source_(std::move(source)), templates_(templates) {}

  World& w_;
  World::Impl& impl_;
  std::string file_;
  std::string scopeNote_;  ///< " in template \"X\"" for template scopes
  // Shared ownership keeps the JSON document alive while the Builder and the templates it hands
  // out hold raw pointers into it.
  std::shared_ptr<const SceneFile> source_;
  const json* templates_;  ///< inside source_
  BuildResult result_;
  /// Objects by name (the key views the object's own name); `several` when names repeat.
  struct Named {
    Object* object;
    bool several;
  };
  // An object must keep its name and stay alive for as long as names are looked up here, since the
  // key does not own its characters.
  std::unordered_map<std::string_view, Named> byName_;

  // A script whose fields wait for Finish, because a field may name an object that comes later in
  // the file. `fields` points into the source document and is null when the entry has no "fields".
  struct PendingScript {
    Object* obj;
    Behaviour* script;
    const json* fields;
  };
  // A button whose onClick waits for Finish, because the handler may belong to a script that has
  // not been created yet.
  struct PendingButton {
    Object* obj;
    const json* onClick;
  };
  std::vector<PendingScript> scripts_;
  std::vector<PendingButton> buttons_;
  // The objects bound to a script's field, kept under script and field name. BindRef fills it and
  // CheckTriggers reads it, so all binding has to come before the trigger checks.
  std::map<std::pair<Behaviour*, std::string>, std::vector<Object*>> boundTargets_;

  // Every message of a Builder passes through here and has the same shape, for example: level.json
  // (template "Coin"): object "Coin", sprite.order: expected an integer, found string "x".
  // BuildScene and the callers of the build functions recognise failure by this list being
  // non-empty.
  void Error(const std::string& object, const std::string& where, const std::string& what) {
    std::string m = file_ + scopeNote_ + ": object \"" + object + "\"";
    if (!where.empty()) m += ", " + where;
    m += ": " + what;
    result_.errors.push_back(std::move(m));
  }
  void FieldError(Object* o, Behaviour* b, const std::string& field, const std::string& what) {
    Error(o->Name(), "class \"" + b->ClassName() + "\", field \"" + field + "\"", what);
  }

  // An empty name means no picture and passes. When the world has no pictureExists hook there is
  // nothing to compare with, so any name passes.
  bool CheckPicture(const std::string& pic) {
    auto& pe = w_.Options().pictureExists;
    return pic.empty() || !pe || pe(pic);
  }
  // As with pictures, an empty name passes, and so does any name while checkClips is off; only
  // otherwise is the sound catalogue asked.
  bool CheckClip(const std::string& clip) { return clip.empty() || !impl_.checkClips || w_.Sounds().Has(clip); }

  // Reads the keys of a part, reporting unknown ones and wrong types.
  struct PartReader {
    // The reader keeps references to the builder, the JSON, the object name and the key set, so it
    // must not outlive them. The key sets passed in are static, and each reader is a local of
    // BuildObject.
    Builder& b;
    const json& j;
    const std::string& obj;
    std::string part;
    bool ok = true;
    const std::set<std::string>& allowed;
    PartReader(Builder& bb, const json& jj, const std::string& o, std::string p, const std::set<std::string>& keys)
        : b(bb), j(jj), obj(o), part(std::move(p)), allowed(keys) {
      // A part that is not an object is reported once here. Get then returns null for every key,
      // so the calls that follow leave the defaults alone and add no further messages.
      if (!j.is_object()) {
        Bad("", "an object", j);
        return;
      }
      for (auto& [k, v] : j.items()) {
        (void)v;
        if (!allowed.count(k)) {
          b.Error(obj, part, "unknown key \"" + k + "\" (expected one of: " + Join() + ")");
          ok = false;
        }
      }
    }
    std::string Join() const {
      std::string s;
      for (auto& k : allowed) s += (s.empty() ? "" : ", ") + k;
      return s;
    }
    void Bad(const std::string& key, const std::string& expected, const json& found) {
      b.Error(obj, key.empty() ? part : part + "." + key, "expected " + expected + ", found " + Found(found));
      ok = false;
    }
    const json* Get(const char* key) const {
      // Null means "keep the default". A key written with an explicit JSON null counts as present,
      // so it reaches the type check and is reported there, or, for a part such as "sprite", by
      // the constructor.
      if (!j.is_object()) return nullptr;
      auto it = j.find(key);
      return it == j.end() ? nullptr : &*it;
    }
    void Vec(const char* key, Vec2& out) {
      if (auto* v = Get(key))
        if (!ReadVec2(*v, out)) Bad(key, "[x, y], each within -1e6 to 1e6", *v);
    }
    /// A size whose sides must both be above 0 (hit areas, physics boxes, panels).
    void Size(Vec2& out) {
      if (auto* v = Get("size")) {
        // Read into a local so that a size like [2, 0], which ReadVec2 accepts, does not overwrite
        // the default before the sign test refuses it.
        Vec2 s;
        if (ReadVec2(*v, s) && s.x > 0 && s.y > 0) out = s;
        else Bad("size", "[w, h], both above 0 and at most 1e6", *v);
      }
    }
    void Col(const char* key, Color& out) {
      if (auto* v = Get(key))
        if (!ReadColor(*v, out)) Bad(key, "a colour [r, g, b(, a)] within 0..1 or \"#rrggbb(aa)\"", *v);
    }
    void Bool(const char* key, bool& out) {
      if (auto* v = Get(key)) {
        if (v->is_boolean()) out = v->get<bool>();
        else Bad(key, "true or false", *v);
      }
    }
    void Float(const char* key, float& out, double lo = -FLT_MAX, double hi = FLT_MAX) {
      if (auto* v = Get(key)) {
        // The wording follows the limits: without them it says just "a number", with them it names
        // the range. A fontSize of 12 gives "expected a number within 0 to 10, found number 12".
        float f = 0;
        if (ToFloat(*v, f) && f >= lo && f <= hi) out = f;
        else if (lo == -FLT_MAX && hi == FLT_MAX) Bad(key, "a number", *v);
        else Bad(key, "a number within " + Number(lo) + " to " + Number(hi), *v);
      }
    }
    void Int(const char* key, int& out) {
      if (auto* v = Get(key)) {
        // The unsigned test is needed because a large unsigned value wraps when read as long long:
        // 18446744073709551615 becomes -1 and would pass the first two comparisons. Numbers with a
        // fraction part, even 3.0, are stored as floating point and refused.
        if (v->is_number_integer() && v->get<long long>() >= INT32_MIN && v->get<long long>() <= INT32_MAX &&
            !(v->is_number_unsigned() && v->get<unsigned long long>() > INT32_MAX))
          out = v->get<int>();
        else Bad(key, "an integer", *v);
      }
    }
    void Str(const char* key, std::string& out) {
      if (auto* v = Get(key)) {
        if (v->is_string()) out = v->get<std::string>();
        else Bad(key, "a string", *v);
      }
    }
    void Pic(const char* key, std::string& out) {
      // The catalogue is asked about whatever `out` holds after the read, so a missing or badly
      // typed key means the part's default picture is checked.
      Str(key, out);
      if (!b.CheckPicture(out)) {
        b.Error(obj, part + "." + key, "expected a picture of the picture catalogue, found unknown picture \"" + out + "\"");
        ok = false;
      }
    }
  };

  Object* BuildObject(const json& j, Object* parent, const std::string& defaultName = "") {
    // The order of tests matters: indexing a const object by a key it lacks is undefined, so
    // contains comes first. Only templates pass a default name, so their top object may leave
    // "name" out while scene roots and children may not.
    bool named = j.is_object() && j.contains("name") && j["name"].is_string() && !j["name"].get<std::string>().empty();
    if (!j.is_object() || (!named && defaultName.empty())) {
      // Without a name the message points to the parent, as in "Door/?". The object is not created
      // and its children are skipped, but its siblings are still built.
      Error(parent ? parent->Name() + "/?" : "?", "", "expected an object with a non-empty \"name\", found " + Found(j));
      return nullptr;
    }
    std::string name = named ? j["name"].get<std::string>() : defaultName;
    static const std::set<std::string> keys = {"name", "active", "tag", "persistent", "position", "scale", "rotation",
                                               "sprite", "collider", "body", "audio", "button", "image", "text",
                                               "panel", "animator", "scripts", "children", "comment"};
    // The object is created before its keys are read, so it exists in the world even if later keys
    // are wrong. Recording it at once keeps `objects` complete for whoever has to discard the
    // result, with parents ahead of their children.
    Object* o = impl_.NewObject(w_, name, parent);
    result_.objects.push_back(o);
    // The key must view o->Name() and not the local `name`, which ends with this call. On a
    // repeated name the first object stays in the map and `several` makes Lookup refuse the name,
    // so a duplicate is an error only when something refers to it.
    if (auto [at, fresh] = byName_.try_emplace(o->Name(), Named{o, false}); !fresh) at->second.several = true;

    PartReader top(*this, j, name, "", keys);
    bool active = true;
    top.Bool("active", active);
    o->SetActive(active);
    std::string tag;
    top.Str("tag", tag);
    o->SetTag(tag);
    bool persistent = false;
    top.Bool("persistent", persistent);
    if (persistent && parent) Error(name, "persistent", "expected persistent only on a root object, found it on a child");
    ObjectAccess::SetPersistentFlag(*o, persistent);
    Vec2 pos{};
    top.Vec("position", pos);
    o->SetLocalPosition(pos);
    if (auto* s = top.Get("scale")) {
      // The array test guards the indexing below through short-circuiting. With two numbers, sc.z
      // keeps the default of Vec3, and the scale is applied only if every given number is good.
      bool good = s->is_array() && (s->size() == 2 || s->size() == 3);
      Vec3 sc;
      good = good && ToFloat((*s)[0], sc.x, kMaxCoordinate) && ToFloat((*s)[1], sc.y, kMaxCoordinate) &&
             (s->size() == 2 || ToFloat((*s)[2], sc.z, kMaxCoordinate));
      if (good) o->SetLocalScale(sc);
      else top.Bad("scale", "[sx, sy] or [sx, sy, sz], each within -1e6 to 1e6", *s);
    }
    float rot = 0;
    top.Float("rotation", rot);
    o->SetLocalRotation(rot);

    if (auto* p = top.Get("sprite")) {
      auto& c = o->AddSprite();
      static const std::set<std::string> kKeys = {"picture", "size", "color", "order", "visible", "enabled"};
      PartReader r(*this, *p, name, "sprite", kKeys);
      r.Pic("picture", c.picture);
      r.Vec("size", c.size);
      r.Col("color", c.color);
      r.Int("order", c.sortingOrder);
      r.Bool("visible", c.visible);
      r.Bool("enabled", c.enabled);
    }
    if (auto* p = top.Get("collider")) {
      auto& c = o->AddCollider();
      static const std::set<std::string> kKeys = {"size", "offset", "trigger", "enabled"};
      PartReader r(*this, *p, name, "collider", kKeys);
      r.Size(c.size);
      r.Vec("offset", c.offset);
      r.Bool("trigger", c.isTrigger);
      r.Bool("enabled", c.enabled);
    }
    if (auto* p = top.Get("body")) {
      auto& c = o->AddBody();
      static const std::set<std::string> kKeys = {"type", "mass", "gravityScale", "drag", "bullet", "fixedRotation"};
      PartReader r(*this, *p, name, "body", kKeys);
      std::string type = "dynamic";
      r.Str("type", type);
      if (type == "static") c.type = BodyType::Static;
      else if (type == "kinematic") c.type = BodyType::Kinematic;
      else if (type == "dynamic") c.type = BodyType::Dynamic;
      else r.Bad("type", "\"static\", \"kinematic\" or \"dynamic\"", *r.Get("type"));
      r.Float("mass", c.mass);
      // Relies on the part's default mass being above 0. Then a failing value can only have come
      // from the key, and Get does not return null. A mass of the wrong type leaves the default
      // and is reported once, by Float.
      if (!(c.mass > 0)) r.Bad("mass", "a mass above 0", *r.Get("mass"));
      r.Float("gravityScale", c.gravityScale);
      r.Float("drag", c.drag);
      r.Bool("bullet", c.bullet);
      r.Bool("fixedRotation", c.fixedRotation);
    }
    if (auto* p = top.Get("audio")) {
      auto& c = o->AddAudio();
      static const std::set<std::string> kKeys = {"clip", "volume", "loop", "enabled"};
      PartReader r(*this, *p, name, "audio", kKeys);
      std::string clip;
      r.Str("clip", clip);
      if (!CheckClip(clip)) {
        Error(name, "audio.clip", "expected a clip of the sound catalogue, found unknown clip \"" + clip + "\"");
      }
      c.SetClip(clip);
      r.Float("volume", c.volume, 0);
      r.Bool("loop", c.loop);
      r.Bool("enabled", c.enabled);
    }
    if (auto* p = top.Get("button")) {
      auto& c = o->AddButton();
      static const std::set<std::string> kKeys = {"size", "picture", "color", "interactable", "enabled", "onClick"};
      PartReader r(*this, *p, name, "button", kKeys);
      r.Size(c.size);
      r.Pic("picture", c.picture);
      r.Col("color", c.color);
      r.Bool("interactable", c.interactable);
      r.Bool("enabled", c.enabled);
      // Only queued, since a handler may sit on a script further down the file. The pointer goes
      // into the source document, which source_ keeps alive.
      if (auto* oc = r.Get("onClick")) buttons_.push_back({o, oc});
    }
    if (auto* p = top.Get("image")) {
      auto& c = o->AddImage();
      static const std::set<std::string> kKeys = {"picture", "size", "color", "enabled"};
      PartReader r(*this, *p, name, "image", kKeys);
      r.Pic("picture", c.picture);
      r.Vec("size", c.size);
      r.Col("color", c.color);
      r.Bool("enabled", c.enabled);
    }
    if (auto* p = top.Get("text")) {
      auto& c = o->AddText();
      static const std::set<std::string> kKeys = {"text", "size", "fontSize", "color", "align", "enabled"};
      PartReader r(*this, *p, name, "text", kKeys);
      r.Str("text", c.text);
      r.Vec("size", c.size);
      r.Float("fontSize", c.fontSize, 0, kMaxFontSize);
      r.Col("color", c.color);
      r.Bool("enabled", c.enabled);
      std::string align = "center";
      r.Str("align", align);
      if (align == "left") c.align = TextAlign::Left;
      else if (align == "center") c.align = TextAlign::Center;
      else if (align == "right") c.align = TextAlign::Right;
      else r.Bad("align", "\"left\", \"center\" or \"right\"", *r.Get("align"));
    }
    if (auto* p = top.Get("panel")) {
      auto& c = o->AddPanel();
      static const std::set<std::string> kKeys = {"size", "blocks", "enabled"};
      PartReader r(*this, *p, name, "panel", kKeys);
      r.Size(c.size);
      r.Bool("blocks", c.blocks);
      r.Bool("enabled", c.enabled);
    }
    if (auto* p = top.Get("animator")) {
      // Parsed controllers are shared through the source, keyed by the address of their JSON
      // value. Building the same template again finds the same address and reuses the controller.
      // This holds only while the document is neither edited nor copied.
      auto& parsed = source_->controllers;
      auto known = parsed.find(p);
      std::shared_ptr<const AnimatorController> ctl;
      if (known != parsed.end()) {
        ctl = known->second;
      } else {
        std::string err;
        ctl = ParseAnimatorController(*p, &err);
        // Only a successful parse is stored; a failed one is parsed and reported again on the next
        // build. The animator part is added in either case, with a null controller after a
        // failure.
        if (ctl) parsed.emplace(p, ctl);
        else Error(name, "animator", err.empty() ? "expected an animator description" : err);
      }
      o->AddAnimator().controller = std::move(ctl);
    }
    if (auto* p = top.Get("scripts")) {
      if (!p->is_array()) {
        top.Bad("scripts", "an array of {\"class\": ..., \"fields\": {...}}", *p);
      } else {
        // A bad entry is reported and skipped alone, so the remaining scripts of the object are
        // still created and checked. An unknown key is reported without skipping the entry.
        for (auto& e : *p) {
          if (!e.is_object() || !e.contains("class") || !e["class"].is_string()) {
            Error(name, "scripts", "expected {\"class\": \"Name\", \"fields\": {...}}, found " + Found(e));
            continue;
          }
          for (auto& [k, v] : e.items()) {
            (void)v;
            if (k != "class" && k != "fields" && k != "comment")
              Error(name, "scripts", "unknown key \"" + k + "\" in a script entry (expected class, fields)");
          }
          std::string cls = e["class"].get<std::string>();
          const ClassInfo* info = ClassRegistry::Global().Find(cls);
          if (!info) {
            Error(name, "class \"" + cls + "\"", "unknown class (no script class is registered under this name)");
            continue;
          }
          const json* fields = nullptr;
          if (e.contains("fields")) {
            if (!e["fields"].is_object()) {
              Error(name, "class \"" + cls + "\"", "expected \"fields\" to be an object, found " + Found(e["fields"]));
              continue;
            }
            fields = &e["fields"];
          }
          std::unique_ptr<Behaviour> s = info->make();
          // Init ties the script to its object and class before anything binds its fields. The raw
          // pointer is taken before the move empties `s`; it stays valid because the object owns
          // the same instance from then on.
          BehaviourAccess::Init(*s, *o, info);
          Behaviour* raw = s.get();
          ObjectAccess::Scripts(*o).push_back(std::move(s));
          scripts_.push_back({o, raw, fields});
        }
      }
    }
    if (auto* p = top.Get("children")) {
      if (!p->is_array()) top.Bad("children", "an array of objects", *p);
      else
        for (auto& c : *p) BuildObject(c, o);
    }
    return o;
  }

  // ---- binding ---------------------------------------------------------------------

  Object* Lookup(const std::string& name, std::string& why) {
    // Sees only the objects of this Builder, not others living in the world. On failure it returns
    // null and leaves the reason in `why`, to which the caller adds the field or button concerned.
    auto at = byName_.find(name);
    if (at == byName_.end()) {
      why = "expected the name of an object in this " + std::string(scopeNote_.empty() ? "file" : "template") +
            ", found \"" + name + "\", which is not there";
      return nullptr;
    }
    if (at->second.several) {
      why = "expected a unique object name, found \"" + name + "\", which several objects use";
      return nullptr;
    }
    return at->second.object;
  }

  // Converts one JSON value to the C++ type of a field. Only the branch for E is compiled, so each
  // may assign its own type to `out`. The form "return why = ..., false" stores the reason and
  // then returns false through the comma operator.
  template <class E>
  bool ParseValue(FieldKind kind, const json& v, E& out, std::string& why) {
    if constexpr (std::is_same_v<E, int>) {
      if (!v.is_number_integer()) return why = "expected an integer, found " + Found(v), false;
      // Tested before reading as long long, where an unsigned value above that type's range would
      // wrap to a negative number and could pass as valid.
      if (v.is_number_unsigned() && v.get<unsigned long long>() > INT32_MAX)
        return why = "expected a 32-bit integer, found " + Found(v), false;
      long long x = v.get<long long>();
      if (x < INT32_MIN || x > INT32_MAX) return why = "expected a 32-bit integer, found " + Found(v), false;
      out = int(x);
    } else if constexpr (std::is_same_v<E, float>) {
      if (!ToFloat(v, out)) return why = "expected a number, found " + Found(v), false;
    } else if constexpr (std::is_same_v<E, bool>) {
      if (!v.is_boolean()) return why = "expected true or false, found " + Found(v), false;
      out = v.get<bool>();
    } else if constexpr (std::is_same_v<E, std::string>) {
      // Null clears a picture or clip, meaning none. For a plain string field null is refused as a
      // wrong type, and an empty text has to be written as "".
      if (v.is_null() && kind != FieldKind::String) {
        out.clear();
        return true;
      }
      if (!v.is_string()) return why = "expected a string, found " + Found(v), false;
      out = v.get<std::string>();
      if (kind == FieldKind::Picture && !CheckPicture(out))
        return why = "expected a picture of the picture catalogue, found unknown picture \"" + out + "\"", false;
      if (kind == FieldKind::Clip && !CheckClip(out))
        return why = "expected a clip of the sound catalogue, found unknown clip \"" + out + "\"", false;
    } else if constexpr (std::is_same_v<E, Color>) {
      if (!ReadColor(v, out)) return why = "expected a colour [r, g, b(, a)] within 0..1 or \"#rrggbb(aa)\", found " + Found(v), false;
    } else if constexpr (std::is_same_v<E, Vec2>) {
      if (!ReadVec2(v, out)) return why = "expected [x, y], each within -1e6 to 1e6, found " + Found(v), false;
    } else if constexpr (std::is_same_v<E, Template>) {
      if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
        out = Template();
        return true;
      }
      if (!v.is_string()) return why = "expected a template name, found " + Found(v), false;
      std::string n = v.get<std::string>();
      // The contains test also protects the lookup below, as indexing a const object by a missing
      // key is undefined.
      if (!templates_ || !templates_->contains(n))
        return why = "expected the name of a template of this file, found \"" + n + "\", which is not there", false;
      // The template is not built here, only pointed to, so a template whose script names the
      // template itself does not recurse. TemplateData shares ownership of the source because
      // `templates` and `object` are raw pointers into it and may be used long after this Builder
      // has gone.
      auto d = std::make_shared<TemplateData>();
      d->name = n;
      d->file = file_;
      d->source = source_;
      d->templates = templates_;
      d->object = &(*templates_)[n];
      out = Template(std::move(d));
    }
    return true;
  }

  // E must be exactly the type of the declared field, or of its elements for a list, because the
  // address arrives as void* and is cast without a check. The switch in BindScript is where kind
  // and type are paired.
  template <class E>
  void BindValues(PendingScript& ps, const FieldSpec& f, const json& v) {
    void* addr = f.address(*ps.script);
    std::string why;
    if (f.list) {
      if (!v.is_array()) return FieldError(ps.obj, ps.script, f.name, "expected a list, found " + Found(v));
      auto& vec = *static_cast<std::vector<E>*>(addr);
      // The list from the file replaces the one the script was constructed with; it is not
      // appended to it.
      vec.clear();
      for (std::size_t i = 0; i < v.size(); ++i) {
        E e{};
        // Stops at the first bad element, so a list gives at most one message, with its zero-based
        // index.
        if (!ParseValue<E>(f.kind, v[i], e, why))
          return FieldError(ps.obj, ps.script, f.name, why + " at index " + std::to_string(i));
        vec.push_back(std::move(e));
      }
    } else {
      if (!ParseValue<E>(f.kind, v, *static_cast<E*>(addr), why)) FieldError(ps.obj, ps.script, f.name, why);
    }
  }

  void BindRef(PendingScript& ps, const FieldSpec& f, const json& v) {
    // Binds one name and returns whether the list may go on. `i` is the slot to fill, and 0 for a
    // single reference.
    auto one = [&](const json& e, std::size_t i, bool list) -> bool {
      std::string at = list ? " at index " + std::to_string(i) : "";
      if (e.is_null() || (e.is_string() && e.get<std::string>().empty())) {
        // Null or "" clears the reference. That is refused only for a required single field; in a
        // list, even a required one, an entry may be empty and keeps its slot.
        if (!list && f.required) {
          FieldError(ps.obj, ps.script, f.name, "expected an object name, found " + Found(e));
          return false;
        }
        f.assign(*ps.script, nullptr, i);
        return true;
      }
      if (!e.is_string()) {
        FieldError(ps.obj, ps.script, f.name, "expected an object name, found " + Found(e) + at);
        return false;
      }
      std::string why;
      Object* t = Lookup(e.get<std::string>(), why);
      if (!t) {
        FieldError(ps.obj, ps.script, f.name, why + at);
        return false;
      }
      // assign returns false when the object lacks the part or script the field needs. This can be
      // judged now because scripts are bound only after all objects of the scope have theirs.
      if (!f.assign(*ps.script, t, i)) {
        if (f.kind == FieldKind::Component)
          FieldError(ps.obj, ps.script, f.name,
                     "expected an object with a " + std::string(PartName(f.part)) + " part, found \"" + t->Name() +
                         "\" without one" + at);
        else
          FieldError(ps.obj, ps.script, f.name,
                     "expected an object carrying a " + (f.scriptClass.empty() ? std::string("script of the field's type") : f.scriptClass) +
                         ", found \"" + t->Name() + "\" without one" + at);
        return false;
      }
      // Kept only for a field whose animators' triggers are checked (CheckTriggers).
      for (auto& tu : ps.script->Info().triggerUses)
        if (tu.field == f.name) {
          boundTargets_[{ps.script, f.name}].push_back(t);
          // One field may have several trigger uses; leaving after the first match stores each
          // bound object once and avoids repeated messages in CheckTriggers.
          break;
        }
      return true;
    };
    if (f.list) {
      if (!v.is_array()) return FieldError(ps.obj, ps.script, f.name, "expected a list of object names, found " + Found(v));
      // The slots must exist first, because assign writes by index and does not append.
      f.resize(*ps.script, v.size());
      for (std::size_t i = 0; i < v.size(); ++i)
        if (!one(v[i], i, true)) return;
    } else {
      one(v, 0, false);
    }
  }

  void BindScript(PendingScript& ps) {
    const ClassInfo& info = ps.script->Info();
    std::set<std::string> given;
    if (ps.fields) {
      for (auto& [k, v] : ps.fields->items()) {
        const FieldSpec* f = info.FindField(k);
        if (!f) {
          FieldError(ps.obj, ps.script, k, "unknown field (the class declares no field by this name)");
          continue;
        }
        // Recorded before the value is bound, so a required field with a bad value gives the error
        // about the value and not a second one saying it is missing.
        given.insert(k);
        switch (f->kind) {
          case FieldKind::Int: BindValues<int>(ps, *f, v); break;
          case FieldKind::Float: BindValues<float>(ps, *f, v); break;
          case FieldKind::Bool:
            if (f->list) FieldError(ps.obj, ps.script, k, "lists of bools are not supported");
            else BindValues<bool>(ps, *f, v);
            break;
          case FieldKind::String:
          case FieldKind::Picture:
          case FieldKind::Clip: BindValues<std::string>(ps, *f, v); break;
          case FieldKind::Color: BindValues<Color>(ps, *f, v); break;
          case FieldKind::Vec2: BindValues<Vec2>(ps, *f, v); break;
          case FieldKind::Template: BindValues<Template>(ps, *f, v); break;
          case FieldKind::Object:
          case FieldKind::Component:
          case FieldKind::Script: BindRef(ps, *f, v); break;
        }
      }
    }
    // Runs even when the entry has no "fields" at all, as that is when required fields are most
    // easily forgotten.
    for (auto& f : info.fields)
      if (f.required && !given.count(f.name)) FieldError(ps.obj, ps.script, f.name, "expected a value, found none (the field is required)");
  }

  void CheckTriggers(PendingScript& ps) {
    for (auto& tu : ps.script->Info().triggerUses) {
      // A field left unset has no entry, which is fine here: whether it had to be set was decided
      // in BindScript.
      auto it = boundTargets_.find({ps.script, tu.field});
      if (it == boundTargets_.end()) continue;
      for (Object* t : it->second) {
        Animator* a = t->GetAnimator();
        // An object without an animator, or with one that has no controller, has no triggers to
        // compare and is passed over.
        if (!a || !a->controller) continue;
        for (auto& trig : tu.triggers)
          if (!a->controller->triggers.count(trig))
            FieldError(ps.obj, ps.script, tu.field,
                       "expected the animator of \"" + t->Name() + "\" to use trigger \"" + trig + "\", found no transition on it");
      }
    }
  }

  void RunChecks(PendingScript& ps) {
    for (auto& c : ps.script->Info().checks) {
      // Checks read the bound fields of the script, so they must run after binding. An empty
      // string means the check passed; other text becomes the message for c.field.
      std::string m = c.check(*ps.script);
      if (!m.empty()) FieldError(ps.obj, ps.script, c.field, m);
    }
  }

  // ---- buttons ---------------------------------------------------------------------

  static ButtonAction Call(Behaviour* s, const std::function<void(Behaviour&)>* fn, const std::string& handler) {
    ButtonAction a;
    // The action holds a Ref with the object's id, not a bare pointer, because a click can come
    // after the script is gone. It then reports a dead call and does not run the handler.
    Ref<Behaviour> ref(s->GetObject().Id(), s);
    a.description = s->ClassName() + "." + handler;
    // The description must be set before this line, since `what` is built from it, for example
    // "button handler Door.Open". `fn` is kept as a pointer into the class info, so that info must
    // outlive the action.
    a.call = [ref, fn, what = "button handler " + a.description]() {
      if (ref) (*fn)(*ref.get());
      else ReportDeadCall(ref.Id(), what);
    };
    return a;
  }

  void ResolveButton(PendingButton& pb) {
    const json& oc = *pb.onClick;
    // Not null: a button is queued only after AddButton was called on the same object.
    Button* btn = pb.obj->GetButton();
    std::string where = "button.onClick";
    // An explicit null means the button does nothing, just like a missing key.
    if (oc.is_null()) return;
    if (oc.is_string()) {
      std::string h = oc.get<std::string>();
      // A bare handler name is searched from the button's own object upwards, and the nearest
      // match wins even if other scripts declare the same handler. Only if no ancestor has it is
      // the whole scope searched, and there the match must be unique.
      for (Object* at = pb.obj; at; at = at->Parent())
        for (auto& s : at->Scripts())
          if (auto* fn = s->Info().FindHandler(h)) {
            btn->onClick = Call(s.get(), fn, h);
            return;
          }
      std::vector<std::pair<Behaviour*, const std::function<void(Behaviour&)>*>> found;
      for (Object* o : result_.objects)
        for (auto& s : o->Scripts())
          if (auto* fn = s->Info().FindHandler(h)) found.push_back({s.get(), fn});
      if (found.size() == 1) {
        btn->onClick = Call(found[0].first, found[0].second, h);
        return;
      }
      if (found.empty())
        Error(pb.obj->Name(), where, "expected a handler of a script in this file, found unknown handler \"" + h + "\"");
      else {
        std::string on;
        // Lists the candidates, as in "A", "B", so the author of the scene can choose one and
        // write the target form.
        for (auto& f : found) on += (on.empty() ? "\"" : ", \"") + f.first->GetObject().Name() + "\"";
        Error(pb.obj->Name(), where,
              "expected one script declaring handler \"" + h + "\", found several (on " + on + "); name the target");
      }
      return;
    }
    // Requiring exactly one key means that a mix such as "loadScene" with "call" falls through to
    // the last error and is not half obeyed. The scene name is stored as it is; whether such a
    // scene exists is not looked at here.
    if (oc.is_object() && oc.contains("loadScene") && oc.size() == 1 && oc["loadScene"].is_string() &&
        !oc["loadScene"].get<std::string>().empty()) {
      std::string scene = oc["loadScene"].get<std::string>();
      World* w = &w_;
      // The action keeps the world's serial and not its pointer. It asks for the world again at
      // the click, and if none comes back the click does nothing.
      std::uint32_t serial = w->Serial();
      btn->onClick.call = [serial, scene]() {
        if (World* ww = World::FromSerial(serial)) ww->LoadScene(scene);
      };
      btn->onClick.description = "loadScene " + scene;
      return;
    }
    if (oc.is_object() && oc.size() == 2 && oc.contains("target") && oc.contains("call") && oc["target"].is_string() &&
        oc["call"].is_string()) {
      std::string why, h = oc["call"].get<std::string>();
      Object* t = Lookup(oc["target"].get<std::string>(), why);
      if (!t) return Error(pb.obj->Name(), where, why);
      // With a named target only the scripts on that object are tried; parents are not searched,
      // unlike with a bare handler name.
      for (auto& s : t->Scripts())
        if (auto* fn = s->Info().FindHandler(h)) {
          btn->onClick = Call(s.get(), fn, h);
          return;
        }
      return Error(pb.obj->Name(), where,
                   "expected a script on \"" + t->Name() + "\" with handler \"" + h + "\", found unknown handler");
    }
    Error(pb.obj->Name(), where,
          "expected \"Handler\", {\"target\": \"Object\", \"call\": \"Handler\"} or {\"loadScene\": \"Scene\"}, found " + Found(oc));
  }

  // Call once, after the last BuildObject. Every script is bound before the first check runs,
  // because a check may follow a reference into another script and would otherwise read fields not
  // yet filled.
  void Finish() {
    for (auto& ps : scripts_) BindScript(ps);
    for (auto& pb : buttons_) ResolveButton(pb);
    if (!result_.errors.empty()) return;  // checks would only repeat the binding errors
    for (auto& ps : scripts_) CheckTriggers(ps);
    for (auto& ps : scripts_) RunChecks(ps);
  }
};

}  // namespace

// Builds the scene's objects and, the first time a source is used in a world, test-builds its
// templates. Objects come back even when there are errors, so the caller must look at `errors`
// before putting them to use and has to deal with the objects in both cases.
BuildResult BuildScene(World& w, const std::shared_ptr<const SceneFile>& source, const std::string& file) {
  const json& doc = source->doc;
  // Remembered per world, since picture and clip checks depend on that world's options and sounds.
  // A source that passed in one world is checked in full in another.
  const bool checked = source->checkedIn.count(w.Serial()) != 0;
  BuildResult out;
  // Has to come first, because BuildObject recurses through children. A source already accepted in
  // this world was measured then and is not walked again.
  if (!checked && Nesting(doc, kMaxNesting) > kMaxNesting) {
    out.errors.push_back(file + ": values nest deeper than " + std::to_string(kMaxNesting) +
                         " levels of arrays and objects; no scene needs that many");
    return out;
  }
  if (!doc.is_object()) {
    out.errors.push_back(file + ": expected {\"objects\": [...], \"templates\": {...}}, found " + Found(doc));
    return out;
  }
  for (auto& [k, v] : doc.items()) {
    (void)v;
    // Reported without stopping, so a misspelt key appears together with the other errors in the
    // file.
    if (k != "objects" && k != "templates" && k != "comment")
      out.errors.push_back(file + ": unknown top-level key \"" + k + "\" (expected objects, templates)");
  }
  // A file without "templates" is treated as having an empty set, so a field naming a template
  // gets the ordinary "not there" message.
  static const json noTemplates = json::object();
  auto at = doc.find("templates");
  const json* templates = at != doc.end() ? &*at : &noTemplates;
  if (!templates->is_object()) {
    out.errors.push_back(file + ": expected \"templates\" to be an object of named objects, found " + Found(*templates));
    return out;
  }
  const json empty = json::array();
  // `empty` is a named const value so that both sides of the choice are lvalues and `roots` refers
  // straight into the document. With a temporary there, the objects would be copied, and the
  // controller cache would keep addresses from a copy that dies with this call.
  const json& roots = doc.contains("objects") ? doc["objects"] : empty;
  if (!roots.is_array()) {
    out.errors.push_back(file + ": expected \"objects\" to be an array, found " + Found(roots));
    return out;
  }
  Builder b(w, file, source, templates);
  for (auto& r : roots) b.BuildObject(r, nullptr);
  b.Finish();
  out.objects = std::move(b.result_.objects);
  // Appended, not assigned, so the top-level key errors collected above stay in front.
  for (auto& e : b.result_.errors) out.errors.push_back(std::move(e));
  if (checked) return out;
  // Each template is built once to check it, then thrown away.
  for (auto& [name, obj] : templates->items()) {
    // A new Builder gives each template its own names and error list. The template's key serves as
    // its object's name when it has none.
    Builder t(w, file, source, templates);
    t.scopeNote_ = " (template \"" + name + "\")";
    t.BuildObject(obj, nullptr, name);
    t.Finish();
    // Discarded whether or not there were errors, and only after Finish, which still works on
    // these objects. Their names back the keys of t's map, so nothing may be looked up in `t`
    // after this.
    w.Internal().Discard(t.result_.objects);
    for (auto& e : t.result_.errors) out.errors.push_back(e);
  }
  // Recorded only when scene and templates both passed; a source with errors goes through every
  // check again next time. The document itself is not changed by this.
  if (out.errors.empty()) source->checkedIn.insert(w.Serial());
  return out;
}

// Makes one live copy of a template, with the full binding and checks of a scene, because its
// objects and scripts are new each time. Nesting is not measured here: templates handed out by
// ParseValue come from a document that BuildScene has already measured. The caller gets both
// objects and errors and must look at the errors first.
BuildResult BuildTemplate(World& w, const TemplateData& td) {
  Builder b(w, td.file, td.source, td.templates);
  b.scopeNote_ = " (template \"" + td.name + "\")";
  b.BuildObject(*td.object, nullptr, td.name);
  b.Finish();
  // The move is written out because result_ is a member, and returning a member would otherwise
  // copy it.
  return std::move(b.result_);
}

}  // namespace eng
