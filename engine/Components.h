#pragma once
// The built-in parts an object may carry. Each one belongs to exactly one object and
// lives as long as it; reach it through Object::Get*() or a bound Ref<> field.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Object;

/// A picture name from the picture catalogue; empty means none.
using Picture = std::string;
/// A sound clip name from the sound catalogue; empty means none.
using AudioClip = std::string;

/// Common part of every built-in component.
class Component {
 public:
  virtual ~Component() = default;
  bool enabled = true;
  Object& Owner() const { return *owner_; }

 private:
  friend class Object;
  Object* owner_ = nullptr;
};

/// A world-space picture. Draw order: sortingOrder, then creation order (later on top).
class SpriteRenderer : public Component {
 public:
  Picture picture;
  Color color;
  int sortingOrder = 0;
  bool visible = true;  ///< animations may switch it; a hidden sprite is not drawn
  Vec2 size{1, 1};      ///< world size at scale 1
};

/// An axis box in the object's local space. Counts only when enabled and its object shown.
/// Its world shape follows the transform, parent scale and mirroring included.
class BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool isTrigger = false;
};

enum class BodyType { Static, Kinematic, Dynamic };

/// A 2D physics body. Colliders on this object or its descendants (without a body of their
/// own) move with it. The object's position follows the body after each fixed step.
/// Box2D makes no contact between a kinematic body and a static or kinematic one: anything
/// that must touch a static collider (carriers, projectiles) is Dynamic with gravityScale 0
/// and a set velocity; fast projectiles are bullets. Continuous collision ignores triggers.
class Body : public Component {
 public:
  ~Body() override;
  BodyType type = BodyType::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;       ///< linear damping
  bool bullet = false;  ///< continuous collision for fast projectiles
  bool fixedRotation = false;  ///< contacts push it but never turn it

  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  /// Plain force: accumulates, applied as dv = F*dt/m at the next fixed step, then cleared.
  void AddForce(Vec2 f);

 private:
  // Physics-side state, owned by the physics module.
  friend struct BodyAccess;
  struct Impl;
  Impl* impl = nullptr;
  Vec2 pendingVelocity{};
  bool velocityDirty = false;
  Vec2 pendingForce{};
};

/// One audio channel. Runs on real time; the time scale never touches it.
class AudioSource : public Component {
 public:
  float volume = 1;
  bool loop = false;

  const AudioClip& Clip() const { return clip_; }
  /// Sets the clip; stops and rewinds, so the next Play starts the new clip at 0.
  void SetClip(const AudioClip& clip);
  /// Plays from 0, cutting what was playing and clearing a pause.
  void Play();
  void Stop();
  /// No-op unless playing.
  void Pause();
  /// No-op unless paused; continues from the paused position.
  void UnPause();
  /// False while paused, stopped, ended or without a clip.
  bool IsPlaying() const;
  bool IsPaused() const;
  /// Own object shown and the source enabled. A source that is not stops and cannot play.
  bool IsActiveAndEnabled() const;
  /// Seconds into the clip (0 once stopped or ended).
  double Position() const;
  /// Counts plays started since creation; lets the shell notice a restart of the same clip.
  unsigned PlayCount() const { return plays_; }
  /// Advances by real seconds; a non-looping clip ends by itself at its length.
  void Advance(double seconds);

 private:
  AudioClip clip_;
  bool playing_ = false, paused_ = false;
  std::int64_t positionUs_ = 0;  // microseconds, so a clip ends on the exact frame
  unsigned plays_ = 0;
};

/// What a button does when tapped: a script handler, a scene load, or nothing.
struct ButtonAction {
  std::function<void()> call;  ///< resolved at scene load
  std::string description;     ///< "Class.Method" or "loadScene X", for dumps and errors
};

/// A UI button. A tap calls its action only if the object is shown, the component is
/// enabled and the button is interactable, checked at press and at release.
class Button : public Component {
 public:
  bool interactable = true;
  Picture picture;
  Color color;
  Vec2 size{1, 1};  ///< hit area and drawn rectangle at scale 1, times the world scale
  ButtonAction onClick;
};

/// A UI picture. Alpha 0 is still drawn (invisibly) and, on a button, still pressable.
class Image : public Component {
 public:
  Picture picture;
  Color color;
  Vec2 size{1, 1};
};

enum class TextAlign { Left, Center, Right };

/// A UI text label: UTF-8, byte-exact (trailing blanks kept, "" clears it).
class Text : public Component {
 public:
  std::string text;
  Color color{0, 0, 0, 1};
  float fontSize = 0.5f;  ///< line height in world units
  Vec2 size{4, 1};        ///< layout box at scale 1
  TextAlign align = TextAlign::Center;
};

/// Marks a panel: while shown, its rectangle blocks presses on what lies beneath it.
class Panel : public Component {
 public:
  bool blocks = true;
  Vec2 size{17.8f, 10};
};

}  // namespace eng
