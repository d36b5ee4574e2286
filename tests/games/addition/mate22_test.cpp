// "Mate2.2" played as a child plays it: read the addition, then drag the ball whose number
// is the sum into the empty slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "games/addition/Mate22.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using eng::Vec2;

zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345, std::vector<double> copione = {}) {
  return gioco::Opzioni(seed, {"games/addition/scenes/camion_rane"}, std::move(copione));
}

/// The scripted value that makes an integer range [lo, hi) give `v`.
double Scegli(int v, int lo, int hi) { return (v - lo + 0.5) / double(hi - lo); }

std::string Palla(int k) { return "bolla" + std::to_string(k); }
std::string Rana(int k) { return "rana0" + std::to_string(k); }
constexpr std::array<Vec2, 3> kPosti{{{-2.81f, -2.7f}, {1.92f, -2.7f}, {6.72f, -2.7f}}};
bool Vicino(Vec2 a, Vec2 b, float eps = 1e-3f) { return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps; }

/// One visit of "Mate2.2", with the clock counted in frames from when it opened.
struct Partita : gioco::VisitaAFotogrammi {
  explicit Partita(int livello, std::uint64_t seed = 12345, std::vector<double> copione = {})
      : VisitaAFotogrammi(Opzioni(seed, std::move(copione))) {
    h.SetPref("livelloGioco", livello);
    h.SetPref("errori2", 4);
    h.SetPref("errori1", 6);
  }
  bool Apri() { return h.Open("Mate2.2"); }
  zb::Mate22& Gioco() { return h.Script<zb::Mate22>("gioco"); }

  /// Finger down on ball k, slides in small steps (so it stays on the ball), up at `to`.
  void Trascina(int k, Vec2 to) { VisitaAFotogrammi::Trascina(h.Get(Palla(k)).Position(), to); }
  Vec2 Casella() { return h.Get("risultato").Position(); }

  /// The number a picture shows, or -1 for none.
  int Valore(const std::string& name) { return gioco::Indice(Gioco().immagineNumeri, h, name); }
  int Palle(int k) { return Valore("risultato" + std::to_string(k)); }
  int Somma() { return Valore("primoNumero") + Valore("secondoNumero"); }
  /// The ball carrying the sum, as the child works it out.
  int PallaGiusta() {
    for (int k = 1; k <= 3; ++k)
      if (Palle(k) == Somma()) return k;
    return 0;
  }
  std::string Stato(int k) { return h.Get(Rana(k)).GetAnimator()->CurrentState(); }
  const eng::AudioSource& Effetti() { return gioco::Effetti(h); }
  int StelleMostrate() { return gioco::StelleMostrate(h); }
  bool OperazioneMostrata() {
    for (const char* o : {"primoNumero", "segno", "secondoNumero", "uguale", "risultato"})
      if (!h.Shown(o)) return false;
    return true;
  }
};

/// The operation's row by the addends' digits, as a child sees it laid out.
void ControllaDisposizione(Partita& p) {
  const int a = p.Valore("primoNumero"), b = p.Valore("secondoNumero");
  std::array<float, 5> atteso{-5.53f, -2.72f, 0.07f, 2.89f, 5.56f};
  if (a < 10 && b >= 10) atteso = {-4.93f, -2.21f, -0.04f, 2.13f, 4.76f};
  if (a >= 10 && b < 10) atteso = {-4.97f, -2.21f, -0.04f, 2.13f, 4.76f};
  const char* oggetti[] = {"primoNumero", "segno", "secondoNumero", "uguale", "risultato"};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_TRUE(Vicino(p.h.Get(oggetti[i]).Position(), {atteso[i], 1.21f})) << a << " + " << b << ": " << oggetti[i];
}

// --- whole games ---------------------------------------------------------------------------

struct PartitaIntera {
  int livello;
  int fineLivello0, fineLivello1;
  bool replay;
  const char* mappa;
  const char* progresso;
  const char* errori;
  int erroriIniziali;
  bool oggetto;
  int nMax;
  int sopra;  // some value above this shows in a game: the range really is nMax's
  bool fuoriScala;
};

void PrintTo(const PartitaIntera& p, std::ostream* os) {
  *os << "livelloGioco " << p.livello << (p.replay ? ", replay" : "");
}

class Mate22Game : public ::testing::TestWithParam<PartitaIntera> {};

TEST_P(Mate22Game, SixRightBallsSaveTheStationOfTheServedPath) {
  const auto& c = GetParam();
  Partita p(c.livello, 3);
  p.h.SetPref("fineLivello0", c.fineLivello0);
  p.h.SetPref("fineLivello1", c.fineLivello1);
  ASSERT_TRUE(p.Apri());
  p.h.ClearWrites();
  EXPECT_EQ(p.h.Shown("oggetto"), c.oggetto);
  EXPECT_EQ(p.StelleMostrate(), 0);

  int errori = 0, massimo = 0;
  long long inizio = 0, vinto = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The reveal: the operation at 1.2 s, then one ball and its frog every 0.6 s.
    p.Fino(inizio, 1.15);
    EXPECT_FALSE(p.OperazioneMostrata());
    p.Fino(inizio, 1.25);
    EXPECT_TRUE(p.OperazioneMostrata());
    EXPECT_EQ(p.Valore("risultato"), -1) << "the slot is empty";
    EXPECT_FALSE(p.h.Shown(Palla(1)));
    p.Fino(inizio, 1.85);
    EXPECT_TRUE(p.h.Shown(Palla(1)) && p.h.Shown(Rana(1)));
    EXPECT_FALSE(p.h.Shown(Palla(2)));
    p.Fino(inizio, 3.05);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(p.h.Shown(Palla(k)) && p.h.Shown(Rana(k))) << k;
      EXPECT_TRUE(Vicino(p.h.Get(Palla(k)).Position(), kPosti[static_cast<std::size_t>(k - 1)])) << k;
      EXPECT_EQ(p.Stato(k), "Attesa") << k;
    }

    ControllaDisposizione(p);
    const int somma = p.Somma();
    EXPECT_GE(p.Valore("primoNumero"), 0);
    EXPECT_GE(p.Valore("secondoNumero"), 0);
    EXPECT_GE(somma, 1);
    EXPECT_LE(somma, c.nMax);
    std::set<int> valori;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_GE(p.Palle(k), 1);
      EXPECT_LE(p.Palle(k), c.nMax);
      valori.insert(p.Palle(k));
      massimo = std::max(massimo, p.Palle(k));
    }
    EXPECT_EQ(valori.size(), 3u) << "three different numbers";
    const int giusta = p.PallaGiusta();
    ASSERT_NE(giusta, 0) << "one ball carries the sum";

    if (round == 3) {  // both wrong balls first
      int volta = 0;
      for (int k = 1; k <= 3; ++k) {
        if (k == giusta) continue;
        p.Trascina(k, p.Casella());
        ++volta;
        errori += 1;
        EXPECT_FALSE(p.h.Shown(Palla(k)));
        EXPECT_EQ(p.Effetti().Clip(), "sbagliato");
        EXPECT_EQ(p.Stato(k), volta == 1 ? "Sconfitta1" : "Sconfitta2");
      }
      EXPECT_TRUE(p.h.Shown(Palla(giusta))) << "the right ball is left";
    }
    if (round == 4) {  // the round's count starts again from 0
      const int sbagliata = giusta % 3 + 1;
      p.Trascina(sbagliata, p.Casella());
      errori += 1;
      EXPECT_EQ(p.Stato(sbagliata), "Sconfitta1");
    }
    p.Trascina(giusta, p.Casella());
    vinto = p.frames;
    EXPECT_EQ(p.Stato(giusta), "Vittoria");
    EXPECT_EQ(p.Valore("risultato"), somma) << "the slot shows the sum";
    EXPECT_EQ(p.StelleMostrate(), round);
    EXPECT_EQ(p.Effetti().Clip(), "coppiaOk");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(p.h.Shown(Palla(k))) << k;

    p.Fino(vinto, 1.45);
    EXPECT_TRUE(p.OperazioneMostrata() && p.h.Shown(Rana(giusta)));
    p.Fino(vinto, 1.55);
    EXPECT_FALSE(p.OperazioneMostrata());
    for (int k = 1; k <= 3; ++k) {
      EXPECT_FALSE(p.h.Shown(Rana(k))) << k;
      EXPECT_FALSE(p.h.Get(Rana(k)).GetAnimator()->enabled) << k;
      EXPECT_EQ(p.Stato(k), "Attesa") << "reset for the next round";
    }
    if (round == 6) break;
    p.Fino(vinto, 3.95);
    EXPECT_FALSE(p.OperazioneMostrata());
    inizio = vinto + std::llround(2.8 * 60.0);  // the next round's chain starts here
  }
  EXPECT_GT(massimo, c.sopra);

  // After the sixth: the star sequence at 2.3 s, the save at 5.3 s.
  std::vector<std::string> scritture;
  if (!c.replay)
    scritture = {std::string(c.progresso) + "=3", std::string(c.errori) + "=" + std::to_string(c.erroriIniziali + errori)};
  gioco::FineDellaPartita(p, vinto, "effettoStelle", 2.3, 5.3, "Mate2.2", c.mappa, scritture);
  EXPECT_EQ(p.h.CountLog("nLivelloGioco: out of range"), c.fuoriScala ? 1 : 0);
  EXPECT_EQ(p.h.GameLog().size(), c.fuoriScala ? 1u : 0u);
  for (const auto& line : p.h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Mate22Game,
    ::testing::Values(
        // Below hard: the addition path, whose gloves show while it is unfinished.
        PartitaIntera{0, 2, 0, false, "MenuMate1.1", "sequenza", "errori2", 4, true, 10, 0, false},
        PartitaIntera{2, 0, 2, true, "MenuMate1.1", "sequenza", "errori2", 4, false, 20, 10, false},
        // Hard: the counting path, which earns no object; its own flag decides replay mode.
        PartitaIntera{3, 0, 2, false, "MenuMate0.1", "sequenza0", "errori1", 6, false, 50, 20, false},
        PartitaIntera{3, 2, 0, true, "MenuMate0.1", "sequenza0", "errori1", 6, false, 50, 20, false},
        // Values no menu writes: the line, then the rule every reader of the key uses.
        PartitaIntera{4, 0, 0, false, "MenuMate0.1", "sequenza0", "errori1", 6, false, 50, 20, true},
        PartitaIntera{-1, 0, 0, false, "MenuMate1.1", "sequenza", "errori2", 4, true, 10, 0, true}),
    [](const auto& info) {
      const int l = info.param.livello;
      return (l < 0 ? "livelloMeno" + std::to_string(-l) : "livello" + std::to_string(l)) +
             (info.param.replay ? "Replay" : "");
    });

// --- the draws of a round ------------------------------------------------------------------

TEST(Mate22Draws, TheSumGateAndTheAddendSplitAtTheirEdges) {
  struct Caso {
    const char* come;
    int livello;
    double gate1;
    int sommaDa, somma;  // the sum and the low end of the range it is drawn from
    double gate2;
    double addendo;  // where the first addend falls in its range
    int v1, v2;
  };
  const Caso casi[] = {
      {"at 90 the sum starts from 5", 1, Scegli(90, 0, 100), 5, 5, Scegli(0, 0, 100), 0.0, 1, 4},
      {"at 91 it starts from 1", 1, Scegli(91, 0, 100), 1, 1, Scegli(0, 0, 100), 0.0, 0, 1},
      {"a split of 9 at 90 has no zero", 1, 0.0, 5, 9, Scegli(90, 0, 100), 0.0, 1, 8},
      {"nor at its other end", 1, 0.0, 5, 9, Scegli(90, 0, 100), 0.999, 8, 1},
      {"at 91 any split", 1, 0.0, 5, 9, Scegli(91, 0, 100), 0.0, 0, 9},
      {"at 91 the other zero", 1, 0.0, 5, 9, Scegli(91, 0, 100), 0.999, 9, 0},
      {"a sum of 2 allows a zero", 1, Scegli(95, 0, 100), 1, 2, 0.0, 0.0, 0, 2},
      {"a sum of 1 too", 1, Scegli(95, 0, 100), 1, 1, 0.0, 0.999, 1, 0},
      {"medium reaches 20", 2, 0.0, 5, 20, 0.0, 0.0, 1, 19},
      {"hard reaches 50", 3, 0.0, 5, 50, 0.0, 0.999, 49, 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.come);
    const int nMax = c.livello == 1 ? 10 : c.livello == 2 ? 20 : 50;
    // Gate, sum, two wrong values (6 and 8, never the sum here), gate, first addend, and the
    // two bag draws that give ball 1 the sum.
    Partita p(c.livello, 1,
              {c.gate1, Scegli(c.somma, c.sommaDa, nMax + 1), Scegli(6, 1, nMax + 1), Scegli(8, 1, nMax + 1), c.gate2,
               c.addendo, 0.0, 0.0});
    ASSERT_TRUE(p.Apri());
    p.Fino(0, 3.05);
    EXPECT_EQ(p.Valore("primoNumero"), c.v1);
    EXPECT_EQ(p.Valore("secondoNumero"), c.v2);
    EXPECT_EQ((std::array{p.Palle(1), p.Palle(2), p.Palle(3)}), (std::array{c.somma, 6, 8}));
    ControllaDisposizione(p);
  }
}

TEST(Mate22Layout, TheRowFollowsTheDigitsOfEachAddend) {
  struct Caso {
    int livello, v1, v2;
    float primoX;
  };
  // 7 + 12 and 12 + 7 differ; one digit each or two digits each share the wide layout.
  const Caso casi[] = {{2, 7, 12, -4.93f}, {2, 12, 7, -4.97f}, {1, 3, 4, -5.53f}, {3, 12, 14, -5.53f}};
  for (const auto& c : casi) {
    SCOPED_TRACE(std::to_string(c.v1) + " + " + std::to_string(c.v2));
    const int nMax = c.livello == 1 ? 10 : c.livello == 2 ? 20 : 50;
    const int somma = c.v1 + c.v2;
    Partita p(c.livello, 1,
              {0.0, Scegli(somma, 5, nMax + 1), Scegli(1, 1, nMax + 1), Scegli(2, 1, nMax + 1), 0.0,
               Scegli(c.v1, 1, somma), 0.0, 0.0});
    ASSERT_TRUE(p.Apri());
    p.Fino(0, 1.25);
    ASSERT_EQ(p.Valore("primoNumero"), c.v1);
    ASSERT_EQ(p.Valore("secondoNumero"), c.v2);
    EXPECT_FLOAT_EQ(p.h.Get("primoNumero").Position().x, c.primoX);
    ControllaDisposizione(p);
  }
}

// --- the balls -----------------------------------------------------------------------------

TEST(Mate22Balls, TwoWrongBallsMakeTheirFrogsSadAndLeaveTheRightOne) {
  Partita p(1);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 3.05);
  const int giusta = p.PallaGiusta();
  ASSERT_NE(giusta, 0);
  const char* attesi[] = {"Sconfitta1", "Sconfitta2"};
  int volta = 0;
  for (int k = 1; k <= 3; ++k) {
    if (k == giusta) continue;
    const unsigned suoni = p.Effetti().PlayCount();
    p.Trascina(k, p.Casella());
    EXPECT_FALSE(p.h.Shown(Palla(k))) << "a wrong ball vanishes";
    EXPECT_EQ(p.Effetti().Clip(), "sbagliato");
    EXPECT_EQ(p.Effetti().PlayCount(), suoni + 1);
    EXPECT_EQ(p.Stato(k), attesi[volta++]);
    EXPECT_EQ(p.Valore("risultato"), -1);
  }
  EXPECT_EQ(p.Gioco()._errori, 4 + 2);
  EXPECT_EQ(p.Stato(giusta), "Attesa");
  EXPECT_TRUE(p.h.Get(Palla(giusta)).GetCollider()->enabled) << "the right ball can still be picked up";
  p.Trascina(giusta, p.Casella());
  EXPECT_EQ(p.Stato(giusta), "Vittoria");
  EXPECT_EQ(p.StelleMostrate(), 1);
  EXPECT_EQ(p.Gioco()._errori, 6);
}

TEST(Mate22Balls, AHeldBallIsRaisedLocksTheOthersAndGoesHomeFromAwayInSilence) {
  Partita p(1);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 3.05);
  auto ordini = [&](int k) {
    return std::pair{p.h.Get(Palla(k)).GetSprite()->sortingOrder,
                     p.h.Get("risultato" + std::to_string(k)).GetSprite()->sortingOrder};
  };
  auto colliderOn = [&](int k) { return p.h.Get(Palla(k)).GetCollider()->enabled; };
  EXPECT_EQ(ordini(2), std::pair(10, 11));
  p.h.TouchDown(kPosti[1] + Vec2{0.3f, 0.2f});
  EXPECT_EQ(ordini(2), std::pair(12, 13));
  EXPECT_FALSE(colliderOn(1) || colliderOn(3));
  p.h.TouchMove(kPosti[1] + Vec2{0.6f, 0.6f});
  EXPECT_TRUE(Vicino(p.h.Get(Palla(2)).Position(), kPosti[1] + Vec2{0.3f, 0.4f})) << "follows with its grab offset";
  const unsigned suoni = p.Effetti().PlayCount();
  p.h.TouchUp({0, 0});
  EXPECT_TRUE(Vicino(p.h.Get(Palla(2)).Position(), kPosti[1]));
  EXPECT_EQ(ordini(2), std::pair(10, 11));
  EXPECT_TRUE(colliderOn(1) && colliderOn(3));
  EXPECT_EQ(p.Effetti().PlayCount(), suoni);
  EXPECT_EQ(p.Gioco()._errori, 4);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(p.Stato(k), "Attesa");

  // A release just inside the slot's box counts; just outside it does not.
  const int sbagliata = p.PallaGiusta() % 3 + 1;
  p.Trascina(sbagliata, p.Casella() + Vec2{-1.5f, 0});
  EXPECT_TRUE(p.h.Shown(Palla(sbagliata)));
  EXPECT_EQ(p.Gioco()._errori, 4);
  p.Trascina(sbagliata, p.Casella() + Vec2{-1.4f, -1.4f});
  EXPECT_FALSE(p.h.Shown(Palla(sbagliata)));
  EXPECT_EQ(p.Gioco()._errori, 5);
}

TEST(Mate22Balls, BallsShownAfterAnEarlyRightDropStillCountAsWrong) {
  // Ball 1 carries the sum in both rounds (5 = 1 + 4 beside 6 and 8).
  const std::vector<double> round{0.0, 0.0, Scegli(6, 1, 11), Scegli(8, 1, 11), 0.0, 0.0, 0.0, 0.0};
  std::vector<double> copione = round;
  copione.insert(copione.end(), round.begin(), round.end());
  Partita p(1, 1, copione);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 1.85);
  ASSERT_EQ(p.PallaGiusta(), 1);
  p.Trascina(1, p.Casella());
  const long long vinto = p.frames;
  EXPECT_FALSE(p.h.Shown(Palla(2)));
  EXPECT_EQ(p.StelleMostrate(), 1);

  // The reveal goes on: ball 3 comes after the round is won and counts on the slot.
  p.Fino(0, 3.05);
  ASSERT_TRUE(p.h.Shown(Palla(3)));
  p.Trascina(3, p.Casella());
  EXPECT_EQ(p.Gioco()._errori, 5);
  EXPECT_EQ(p.Stato(3), "Sconfitta1");
  EXPECT_EQ(p.StelleMostrate(), 1);
  p.Fino(vinto, 1.55);
  EXPECT_FALSE(p.h.Shown(Palla(2)) || p.h.Shown(Palla(3)));

  // The late wrong ball left the round's count at 1: the next round's first wrong ball
  // looks sadder, its second one changes nothing.
  p.Fino(vinto, 5.85);
  ASSERT_TRUE(p.h.Shown(Palla(3)));
  p.Trascina(2, p.Casella());
  EXPECT_EQ(p.Stato(2), "Sconfitta2");
  p.Trascina(3, p.Casella());
  EXPECT_EQ(p.Stato(3), "Attesa");
  EXPECT_FALSE(p.h.Shown(Palla(3)));
  EXPECT_EQ(p.Gioco()._errori, 7);
}

TEST(Mate22, TheDebugSwitchWinsTheRoundOnce) {
  Partita p(1);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 3.05);
  const int somma = p.Somma();
  p.Gioco().test = true;
  p.Passo();
  EXPECT_FALSE(p.Gioco().test);
  EXPECT_EQ(p.Valore("risultato"), somma);
  p.Fino(p.frames, 0.5);
  EXPECT_EQ(p.StelleMostrate(), 1);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(p.h.Shown(Palla(k))) << "left as they are until the round ends";
  p.Fino(p.frames, 1.1);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(p.h.Shown(Palla(k)));
}

TEST(Mate22, HomeLoadsTheServedMapAndWritesNothing) {
  struct Caso {
    int livello;
    const char* mappa;
  };
  for (const Caso c : {Caso{1, "MenuMate1.1"}, Caso{3, "MenuMate0.1"}, Caso{4, "MenuMate0.1"}, Caso{-1, "MenuMate1.1"}}) {
    SCOPED_TRACE(c.livello);
    Partita p(c.livello);
    eng::AudioSource& musica = gioco::MusicaAvviata(p.h);
    musica.Pause();
    ASSERT_TRUE(p.Apri());
    p.h.ClearWrites();
    p.Fino(0, 2.0);
    p.h.Tap("home");
    EXPECT_EQ(p.h.Scene(), c.mappa);
    EXPECT_TRUE(musica.IsPlaying());
    p.h.Advance(6);
    EXPECT_TRUE(p.h.Writes().empty());
  }
}

}  // namespace
