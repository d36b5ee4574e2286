#pragma once
// The answer bubbles of "Mate3.1", Bolla1 to Bolla3: one implementation, three named
// classes, each with its own `current`. Bubble k's own object is `bolla`k, its number
// object `risultato`k and its own animation `_bolla`k.
#include <array>

#include "common/Famiglia.h"
#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// The code every answer bubble runs; the member number picks its own objects and home.
class Bolla : public eng::Behaviour {
 public:
  explicit Bolla(int numero) : numero_(numero) {}

  eng::Ref<eng::Object> risultato;  ///< the result slot, the drop target
  eng::AudioClip giusto, sbagliato;
  eng::Ref<eng::Object> bolla1, bolla2, bolla3;
  eng::Ref<eng::Object> risultatoK;  ///< own number object, bound as risultato1..3
  eng::Ref<eng::Animator> _bollaK;   ///< own animation, bound as _bolla1.._bolla3
  eng::Vec2 initialPosition{};
  float deltaX = 0, deltaY = 0;
  bool colliderOn = false;  ///< input gate; only the controller opens it
  bool corretto = false;    ///< carries the right result
  bool suonato = false;     ///< its drop sound has played for this train

  void Start() override;
  void Update() override;

  int Numero() const { return numero_; }
  /// The home position of member `numero` (1..3).
  static eng::Vec2 Casa(int numero);
  /// The member class `numero`'s registered bubble (1..3), or nullptr when none is alive.
  static Bolla* Membro(int numero);

  /// The family's drag: box 1.4, own object at order 5 while held and 3 at home.
  static const DragConfig kDrag;

 private:
  eng::Object* Own() const;
  std::array<eng::Ref<eng::Object>, 3> Famiglia() const { return {bolla1, bolla2, bolla3}; }
  void Anima(bool on);
  void OrdineNumero(int ordine);
  void SulRisultato(eng::Object& own, const DragMember& m);
  int numero_;
};

using Bolla1 = MembroN<Bolla, 1>;
using Bolla2 = MembroN<Bolla, 2>;
using Bolla3 = MembroN<Bolla, 3>;

}  // namespace zb
