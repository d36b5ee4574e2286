/*
 * Drives one answer bubble from pick-up to drop: Update hands the touch to the shared drag code
 * and acts on the event that comes back. A pick-up stops the animation and raises the number; a
 * miss sends bubble and number home; a hit goes to SulRisultato, which hides the bubble and either
 * reports the right result or counts an error. The `colliderOn` flag gates the input, and
 * `suonato` limits the sound and the error to one drop until it is cleared.
 */
#include "games/subtraction/Bolla.h"

#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "games/subtraction/Mate32GameManager.h"

namespace zb {

namespace {

constexpr const char* kNumeri[3] = {"risultato1", "risultato2", "risultato3"};
constexpr const char* kAnimazioni[3] = {"_bolla1", "_bolla2", "_bolla3"};
constexpr eng::Vec2 kCase[3] = {{0.27f, -1.58f}, {3.52f, -1.58f}, {6.69f, -1.58f}};

// The number object rides one order above its bubble.
constexpr int kNumeroTenuto = 6, kNumeroACasa = 4;

}  // namespace

const DragConfig Bolla::kDrag{.tolerance = 1.4f, .heldOrder = 5, .restOrder = 3};

// The caller must pass 1 to 3: member 3 reads entry 2 and gets (6.69, -1.58).
eng::Vec2 Bolla::Casa(int numero) { return kCase[static_cast<std::size_t>(numero - 1)]; }

Bolla* Bolla::Membro(int numero) { return MembroVivo<Bolla, 1, 3>(numero); }

eng::Object* Bolla::Own() const { return Famiglia()[static_cast<std::size_t>(numero_ - 1)].get(); }

void Bolla::Anima(bool on) {
  if (auto* a = _bollaK.get()) a->enabled = on;
}

void Bolla::OrdineNumero(int ordine) {
  if (auto* o = risultatoK.get())
    if (auto* s = o->GetSprite()) s->sortingOrder = ordine;
}

void Bolla::Start() {
  suonato = false;
  Anima(true);
  initialPosition = Casa(numero_);
}

void Bolla::Update() {
  eng::Object* own = Own();
  if (!own || !own->ActiveInHierarchy()) return;
  const auto famiglia = Famiglia();
  const DragMember m{*own, famiglia, initialPosition, deltaX, deltaY};
  // With a single target in the list, target 0 is the slot and any other value is a miss.
  const DropTarget slot[] = {{{}, risultato}};
  const DragResult res = RunTouchDrag(*this, kDrag, m, slot, colliderOn);
  if (res.event == DragEvent::PickedUp) {
    Anima(false);
    OrdineNumero(kNumeroTenuto);
  }
  if (res.event != DragEvent::Dropped) return;
  if (res.target == 0) {
    SulRisultato(*own, m);
    return;
  }
  // A release away from the slot sends the bubble home; its animation stays as it was.
  ReturnHome(kDrag, m);
  OrdineNumero(kNumeroACasa);
}

// A hit keeps the held sorting orders, which the bubble carries into the next train.
void Bolla::SulRisultato(eng::Object& own, const DragMember& m) {
  SnapOnto(own, {{}, risultato});
  LockSiblings(m, false);
  own.SetActive(false);
  Anima(true);
  Mate32GameManager* gioco = Mate32GameManager::current.get();
  if (corretto) {
    if (gioco) gioco->RisultatoEsatto();
    // The dropped bubble is already hidden, so only the other two are left to hide.
    for (const auto& altra : m.family)
      if (altra.get() != &own) Nascondi(altra);
    // Played after the banner's sound on the one effect channel, so this is what is heard.
    if (!suonato) {
      PlayEffect(giusto);
      suonato = true;
    }
  } else if (!suonato) {
    // A second wrong drop in the same train is silent and adds no error, because `suonato` is then
    // already true.
    PlayEffect(sbagliato);
    suonato = true;
    if (gioco) gioco->errori = SaturatingAdd(gioco->errori, 1);
  }
}

namespace {

// K picks the scene names of the bubble's two own fields: bubble 2 binds "risultato2" and
// "_bolla2".
template <int K>
void DescriviBolla(eng::ClassDef<Bolla>& c) {
  using ZbSelf = Bolla;
  c.Field(ZB_MEMBER(risultato))
      .Field(ZB_MEMBER(giusto), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(bolla1))
      .Field(ZB_MEMBER(bolla2))
      .Field(ZB_MEMBER(bolla3))
      .Field(kNumeri[K - 1], &Bolla::risultatoK)
      .Field(kAnimazioni[K - 1], &Bolla::_bollaK)
      .Field(ZB_MEMBER(colliderOn));
}

[[maybe_unused]] const bool registrate = RegistraMembro<Bolla1>("Bolla1", &DescriviBolla<1>) &&
                                         RegistraMembro<Bolla2>("Bolla2", &DescriviBolla<2>) &&
                                         RegistraMembro<Bolla3>("Bolla3", &DescriviBolla<3>);

}  // namespace

}  // namespace zb
