#pragma once
// The world's 2D physics, on Box2D. Owned by World; scripts reach it through
// World::OverlapPoint and the Body / BoxCollider parts. A collider without a Body at or
// above its object rides an implicit static body that follows the object. Only dynamic
// bodies touch static colliders (see Body).
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {

class World;
class Object;
class BoxCollider;

/// A begin of contact, buffered during a step and delivered after it.
struct ContactEvent {
  ObjectId colliderA, colliderB;  ///< the objects carrying the two colliders
  ObjectId bodyA, bodyB;          ///< the objects carrying their bodies (or the collider objects)
  bool trigger = false;           ///< one side is a trigger
};

class Physics {
 public:
  explicit Physics(World& world);
  ~Physics();
  /// Brings Box2D in line with the objects: shown/enabled colliders present, shapes from
  /// the current world transform (scale and mirroring included), code-set positions and
  /// velocities pushed. Call before every step and every query.
  void Sync();
  /// One fixed step of `dt` scaled seconds; positions of dynamic/kinematic bodies are
  /// written back to their objects; contact begins are buffered.
  void Step(double dt);
  /// The buffered begins of the last step(s), in a stable order; clears the buffer. A pair
  /// begins once per touching episode (colliderA is the earlier-created one); a collider
  /// switched off or hidden and back on while overlapping begins again.
  std::vector<ContactEvent> TakeContacts();
  /// See World::OverlapPoint. Call Sync() first.
  BoxCollider* OverlapPoint(Vec2 worldPoint);
  /// Drops whatever Box2D holds for `o` (its collider and body); called before removal.
  void Forget(Object& o);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
