#pragma once
// The answer tiles of "Mate0.2.1", Mate0211 to Mate0215: one implementation, five named
// classes, each with its own `current`. Tile k's own object is `risultato`k.
#include "common/Famiglia.h"
#include "games/counting/TesseraRiga.h"

namespace zb {

/// The row's tiles in this game: dropped on the question place, their only slot.
class TesseraMate021 : public TesseraRiga {
 public:
  explicit TesseraMate021(int numero) : TesseraRiga(numero, {&kBersaglio, 1}) {}

  /// The member class `numero`'s registered tile (1..5), or nullptr when none is alive.
  static TesseraMate021* Membro(int numero);

  /// The question place: the family's only drop target.
  static const DropTarget kBersaglio;

 protected:
  bool Posata(int casella, bool giusta) override;
};

using Mate0211 = MembroN<TesseraMate021, 1>;
using Mate0212 = MembroN<TesseraMate021, 2>;
using Mate0213 = MembroN<TesseraMate021, 3>;
using Mate0214 = MembroN<TesseraMate021, 4>;
using Mate0215 = MembroN<TesseraMate021, 5>;

}  // namespace zb
