/*
 * Plays the meteor effect with the arithmetic music paused and runs three timers started together
 * in Start. Two of them reveal the balloons, and the last restores the music and loads "Mate4.2".
 */
#include "frame/Sequenza11.h"

#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza11, c) {
  c.Field(ZB_MEMBER(meteore), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(mongolfiera1))
      .Field(ZB_MEMBER(mongolfiera2))
      .Routine("ApriMongolfiera1", 9.17, &Sequenza11::ApriMongolfiera1)
      .Routine("ApriMongolfiera2", 9.3, &Sequenza11::ApriMongolfiera2)
      .Routine("CambioScena", 20.0, &Sequenza11::CambioScena);
}

eng::Ref<Sequenza11> Sequenza11::current;

namespace {
void Show(const eng::Ref<eng::Object>& object, bool shown) {
  // Balloons are optional in the scene data, so an unset one is skipped.
  if (auto* o = object.get()) o->SetActive(shown);
}
}  // namespace

void Sequenza11::Awake() {
  if (!current) current = SelfAs<Sequenza11>();
}

void Sequenza11::Start() {
  PauseArithmeticMusic();
  PlayEffect(meteore);
  // Hidden here whatever the scene has set, so that the timers at 9.17 s and 9.3 s have something
  // to reveal.
  Show(mongolfiera1, false);
  Show(mongolfiera2, false);
  StartRoutine("ApriMongolfiera1");
  StartRoutine("ApriMongolfiera2");
  StartRoutine("CambioScena");
}

void Sequenza11::ApriMongolfiera1() { Show(mongolfiera1, true); }

void Sequenza11::ApriMongolfiera2() { Show(mongolfiera2, true); }

void Sequenza11::CambioScena() {
  ResumeArithmeticMusic();
  LoadScene("Mate4.2");
}

}  // namespace zb
