#include "games/counting/Mate0211.h"

#include "games/counting/Mate021.h"

namespace zb {

const DropTarget TesseraMate021::kBersaglio{{4.0f, 1.2f}, {}};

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

bool TesseraMate021::Posata(int, bool giusta) {
  Mate021* gioco = Mate021::current.get();
  if (!gioco) return false;
  if (!giusta) {
    gioco->Errore();
    return false;
  }
  gioco->ScopriSecondoNumero();
  return true;
}

namespace {
template <class T>
bool Registra(const char* name) {
  return eng::RegisterScript<TesseraRiga>(name, [] { return std::make_unique<T>(); }, &TesseraRiga::Descrivi);
}

[[maybe_unused]] const bool registrati = Registra<Mate0211>("Mate0211") && Registra<Mate0212>("Mate0212") &&
                                        Registra<Mate0213>("Mate0213") && Registra<Mate0214>("Mate0214") &&
                                        Registra<Mate0215>("Mate0215");
}  // namespace

}  // namespace zb
