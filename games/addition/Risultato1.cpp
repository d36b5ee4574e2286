/*
 * Lets the player drag a result bubble onto one of three truck markers and settles the drop. While
 * the bubble is active, Update hands it, its siblings and the markers to the shared touch drag and
 * goes on only when a drop is reported. Its own marker hides the bubble and raises its flag on the
 * live Mate21; another marker sends it home and adds an error there.
 */
#include "games/addition/Risultato1.h"

#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "games/addition/Mate21.h"

namespace zb {

namespace {
// The number is the dragged object; its bubble picture rides one order above it.
DragConfig Trascinamento(int numero) {
  DragConfig c;
  c.heldOrder = 20;
  c.restOrder = 10;
  c.childPicture = BollaCamion::NomeFiglio(numero);
  c.childHeldOrder = 21;
  c.childRestOrder = 11;
  return c;
}
// Member k reads entry k - 1, so the order here has to follow the member numbers.
const std::array<DragConfig, 3> kDrag{Trascinamento(1), Trascinamento(2), Trascinamento(3)};
}  // namespace

const char* BollaCamion::NomeFiglio(int numero) {
  switch (numero) {
    case 1: return "figlioBollaUno";
    case 2: return "figlioBollaDue";
    default: return "figlioBollaTre";
  }
}

BollaCamion* BollaCamion::Membro(int numero) { return MembroVivo<BollaCamion, 1, 3>(numero); }

eng::Object* BollaCamion::Own() const { return Famiglia()[static_cast<std::size_t>(numero_ - 1)].get(); }

// Putting the own marker first makes index 0 the right answer for each member: for bubble 2 a drop
// on camion001 gives index 1, a wrong truck.
std::array<eng::Ref<eng::Object>, 3> BollaCamion::Bersagli() const {
  switch (numero_) {
    case 1: return {camion001, camion002, camion003};
    case 2: return {camion002, camion001, camion003};
    default: return {camion003, camion001, camion002};
  }
}

void BollaCamion::Start() { initialPosition = Mate21::kCaseBolle[static_cast<std::size_t>(numero_ - 1)]; }

// Truck n owns the n-th pair and sign, so 2 hides valore3, valore4 and segno2. Outside 1 to 3, the
// initial 0 included, nothing is hidden.
void BollaCamion::TogliNumeri() {
  switch (risultato) {
    case 1: Nascondi(valore1), Nascondi(valore2), Nascondi(segno1); break;
    case 2: Nascondi(valore3), Nascondi(valore4), Nascondi(segno2); break;
    case 3: Nascondi(valore5), Nascondi(valore6), Nascondi(segno3); break;
    default: break;
  }
}

void BollaCamion::Update() {
  eng::Object* o = Own();
  if (!o || !o->ActiveInHierarchy()) return;
  const DragConfig& cfg = kDrag[static_cast<std::size_t>(numero_ - 1)];
  const auto famiglia = Famiglia();
  const DragMember m{*o, famiglia, initialPosition, deltaX, deltaY};
  const auto marcatori = Bersagli();
  const std::array<DropTarget, 3> bersagli{{{{}, marcatori[0]}, {{}, marcatori[1]}, {{}, marcatori[2]}}};
  const DragResult res = RunTouchDrag(*this, cfg, m, bersagli);
  if (res.event != DragEvent::Dropped) return;

  Mate21* gioco = Mate21::current.get();
  if (res.target == 0) {
    // Delivered: the bubble stays on the truck, hidden, with its raised orders.
    SnapOnto(*o, bersagli[0]);
    o->SetActive(false);
    LockSiblings(m, false);
    TogliNumeri();
    PlayEffect(giusto);
    if (gioco) {
      // Bubble 3 raises campanello3 and leaves the other two flags as they are.
      bool* campanelli[3] = {&gioco->campanello1, &gioco->campanello2, &gioco->campanello3};
      *campanelli[numero_ - 1] = true;
    }
    return;
  }
  ReturnHome(cfg, m);
  // A drop outside the three markers also goes home but costs nothing; index 1 or 2 is a wrong
  // truck and counts.
  if (res.target > 0) {
    PlayEffect(sbagliato);
    if (gioco) gioco->errori = SaturatingAdd(gioco->errori, 1);
  }
}

namespace {
// K changes a single binding, the scene name that fills figlioBolla: figlioBollaDue for K = 2.
template <int K>
void DescriviBolla(eng::ClassDef<BollaCamion>& c) {
  using ZbSelf = BollaCamion;
  c.Field(ZB_MEMBER(valore1))
      .Field(ZB_MEMBER(valore2))
      .Field(ZB_MEMBER(segno1))
      .Field(ZB_MEMBER(valore3))
      .Field(ZB_MEMBER(valore4))
      .Field(ZB_MEMBER(segno2))
      .Field(ZB_MEMBER(valore5))
      .Field(ZB_MEMBER(valore6))
      .Field(ZB_MEMBER(segno3))
      .Field(ZB_MEMBER(camion001))
      .Field(ZB_MEMBER(camion002))
      .Field(ZB_MEMBER(camion003))
      .Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3))
      .Field(ZB_MEMBER(giusto), eng::AsClip{}, eng::Required)
      .Field(BollaCamion::NomeFiglio(K), &BollaCamion::figlioBolla)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required);
}

// Runs during static initialisation; the && chain stops at the first registration that returns
// false.
[[maybe_unused]] const bool registrati = RegistraMembro<Risultato1>("Risultato1", &DescriviBolla<1>) &&
                                        RegistraMembro<Risultato2>("Risultato2", &DescriviBolla<2>) &&
                                        RegistraMembro<Risultato3>("Risultato3", &DescriviBolla<3>);
}  // namespace

}  // namespace zb
