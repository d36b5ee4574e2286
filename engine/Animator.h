#pragma once
// Animation state machines from scene data. Clips animate the animator's own object or
// named descendants: local position, scale, rotation, colour/alpha, a sprite's visible
// flag and descendants' active flags (never the animator's own active flag).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Components.h"

namespace eng {

/// Which property a track writes.
enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Visible, Active };

/// One animated property of one target. Keys are (time, values...); numbers interpolate
/// linearly, Visible/Active hold the last key passed.
struct AnimTrack {
  std::string target;  ///< "" = the animator's object; else a path of child names "a/b"
  AnimProperty property = AnimProperty::Position;
  int width = 1;  ///< values per key (scale: 2 keeps z, 3 sets it)
  struct Key {
    double time = 0;
    float v[4] = {0, 0, 0, 0};
  };
  std::vector<Key> keys;
};

struct AnimClip {
  std::string name;
  double length = 0;
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

struct AnimState {
  std::string name;
  int clip = -1;  ///< index into clips, -1 = a state that writes nothing
};

struct AnimTransition {
  int from = -1;         ///< -1 = any state
  int to = 0;
  std::string trigger;   ///< empty = taken when the clip of `from` ends
};

/// The shared, immutable description of one animator, built from scene data.
struct AnimatorController {
  std::vector<AnimClip> clips;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  int initial = 0;
  std::set<std::string> triggers;  ///< every trigger name some transition uses
};

/// Animator component. Runs on scaled time in the animation phase of each frame.
class Animator : public Component {
 public:
  std::shared_ptr<const AnimatorController> controller;

  /// Latches a trigger until a transition consumes it; setting it again changes nothing
  /// (an any-state transition never re-enters the running state). Unknown names write a
  /// diagnostic and latch nothing.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  /// Back to the initial state at time 0, latched triggers cleared. Idempotent; the
  /// tick of the same frame writes the pose at time 0.
  void Reset();
  /// Some transition of the controller uses this trigger.
  bool HasTrigger(const std::string& name) const;
  const std::string& CurrentState() const;
  double StateTime() const { return stateTime_; }
  bool IsLatched(const std::string& name) const { return latched_.count(name) != 0; }

  /// Engine: advance by scaled seconds and write the animated properties. `running` is
  /// false while the object is hidden or the component off; a restart after that begins
  /// again in the initial state, keeping latched triggers. Per tick: at most one trigger
  /// transition (its state is written at time 0), else time advances and clip ends chain
  /// on. With dt 0 (time scale 0) nothing moves and triggers wait.
  void Tick(double dt, bool running);

 private:
  void Apply(int state, double time);
  bool TakeTriggered();
  void Enter(int state, std::int64_t timeUs);
  int state_ = -1;
  double stateTime_ = 0;
  std::int64_t stateUs_ = 0;  // counted in microseconds so clip ends land on exact frames
  bool wasRunning_ = false, holdTime_ = false;
  std::set<std::string> latched_;
  std::set<std::string> missingTargets_;  // reported once each
};

/// Builds a controller from the "animator" part of a scene object. On bad data returns
/// nullptr and, when `error` is given, a message naming what is wrong.
std::shared_ptr<const AnimatorController> ParseAnimatorController(const nlohmann::json& j, std::string* error);

}  // namespace eng
