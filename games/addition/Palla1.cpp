/*
 * Drives the three draggable balls, registered as separate types that share the PallaRana
 * behaviour. Each update runs the drag, and on a drop the ball goes home, closes the round through
 * Mate22::RisultatoEsatto, or counts an error and disappears. Mate22 sets corretto and clears
 * suonato for each new round; the ball writes back errori and _errori.
 */
#include "games/addition/Palla1.h"

#include <array>

#include "common/Saturating.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "games/addition/Mate22.h"

namespace zb {

namespace {
// The ball is the dragged object; its number picture rides one order above it.
DragConfig Trascinamento(const char* numero) {
  // A resting ball and its number lie at 10 and 11, the held pair at 12 and 13, so a held ball
  // also passes over another ball's number.
  DragConfig c;
  c.heldOrder = 12;
  c.restOrder = 10;
  c.childPicture = numero;
  c.childHeldOrder = 13;
  c.childRestOrder = 11;
  return c;
}
const std::array<DragConfig, 3> kDrag{Trascinamento("risultato1"), Trascinamento("risultato2"),
                                      Trascinamento("risultato3")};
}  // namespace

PallaRana* PallaRana::Membro(int numero) { return MembroVivo<PallaRana, 1, 3>(numero); }

void PallaRana::Start() {
  // The first reveal step has just put the ball where it belongs.
  initialPosition = GetObject().Position();
  suonato = false;
}

void PallaRana::Update() {
  Mate22* gioco = Mate22::current.get();
  if (!gioco) return;
  eng::Object& own = GetObject();
  const auto famiglia = gioco->Bolle();
  const DragConfig& cfg = kDrag[static_cast<std::size_t>(numero_ - 1)];
  const DragMember m{own, famiglia, initialPosition, deltaX, deltaY};
  const std::array<DropTarget, 1> casella{{{{}, risultato}}};
  const DragResult res = RunTouchDrag(*this, cfg, m, casella);
  if (res.event != DragEvent::Dropped) return;
  if (res.target != 0) {
    ReturnHome(cfg, m);
    return;
  }

  SnapOnto(own, casella[0]);
  eng::Animator* rana = gioco->Rana(numero_);
  if (corretto) {
    if (rana) rana->SetTrigger("vittoria");
    gioco->RisultatoEsatto();
    LockSiblings(m, false);
    gioco->DisattivaBolle();
    if (!suonato) {
      PlayEffect(giusto);
      suonato = true;
    }
    return;
  }
  if (suonato) return;
  PlayEffect(sbagliato);
  own.SetActive(false);
  LockSiblings(m, false);
  // This count starts from the saved one and grows across rounds, so it stops at the limit instead
  // of overflowing; errori restarts at each right answer.
  gioco->_errori = SaturatingAdd(gioco->_errori, 1);
  gioco->errori += 1;
  suonato = true;
  // A wrong ball is hidden after its drop and only two of the three are wrong, so a round needs
  // just two reactions.
  if (rana && gioco->errori == 1) rana->SetTrigger("Sconfitta1");
  else if (rana && gioco->errori == 2) rana->SetTrigger("Sconfitta2");
}

namespace {
void DescriviPalla(eng::ClassDef<PallaRana>& c) {
  using ZbSelf = PallaRana;
  c.Field(ZB_MEMBER(risultato))
      .Field(ZB_MEMBER(giusto), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required);
}

[[maybe_unused]] const bool registrati = RegistraMembro<Palla1>("Palla1", &DescriviPalla) &&
                                        RegistraMembro<Palla2>("Palla2", &DescriviPalla) &&
                                        RegistraMembro<Palla3>("Palla3", &DescriviPalla);
}  // namespace

}  // namespace zb
