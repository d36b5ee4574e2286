#pragma once
// Interlude of the mixed path before the balloon game: meteors, two balloons, the game.
#include "engine/Registry.h"

namespace zb {

class Sequenza11 : public eng::Behaviour {
 public:
  static eng::Ref<Sequenza11> current;

  eng::AudioClip meteore;
  eng::Ref<eng::Object> mongolfiera1;
  eng::Ref<eng::Object> mongolfiera2;

  void Awake() override;
  void Start() override;
  void Update() override {}
  /// Timed: the first balloon shows.
  void ApriMongolfiera1();
  /// Timed: the second balloon shows.
  void ApriMongolfiera2();
  /// Timed: music back on, then the balloon game.
  void CambioScena();
};

}  // namespace zb
