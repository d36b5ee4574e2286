#pragma once
// The answer tiles of "Mate0.2.1", Mate0211 to Mate0215: one implementation, five named
// classes, each with its own `current`. Tile k's own object is `risultato`k.
#include <array>

#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// The code every tile of the family runs; the member number picks its own object and home.
class TesseraMate021 : public eng::Behaviour {
 public:
  explicit TesseraMate021(int numero) : numero_(numero) {}

  float deltaX = 0, deltaY = 0;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3, risultato4, risultato5;
  /// 1 when this tile carries the round's right value, else 0.
  int posizioneCorretta = 0;

  void Start() override;
  void Update() override;
  /// Home position, the other tiles' colliders on, resting sorting order.
  void TornaPosizioneIniziale();

  eng::Vec2 Casa() const;
  /// The member class `numero`'s registered tile (1..5), or nullptr when none is alive.
  static TesseraMate021* Membro(int numero);

  static const DragConfig kDrag;
  /// The question place: the family's only drop target.
  static const DropTarget kBersaglio;

 private:
  eng::Object* Own() const;
  std::array<eng::Ref<eng::Object>, 5> Famiglia() const {
    return {risultato1, risultato2, risultato3, risultato4, risultato5};
  }
  int numero_;
};

template <int K>
class Mate021N final : public TesseraMate021 {
 public:
  static inline eng::Ref<Mate021N> current;
  Mate021N() : TesseraMate021(K) {}
  void Awake() override {
    if (!current) current = SelfAs<Mate021N>();
  }
};

using Mate0211 = Mate021N<1>;
using Mate0212 = Mate021N<2>;
using Mate0213 = Mate021N<3>;
using Mate0214 = Mate021N<4>;
using Mate0215 = Mate021N<5>;

}  // namespace zb
