/*
 * Turns a tile's drop into a call on the live Mate02: a right tile uncovers the previous or the
 * next number, a wrong one is reported as an error.
 */
#include "games/counting/Mate001.h"

#include "games/counting/Mate02.h"

namespace zb {

// Fixed points with no marker object, mirrored around x = 0. Their order matters, since the first
// is slot 1 in Posata.
const std::array<DropTarget, 2> TesseraMate00::kCaselle{{{{-4.0f, 1.2f}, {}}, {{4.0f, 1.2f}, {}}}};

TesseraMate00* TesseraMate00::Membro(int numero) { return MembroVivo<TesseraMate00, 1, 5>(numero); }

// Slot 1 is the previous number, slot 2 the next one.
bool TesseraMate00::Posata(int casella, bool giusta) {
  // True is returned only for a right tile with a live controller.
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
[[maybe_unused]] const bool registrati = RegistraMembro<Mate001>("Mate001", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate002>("Mate002", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate003>("Mate003", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate004>("Mate004", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate005>("Mate005", &TesseraRiga::Descrivi);
}  // namespace

}  // namespace zb
