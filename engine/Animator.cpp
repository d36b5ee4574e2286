// Animation state machines: the scene-data parser and the per-frame tick.
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/World.h"

namespace eng {

namespace {

using nlohmann::json;

// Ties a property name in the scene data to its enum value and to how many values a key may carry
// after its time. maxWidth must not exceed the four floats of AnimTrack::Key::v, because
// ParseTrack fills that array up to the accepted width with no other bound check.
struct PropertyInfo {
  const char* name;
  AnimProperty property;
  int minWidth, maxWidth;
};

constexpr PropertyInfo kProperties[] = {
    {"position", AnimProperty::Position, 2, 2}, {"scale", AnimProperty::Scale, 2, 3},
    {"rotation", AnimProperty::Rotation, 1, 1}, {"color", AnimProperty::Color, 4, 4},
    {"alpha", AnimProperty::Alpha, 1, 1},       {"visible", AnimProperty::Visible, 1, 1},
    {"active", AnimProperty::Active, 1, 1},
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Reports the first key of `j` that is not in `allowed`, so a misspelt key is not ignored.
bool OnlyKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where, std::string& err) {
  // Callers check is_object() first: key() throws on an iterator that does not belong to an
  // object.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || it.key() == a;
    if (!ok) {
      err = where + ": unknown key " + Quote(it.key());
      return false;
    }
  }
  return true;
}

// Fills `track` from one JSON object and stops at the first problem, leaving the message in `err`.
// The form `return err = ..., false` uses the comma operator: it assigns the message, then returns
// false. On failure `track` may be half filled, so ParseClip drops it.
bool ParseTrack(const json& j, const std::string& where, AnimTrack& track, std::string& err) {
  if (!j.is_object()) return err = where + ": a track must be an object", false;
  if (!OnlyKeys(j, {"target", "property", "keys"}, where, err)) return false;
  if (j.contains("target")) {
    if (!j["target"].is_string()) return err = where + ": \"target\" must be a string (a child path)", false;
    track.target = j["target"].get<std::string>();
    // Each of these would put an empty child name in the path: "a/b" passes, while "/a", "a/" and
    // "a//b" are refused. An empty path is left alone because it means the animator's own object.
    if (!track.target.empty() &&
        (track.target.front() == '/' || track.target.back() == '/' || track.target.find("//") != std::string::npos))
      return err = where + ": bad target path " + Quote(track.target), false;
  }
  if (!j.contains("property") || !j["property"].is_string())
    return err = where + ": \"property\" missing (position, scale, rotation, color, alpha, visible or active)", false;
  std::string prop = j["property"].get<std::string>();
  const PropertyInfo* info = nullptr;
  for (const PropertyInfo& p : kProperties)
    if (prop == p.name) info = &p;
  if (!info)
    return err = where + ": unknown property " + Quote(prop) +
                 " (expected position, scale, rotation, color, alpha, visible or active)",
           false;
  track.property = info->property;
  if (track.property == AnimProperty::Active && track.target.empty())
    return err = where + ": the animator's own object cannot animate its active flag (name a child target)", false;

  const json* keys = j.contains("keys") ? &j["keys"] : nullptr;
  // Later code relies on at least one key: ParseClip calls keys.back() and Apply reads keys[0],
  // both without checking.
  if (!keys || !keys->is_array() || keys->empty()) return err = where + ": \"keys\" must be a non-empty array", false;
  bool flag = track.property == AnimProperty::Visible || track.property == AnimProperty::Active;
  for (std::size_t k = 0; k < keys->size(); ++k) {
    const json& key = (*keys)[k];
    std::string kw = where + ": key " + std::to_string(k);
    if (!key.is_array() || key.empty() || !key[0].is_number())
      return err = kw + " must be [time, values...]", false;
    // The time takes the first slot, so [0.5, 10, 20] has width 2. The first key is checked
    // against the property's range and then fixes the width for the whole track; otherwise a scale
    // track could blend a given z with the default 0 of a key that has none.
    int width = int(key.size()) - 1;
    if (k == 0) {
      if (width < info->minWidth || width > info->maxWidth) {
        std::string expected = info->minWidth == info->maxWidth
                                   ? std::to_string(info->minWidth)
                                   : std::to_string(info->minWidth) + " or " + std::to_string(info->maxWidth);
        return err = kw + " has " + std::to_string(width) + " values, " + prop + " expects " + expected, false;
      }
      track.width = width;
    } else if (width != track.width) {
      return err = kw + " has " + std::to_string(width) + " values, the first key has " + std::to_string(track.width),
             false;
    }
    AnimTrack::Key out;
    out.time = key[0].get<double>();
    if (!std::isfinite(out.time) || out.time < 0) return err = kw + ": time must be 0 or more", false;
    // Equal times are allowed and make a jump: with keys [0, 0], [1, 5], [1, 9] the value climbs
    // towards 5 and reads 9 from time 1 on. Decreasing times would break the forward search in
    // Apply.
    if (!track.keys.empty() && out.time < track.keys.back().time)
      return err = kw + ": times must not decrease", false;
    for (int i = 0; i < width; ++i) {
      const json& v = key[std::size_t(i) + 1];
      if (v.is_number()) {
        // Beyond this a key is a mistake, and past a float's range the conversion is undefined.
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e6)
          return err = kw + ": value " + std::to_string(i + 1) + " must be within -1e6 to 1e6", false;
        out.v[i] = static_cast<float>(d);
      } else if (flag && v.is_boolean()) {
        // Flags are stored as floats like other values; Apply turns them back with a threshold of
        // 0.5, so a plain number is accepted for a flag too.
        out.v[i] = v.get<bool>() ? 1.0f : 0.0f;
      } else {
        return err = kw + ": value " + std::to_string(i + 1) + " must be a number", false;
      }
    }
    track.keys.push_back(out);
  }
  return true;
}

// Builds one clip in the order loop, tracks, length, since a length that is not given is worked
// out from the tracks already read.
bool ParseClip(const std::string& name, const json& j, AnimClip& clip, std::string& err) {
  std::string where = "clip " + Quote(name);
  if (!j.is_object()) return err = where + " must be an object", false;
  if (!OnlyKeys(j, {"length", "loop", "tracks"}, where, err)) return false;
  clip.name = name;
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return err = where + ": \"loop\" must be true or false", false;
    clip.loop = j["loop"].get<bool>();
  }
  if (j.contains("tracks")) {
    const json& tracks = j["tracks"];
    if (!tracks.is_array()) return err = where + ": \"tracks\" must be an array", false;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
      AnimTrack track;
      if (!ParseTrack(tracks[t], where + ": track " + std::to_string(t), track, err)) return false;
      clip.tracks.push_back(std::move(track));
    }
  }
  // A given length wins even when it differs from the last key: a shorter one cuts the later keys
  // off, a longer one holds the last pose until the clip ends.
  if (j.contains("length")) {
    if (!j["length"].is_number()) return err = where + ": \"length\" must be a number of seconds", false;
    clip.length = j["length"].get<double>();
    if (!std::isfinite(clip.length) || clip.length < 0) return err = where + ": \"length\" must be 0 or more", false;
  } else {
    // Key times never decrease, so the back key is the latest of its track. Tracks ending at 0.5
    // and 1.2 give a length of 1.2; with no tracks the length stays 0.
    for (const AnimTrack& t : clip.tracks) clip.length = std::max(clip.length, t.keys.back().time);
  }
  // Apply wraps a looping clip's time with fmod, which yields NaN for a length of 0.
  if (clip.loop && clip.length <= 0) return err = where + ": a looping clip needs a length above 0", false;
  return true;
}

// Reads clips, then states, then transitions, because states name clips and transitions name
// states, and those names are resolved to vector indices on the spot. The indices hold only while
// the vectors keep their order. On failure `c` is left partly filled.
bool Parse(const json& j, AnimatorController& c, std::string& err) {
  if (!j.is_object()) return err = "animator must be an object", false;
  if (!OnlyKeys(j, {"initial", "states", "transitions", "clips"}, "animator", err)) return false;

  std::map<std::string, int> clipIndex;
  if (j.contains("clips")) {
    if (!j["clips"].is_object()) return err = "animator: \"clips\" must be an object of named clips", false;
    for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
      AnimClip clip;
      if (!ParseClip(it.key(), it.value(), clip, err)) return false;
      clipIndex[it.key()] = int(c.clips.size());
      c.clips.push_back(std::move(clip));
    }
  }

  std::map<std::string, int> stateIndex;
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
    return err = "animator: \"states\" must be a non-empty array", false;
  for (std::size_t s = 0; s < j["states"].size(); ++s) {
    const json& st = j["states"][s];
    std::string where = "state " + std::to_string(s);
    if (!st.is_object()) return err = where + " must be an object", false;
    if (!OnlyKeys(st, {"name", "clip"}, where, err)) return false;
    if (!st.contains("name") || !st["name"].is_string() || st["name"].get<std::string>().empty())
      return err = where + ": \"name\" missing", false;
    AnimState state;
    state.name = st["name"].get<std::string>();
    if (state.name == "*") return err = where + ": \"*\" is reserved for any-state transitions", false;
    // A second state with the same name would take over the entry in stateIndex and leave the
    // first one unreachable by name.
    if (stateIndex.count(state.name)) return err = "duplicate state " + Quote(state.name), false;
    if (st.contains("clip")) {
      if (!st["clip"].is_string()) return err = "state " + Quote(state.name) + ": \"clip\" must be a clip name", false;
      auto found = clipIndex.find(st["clip"].get<std::string>());
      if (found == clipIndex.end())
        return err = "state " + Quote(state.name) + ": unknown clip " + Quote(st["clip"].get<std::string>()), false;
      state.clip = found->second;
    }
    stateIndex[state.name] = int(c.states.size());
    c.states.push_back(std::move(state));
  }

  // Without "initial" the index keeps its default of 0, the first state in the array.
  if (j.contains("initial")) {
    if (!j["initial"].is_string()) return err = "animator: \"initial\" must be a state name", false;
    auto found = stateIndex.find(j["initial"].get<std::string>());
    if (found == stateIndex.end())
      return err = "animator: unknown initial state " + Quote(j["initial"].get<std::string>()), false;
    c.initial = found->second;
  }

  if (j.contains("transitions")) {
    const json& ts = j["transitions"];
    if (!ts.is_array()) return err = "animator: \"transitions\" must be an array", false;
    for (std::size_t t = 0; t < ts.size(); ++t) {
      const json& tj = ts[t];
      std::string where = "transition " + std::to_string(t);
      if (!tj.is_object()) return err = where + " must be an object", false;
      if (!OnlyKeys(tj, {"from", "to", "trigger"}, where, err)) return false;
      AnimTransition tr;
      for (const char* end : {"from", "to"}) {
        if (!tj.contains(end) || !tj[end].is_string()) return err = where + ": \"" + end + "\" missing", false;
        std::string name = tj[end].get<std::string>();
        // Leaves tr.from at -1, the any-state mark. A "*" in "to" falls through to the lookup and
        // fails there, since no state can bear that name.
        if (name == "*" && std::string(end) == "from") continue;
        auto found = stateIndex.find(name);
        if (found == stateIndex.end()) return err = where + ": unknown state " + Quote(name) + " in \"" + end + "\"", false;
        (std::string(end) == "from" ? tr.from : tr.to) = found->second;
      }
      if (tj.contains("trigger")) {
        if (!tj["trigger"].is_string() || tj["trigger"].get<std::string>().empty())
          return err = where + ": \"trigger\" must be a non-empty name", false;
        tr.trigger = tj["trigger"].get<std::string>();
        c.triggers.insert(tr.trigger);
      }
      // Without a trigger an any-state transition would fire every frame.
      if (tr.from < 0 && tr.trigger.empty()) return err = where + ": a transition from \"*\" needs a trigger", false;
      // File order is kept because it sets priority: both the trigger search and the clip-end
      // search take the first transition that fits.
      c.transitions.push_back(std::move(tr));
    }
  }
  return true;
}

float Lerp(float a, float b, double f) { return float(a + (b - a) * f); }

}  // namespace

// Parses into a fresh controller and hands it out as const, so several animators can share it
// while each keeps its own state and time. `error` is written on failure alone; after a success it
// holds whatever the caller had in it.
std::shared_ptr<const AnimatorController> ParseAnimatorController(const nlohmann::json& j, std::string* error) {
  auto c = std::make_shared<AnimatorController>();
  std::string err;
  if (!Parse(j, *c, err)) {
    if (error) *error = err;
    return nullptr;
  }
  return c;
}

// --- Animator -------------------------------------------------------------------------

void Animator::SetTrigger(const std::string& name) {
  // With no controller set, this test fails for each name, so the call logs and latches nothing.
  if (!HasTrigger(name)) {
    Owner().GetWorld().GetLog().Engine("animator on \"" + Owner().Name() + "\": unknown trigger \"" + name + "\"");
    return;
  }
  latched_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { latched_.erase(name); }

void Animator::Reset() {
  // Latches are dropped even when there is no controller to reset.
  latched_.clear();
  if (!controller || controller->states.empty()) return;
  Enter(controller->initial, 0);
  // Makes the next running tick show time 0. Without it a tick of 0.02 s would advance first and
  // the pose at 0 would never be written.
  holdTime_ = true;
}

bool Animator::HasTrigger(const std::string& name) const {
  return controller && controller->triggers.count(name) != 0;
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  if (!controller || controller->states.empty()) return none;
  // Before the first tick state_ is -1, and the state that tick will enter is reported instead.
  return controller->states[std::size_t(state_ < 0 ? controller->initial : state_)].name;
}

// Keeps stateUs_ and stateTime_ in step, so both should change through here. Tick also calls it
// with the current state just to move time forward.
void Animator::Enter(int state, std::int64_t timeUs) {
  state_ = state;
  stateUs_ = timeUs;
  stateTime_ = double(timeUs) * 1e-6;
}

// One trigger transition per tick, in file order. An any-state transition never re-enters
// the running state: a trigger set every frame must not keep restarting it.
bool Animator::TakeTriggered() {
  for (const AnimTransition& t : controller->transitions) {
    if (t.trigger.empty() || !latched_.count(t.trigger)) continue;
    // A named source must be the running state, and may lead back to itself to restart it. A
    // trigger passed over here stays latched: one from "*" to state 2, set while state 2 runs,
    // fires at a later tick once another state is running.
    if (t.from >= 0 ? t.from != state_ : t.to == state_) continue;
    // Just this one is consumed; other latched triggers wait for the next tick.
    latched_.erase(t.trigger);
    Enter(t.to, 0);
    return true;
  }
  return false;
}

// Moves the machine in a fixed order: restart if needed, one trigger, time, clip ends, then the
// pose. `fresh` marks a tick that must show its state from time 0.
void Animator::Tick(double dt, bool running) {
  if (!controller || controller->states.empty()) return;
  if (!running) {
    wasRunning_ = false;
    return;
  }
  bool fresh = holdTime_;
  holdTime_ = false;
  if (!wasRunning_ || state_ < 0) {
    Enter(controller->initial, 0);
    wasRunning_ = true;
    fresh = true;
  }
  // With the time scale at 0 the machine stands still: latched triggers wait for the
  // resume; the pose is still written.
  if (dt <= 0) return Apply(state_, stateTime_);
  // This also runs on a fresh tick, so a trigger latched while the object was hidden can lead out
  // of the initial state at once.
  bool entered = TakeTriggered();
  if (!fresh && !entered) Enter(state_, stateUs_ + std::llround(dt * 1e6));

  // Clip ends, chained, carrying the time past the end into the next state.
  for (std::size_t guard = 0; guard < controller->states.size(); ++guard) {
    // The pass count is capped at the number of states, so a ring of states with no length cannot
    // hang the frame; time still left over is dealt with at the next tick.
    const AnimState& st = controller->states[std::size_t(state_)];
    double length = st.clip >= 0 ? controller->clips[std::size_t(st.clip)].length : 0;
    std::int64_t lengthUs = std::llround(length * 1e6);
    // Reaching the length exactly counts as the end. A looping clip never ends, so a transition
    // without a trigger is not taken from it, while a state without a clip has length 0 and is
    // left at once if it has one.
    if ((st.clip >= 0 && controller->clips[std::size_t(st.clip)].loop) || stateUs_ < lengthUs) break;
    const AnimTransition* exit = nullptr;
    for (const AnimTransition& t : controller->transitions)
      if (t.from == state_ && t.trigger.empty()) {
        exit = &t;
        break;
      }
    if (!exit) break;
    // The clip's last pose lands even when the next state writes nothing (a walker
    // stopping at its station).
    Apply(state_, length);
    // A clip of 1 s that has reached 1.03 s starts the next state at 0.03 s, and the next pass
    // checks that against the new length.
    Enter(exit->to, stateUs_ - lengthUs);
  }
  Apply(state_, stateTime_);
}

// Writes the state's pose at `time`. It runs on each running tick, so a finished clip keeps
// rewriting its last pose over changes made elsewhere to the same properties; properties without a
// track keep their value.
void Animator::Apply(int state, double time) {
  const AnimState& st = controller->states[std::size_t(state)];
  if (st.clip < 0) return;
  const AnimClip& clip = controller->clips[std::size_t(st.clip)];
  // At 2.5 s, a clip of length 1 reads 0.5 when looping and 1 when not.
  double t = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
  Object& self = Owner();

  for (const AnimTrack& track : clip.tracks) {
    Object* target = track.target.empty() ? &self : self.FindChild(track.target);
    if (!target) {
      // insert() reports whether the path is new, which limits the log to one line per path; the
      // clip's other tracks still play.
      if (missingTargets_.insert(track.target).second)
        self.GetWorld().GetLog().Engine("animator on \"" + self.Name() + "\": clip \"" + clip.name + "\" has no target \"" +
                                        track.target + "\"");
      continue;
    }
    const auto& keys = track.keys;
    bool flag = track.property == AnimProperty::Visible || track.property == AnimProperty::Active;
    float v[4];
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
    // Before the first key its value is used, and after the last key that one is held. Otherwise
    // the next key lies strictly after t, so the division below cannot be by zero, even with keys
    // at equal times.
    if (flag || i + 1 == keys.size() || t <= keys[i].time) {
      std::copy(std::begin(keys[i].v), std::end(keys[i].v), v);
    } else {
      const auto &a = keys[i], &b = keys[i + 1];
      // With keys 10 at 0 s and 20 at 2 s, t = 0.5 gives f = 0.25 and a value of 12.5.
      double f = (t - a.time) / (b.time - a.time);
      for (int k = 0; k < 4; ++k) v[k] = Lerp(a.v[k], b.v[k], f);
    }

    switch (track.property) {
      case AnimProperty::Position:
        target->SetLocalPosition({v[0], v[1]});
        break;
      case AnimProperty::Scale: {
        Vec3 s = target->LocalScale();
        s.x = v[0];
        s.y = v[1];
        if (track.width == 3) s.z = v[2];
        target->SetLocalScale(s);
        break;
      }
      case AnimProperty::Rotation:
        target->SetLocalRotation(v[0]);
        break;
      case AnimProperty::Color:
      case AnimProperty::Alpha: {
        // Alpha leaves red, green and blue alone, so it can fade whatever colour is set. Tracks
        // apply in order: a Color track after an Alpha track on the same target overwrites its
        // alpha.
        auto paint = [&](Color& c) {
          if (track.property == AnimProperty::Alpha) {
            c.a = v[0];
          } else {
            c = {v[0], v[1], v[2], v[3]};
          }
        };
        if (SpriteRenderer* s = target->GetSprite()) paint(s->color);
        if (Image* im = target->GetImage()) paint(im->color);
        if (Text* tx = target->GetText()) paint(tx->color);
        break;
      }
      case AnimProperty::Visible:
        // Affects the sprite alone; an image or text on the same target is untouched.
        if (SpriteRenderer* s = target->GetSprite()) s->visible = v[0] >= 0.5f;
        break;
      // SetActive is called just when the flag differs, not on each tick that holds it.
      case AnimProperty::Active:
        // Never the animator's own object: a clip that hid it could never show it again.
        if (target != &self && target->ActiveSelf() != (v[0] >= 0.5f)) target->SetActive(v[0] >= 0.5f);
        break;
    }
  }
}

}  // namespace eng
