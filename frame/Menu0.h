#pragma once
// The transit scene between the logo and the main menu: the one place that starts the
// arithmetic music and marks the title card as not yet shown in this run.
#include "engine/Registry.h"

namespace zb {

class Menu0 : public eng::Behaviour {
 public:
  void Start() override;
  void Update() override {}
};

}  // namespace zb
