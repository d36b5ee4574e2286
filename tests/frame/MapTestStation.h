#pragma once
// A stand-in station game for the map tests. It keeps the end-of-game save contract of the
// real station games: the served path comes from the difficulty (below hard or hard), a
// win writes the station marker and the tally unless the path is finished, then loads the
// path's map ("Mate4.2" loads the finale on its first win); Home writes nothing.
// Include from exactly one file of each test program: it registers its class.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "common/Progress.h"
#include "engine/Registry.h"
#include "frame/audio/AudioPlayers.h"
#include "tests/support/Harness.h"

namespace zbtest {

class StazioneProva : public eng::Behaviour {
 public:
  // Scene data: the path and station served below hard and at hard.
  int percorsoSotto = 1, stazioneSotto = 1;
  int percorsoDifficile = 1, stazioneDifficile = 1;
  bool finale = false;                  ///< the first win loads the finale
  bool apreSecondoPercorso = false;     ///< also writes livelloCompletamento = 2

  int livelloFinito = 0;
  int errori = 0;

  void Start() override {
    const bool belowHard = zb::BelowHard(Prefs().GetInt(zb::key::livelloGioco));
    const int p = belowHard ? percorsoSotto : percorsoDifficile;
    path_ = &zb::Path(p);
    marker_ = 2 * (belowHard ? stazioneSotto : stazioneDifficile) - 1;
    livelloFinito = Prefs().GetInt(path_->finishedKey);
    errori = Prefs().GetInt(path_->errorKey);
  }
  void Sbaglia() { ++errori; }
  void Vinci() {
    zb::ResumeArithmeticMusic();
    if (livelloFinito == zb::kPathFinished) {
      LoadScene(path_->mapScene);
      return;
    }
    Prefs().SetInt(path_->progressKey, marker_);
    Prefs().SetInt(path_->errorKey, errori);
    if (apreSecondoPercorso) Prefs().SetInt(zb::key::livelloCompletamento, 2);
    LoadScene(finale ? "Sequenza12" : path_->mapScene);
  }
  void HomeButton() {
    zb::ResumeArithmeticMusic();
    LoadScene(path_->mapScene);
  }

 private:
  const zb::PathInfo* path_ = &zb::Path(1);
  int marker_ = 1;
};

/// The map tests' harness: the stand-in stations are found before the real scenes.
inline HarnessOptions MapOptions() {
  HarnessOptions o;
  o.extraSceneDirs = {TestScenes("frame/scenes/stazioni")};
  return o;
}

/// A copy of a real scene file, changed by `change`, in a folder of its own; put the
/// folder first in extraSceneDirs to play the changed scene.
inline std::filesystem::path SceneCopy(const std::string& scene, const std::function<void(nlohmann::json&)>& change) {
  namespace fs = std::filesystem;
  static int serial = 0;
  fs::path dir = fs::temp_directory_path() /
                 ("zb_map_scene_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  fs::create_directories(dir);
  std::ifstream in(fs::path(ZB_SOURCE_DIR) / "scenes" / (scene + ".json"));
  nlohmann::json j = nlohmann::json::parse(in);
  change(j);
  std::ofstream(dir / (scene + ".json")) << j.dump(1);
  return dir;
}

/// The object named `name` in a scene file's roots or children, or nullptr.
inline nlohmann::json* FindInScene(nlohmann::json& objects, const std::string& name) {
  for (auto& o : objects) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (auto* c = FindInScene(o["children"], name)) return c;
  }
  return nullptr;
}

/// Brings the arithmetic music player (persistent) and starts it, as the start-up does.
inline void StartMusic(Harness& h) {
  h.Open("ProvaMusicaMappe");
  h.Step();
  if (auto* m = zb::BGSoundScript3::Instance().get()) m->Source()->Play();
}

inline bool MusicPlaying() {
  auto* m = zb::BGSoundScript3::Instance().get();
  return m && m->Source()->IsPlaying();
}

}  // namespace zbtest

using zbtest::StazioneProva;

ZB_SCRIPT(StazioneProva, c) {
  c.Field("percorsoSotto", &StazioneProva::percorsoSotto)
      .Field("stazioneSotto", &StazioneProva::stazioneSotto)
      .Field("percorsoDifficile", &StazioneProva::percorsoDifficile)
      .Field("stazioneDifficile", &StazioneProva::stazioneDifficile)
      .Field("finale", &StazioneProva::finale)
      .Field("apreSecondoPercorso", &StazioneProva::apreSecondoPercorso)
      .Within("percorsoSotto", 1, 4)
      .Within("percorsoDifficile", 1, 4)
      .Within("stazioneSotto", 1, 4)
      .Within("stazioneDifficile", 1, 4)
      .Handler("Vinci", &StazioneProva::Vinci)
      .Handler("Sbaglia", &StazioneProva::Sbaglia)
      .Handler("HomeButton", &StazioneProva::HomeButton);
}
