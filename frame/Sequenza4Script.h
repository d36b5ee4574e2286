#pragma once
// Last intro scene: the mission text in the chosen language, the rhythm music, and the
// Home button that leads to the hub.
#include "engine/Registry.h"

namespace zb {

class Sequenza4Script : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> text;
  int linguaGioco = 0;
  eng::AudioClip ritmo;

  void Start() override;
  void Update() override {}
  /// Sets the mission text from `linguaGioco`; an unknown language keeps the scene's text.
  void LinguaTesto();
  void HomeButton();
};

}  // namespace zb
