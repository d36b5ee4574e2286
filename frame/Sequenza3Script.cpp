/*
 * Puts the night sky clip on the story-music player, then plays an exclamation at 4.15 s and loads
 * "Sequenza3" at 5 s.
 */
#include "frame/Sequenza3Script.h"

#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza3Script, c) {
  c.Field(ZB_MEMBER(ah), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(cieloNotturno), eng::AsClip{}, eng::Required)
      .Routine("Audio", 4.15, &Sequenza3Script::Audio)
      .Routine("CambioScena", 5.0, &Sequenza3Script::CambioScena)
      .Handler("HomeButton", &Sequenza3Script::HomeButton);
}

void Sequenza3Script::Start() {
  // The loop flag stays as the player has it.
  if (auto* story = AudioManager::Instance().get())
    if (auto* source = story->Source()) {
      // The clip is set before Play so that the new music is what starts. Without a story player
      // the scene runs on, as the timers are started outside this check.
      source->SetClip(cieloNotturno);
      source->Play();
    }
  StartRoutine("Audio");
  StartRoutine("CambioScena");
}

void Sequenza3Script::Audio() { PlayEffect(ah); }

void Sequenza3Script::CambioScena() { LoadScene("Sequenza3"); }

void Sequenza3Script::HomeButton() { LoadScene("MenuMate"); }

}  // namespace zb
