#pragma once
// The finale: the Earth is saved. Effects one after another, the crowd, then the mixed
// path's map, which shows the final panel.
#include "engine/Registry.h"

namespace zb {

class Sequenza12 : public eng::Behaviour {
 public:
  static eng::Ref<Sequenza12> current;

  eng::Ref<eng::Object> effetti;
  eng::Ref<eng::Object> effetti2;
  eng::Ref<eng::Object> effetti3;
  eng::Ref<eng::Object> effetti4;
  eng::Ref<eng::Object> effetti5;
  eng::AudioClip meteore;
  eng::AudioClip folla;

  void Awake() override;
  void Start() override;
  void Update() override {}
  /// Timed: each shows its effect, in order.
  void AttivaEffetti();
  void AttivaEffetti2();
  void AttivaEffetti3();
  void AttivaEffetti4();
  void AttivaEffetti5();
  /// Timed: the crowd, once, on the story-music player.
  void AttivaFolla();
  /// Timed: music back on, the finale marked as seen, back to the map.
  void CambiaScena();
};

}  // namespace zb
