#pragma once
// Base class of every game script. A script is attached to one object, bound from its
// scene file by its registered class name, and gets lifecycle calls from the world.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Services.h"

namespace eng {

class ClassInfo;
class Template;
class World;

/// A script belongs to one object: it is never copied (a copy would share the object's
/// handles and bookkeeping).
class Behaviour {
 public:
  Behaviour() = default;
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  /// Created: once per script when its object is made (hidden objects too), before any
  /// start of the same load; for instances, inside Instantiate.
  virtual void Awake() {}
  /// Once, before the first Update/FixedUpdate/contact call, at the next start point
  /// after the object is first shown.
  virtual void Start() {}
  /// Every frame while started, enabled and shown (also while the time scale is 0).
  virtual void Update() {}
  /// Every fixed step (0.02 s scaled) before the physics.
  virtual void FixedUpdate() {}
  /// Begin of contact where one side is a trigger; `other` is the other collider's object.
  virtual void OnTriggerEnter(Object& other) { (void)other; }
  /// Begin of contact between two solid colliders.
  virtual void OnCollisionEnter(Object& other) { (void)other; }

  bool enabled = true;

  Object& GetObject() const { return *object_; }
  World& GetWorld() const;
  const ClassInfo& Info() const { return *info_; }
  /// The registered class name this script was made as (a family shares one C++ class).
  const std::string& ClassName() const;
  bool Started() const { return started_; }

  /// A handle to this script as its concrete type.
  template <class T>
  Ref<T> SelfAs() { return {object_->Id(), static_cast<T*>(this)}; }

  // Shorthands for the world's services.
  const Time& GetTime() const;
  Input& GetInput() const;
  Camera& GetCamera() const;
  SettingsStore& Prefs() const;
  Random& Rand() const;
  /// A game log line, exactly as given.
  void Log(std::string_view line) const;
  /// Requests a scene load; it takes effect at the end of the frame (first request wins).
  void LoadScene(std::string_view name) const;
  /// Starts the named routine of this class: waits its time (scaled), then runs its step.
  void StartRoutine(std::string_view name);
  /// Calls the named method after `delay`, then every `period` seconds (scaled, drift-free).
  void Repeat(std::string_view method, double delay, double period);
  Ref<Object> Instantiate(const Template& t, Vec2 position, std::optional<float> rotation = std::nullopt) const;
  /// Destroys `o` (and its subtree) at the end of the phase, or after `delay` scaled seconds.
  void Destroy(Object& o, double delay = 0) const;
  void Quit() const;

 private:
  friend class World;
  friend class Object;
  friend struct BehaviourAccess;
  Object* object_ = nullptr;
  const ClassInfo* info_ = nullptr;
  bool started_ = false, awoken_ = false;
};

}  // namespace eng
