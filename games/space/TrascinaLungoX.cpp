/*
 * Turns the first touch into one frame of sideways drag: a touch that begins on the shooter stores
 * the grab offset, and later moves use it to place the shooter. The offset lives with the caller,
 * so it lasts from frame to frame.
 */
#include "games/space/TrascinaLungoX.h"

#include "engine/Behaviour.h"
#include "engine/World.h"

namespace zb {

bool TrascinaLungoX(const eng::Behaviour& self, const LimitiX& limiti, float& deltaX) {
  auto& input = self.GetInput();
  if (input.TouchCount() <= 0) return false;
  const eng::Touch touch = input.GetTouch(0);
  const eng::Vec2 t = self.GetCamera().ScreenToWorld(touch.position);
  eng::Object& own = self.GetObject();
  auto suDiSe = [&] {
    const eng::BoxCollider* hit = self.GetWorld().OverlapPoint(t);
    // The null test comes first: otherwise a shooter without a collider would match a touch on
    // empty space.
    return hit && hit == own.GetCollider();
  };
  // A bound given in decimal counts as reached by a touch on it, in float.
  constexpr float kBordo = 1e-4f;
  switch (touch.phase) {
    case eng::TouchPhase::Began:
      // Picked up at 2.0 while standing at 1.5, it keeps 0.5, so a finger at 3.0 puts it at 2.5.
      if (suDiSe()) deltaX = t.x - own.Position().x;
      return false;
    case eng::TouchPhase::Moved: {
      if (!suDiSe()) return false;
      const float x = t.x <= limiti.sogliaSinistra + kBordo ? limiti.sinistra
                      : t.x >= limiti.sogliaDestra - kBordo ? limiti.destra
                                                            : t.x - deltaX;
      own.SetPosition({x, own.Position().y});
      return true;
    }
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Canceled:
      break;
  }
  return false;
}

}  // namespace zb
