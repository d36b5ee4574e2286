/*
 * Turns each touch drag of an answer into a neutral, wrong or right drop. Start records home, and
 * Update runs the drag step behind the input gate and reads its result. Neutral and wrong drops
 * share the same way home, while a right drop snaps first and leaves the rest to the family's
 * Esatto, which can collect the bonus through Riscuoti. Errors and bonus seconds are kept on the
 * controller, and are skipped when Gioco returns null.
 */
#include "common/countdown/GatedAnswer.h"

#include <string>

#include "common/countdown/CountdownGame.h"
#include "engine/Object.h"

namespace zb {

const DragConfig GatedAnswer::kDrag{};  // tolerance 1.4, held 20, at rest 10, others locked

eng::Object* GatedAnswer::Own() const {
  const int i = numero_ - CountdownGame::kPrimaRisposta;
  if (i < 0 || i >= 5) return nullptr;
  return Famiglia()[static_cast<std::size_t>(i)].get();
}

std::array<DropTarget, 3> GatedAnswer::Caselle() const {
  return {{{{}, posizione1}, {{}, posizione2}, {{}, posizione3}}};
}

void GatedAnswer::Start() {
  if (auto* o = Own()) initialPosition = o->Position();
}

void GatedAnswer::Ordini(bool tenuta) {
  if (auto* o = Own()) SetDragOrder(kDrag, *o, tenuta);
  if (auto* n = FiguraNumero())
    if (auto* s = n->GetSprite()) s->sortingOrder = tenuta ? kNumeroTenuto : kNumeroRiposo;
}

void GatedAnswer::TornaACasa() {
  auto* o = Own();
  if (!o) return;
  const auto famiglia = Famiglia();
  ReturnHome(kDrag, {*o, famiglia, initialPosition, deltaX, deltaY});
  Ordini(false);
}

void GatedAnswer::Update() {
  auto* o = Own();
  if (!o || !o->ActiveInHierarchy()) return;
  const auto famiglia = Famiglia();
  const auto caselle = Caselle();
  const DragMember m{*o, famiglia, initialPosition, deltaX, deltaY};
  const DragResult r = RunTouchDrag(*this, kDrag, m, caselle, colliderOn);
  if (r.event == DragEvent::PickedUp) Ordini(true);
  if (r.event != DragEvent::Dropped) return;
  // The first slot whose box holds the answer decides; only the missing term's slot counts.
  if (r.target < 0 || r.target != Mancante()) {
    // With px2 set, Mancante gives 1: a drop on slot 0 costs nothing, even for a right answer, and
    // a wrong value counts as an error only on slot 1. With no flag set, Mancante is -1 and every
    // drop is neutral.
    Nullo();
  } else if (giusta) {
    SnapOnto(*o, caselle[static_cast<std::size_t>(r.target)]);
    Esatto();
  } else {
    Errato();
  }
}

void GatedAnswer::Nullo() { TornaACasa(); }

void GatedAnswer::Errato() {
  TornaACasa();
  audio_.Effect(sbagliato);
  if (CountdownGame* g = Gioco()) g->SommaErrori();
}

void GatedAnswer::AggiungiBonus() {
  if (CountdownGame* g = Gioco()) g->tempoCorrente += static_cast<float>(secondi);
}

void GatedAnswer::MostraBonus() {
  if (!crono) return;
  if (auto* a = orologio.get()) a->SetTrigger("Orologio");
  if (auto* t = aggiungiSecondi.get()) {
    t->Owner().SetActive(true);
    t->text = "+ " + std::to_string(secondi);
  }
}

}  // namespace zb
