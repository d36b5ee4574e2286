/*
 * Silences the arithmetic music, starts the story music and then lets two timers run the scene.
 * The first sets the animator trigger and the second loads "Sequenza1"; the Home button can leave
 * earlier.
 */
#include "frame/Sequenza0Script.h"

#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza0Script, c) {
  c.Field(ZB_MEMBER(cambioScena))
      .Triggers("cambioScena", {"OscuramentoGalassia"})
      .Routine("AvviaAnimazione", 12.0, &Sequenza0Script::AvviaAnimazione)
      .Routine("CambioScena", 14.5, &Sequenza0Script::CambioScena)
      .Handler("HomeButton", &Sequenza0Script::HomeButton);
}

void Sequenza0Script::Start() {
  PauseArithmeticMusic();
  // The story music is the clip and loop flag the player brings in this scene.
  if (auto* story = AudioManager::Instance().get())
    if (auto* source = story->Source()) source->Play();
  // Both delays count from here: the trigger fires at 12 s and the scene changes at 14.5 s, which
  // leaves the darkening 2.5 s to show.
  StartRoutine("AvviaAnimazione");
  StartRoutine("CambioScena");
}

void Sequenza0Script::AvviaAnimazione() {
  if (auto* a = cambioScena.get()) a->SetTrigger("OscuramentoGalassia");
}

void Sequenza0Script::CambioScena() { LoadScene("Sequenza1"); }

void Sequenza0Script::HomeButton() { LoadScene("MenuMate"); }

}  // namespace zb
