#include "games/counting/Mate001.h"

#include "engine/Object.h"
#include "games/counting/Mate02.h"

namespace zb {

const DragConfig TesseraMate00::kDrag{};  // tolerance 1.4, held 20, at rest 10
const std::array<DropTarget, 2> TesseraMate00::kCaselle{{{{-4.0f, 1.2f}, {}}, {{4.0f, 1.2f}, {}}}};

eng::Vec2 TesseraMate00::Casa() const { return {-6.0f + 3.0f * float(numero_ - 1), -3.3f}; }

TesseraMate00* TesseraMate00::Membro(int numero) {
  switch (numero) {
    case 1: return Mate001::current.get();
    case 2: return Mate002::current.get();
    case 3: return Mate003::current.get();
    case 4: return Mate004::current.get();
    case 5: return Mate005::current.get();
    default: return nullptr;
  }
}

eng::Object* TesseraMate00::Own() const {
  auto famiglia = Famiglia();
  return famiglia[static_cast<std::size_t>(numero_ - 1)].get();
}

void TesseraMate00::Start() {
  if (auto* o = Own()) o->SetPosition(Casa());
}

void TesseraMate00::TornaPosizioneIniziale() {
  auto* o = Own();
  if (!o) return;
  auto famiglia = Famiglia();
  ReturnHome(kDrag, {*o, famiglia, Casa(), deltaX, deltaY});
}

void TesseraMate00::Update() {
  auto* o = Own();
  if (!o || !o->ActiveInHierarchy()) return;
  auto famiglia = Famiglia();
  const DragMember m{*o, famiglia, Casa(), deltaX, deltaY};
  const DragResult res = RunTouchDrag(*this, kDrag, m, kCaselle);
  if (res.event != DragEvent::Dropped) return;

  Mate02* gioco = Mate02::current.get();
  const int casella = res.target + 1;  // 1 previous-number slot, 2 next-number slot, 0 none
  if (casella != 0 && gioco) {
    if (posizioneCorretta == casella) {
      if (casella == 1) gioco->ScopriNumeroPrecedente();
      else gioco->ScopriNumeroSuccessivo();
      o->SetActive(false);
    } else {
      gioco->Errore();
    }
  }
  TornaPosizioneIniziale();
}

namespace {
void DescriviTessera(eng::ClassDef<TesseraMate00>& c) {
  using ZbSelf = TesseraMate00;
  c.Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3))
      .Field(ZB_MEMBER(risultato4))
      .Field(ZB_MEMBER(risultato5));
}

template <class T>
bool Registra(const char* name) {
  return eng::RegisterScript<TesseraMate00>(name, [] { return std::make_unique<T>(); }, &DescriviTessera);
}

[[maybe_unused]] const bool registrati = Registra<Mate001>("Mate001") && Registra<Mate002>("Mate002") &&
                                        Registra<Mate003>("Mate003") && Registra<Mate004>("Mate004") &&
                                        Registra<Mate005>("Mate005");
}  // namespace

}  // namespace zb
