#pragma once
// The look of the shooting games' pause control: one picture while the game runs, the
// other while it is paused, so the child sees that the game is waiting.
#include "engine/Registry.h"

namespace zb {

class PulsantePausa : public eng::Behaviour {
 public:
  eng::Picture figuraGioco;  ///< time scale 1
  eng::Picture figuraPausa;  ///< any other time scale

  /// Runs while paused too: sets the own button's picture from the time scale.
  void Update() override;
};

}  // namespace zb
