/*
 * Plays one exclamation 2.5 s into the scene and loads "Sequenza4" at 8 s. Both timers count from
 * Start, so their order there does not matter.
 */
#include "frame/Sequenza2Script.h"

#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza2Script, c) {
  c.Field(ZB_MEMBER(ohNo), eng::AsClip{}, eng::Required)
      .Routine("CambioScena", 8.0, &Sequenza2Script::CambioScena)
      .Routine("RiproduciAudio", 2.5, &Sequenza2Script::RiproduciAudio)
      .Handler("HomeButton", &Sequenza2Script::HomeButton);
}

void Sequenza2Script::Start() {
  StartRoutine("CambioScena");
  StartRoutine("RiproduciAudio");
}

void Sequenza2Script::CambioScena() { LoadScene("Sequenza4"); }

void Sequenza2Script::RiproduciAudio() { PlayEffect(ohNo); }

void Sequenza2Script::HomeButton() { LoadScene("MenuMate"); }

}  // namespace zb
