#include "games/counting/Mate001.h"

#include "games/counting/Mate02.h"

namespace zb {

const std::array<DropTarget, 2> TesseraMate00::kCaselle{{{{-4.0f, 1.2f}, {}}, {{4.0f, 1.2f}, {}}}};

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

// Slot 1 is the previous number, slot 2 the next one.
bool TesseraMate00::Posata(int casella, bool giusta) {
  Mate02* gioco = Mate02::current.get();
  if (!gioco) return false;
  if (!giusta) {
    gioco->Errore();
    return false;
  }
  if (casella == 1) gioco->ScopriNumeroPrecedente();
  else gioco->ScopriNumeroSuccessivo();
  return true;
}

namespace {
template <class T>
bool Registra(const char* name) {
  return eng::RegisterScript<TesseraRiga>(name, [] { return std::make_unique<T>(); }, &TesseraRiga::Descrivi);
}

[[maybe_unused]] const bool registrati = Registra<Mate001>("Mate001") && Registra<Mate002>("Mate002") &&
                                        Registra<Mate003>("Mate003") && Registra<Mate004>("Mate004") &&
                                        Registra<Mate005>("Mate005");
}  // namespace

}  // namespace zb
