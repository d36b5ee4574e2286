#pragma once
// The cannon of the balloon game ("Mate4.2"): the child slides it sideways with a finger
// and its barrel turns with the cannon's place, every frame. The shot itself belongs to
// the game's controller (Mate42), which holds the ball, the firing point and the flame.
#include "engine/Registry.h"

namespace zb {

class Cannone : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> cannone;  ///< the barrel, turned about the viewing axis
  float deltaX = 0;               ///< grab offset along x

  /// The drag, then the aim: the barrel's up along (-x, y) of the cannon, so below the
  /// origin it points down and to the other side and its down (the push) up and out to
  /// the cannon's own side. At the origin itself the barrel keeps its last rotation.
  void Update() override;
};

/// A cannon ball: its flight is physics; gone after 3 s or at its first carrier.
class PallaCannone : public eng::Behaviour {
 public:
  void Start() override;
  void OnCollisionEnter(eng::Object& other) override;
};

}  // namespace zb
