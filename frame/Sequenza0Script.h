#pragma once
// First intro scene: the galaxy. Starts the story music, darkens the galaxy, moves on.
#include "engine/Registry.h"

namespace zb {

class Sequenza0Script : public eng::Behaviour {
 public:
  eng::Ref<eng::Animator> cambioScena;

  void Start() override;
  void Update() override {}
  /// Timed: darkens the galaxy.
  void AvviaAnimazione();
  /// Timed: on to the next story scene.
  void CambioScena();
  void HomeButton();
};

}  // namespace zb
