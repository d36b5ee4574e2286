/*
 * Plays one effect over silenced arithmetic music, then a single timer of 14.7 s turns the music
 * back on and loads "Mate4.1".
 */
#include "frame/Sequenza10.h"

#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza10, c) {
  c.Field(ZB_MEMBER(meteorite), eng::AsClip{}, eng::Required)
      .Routine("CambioScena", 14.7, &Sequenza10::CambioScena);
}

eng::Ref<Sequenza10> Sequenza10::current;

void Sequenza10::Awake() {
  // An instance already held here keeps its place.
  if (!current) current = SelfAs<Sequenza10>();
}

void Sequenza10::Start() {
  PauseArithmeticMusic();
  PlayEffect(meteorite);
  StartRoutine("CambioScena");
}

void Sequenza10::CambioScena() {
  ResumeArithmeticMusic();
  LoadScene("Mate4.1");
}

}  // namespace zb
