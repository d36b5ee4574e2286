#pragma once
// Interlude of the mixed path before the comet game: a meteorite, then the game.
#include "engine/Registry.h"

namespace zb {

class Sequenza10 : public eng::Behaviour {
 public:
  static eng::Ref<Sequenza10> current;

  eng::AudioClip meteorite;

  void Awake() override;
  void Start() override;
  void Update() override {}
  /// Timed: music back on, then the comet game.
  void CambioScena();
};

}  // namespace zb
