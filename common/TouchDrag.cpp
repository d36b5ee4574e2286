/*
 * Turns touch 0 into one drag step for one member and reports it as a DragResult. Pick-up stores
 * the grab offset in the member's fields, raises its pictures and may lock the siblings; later
 * frames use that offset to follow the finger. A drop is only reported: sorting orders and sibling
 * colliders stay as pick-up left them until the caller runs ReturnHome or undoes them itself.
 */
#include "common/TouchDrag.h"

#include <cmath>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace zb {

eng::Vec2 DropTarget::Where() const {
  if (auto* o = object.get()) return o->Position();
  return centre;
}

bool Holds(const DragConfig& cfg, eng::Vec2 pos, eng::Vec2 centre) {
  // A small epsilon so that a box edge given in decimal (1.4) counts as inside in float.
  constexpr float kEdge = 1e-4f;
  return std::fabs(pos.x - centre.x) <= cfg.tolerance + kEdge && std::fabs(pos.y - centre.y) <= cfg.tolerance + kEdge;
}

void SnapOnto(eng::Object& own, const DropTarget& target) { own.SetPosition(target.Where()); }

void SetDragOrder(const DragConfig& cfg, eng::Object& own, bool held) {
  if (!cfg.sortingOrders) return;
  if (auto* s = own.GetSprite()) s->sortingOrder = held ? cfg.heldOrder : cfg.restOrder;
  if (cfg.childPicture) {
    if (auto* c = own.FindChild(cfg.childPicture))
      if (auto* s = c->GetSprite()) s->sortingOrder = held ? cfg.childHeldOrder : cfg.childRestOrder;
  }
  for (const RaisedPicture& r : cfg.morePictures)
    if (auto* c = own.FindChild(r.child))
      if (auto* s = c->GetSprite()) s->sortingOrder = held ? r.heldOrder : r.restOrder;
}

// A default config has no switchesSibling, so this form also reaches siblings that a family's
// filter would leave alone.
void LockSiblings(const DragMember& m, bool locked) { LockSiblings(DragConfig{}, m, locked); }

void LockSiblings(const DragConfig& cfg, const DragMember& m, bool locked) {
  for (const auto& ref : m.family) {
    auto* o = ref.get();
    // The member itself keeps its collider, because the Moved phase has to hit it.
    if (!o || o == &m.own) continue;
    if (cfg.switchesSibling && !cfg.switchesSibling(*o)) continue;
    if (auto* c = o->GetCollider()) c->enabled = !locked;
  }
}

void ReturnHome(const DragConfig& cfg, const DragMember& m) {
  m.own.SetPosition(m.home);
  if (cfg.lockSiblings) LockSiblings(cfg, m, false);
  SetDragOrder(cfg, m.own, false);
}

DragResult RunTouchDrag(const eng::Behaviour& self, const DragConfig& cfg, const DragMember& m,
                        std::span<const DropTarget> targets, bool gateOpen) {
  DragResult result;
  if (!gateOpen && !cfg.gatePickUpOnly) return result;
  auto& input = self.GetInput();
  if (input.TouchCount() <= 0) return result;
  const eng::Touch touch = input.GetTouch(0);
  const eng::Vec2 p = self.GetCamera().ScreenToWorld(touch.position);
  auto ownUnderFinger = [&] {
    eng::BoxCollider* hit = self.GetWorld().OverlapPoint(p);
    // Without the null test, a member with no collider would match a touch on empty space.
    return hit && hit == m.own.GetCollider();
  };

  switch (touch.phase) {
    case eng::TouchPhase::Began:
      if (gateOpen && ownUnderFinger()) {
        const eng::Vec2 at = m.own.Position();
        // An object at x 2 touched at 2.5 stores 0.5; with the finger at 4 the Moved step puts it
        // at 3.5, so it doesn't jump to the finger.
        m.deltaX = p.x - at.x;
        m.deltaY = p.y - at.y;
        SetDragOrder(cfg, m.own, true);
        if (cfg.lockSiblings) LockSiblings(cfg, m, true);
        result.event = DragEvent::PickedUp;
      }
      break;
    case eng::TouchPhase::Moved:
      if (ownUnderFinger()) {
        m.own.SetPosition({p.x - m.deltaX, p.y - m.deltaY});
        result.event = DragEvent::Moved;
      }
      break;
    case eng::TouchPhase::Ended: {
      // There is no hit test here: a touch that ends anywhere gives Dropped to whichever member is
      // run that frame, held or not. Where boxes overlap, the earlier target wins.
      result.event = DragEvent::Dropped;
      const eng::Vec2 at = m.own.Position();
      for (std::size_t i = 0; i < targets.size(); ++i) {
        if (Holds(cfg, at, targets[i].Where())) {
          result.target = static_cast<int>(i);
          break;
        }
      }
      break;
    }
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Canceled:
      break;
  }
  return result;
}

}  // namespace zb

