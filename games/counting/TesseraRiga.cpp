/*
 * Runs one tile of the answer row: it starts at its home, follows the touch through RunTouchDrag,
 * and after a drop on a slot the derived class's Posata decides whether it leaves the row.
 */
#include "games/counting/TesseraRiga.h"

#include "engine/Object.h"

namespace zb {

const DragConfig TesseraRiga::kDrag{};  // tolerance 1.4, held 20, at rest 10

// Tiles 1 to 5 get x = -6, -3, 0, 3 and 6.
eng::Vec2 TesseraRiga::Casa() const { return {-6.0f + 3.0f * float(numero_ - 1), -3.3f}; }

eng::Object* TesseraRiga::Own() const {
  auto famiglia = Famiglia();
  return famiglia[static_cast<std::size_t>(numero_ - 1)].get();
}

void TesseraRiga::Start() {
  if (auto* o = Own()) o->SetPosition(Casa());
}

void TesseraRiga::TornaPosizioneIniziale() {
  auto* o = Own();
  if (!o) return;
  auto famiglia = Famiglia();
  ReturnHome(kDrag, {*o, famiglia, Casa(), deltaX, deltaY});
}

void TesseraRiga::Update() {
  auto* o = Own();
  if (!o || !o->ActiveInHierarchy()) return;
  auto famiglia = Famiglia();
  const DragMember m{*o, famiglia, Casa(), deltaX, deltaY};
  const DragResult res = RunTouchDrag(*this, kDrag, m, caselle_);
  if (res.event != DragEvent::Dropped) return;

  const int casella = res.target + 1;  // 0: dropped on no slot
  // Posata is not asked when the drop missed the slots. The tile goes home even if it was just
  // hidden, so it is in place when shown again.
  if (casella != 0 && Posata(casella, posizioneCorretta == casella)) o->SetActive(false);
  TornaPosizioneIniziale();
}

void TesseraRiga::Descrivi(eng::ClassDef<TesseraRiga>& c) {
  using ZbSelf = TesseraRiga;
  c.Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3))
      .Field(ZB_MEMBER(risultato4))
      .Field(ZB_MEMBER(risultato5));
}

}  // namespace zb
