#pragma once
// The sideways drag the ship and the cannon share: the first touch picks the shooter up on
// its own collider and moves it along x only, at its own y, while the finger stays on that
// collider. The bounds test the touch, not the shooter, so between them the grab offset
// holds and the shooter may stand past a bound by up to that offset.

namespace eng {
class Behaviour;
}

namespace zb {

/// A touch at or past a threshold puts the shooter exactly at the bound beside it.
struct LimitiX {
  float sogliaSinistra, sinistra;  ///< tx <= sogliaSinistra: x := sinistra
  float sogliaDestra, destra;      ///< tx >= sogliaDestra: x := destra
};

/// One frame of the drag for the shooter `self` sits on. `deltaX` is its grab offset,
/// set at each pick-up and kept between them. True when the shooter moved.
bool TrascinaLungoX(const eng::Behaviour& self, const LimitiX& limiti, float& deltaX);

}  // namespace zb
