/*
 * Plays the finale as a timeline of seven timers, all started in Start. Five effects are hidden
 * and then revealed one by one, a crowd clip takes over the story-music player, and the last timer
 * saves the finale flag and loads the map. The meteor sound goes through the effect player, so the
 * crowd clip does not replace it.
 */
#include "frame/Sequenza12.h"

#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Sequenza12, c) {
  c.Field(ZB_MEMBER(effetti))
      .Field(ZB_MEMBER(effetti2))
      .Field(ZB_MEMBER(effetti3))
      .Field(ZB_MEMBER(effetti4))
      .Field(ZB_MEMBER(effetti5))
      .Field(ZB_MEMBER(meteore), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(folla), eng::AsClip{}, eng::Required)
      .Routine("AttivaEffetti", 8.0, &Sequenza12::AttivaEffetti)
      .Routine("AttivaEffetti2", 8.5, &Sequenza12::AttivaEffetti2)
      .Routine("AttivaEffetti3", 9.0, &Sequenza12::AttivaEffetti3)
      .Routine("AttivaEffetti4", 9.5, &Sequenza12::AttivaEffetti4)
      .Routine("AttivaEffetti5", 10.0, &Sequenza12::AttivaEffetti5)
      .Routine("AttivaFolla", 12.0, &Sequenza12::AttivaFolla)
      .Routine("CambiaScena", 21.0, &Sequenza12::CambiaScena);
}

eng::Ref<Sequenza12> Sequenza12::current;

namespace {
void Show(const eng::Ref<eng::Object>& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}
}  // namespace

void Sequenza12::Awake() {
  if (!current) current = SelfAs<Sequenza12>();
}

void Sequenza12::Start() {
  PauseArithmeticMusic();
  PlayEffect(meteore);
  // Each effect is hidden before its timer starts. The delays all count from Start, not from the
  // effect before: 8, 8.5, 9, 9.5 and 10 s.
  Show(effetti, false);
  StartRoutine("AttivaEffetti");
  Show(effetti2, false);
  StartRoutine("AttivaEffetti2");
  Show(effetti3, false);
  StartRoutine("AttivaEffetti3");
  Show(effetti4, false);
  StartRoutine("AttivaEffetti4");
  Show(effetti5, false);
  StartRoutine("AttivaEffetti5");
  StartRoutine("AttivaFolla");
  StartRoutine("CambiaScena");
}

void Sequenza12::AttivaEffetti() { Show(effetti, true); }
void Sequenza12::AttivaEffetti2() { Show(effetti2, true); }
void Sequenza12::AttivaEffetti3() { Show(effetti3, true); }
void Sequenza12::AttivaEffetti4() { Show(effetti4, true); }
void Sequenza12::AttivaEffetti5() { Show(effetti5, true); }

void Sequenza12::AttivaFolla() {
  // Its own scene brings the player; without one the crowd is simply not heard.
  if (auto* story = AudioManager::Instance().get())
    if (auto* source = story->Source()) {
      source->SetClip(folla);
      // The source is shared with the story music and may still have its loop flag on, which would
      // repeat the crowd until the scene changes at 21 s.
      source->loop = false;
      source->Play();
    }
}

void Sequenza12::CambiaScena() {
  ResumeArithmeticMusic();
  // Written before the load, so the map scene can already read it when it starts.
  Prefs().SetInt(key::liberaTutto, 1);
  LoadScene("MenuMate3.1");
}

}  // namespace zb
