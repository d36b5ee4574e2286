#pragma once
// The touch drag every family of draggable answers runs once per frame: pick up on the
// member's own collider, follow the finger, and at every touch end test the family's drop
// targets in order. The family decides what a drop on each target means; this core only
// moves, locks and reports.
#include <span>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Behaviour;
class Object;
}  // namespace eng

namespace zb {

/// A drop target: a fixed centre, or an object tested at its current position.
struct DropTarget {
  eng::Vec2 centre{};
  eng::Ref<eng::Object> object;  ///< when set, its position is used instead of `centre`
  eng::Vec2 Where() const;
};

/// A further picture raised with the own object: a child path under it and its orders.
struct RaisedPicture {
  const char* child = nullptr;
  int heldOrder = 0;
  int restOrder = 0;
};

/// What every member of one family shares.
struct DragConfig {
  float tolerance = 1.4f;  ///< half side of the square drop box, bounds included
  int heldOrder = 20;      ///< own sorting order while held
  int restOrder = 10;      ///< own sorting order at home
  /// An optional second picture (child path under the own object) raised with it.
  const char* childPicture = nullptr;
  int childHeldOrder = 0;
  int childRestOrder = 0;
  bool lockSiblings = true;  ///< switch the other members' colliders off at pick-up
  /// A closed gate stops pick-up only: a finger on a member still moves it, and the drop
  /// test still runs (by default a closed gate makes the member ignore touch entirely).
  bool gatePickUpOnly = false;
  bool sortingOrders = true;  ///< false: the drag never changes a sorting order
  /// More pictures raised with it, for a piece drawn in several layers.
  std::span<const RaisedPicture> morePictures{};
  /// When set, only the siblings it accepts are switched off and back on; the others keep
  /// their collider as it is (a piece locked in place stays off).
  bool (*switchesSibling)(const eng::Object& sibling) = nullptr;
};

/// One member's view of the drag, made of the member's own fields.
struct DragMember {
  eng::Object& own;                               ///< the object that is dragged
  std::span<const eng::Ref<eng::Object>> family;  ///< every member's own object (own included)
  eng::Vec2 home;
  float& deltaX;  ///< grab offset, kept between pick-ups
  float& deltaY;
};

enum class DragEvent { None, PickedUp, Moved, Dropped };

/// What happened in this frame. On Dropped, `target` is the index of the first target
/// whose box holds the member, or -1 for a neutral drop.
struct DragResult {
  DragEvent event = DragEvent::None;
  int target = -1;
};

/// One frame of the drag for one shown member. Only touch 0 counts; stationary and
/// cancelled phases do nothing; with `gateOpen` false the member ignores touch entirely,
/// or only refuses pick-up when the family's gate is pick-up only.
DragResult RunTouchDrag(const eng::Behaviour& self, const DragConfig& cfg, const DragMember& m,
                        std::span<const DropTarget> targets, bool gateOpen = true);

/// True when `pos` lies in the target's box (|dx| and |dy| at most the tolerance).
bool Holds(const DragConfig& cfg, eng::Vec2 pos, eng::Vec2 centre);

/// Return home: home position, resting sorting order, the siblings' colliders back on.
void ReturnHome(const DragConfig& cfg, const DragMember& m);
/// Switches the colliders of every member but `m` off (locked) or on.
void LockSiblings(const DragMember& m, bool locked);
/// The same, for the siblings the family's `switchesSibling` accepts (all when unset).
void LockSiblings(const DragConfig& cfg, const DragMember& m, bool locked);
/// Snaps the own object onto a target's centre (families whose right drop stays put).
void SnapOnto(eng::Object& own, const DropTarget& target);
/// Sets the own object's (and its child picture's) sorting orders.
void SetDragOrder(const DragConfig& cfg, eng::Object& own, bool held);

}  // namespace zb
