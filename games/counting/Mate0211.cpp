/*
 * Turns the drop of an answer tile into a call on the running Mate021, and registers the five tile
 * classes under their names.
 */
#include "games/counting/Mate0211.h"

#include "games/counting/Mate021.h"

namespace zb {

// The tile constructor hands on its address, so this has to be a lasting object and not a
// temporary.
const DropTarget TesseraMate021::kBersaglio{{4.0f, 1.2f}, {}};

TesseraMate021* TesseraMate021::Membro(int numero) { return MembroVivo<TesseraMate021, 1, 5>(numero); }

// True for a right drop with a game running; without a game nothing is counted. The slot number is
// unnamed because there is a single slot.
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
// Registration happens as a side effect of initialising this constant. The && chain stops at the
// first failure, so the classes after it would stay unregistered.
[[maybe_unused]] const bool registrati = RegistraMembro<Mate0211>("Mate0211", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate0212>("Mate0212", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate0213>("Mate0213", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate0214>("Mate0214", &TesseraRiga::Descrivi) &&
                                        RegistraMembro<Mate0215>("Mate0215", &TesseraRiga::Descrivi);
}  // namespace

}  // namespace zb
