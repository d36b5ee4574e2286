#pragma once
// The credits scene: what it shows is scene content; its only control goes home.
#include "engine/Registry.h"

namespace zb {

class RiconoscimentiScripts : public eng::Behaviour {
 public:
  void HomeButton();
};

}  // namespace zb
