#pragma once
// The first scene: shows the logo for a while, then moves on to the transit scene.
#include "engine/Registry.h"

namespace zb {

class Logo : public eng::Behaviour {
 public:
  void Start() override;
  void Next();
};

}  // namespace zb
