#pragma once
// What every game test reads off the screen as a child would: the number a picture stands
// for, whether a button can be pressed, how many stars are out, the effect player, the music
// a game starts under; the harness opened with a section's stand-in scenes; why an edited
// copy of a scene is refused; and a visit timed in frames, with the end of a won game as the
// child sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/RoundFrame.h"
#include "tests/support/Harness.h"
#include "tests/support/SceneEdit.h"

namespace gioco {

/// Harness options with `seed`, the stand-in scene folders (below tests/) searched first, in
/// order, and the draws a test scripts (`copione`, none by default): stand-in maps show what a
/// game saved before any real map turns it into progress.
inline zbtest::HarnessOptions Opzioni(std::uint64_t seed, std::initializer_list<const char*> cartelle,
                                      std::vector<double> copione = {}) {
  zbtest::HarnessOptions o;
  o.seed = seed;
  o.scriptedRandom = std::move(copione);
  for (const char* c : cartelle) o.extraSceneDirs.push_back(zbtest::TestScenes(c));
  return o;
}

/// Where `pic` stands in one of the game's picture lists; -1 when it is not there.
inline int Indice(const std::vector<eng::Picture>& lista, const eng::Picture& pic) {
  auto it = std::find(lista.begin(), lista.end(), pic);
  return it == lista.end() ? -1 : static_cast<int>(it - lista.begin());
}

/// Where the picture object `name` shows (as the game itself reads it) stands in `lista`.
inline int Indice(const std::vector<eng::Picture>& lista, zbtest::Harness& h, const std::string& name) {
  return Indice(lista, zb::FiguraDi(h.Get(name)));
}

/// A button a child can press: shown, switched on and taking taps.
inline bool Usabile(zbtest::Harness& h, const std::string& name) {
  auto& o = h.Get(name);
  return o.ActiveInHierarchy() && o.GetButton()->enabled && o.GetButton()->interactable;
}

/// How many of the stars "stella1".."stellaN" are shown.
inline int StelleMostrate(zbtest::Harness& h, int n = 6) {
  int mostrate = 0;
  for (int i = 1; i <= n; ++i) mostrate += h.Shown("stella" + std::to_string(i));
  return mostrate;
}

/// The scene's effect player.
inline const eng::AudioSource& Effetti(zbtest::Harness& h) { return *h.Get("effetti").GetAudio(); }

/// The arithmetic music brought up and playing, as the menus leave it before a game.
inline eng::AudioSource& MusicaAvviata(zbtest::Harness& h) {
  EXPECT_TRUE(h.Open("MusicaAritmetica"));
  eng::AudioSource& musica = *h.Get("musica").GetAudio();
  musica.Play();
  return musica;
}

/// Why the real scene `scena`, changed by `modifica`, is refused at load; "" when it loads.
inline std::string PercheRifiutata(const std::string& scena, const std::function<void(nlohmann::json&)>& modifica) {
  zbtest::SceneEdit copia;
  copia.Copy(scena, modifica);
  zbtest::Harness h(copia.Options());
  return h.World().ValidateScene(scena);
}

/// A visit with its clock counted in frames from when it opened: each step is one frame, and
/// a drag one frame a move and two more.
struct VisitaAFotogrammi {
  zbtest::Harness h;
  long long frames = 0;

  explicit VisitaAFotogrammi(zbtest::HarnessOptions o) : h(std::move(o)) {}

  void Passo() {
    h.Step();
    ++frames;
  }
  /// Steps until `seconds` have passed since `from` (a frame count).
  void Fino(long long from, double seconds) {
    const long long target = from + std::llround(seconds * 60.0);
    while (frames < target) Passo();
  }
  /// Finger down at `from`, slides in small steps (so it stays on what it holds), up at `to`.
  void Trascina(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 d = to - from;
    const int steps = std::max(1, static_cast<int>(std::ceil(d.Length() / 0.4f)));
    h.Drag(from, to, steps);
    frames += steps + 2;
  }
};

/// The end of a game whose last round was won at frame `vinto`: the star effect `effetto`
/// shows `stelle` seconds later with the win jingle, the scene `scena` stays until `uscita`
/// seconds and writes nothing before it; then the map `mappa` is loaded and `scritture` are
/// written (nothing in replay mode).
inline void FineDellaPartita(VisitaAFotogrammi& p, long long vinto, const char* effetto, double stelle,
                             double uscita, const char* scena, const char* mappa,
                             const std::vector<std::string>& scritture) {
  p.Fino(vinto, stelle - 0.05);
  EXPECT_FALSE(p.h.Shown(effetto));
  p.Fino(vinto, stelle + 0.05);
  EXPECT_TRUE(p.h.Shown(effetto));
  EXPECT_EQ(Effetti(p.h).Clip(), "win");
  p.Fino(vinto, uscita - 0.05);
  EXPECT_EQ(p.h.Scene(), scena);
  EXPECT_TRUE(p.h.Writes().empty());
  p.Fino(vinto, uscita + 0.05);
  EXPECT_EQ(p.h.Scene(), mappa);
  if (scritture.empty()) {
    EXPECT_TRUE(p.h.Writes().empty()) << "replay mode writes nothing";
  } else {
    EXPECT_EQ(p.h.Writes(), scritture);
  }
}

}  // namespace gioco
