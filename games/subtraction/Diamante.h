#pragma once
// The answer diamonds of "Mate3.4", Diamante4S to Diamante8S: one implementation, five
// named classes, each with its own `current` and its own flags (x4, v4, crono4 on
// Diamante4S, and so on). Diamond k's own object is the k-th of diamante4 .. diamante8.
#include <array>

#include "common/countdown/GatedAnswer.h"

namespace zb {

class Diamante : public GatedAnswer {
 public:
  explicit Diamante(int numero);

  eng::Ref<eng::Object> diamante4, diamante5, diamante6, diamante7, diamante8;
  /// The diamond's own number object: n4 on Diamante4S .. n8 on Diamante8S.
  eng::Ref<eng::Object> numero;

  /// A right drop leaves the diamond on the slot, its own collider off until the next
  /// set-up; the round is counted by the controller's next frame step.
  void Esatto() override;

  /// The live member class `numero`'s diamond (4..8), or nullptr.
  static Diamante* Membro(int numero);

 protected:
  std::array<eng::Ref<eng::Object>, 5> Famiglia() const override {
    return {diamante4, diamante5, diamante6, diamante7, diamante8};
  }
  eng::Object* FiguraNumero() const override { return numero.get(); }
  CountdownGame* Gioco() const override;
};

using Diamante4S = RispostaN<Diamante, 4>;
using Diamante5S = RispostaN<Diamante, 5>;
using Diamante6S = RispostaN<Diamante, 6>;
using Diamante7S = RispostaN<Diamante, 7>;
using Diamante8S = RispostaN<Diamante, 8>;

}  // namespace zb
