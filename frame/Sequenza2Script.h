#pragma once
// Drives the scene "Sequenza3" (the names cross on purpose): the "oh no" moment.
#include "engine/Registry.h"

namespace zb {

class Sequenza2Script : public eng::Behaviour {
 public:
  eng::AudioClip ohNo;

  void Start() override;
  void Update() override {}
  /// Timed: on to the last story scene.
  void CambioScena();
  /// Timed: the exclamation on the effect player.
  void RiproduciAudio();
  void HomeButton();
};

}  // namespace zb
