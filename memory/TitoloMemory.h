#pragma once
// "MenuMemory", the entrance of the memory section: plays the memory music at every entry
// and offers the three levels and the way back to the main menu.
#include "engine/Registry.h"

namespace zb {

class TitoloMemory : public eng::Behaviour {
 public:
  void Start() override;
  void Livello1();
  void Livello2();
  void Livello3();
  void HomeButton();
};

}  // namespace zb
