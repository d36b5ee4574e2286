#include "games/subtraction/Ape.h"

#include <string>

#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "games/subtraction/Mate3GameManager.h"

namespace zb {

// A drop counts within 0.8 of the hive. Once the answers open no bee can be picked up, but
// a finger sliding over one still carries it; the bees keep the scene's draw order.
const DragConfig Ape::kDrag{.tolerance = 0.8f, .gatePickUpOnly = true, .sortingOrders = false};

eng::Ref<eng::Object> Ape::Propria() const { return Famiglia()[static_cast<std::size_t>(numero_ - 1)]; }

eng::Object* Ape::Own() const { return Propria().get(); }

void Ape::Ali(bool on) {
  if (auto* a = apeUno.get()) a->enabled = on;
}

void Ape::Start() { PassoIniziale(); }

void Ape::PassoIniziale() {
  initialPosition = kCaseApi[static_cast<std::size_t>(numero_ - 1)];
  if (numero_ == 1) Ali(true);
  if (numero_ == 3) {
    // Bee 3 keeps still for the demonstration's hand until the first touch ends.
    const Mate3GameManager* gioco = Mate3GameManager::current.get();
    if (gioco && gioco->demo) Ali(false);
  }
}

void Ape::Ricomincia() {
  if (numero_ == 3) PassoIniziale();
  else if (numero_ > 3) initialPosition = kCaseApi[static_cast<std::size_t>(numero_ - 1)];
}

void Ape::DisabilitaCollider() {
  auto famiglia = Famiglia();
  if (auto* o = Own()) LockSiblings({*o, famiglia, initialPosition, deltaX, deltaY}, true);
}

void Ape::RiabilitaCollider() {
  auto famiglia = Famiglia();
  if (auto* o = Own()) LockSiblings({*o, famiglia, initialPosition, deltaX, deltaY}, false);
}

void Ape::Update() {
  eng::Object* own = Own();
  if (!own || !own->ActiveInHierarchy()) return;
  const Mate3GameManager* gioco = Mate3GameManager::current.get();
  auto famiglia = Famiglia();
  const DragMember m{*own, famiglia, initialPosition, deltaX, deltaY};
  const std::array<DropTarget, 1> alveari{{{{}, alveare}}};
  const DragResult r = RunTouchDrag(*this, kDrag, m, alveari, gioco && !gioco->maxApi);
  if (r.event == DragEvent::PickedUp) {
    Ali(false);  // the core has locked the other nine
  } else if (r.event == DragEvent::Dropped) {
    if (r.target == 0) {
      Atterra(*own, m);
    } else {
      ReturnHome(kDrag, m);
      Ali(true);
    }
  }
}

void Ape::Atterra(eng::Object& own, const DragMember& m) {
  if (auto* a = alveare.get()) own.SetPosition(a->Position());
  // Hiding the bee's own object also ends its per-frame step, so it never lands twice.
  own.SetActive(false);
  Ali(true);
  LockSiblings(m, false);
  Mate3GameManager* gioco = Mate3GameManager::current.get();
  if (gioco) gioco->contatoreApi += 1;
  PlayEffect(coppiaOk);
  if (gioco) gioco->AnimazioneAlveare();
}

namespace {

constexpr const char* kNomiApi[10] = {"ape1", "ape2", "ape3", "ape4", "ape5", "ape6", "ape7", "ape8", "ape9", "ape10"};

template <int K>
void Descrivi(eng::ClassDef<Ape>& c) {
  using ZbSelf = Ape;
  c.Field(ZB_MEMBER(alveare))
      .Field(ZB_MEMBER(apeUno))
      .Field(ZB_MEMBER(ape1))
      .Field(ZB_MEMBER(ape2))
      .Field(ZB_MEMBER(ape3))
      .Field(ZB_MEMBER(ape4))
      .Field(ZB_MEMBER(ape5))
      .Field(ZB_MEMBER(ape6))
      .Field(ZB_MEMBER(ape7))
      .Field(ZB_MEMBER(ape8))
      .Field(ZB_MEMBER(ape9))
      .Field(ZB_MEMBER(ape10))
      .Field(ZB_MEMBER(coppiaOk), eng::AsClip{}, eng::Required)
      // A landed bee is hidden through its own field, which must therefore be the object
      // carrying the script; else a bee left at the hive would land again.
      .Check(kNomiApi[K - 1], [](const Ape& a) -> std::string {
        return a.Propria().Id() == a.GetObject().Id() ? ""
                                                      : "expected the object carrying this bee's script, found another";
      });
  if constexpr (K >= 3) c.Handler("Ricomincia", &Ape::Ricomincia);
}

template <int K>
bool Registra(const char* name) {
  return eng::RegisterScript<Ape>(name, [] { return std::make_unique<Ape>(K); }, &Descrivi<K>);
}

[[maybe_unused]] const bool registrate = Registra<1>("Ape1") && Registra<2>("Ape2") && Registra<3>("Ape3") &&
                                         Registra<4>("Ape4") && Registra<5>("Ape5") && Registra<6>("Ape6") &&
                                         Registra<7>("Ape7") && Registra<8>("Ape8") && Registra<9>("Ape9") &&
                                         Registra<10>("Ape10");

}  // namespace

}  // namespace zb
