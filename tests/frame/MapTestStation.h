#pragma once
// A stand-in station game for the map tests, on the real games' end-of-game save: the served
// path comes from the difficulty (below hard or hard), a win writes the station marker and
// the tally unless the path is finished, then loads the path's map ("Mate4.2" loads the
// finale on its first win); Home writes nothing.
// Include from exactly one file of each test program: it registers its class.
#include "common/Progress.h"
#include "common/RoundFrame.h"
#include "engine/Registry.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "tests/support/Harness.h"
#include "tests/support/SceneEdit.h"

namespace zbtest {

/// Plays a station as the real games do, through the round frame's served path, end-of-game
/// save and Home; the scene names the path and station it serves below hard and at hard.
class StazioneProva : public eng::Behaviour {
 public:
  int percorsoSotto = 1, stazioneSotto = 1;
  int percorsoDifficile = 1, stazioneDifficile = 1;
  bool finale = false;                  ///< the first win loads the finale
  bool apreSecondoPercorso = false;     ///< also writes livelloCompletamento = 2

  int livelloFinito = 0;
  int errori = 0;

  void Start() override {
    servito_ = zb::Serve(Prefs().GetInt(zb::key::livelloGioco), {percorsoSotto, stazioneSotto},
                         {percorsoDifficile, stazioneDifficile});
    livelloFinito = Prefs().GetInt(servito_.FinishedKey());
    errori = Prefs().GetInt(servito_.ErrorKey());
  }
  void Sbaglia() { ++errori; }
  void Vinci() {
    const char* next = finale ? "Sequenza12" : nullptr;
    if (apreSecondoPercorso)
      zb::EndOfGameSave(*this, zb::kGameAudio, servito_, livelloFinito, errori, {{zb::key::livelloCompletamento, 2}}, next);
    else
      zb::EndOfGameSave(*this, zb::kGameAudio, servito_, livelloFinito, errori, {}, next);
  }
  void HomeButton() { zb::GoHome(*this, zb::kGameAudio, servito_); }

 private:
  zb::ServedPath servito_ = zb::Serve(zb::Station{1, 1});
};

/// The map tests' harness: the stand-in stations are found before the real scenes.
inline HarnessOptions MapOptions() {
  HarnessOptions o;
  o.extraSceneDirs = {TestScenes("frame/scenes/stazioni")};
  return o;
}

/// Brings the arithmetic music player (persistent) and starts it, as the start-up does.
inline void StartMusic(Harness& h) {
  h.Open("ProvaMusicaMappe");
  h.Step();
  if (auto* m = zb::BGSoundScript3::Instance().get()) m->Source()->Play();
}

inline bool MusicPlaying() {
  auto m = zb::BGSoundScript3::Instance();
  return m && m.get()->Source()->IsPlaying();
}

}  // namespace zbtest

using zbtest::StazioneProva;

ZB_SCRIPT(StazioneProva, c) {
  c.Field(ZB_MEMBER(percorsoSotto))
      .Field(ZB_MEMBER(stazioneSotto))
      .Field(ZB_MEMBER(percorsoDifficile))
      .Field(ZB_MEMBER(stazioneDifficile))
      .Field(ZB_MEMBER(finale))
      .Field(ZB_MEMBER(apreSecondoPercorso))
      .Within("percorsoSotto", 1, 4)
      .Within("percorsoDifficile", 1, 4)
      .Within("stazioneSotto", 1, 4)
      .Within("stazioneDifficile", 1, 4)
      .Handler("Vinci", &StazioneProva::Vinci)
      .Handler("Sbaglia", &StazioneProva::Sbaglia)
      .Handler("HomeButton", &StazioneProva::HomeButton);
}
