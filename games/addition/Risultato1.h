#pragma once
// The result bubbles of "Mate2.1", Risultato1 to Risultato3: one implementation, three
// named classes, each with its own `current`. Bubble k's own object is `risultato`k; its
// drop targets are the three truck markers, its own marker first.
#include <array>

#include "common/Famiglia.h"
#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// The code every result bubble runs; the member number picks its objects and home.
class BollaCamion : public eng::Behaviour {
 public:
  explicit BollaCamion(int numero) : numero_(numero) {}

  eng::Ref<eng::Object> valore1, valore2, segno1, valore3, valore4, segno2, valore5, valore6, segno3;
  eng::Ref<eng::Object> camion001, camion002, camion003;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3;
  eng::Vec2 initialPosition{};
  float deltaX = 0, deltaY = 0;
  eng::AudioClip giusto;
  /// The bubble picture drawn above the number (figlioBollaUno, figlioBollaDue or figlioBollaTre).
  eng::Ref<eng::Object> figlioBolla;
  eng::AudioClip sbagliato;
  int risultato = 0;

  void Start() override;
  void Update() override;
  /// Hides the two numbers and the sign of truck `risultato`.
  void TogliNumeri();

  int Numero() const { return numero_; }
  /// The member class `numero`'s registered bubble (1..3), or nullptr when none is alive.
  static BollaCamion* Membro(int numero);
  /// The child bubble picture's name for member `numero`, as the scene names it.
  static const char* NomeFiglio(int numero);

 private:
  eng::Object* Own() const;
  std::array<eng::Ref<eng::Object>, 3> Famiglia() const { return {risultato1, risultato2, risultato3}; }
  /// The markers in test order: own first, then the others in member order.
  std::array<eng::Ref<eng::Object>, 3> Bersagli() const;
  int numero_;
};

using Risultato1 = MembroN<BollaCamion, 1>;
using Risultato2 = MembroN<BollaCamion, 2>;
using Risultato3 = MembroN<BollaCamion, 3>;

}  // namespace zb
