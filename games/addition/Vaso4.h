#pragma once
// The answer vases of "Mate2.4", Vaso4 to Vaso8: one implementation, five named classes,
// each with its own `current` and its own flags (x4, v4, crono4 on Vaso4, and so on).
// Vase k's own object is the k-th of quartoVaso .. ottavoVaso.
#include <array>

#include "common/countdown/GatedAnswer.h"

namespace zb {

class Vaso : public GatedAnswer {
 public:
  explicit Vaso(int numero);

  eng::Ref<eng::Object> quartoVaso, quintoVaso, sestoVaso, settimoVaso, ottavoVaso;
  /// The vase's own number picture: quartoNumero on Vaso4 .. ottavoNumero on Vaso8.
  eng::Ref<eng::Object> numero;

  /// A right drop hides the vase; the round is counted by the controller's next frame step.
  void Esatto() override;

  /// The live member class `numero`'s vase (4..8), or nullptr.
  static Vaso* Membro(int numero);

 protected:
  std::array<eng::Ref<eng::Object>, 5> Famiglia() const override {
    return {quartoVaso, quintoVaso, sestoVaso, settimoVaso, ottavoVaso};
  }
  eng::Object* FiguraNumero() const override { return numero.get(); }
  CountdownGame* Gioco() const override;
};

using Vaso4 = RispostaN<Vaso, 4>;
using Vaso5 = RispostaN<Vaso, 5>;
using Vaso6 = RispostaN<Vaso, 6>;
using Vaso7 = RispostaN<Vaso, 7>;
using Vaso8 = RispostaN<Vaso, 8>;

}  // namespace zb
