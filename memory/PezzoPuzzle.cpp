/*
 * Moves a reward-puzzle piece under the finger and locks it once it is dropped on its spot. Update
 * passes the piece and its single target to RunTouchDrag and acts only on a drop that hit.
 * Registration binds this one class under each name in kClassiPezzo.
 */
#include "memory/PezzoPuzzle.h"

#include <string>
#include <utility>

#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

// Pieces never return home and never lock each other: the point test finds one collider,
// so only one piece moves under a finger. They keep the sorting order the scene gives.
const DragConfig PezzoPuzzle::kDrag = [] {
  DragConfig d;
  d.tolerance = 0.8f;
  d.lockSiblings = false;
  return d;
}();

void PezzoPuzzle::Update() {
  if (locked) return;
  auto& own = GetObject();
  const eng::Ref<eng::Object> self = own.Self();
  auto* sprite = own.GetSprite();
  const int order = sprite ? sprite->sortingOrder : 0;
  // kDrag is shared by all pieces, so this piece's sorting order goes into a local copy.
  DragConfig cfg = kDrag;
  cfg.heldOrder = cfg.restOrder = order;
  const DropTarget spot{{}, posto};
  const DragResult r = RunTouchDrag(*this, cfg, {own, {&self, 1}, own.Position(), deltaX, deltaY}, {&spot, 1});
  if (r.event != DragEvent::Dropped) return;
  // Target 0 is the only entry of the list passed above; any other result leaves the piece where
  // it was dropped.
  if (r.target == 0 && posto) {
    SnapOnto(own, spot);
    locked = true;
    // Without its collider a placed piece can no longer be found by the point test in place of a
    // loose one that overlaps it.
    if (auto* c = own.GetCollider()) c->enabled = false;
    PlayEffect(tasselloPosizionato);
    Mostra(ritorna);
  }
}

namespace {

template <std::size_t K>
void DescriviPezzo(eng::ClassDef<PezzoPuzzle>& c) {
  c.Field(kClassiPezzo[K].campoPosto, &PezzoPuzzle::posto)
      .Field("tasselloPosizionato", &PezzoPuzzle::tasselloPosizionato, eng::AsClip{})
      .Field("ritorna", &PezzoPuzzle::ritorna)
      .Check("collider", [](const PezzoPuzzle& p) -> std::string {
        return p.GetObject().GetCollider() ? "" : "expected a box collider on the piece, found none";
      });
}

template <std::size_t... K>
bool RegistraPezzi(std::index_sequence<K...>) {
  return (eng::RegisterScript<PezzoPuzzle>(
              kClassiPezzo[K].classe, [] { return std::make_unique<PezzoPuzzle>(); }, &DescriviPezzo<K>) &&
          ...);
}

[[maybe_unused]] const bool registrati = RegistraPezzi(std::make_index_sequence<kClassiPezzo.size()>{});

}  // namespace

}  // namespace zb
