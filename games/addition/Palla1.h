#pragma once
// The answer balls of "Mate2.2", Palla1 to Palla3: one implementation, three named
// classes, each with its own `current`. Ball k sits on the controller's `bolla`k, carries
// the number picture `risultato`k and belongs to frog k; its one target is the result slot.
#include "common/Famiglia.h"
#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// The code every answer ball runs; the member number picks its ball, number and frog.
class PallaRana : public eng::Behaviour {
 public:
  explicit PallaRana(int numero) : numero_(numero) {}

  eng::Ref<eng::Object> risultato;  ///< the result slot, tested at its current position
  eng::Vec2 initialPosition{};
  float deltaX = 0, deltaY = 0;
  eng::AudioClip giusto, sbagliato;
  bool corretto = false;
  /// Answered once this round: a second drop on the slot counts nothing.
  bool suonato = false;

  void Start() override;
  void Update() override;

  int Numero() const { return numero_; }
  /// The member class `numero`'s registered ball (1..3), or nullptr when none is alive.
  static PallaRana* Membro(int numero);

 private:
  int numero_;
};

using Palla1 = MembroN<PallaRana, 1>;
using Palla2 = MembroN<PallaRana, 2>;
using Palla3 = MembroN<PallaRana, 3>;

}  // namespace zb
