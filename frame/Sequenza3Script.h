#pragma once
// Drives the scene "Sequenza2" (the names cross on purpose): the night sky music and the
// first exclamation.
#include "engine/Registry.h"

namespace zb {

class Sequenza3Script : public eng::Behaviour {
 public:
  eng::AudioClip ah;
  eng::AudioClip cieloNotturno;

  void Start() override;
  void Update() override {}
  /// Timed: the exclamation on the effect player.
  void Audio();
  /// Timed: on to the next story scene.
  void CambioScena();
  void HomeButton();
};

}  // namespace zb
