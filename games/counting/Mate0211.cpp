#include "games/counting/Mate0211.h"

#include "engine/Object.h"
#include "games/counting/Mate021.h"

namespace zb {

const DragConfig TesseraMate021::kDrag{};  // tolerance 1.4, held 20, at rest 10
const DropTarget TesseraMate021::kBersaglio{{4.0f, 1.2f}, {}};

eng::Vec2 TesseraMate021::Casa() const { return {-6.0f + 3.0f * float(numero_ - 1), -3.3f}; }

TesseraMate021* TesseraMate021::Membro(int numero) {
  switch (numero) {
    case 1: return Mate0211::current.get();
    case 2: return Mate0212::current.get();
    case 3: return Mate0213::current.get();
    case 4: return Mate0214::current.get();
    case 5: return Mate0215::current.get();
    default: return nullptr;
  }
}

eng::Object* TesseraMate021::Own() const {
  auto famiglia = Famiglia();
  return famiglia[static_cast<std::size_t>(numero_ - 1)].get();
}

void TesseraMate021::Start() {
  if (auto* o = Own()) o->SetPosition(Casa());
}

void TesseraMate021::TornaPosizioneIniziale() {
  auto* o = Own();
  if (!o) return;
  auto famiglia = Famiglia();
  ReturnHome(kDrag, {*o, famiglia, Casa(), deltaX, deltaY});
}

void TesseraMate021::Update() {
  auto* o = Own();
  if (!o || !o->ActiveInHierarchy()) return;
  auto famiglia = Famiglia();
  const DragMember m{*o, famiglia, Casa(), deltaX, deltaY};
  const DragResult res = RunTouchDrag(*this, kDrag, m, {&kBersaglio, 1});
  if (res.event != DragEvent::Dropped) return;

  if (res.target == 0) {
    if (Mate021* gioco = Mate021::current.get()) {
      if (posizioneCorretta == 1) {
        gioco->ScopriSecondoNumero();
        o->SetActive(false);
      } else {
        gioco->Errore();
      }
    }
  }
  TornaPosizioneIniziale();
}

namespace {
void DescriviTessera(eng::ClassDef<TesseraMate021>& c) {
  c.Field("risultato1", &TesseraMate021::risultato1)
      .Field("risultato2", &TesseraMate021::risultato2)
      .Field("risultato3", &TesseraMate021::risultato3)
      .Field("risultato4", &TesseraMate021::risultato4)
      .Field("risultato5", &TesseraMate021::risultato5);
}

template <class T>
bool Registra(const char* name) {
  return eng::RegisterScript<TesseraMate021>(name, [] { return std::make_unique<T>(); }, &DescriviTessera);
}

[[maybe_unused]] const bool registrati = Registra<Mate0211>("Mate0211") && Registra<Mate0212>("Mate0212") &&
                                        Registra<Mate0213>("Mate0213") && Registra<Mate0214>("Mate0214") &&
                                        Registra<Mate0215>("Mate0215");
}  // namespace

}  // namespace zb
