#pragma once
// Playing the two addition crosswords as a child does: wait for the grid and its tiles,
// then drag each tile onto its empty cell. One helper for both, over the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "games/subtraction/Mate32.h"
#include "games/subtraction/Mate320.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace zbtest {

using eng::Vec2;

inline bool Vicino(Vec2 a, Vec2 b, float eps = 1e-3f) { return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps; }

/// Harness options for the crosswords: stand-in maps (so what was saved is seen before a
/// map turns it into progress) and the arithmetic music player.
inline HarnessOptions OpzioniCruciverba(std::uint64_t seed = 12345, std::vector<double> copione = {}) {
  return gioco::Opzioni(seed, {"games/subtraction/scenes_mate32"}, std::move(copione));
}

/// The draws of one "Mate3.2" set-up: the index into the scheme list (of `quanti` left),
/// then the four shuffle keys of the slot indexes.
inline void GrigliaGrande(std::vector<double>& copione, int indice, int quanti, std::vector<double> chiavi) {
  copione.push_back((indice + 0.5) / quanti);
  copione.insert(copione.end(), chiavi.begin(), chiavi.end());
}

/// The draws of one "Mate3.2.0" set-up: layout 1 or 2, scheme 0..14, pattern 0..4, then
/// the three shuffle keys.
inline void GrigliaPiccola(std::vector<double>& copione, int layout, int schema, int schemaTogli,
                           std::vector<double> chiavi) {
  copione.push_back((layout - 1 + 0.5) / 2);
  copione.push_back((schema + 0.5) / 15);
  copione.push_back((schemaTogli + 0.5) / 5);
  copione.insert(copione.end(), chiavi.begin(), chiavi.end());
}

template <class Gioco>
struct Cruciverba {
  static constexpr bool kGrande = std::is_same_v<Gioco, zb::Mate32>;
  static constexpr int N = kGrande ? 4 : 3;
  static constexpr const char* kScena = kGrande ? "Mate3.2" : "Mate3.2.0";
  /// From the scene start to the last tile's reveal, with a frame to spare.
  static constexpr double kRivelazione = 0.7 + 0.5 * N + 0.03;

  Harness h;
  eng::AudioSource* musica = nullptr;
  double inizio = 0;

  explicit Cruciverba(HarnessOptions o, bool conMusica = false) : h(std::move(o)) {
    if (conMusica) musica = &gioco::MusicaAvviata(h);
  }

  bool Apri() {
    inizio = h.World().GetTime().Now();
    return h.Open(kScena);
  }
  /// Game seconds since the scene opened.
  double Adesso() { return h.World().GetTime().Now() - inizio; }
  /// Steps until `t` seconds after `da` (the scene's opening by default).
  void FinoA(double t, double da = -1) {
    if (da < 0) da = inizio;
    while (h.World().GetTime().Now() - da < t) h.Step();
  }
  double Ora() { return h.World().GetTime().Now(); }
  Gioco& G() { return h.Script<Gioco>("gioco"); }

  static std::string Tessera(int k) { return "quadrato" + std::to_string(k); }
  Vec2 Dove(int k) { return h.Get(Tessera(k)).Position(); }
  Vec2 Bersaglio(int k) { return h.Get("fantasma0" + std::to_string(k)).Position(); }
  Vec2 Slot(int s) { return h.Get("fantasma" + std::to_string(s)).Position(); }
  float Scala(int k) { return h.Get(Tessera(k)).LocalScale().x; }
  bool Collider(int k) { return h.Get(Tessera(k)).GetCollider()->enabled; }

  /// The value a picture shows, by its place in the game's number list; -1 for none.
  int Valore(const eng::Picture& pic) {
    return pic.empty() ? -1 : gioco::Indice(G().numeri, pic);
  }
  int Numero(int k) { return Valore(h.Get("NQuadrato" + std::to_string(k)).GetSprite()->picture); }
  int Ordine(const std::string& name) { return h.Get(name).GetSprite()->sortingOrder; }

  const eng::AudioSource& Effetti() { return gioco::Effetti(h); }
  int StelleMostrate() { return gioco::StelleMostrate(h); }

  /// Finger down at `from`, slides in small steps (so it stays on the tile), up at `to`.
  void Trascina(Vec2 from, Vec2 to, float passo = 0.4f) {
    const Vec2 d = to - from;
    h.Drag(from, to, std::max(1, static_cast<int>(std::ceil(d.Length() / passo))));
  }
  void Porta(int k, Vec2 to, float passo = 0.4f) { Trascina(Dove(k), to, passo); }
  /// Tile k onto its own cell.
  void Posa(int k, float passo = 0.4f) { Porta(k, Bersaglio(k), passo); }
  void PosaTutte() {
    for (int k = 1; k <= N; ++k) Posa(k);
  }
  void Rivela() { h.Advance(kRivelazione); }

  /// A visit with the tallies errori1 at 1 and errori2 at 2 and, unless it is "", the
  /// finished flag `finito` at 2; opened, and nothing written yet.
  bool ApriVisita(int livelloGioco, const char* finito) {
    h.SetPref("livelloGioco", livelloGioco);
    h.SetPref("errori1", 1);
    h.SetPref("errori2", 2);
    if (*finito) h.SetPref(finito, 2);
    if (!Apri()) return false;
    h.ClearWrites();
    return true;
  }
  /// Every tile on its cell, and the round's star (the `round`-th) 0.7 s later; returns when
  /// it came.
  double PosaEAspettaLaStella(int round) {
    PosaTutte();
    const double posata = Ora();
    while (StelleMostrate() < round && Ora() - posata < 1) h.Step();
    const double stella = Ora();
    EXPECT_NEAR(stella - posata, 0.7, 0.02);
    EXPECT_EQ(StelleMostrate(), round);
    return stella;
  }
  /// The sixth star came at `stella`: 3.1 s later the map `mappa` is loaded with `scritture`
  /// written (nothing in replay mode), and nothing before.
  void FineDelGioco(double stella, const char* mappa, const std::vector<std::string>& scritture) {
    EXPECT_TRUE(G().finito);
    FinoA(3.08, stella);
    EXPECT_EQ(h.Scene(), kScena);
    EXPECT_TRUE(h.Writes().empty());
    FinoA(3.12, stella);
    EXPECT_EQ(h.Scene(), mappa);
    if (scritture.empty()) {
      EXPECT_TRUE(h.Writes().empty()) << "replay mode writes nothing";
    } else {
      EXPECT_EQ(h.Writes(), scritture);
    }
  }
};

/// Home pressed during the first crossword's star, with the music paused: the map `mappa`
/// loads at once, the music plays again and nothing is written.
template <class Gioco>
void CasaDuranteLaStella(int livelloGioco, const char* mappa) {
  SCOPED_TRACE(mappa);
  Cruciverba<Gioco> g(OpzioniCruciverba(), true);
  g.h.SetPref("livelloGioco", livelloGioco);
  ASSERT_TRUE(g.Apri());
  g.h.ClearWrites();
  g.Rivela();
  g.PosaTutte();
  g.h.Advance(1.0);
  ASSERT_TRUE(g.musica->IsPaused());
  g.h.Tap("home");
  EXPECT_EQ(g.h.Scene(), mappa);
  EXPECT_TRUE(g.musica->IsPlaying());
  EXPECT_TRUE(g.h.Writes().empty());
}

}  // namespace zbtest
