#pragma once
// Second intro scene: the alien arrives and turns into its shadow figure.
#include "engine/Registry.h"

namespace zb {

class Sequenza1Script : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Alieno;
  eng::Ref<eng::Object> AlienoOmbra;

  void Start() override;
  void Update() override {}
  /// Timed: on to the next story scene.
  void CambioScena();
  /// Timed: the alien gives way to its shadow.
  void CambioAlieno();
  void HomeButton();
};

}  // namespace zb
