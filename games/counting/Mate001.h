#pragma once
// The answer tiles of "Mate0.2", Mate001 to Mate005: one implementation, five named
// classes, each with its own `current`. Tile k's own object is `risultato`k.
#include <array>

#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// The code every answer tile runs; the member number picks its own object and home.
class TesseraMate00 : public eng::Behaviour {
 public:
  explicit TesseraMate00(int numero) : numero_(numero) {}

  float deltaX = 0, deltaY = 0;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3, risultato4, risultato5;
  int posizioneCorretta = 0;

  void Start() override;
  void Update() override;
  /// Home position, the other tiles' colliders on, resting sorting order.
  void TornaPosizioneIniziale();

  int Numero() const { return numero_; }
  eng::Vec2 Casa() const;
  /// The member class `numero`'s registered tile (1..5), or nullptr when none is alive.
  static TesseraMate00* Membro(int numero);

  static const DragConfig kDrag;
  /// The previous-number slot and the next-number slot, in test order.
  static const std::array<DropTarget, 2> kCaselle;

 private:
  eng::Object* Own() const;
  std::array<eng::Ref<eng::Object>, 5> Famiglia() const {
    return {risultato1, risultato2, risultato3, risultato4, risultato5};
  }
  int numero_;
};

template <int K>
class Mate00N final : public TesseraMate00 {
 public:
  static inline eng::Ref<Mate00N> current;
  Mate00N() : TesseraMate00(K) {}
  void Awake() override {
    if (!current) current = SelfAs<Mate00N>();
  }
};

using Mate001 = Mate00N<1>;
using Mate002 = Mate00N<2>;
using Mate003 = Mate00N<3>;
using Mate004 = Mate00N<4>;
using Mate005 = Mate00N<5>;

}  // namespace zb
