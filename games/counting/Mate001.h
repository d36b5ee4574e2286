#pragma once
// The answer tiles of "Mate0.2", Mate001 to Mate005: one implementation, five named
// classes, each with its own `current`. Tile k's own object is `risultato`k.
#include <array>

#include "common/Famiglia.h"
#include "games/counting/TesseraRiga.h"

namespace zb {

/// The row's tiles in this game: dropped on the previous-number or the next-number slot.
class TesseraMate00 : public TesseraRiga {
 public:
  explicit TesseraMate00(int numero) : TesseraRiga(numero, kCaselle) {}

  /// The member class `numero`'s registered tile (1..5), or nullptr when none is alive.
  static TesseraMate00* Membro(int numero);

  /// The previous-number slot and the next-number slot, in test order.
  static const std::array<DropTarget, 2> kCaselle;

 protected:
  bool Posata(int casella, bool giusta) override;
};

using Mate001 = MembroN<TesseraMate00, 1>;
using Mate002 = MembroN<TesseraMate00, 2>;
using Mate003 = MembroN<TesseraMate00, 3>;
using Mate004 = MembroN<TesseraMate00, 4>;
using Mate005 = MembroN<TesseraMate00, 5>;

}  // namespace zb
