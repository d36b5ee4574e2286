#pragma once
// The ship of the saucer and comet games ("Mate4.0", "Mate4.1"): the child slides it
// sideways with a finger and its fire control shoots missiles straight up. It knows
// nothing of the game; a carrier hit by a "Missile" decides what the hit counts.
#include "engine/Registry.h"
#include "engine/World.h"

namespace zb {

class Astronave : public eng::Behaviour {
 public:
  eng::Template missile;          ///< tagged "Missile", carries a Missile
  eng::Ref<eng::Object> puntoSparo;  ///< missiles start at its x and y
  bool sparato = false;           ///< the cool-down, 0.5 s after a shot
  float deltaX = 0;               ///< grab offset along x

  void Start() override;
  void Update() override;
  /// The fire control: one missile, then 0.5 s of cool-down in which presses are lost.
  void SparaMissile();
  /// Ends the cool-down.
  void Sparato();
};

/// A missile: flies along its own up at `speed`, gone after 1.8 s or at its first carrier.
class Missile : public eng::Behaviour {
 public:
  float speed = 0;
  eng::Ref<eng::Body> rb;

  void Start() override;
  void OnCollisionEnter(eng::Object& other) override;
};

}  // namespace zb
