// "Mate3.0" played as a child plays it: bees dragged into the hive, then the difference
// pressed; and the guided 2 - 1 round that opens every visit until the game is once won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/RoundFrame.h"
#include "games/subtraction/Mate3GameManager.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using eng::Vec2;

// Plays the bee subtraction game by touch: bees are dragged into the hive, and once as many have
// landed as the subtrahend asks, the answer buttons open. Visita holds one visit; Apri must run
// first, and GiocaTurno plays a round once its answers show, about 3 s after the set-up.
// PrimoTurno and PoiUnAltro script the random draws where a test needs a known operation, while
// other tests read the operation from the screen. Waits mostly stop just before and just after a
// due time, so a change to the game's delays shows up here.
constexpr Vec2 kAlveare{-3.96f, 2.19f};
// Home positions, with bee k at index k - 1.
const Vec2 kCase[10] = {{-1.18f, 1.44f}, {-7.68f, 0.52f}, {-3.44f, -0.471f}, {-0.19f, -2.19f}, {5.03f, -3.45f},
                        {2.75f, -2.1f},  {7.58f, -0.98f}, {-6.71f, -2.8f},   {0.44f, 3.6f},    {5.41f, 1.2f}};
// The bees a child sees for minuends 1 to 10.
const std::vector<int> kRighe[10] = {
    {1},
    {3, 4},
    {1, 3, 6},
    {1, 3, 4, 6},
    {1, 3, 4, 6, 9},
    {1, 3, 4, 6, 9, 10},
    {1, 3, 4, 6, 8, 9, 10},
    {1, 3, 4, 5, 6, 8, 9, 10},
    {1, 2, 3, 4, 5, 6, 8, 9, 10},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
};
// A spot where no bee, button or answer lies.
constexpr Vec2 kVuoto{-1.5f, -4.2f};

std::string Ape(int k) { return "ape" + std::to_string(k); }
std::string Nome(const char* base, int k) { return base + std::to_string(k); }

bool Vicino(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

/// The value that makes the engine's Range(a, b) give v.
double Da(int v, int a, int b) { return (v - a + 0.5) / (b - a); }

/// The draws of a visit's first round: result r1 (the bag is still 1..10), the percent gate
/// g and the pair index at fraction u of its range (none for r1 = 10); then two wrong
/// results that first each repeat a result already taken, and the positions that put r1,
/// r2 and r3 on buttons 1, 2 and 3.
std::vector<double> PrimoTurno(int r1, int g, double u) {
  // For r1 = 4 the fourth of ten shuffle keys is 0.0 and the rest 0.5, so 4 leaves the bag first.
  // The wrong results are then offered as 4, 5 and 5, 4, 6: the repeats are refused, and 5 and 6
  // stay.
  std::vector<double> v(10, 0.5);
  v[static_cast<std::size_t>(r1 - 1)] = 0.0;
  v.push_back(Da(g, 0, 100));
  // The result 10 has the single pair 10 - 0, so the game draws no index; an extra value here
  // would shift the draws after it.
  if (r1 != 10) v.push_back(u);
  // Wraps past ten, so r1 = 9 gives 10 and 1, and r1 = 10 gives 1 and 2.
  const int r2 = r1 % 10 + 1, r3 = r2 % 10 + 1;
  for (int x : {r1, r2}) v.push_back(Da(x, 1, 11));
  for (int x : {r2, r1, r3}) v.push_back(Da(x, 1, 11));
  v.push_back(0.0);
  v.push_back(0.0);
  return v;
}

/// Draws that let one more round be set up after `prima`: the first result left in the
/// bag, its middle pair, 9 and 10 as the wrong results (distinct from any of 1..8).
std::vector<double> PoiUnAltro(std::vector<double> prima) {
  // Nine keys, because the first round has taken one of the ten results. After a first result of 5
  // the equal keys leave 1 in front, and its middle pair is 5 - 4.
  for (int i = 0; i < 9; ++i) prima.push_back(0.5);
  for (double x : {0.5, 0.5, Da(9, 1, 11), Da(10, 1, 11), 0.0, 0.0}) prima.push_back(x);
  return prima;
}

zbtest::HarnessOptions Opzioni(std::vector<double> copione = {}, std::uint64_t seed = 12345) {
  return gioco::Opzioni(seed, {"games/subtraction/scenes"}, std::move(copione));
}

struct Visita {
  zbtest::Harness h;
  explicit Visita(zbtest::HarnessOptions o = Opzioni()) : h(std::move(o)) {}

  /// The arithmetic music playing, as the start-up chain leaves it, then the game; demoOn
  /// 0 leaves the key absent.
  void Apri(int demoOn = 1) {
    // The preference is stored before the game opens, and the writes are cleared after it, so the
    // list later holds only what the game saved. An ASSERT that fails here leaves this method but
    // not the calling test.
    if (demoOn) h.SetPref("demoOn", demoOn);
    ASSERT_TRUE(h.Open("MusicaAritmetica"));
    Musica().Play();
    h.ClearWrites();
    ASSERT_TRUE(h.Open("Mate3.0"));
  }
  // Looked up by name at each call, so that no reference has to be kept over a change of scene.
  eng::AudioSource& Musica() { return *h.Get("musica").GetAudio(); }
  eng::AudioSource& Effetti() { return *h.Get("effetti").GetAudio(); }
  zb::Mate3GameManager& Gioco() { return h.Script<zb::Mate3GameManager>("gioco"); }

  /// The number an operand or answer shows, or -1.
  int Valore(const std::string& name) { return gioco::Indice(Gioco().immagineNumeri, h, name); }
  // In ascending order, which the comparisons with kRighe rely on.
  std::vector<int> ApiMostrate() {
    std::vector<int> out;
    for (int k = 1; k <= 10; ++k)
      if (h.Shown(Ape(k))) out.push_back(k);
    return out;
  }
  bool Usabile(int k) { return gioco::Usabile(h, Nome("button", k)); }
  // Not the opposite of TuttiUsabili: with one or two buttons usable both are false.
  bool NessunoUsabile() { return !Usabile(1) && !Usabile(2) && !Usabile(3); }
  bool TuttiUsabili() { return Usabile(1) && Usabile(2) && Usabile(3); }
  bool ColliderOn(int k) { return h.Get(Ape(k)).GetCollider()->enabled; }
  bool AliOn(int k) { return h.Get(Ape(k)).GetAnimator()->enabled; }
  int Stelle() { return gioco::StelleMostrate(h); }
  /// Finger down at `from`, slides in small steps so it stays on the bee, up at `to`.
  void Trascina(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    // From bee 1 to the hive is about 2.88 units, which makes ten moves. The lower limit of one
    // covers a drag that ends where it began.
    h.Drag(from, to, std::max(1, static_cast<int>(std::ceil(d.Length() / 0.3f))));
  }
  void InAlveare(int k) { Trascina(h.Get(Ape(k)).Position(), kAlveare); }
  /// The button that shows minuend - subtrahend.
  int Giusto() {
    // Works from the operands on show, not from the game's own fields, and gives 0 when no answer
    // matches.
    const int d = Valore("primoNumero") - Valore("secondoNumero");
    for (int k = 1; k <= 3; ++k)
      if (Valore(Nome("Risultat", k)) == d) return k;
    return 0;
  }
  void Premi(int k) { h.Tap(Nome("button", k)); }
  std::string StatoMano(const char* name) { return h.Get(name).GetAnimator()->CurrentState(); }

  /// One round as a child plays it once its answers show: as many shown bees as the
  /// subtrahend into the hive, `sbagli` wrong buttons, then the right one. The difference.
  int GiocaTurno(int sbagli) {
    // Call it once all three answers show and the needed bees can be picked up; in the
    // demonstration a touch end has to wake them first.
    const int m = Valore("primoNumero"), s = Valore("secondoNumero");
    EXPECT_GE(m, 1);
    // A failed EXPECT does not stop the method, so the clamp keeps the index inside kRighe even
    // when no minuend was read and m is -1.
    EXPECT_EQ(ApiMostrate(), kRighe[std::clamp(m, 1, 10) - 1]) << "minuend " << m;
    std::set<int> risultati;
    // A set drops repeats, so a size of 3 means three different answers; being sorted, it also
    // gives the lowest and the highest at its ends.
    for (int k = 1; k <= 3; ++k) risultati.insert(Valore(Nome("Risultat", k)));
    EXPECT_EQ(risultati.size(), 3u);
    EXPECT_GE(*risultati.begin(), 1);
    EXPECT_LE(*risultati.rbegin(), 10);
    // Taken before the drags, since a bee that lands is no longer shown and would drop out of a
    // new list.
    const auto api = ApiMostrate();
    for (int i = 0; i < s; ++i) {
      EXPECT_TRUE(NessunoUsabile()) << "not before the bees are in";
      InAlveare(api[static_cast<std::size_t>(i)]);
    }
    // The game opens the buttons in a frame after the last landing, not in the drag itself.
    h.Step();
    EXPECT_TRUE(TuttiUsabili());
    const int giusto = Giusto();
    EXPECT_NE(giusto, 0);
    // k passes over the right button while fatti counts the presses made, so sbagli = 2 uses both
    // wrong buttons wherever the right one lies.
    for (int k = 1, fatti = 0; k <= 3 && fatti < sbagli; ++k) {
      if (k == giusto) continue;
      Premi(k);
      ++fatti;
      EXPECT_EQ(Effetti().Clip(), "sbagliato");
      EXPECT_FALSE(Usabile(k));
    }
    Premi(giusto);
    return m - s;
  }
};

// --- an ordinary visit ----------------------------------------------------------------------

TEST(Mate30, TheAnswersShowOneByOneButOpenOnlyWhenTheBeesAreIn) {
  // Result 4 has seven pairs, from 10 - 6 to 4 - 0. Gate 30 leaves out the first and the last, and
  // 0.7 of the remaining five falls on the fourth, 6 - 2.
  Visita v(Opzioni(PrimoTurno(4, 30, 0.7)));  // 6 - 2
  v.Apri();
  EXPECT_EQ(v.Effetti().PlayCount(), 0u) << "the first round comes without a pop";
  EXPECT_EQ(v.ApiMostrate(), (std::vector<int>{1, 3, 4, 6, 9, 10}));
  for (int k : v.ApiMostrate()) EXPECT_TRUE(Vicino(v.h.Get(Ape(k)).Position(), kCase[k - 1])) << k;
  EXPECT_FALSE(v.h.Shown("chiudi")) << "no close control without the demonstration";

  struct Passo {
    double at;
    const char* mostra;
  };
  const Passo passi[] = {{1.0, "corniceOperazioni"}, {2.0, "cornice1"}, {2.5, "cornice2"}, {3.0, "cornice3"}};
  double ora = 0;
  for (const auto& p : passi) {
    SCOPED_TRACE(p.mostra);
    // ora is the time already played since the set-up, so the wait is only the difference: after
    // the check at 1.05 s it is 0.9 s to reach 1.95 s.
    v.h.Advance(p.at - 0.05 - ora);
    EXPECT_FALSE(v.h.Shown(p.mostra));
    const unsigned pop = v.Effetti().PlayCount();
    v.h.Advance(0.1);
    ora = p.at + 0.05;
    EXPECT_TRUE(v.h.Shown(p.mostra));
    EXPECT_EQ(v.Effetti().PlayCount(), pop + 1);
    EXPECT_EQ(v.Effetti().Clip(), "pop");
  }
  EXPECT_EQ(v.h.CountLog("Button disattivati"), 1);
  EXPECT_EQ(v.Valore("primoNumero"), 6);
  EXPECT_EQ(v.Valore("secondoNumero"), 2);
  EXPECT_EQ(v.Valore("Risultat1"), 4);
  EXPECT_TRUE(v.NessunoUsabile()) << "the chain has ended, the bees are not in";

  v.InAlveare(1);
  v.h.Step();
  EXPECT_TRUE(v.NessunoUsabile()) << "one bee of two";
  v.InAlveare(3);
  v.h.Step();
  EXPECT_TRUE(v.TuttiUsabili());
  // The answers opened one frame after the second landing; 1.9 s and then 2.05 s lie on both sides
  // of the 2 s delay.
  v.h.Advance(1.9);
  EXPECT_EQ(v.StatoMano("_touch2"), "Fermo");
  v.h.Advance(0.15);
  EXPECT_EQ(v.StatoMano("_touch2"), "Indica") << "the hint hand 2 s after the answers open";
}

TEST(Mate30, ARightPressStartsTheStarSequenceAndTheNextRoundComes3_4sLater) {
  Visita v;
  v.Apri();
  // The third answer comes at 3.0 s, so from here the round can be played.
  v.h.Advance(3.05);
  v.GiocaTurno(0);
  EXPECT_EQ(v.Effetti().Clip(), "win");
  EXPECT_FALSE(v.Musica().IsPlaying());
  EXPECT_TRUE(v.Musica().IsPaused());
  EXPECT_TRUE(v.h.Shown("effettoStelle"));
  EXPECT_FALSE(v.h.Shown("corniceOperazioni"));
  EXPECT_TRUE(v.ApiMostrate().empty());
  EXPECT_TRUE(v.NessunoUsabile());
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(v.h.Shown(Nome("cornice", k)));
  EXPECT_EQ(v.Stelle(), 1);

  v.h.Advance(2.65);
  EXPECT_FALSE(v.Musica().IsPlaying());
  v.h.Advance(0.1);
  EXPECT_TRUE(v.Musica().IsPlaying()) << "the music is back at 2.7 s";
  EXPECT_TRUE(v.h.Shown("effettoStelle")) << "the effect waits for the next set-up";
  // Brings the clock to 3.35 s after the right press; the next step passes the set-up at 3.4 s.
  v.h.Advance(0.6);
  EXPECT_TRUE(v.ApiMostrate().empty());
  const unsigned pop = v.Effetti().PlayCount();
  v.h.Advance(0.1);
  EXPECT_FALSE(v.h.Shown("effettoStelle"));
  EXPECT_EQ(v.Effetti().PlayCount(), pop + 1);
  EXPECT_EQ(v.Effetti().Clip(), "pop");
  EXPECT_FALSE(v.ApiMostrate().empty());
  // The new round has its bees already, but its frame is due a second after the set-up.
  EXPECT_FALSE(v.h.Shown("corniceOperazioni"));
  EXPECT_EQ(v.Stelle(), 1);
}

TEST(Mate30, TwoWrongPressesLeaveOnlyTheRightButtonAndCountTwoErrors) {
  // The test runs on past the next set-up, so the script must cover a second round as well.
  Visita v(Opzioni(PoiUnAltro(PrimoTurno(5, 10, 0.999))));  // 6 - 1, then 1 - ...
  v.Apri();
  v.h.Advance(3.05);
  v.InAlveare(4);
  v.h.Step();
  ASSERT_TRUE(v.TuttiUsabili());
  // The script puts the right answer on button 1, which leaves 2 and 3 as the wrong ones.
  for (int k : {3, 2}) {
    v.Premi(k);
    EXPECT_EQ(v.Effetti().Clip(), "sbagliato");
    EXPECT_FALSE(v.Usabile(k));
    EXPECT_TRUE(v.h.Shown(Nome("Risultat", k))) << "still shown, smaller";
    EXPECT_EQ(v.h.Get(Nome("Risultat", k)).LocalScale(), (eng::Vec3{0.1f, 0.12f, 1}));
  }
  EXPECT_EQ(v.Gioco().errori, 2);
  EXPECT_TRUE(v.Usabile(1));
  EXPECT_EQ(v.h.Get("Risultat1").LocalScale(), (eng::Vec3{0.14f, 0.16f, 1}));
  EXPECT_EQ(v.Stelle(), 0);
  v.Premi(1);
  EXPECT_EQ(v.Stelle(), 1);
  // Past the set-up at 3.4 s, which is what gives the shrunken answers their size back.
  v.h.Advance(3.45);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(v.h.Get(Nome("Risultat", k)).LocalScale(), (eng::Vec3{0.14f, 0.16f, 1})) << "full size again";
}

// --- a whole game -----------------------------------------------------------------------------

struct Partita {
  bool demo;
  bool replay;
};

void PrintTo(const Partita& p, std::ostream* os) {
  *os << (p.demo ? "with the demonstration" : "ordinary") << (p.replay ? ", replay" : "");
}

class Mate30Game : public ::testing::TestWithParam<Partita> {};

TEST_P(Mate30Game, SixRoundsWinTheStationAndTheDemonstrationIsDone) {
  const Partita c = GetParam();
  Visita v(Opzioni({}, 77));
  // A stored 9 tells replacing from adding: an ordinary game makes 0 + 1 + 0 + 2 = 3 errors and
  // saves 3, the one with the demonstration saves 4, and a replay leaves the 9.
  v.h.SetPref("errori3", 9);
  if (c.replay) v.h.SetPref("fineLivello2", 2);
  v.Apri(c.demo ? 0 : 1);
  EXPECT_EQ(v.h.Shown("oggetto"), !c.replay);

  int errori = 0;
  if (c.demo) {
    v.h.Advance(3.05);
    v.h.TouchDown(kVuoto);  // a touch end anywhere wakes bees 3 and 4
    v.h.TouchUp(kVuoto);
    EXPECT_EQ(v.GiocaTurno(1), 1);
    errori += 1;
    EXPECT_EQ(v.Stelle(), 0);
    // Carries on past the first ordinary set-up, which is why round 0 in the loop below skips this
    // wait.
    v.h.Advance(3.45);
  }
  std::set<int> differenze;
  const int sbagli[6] = {0, 1, 0, 2, 0, 0};
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    if (round > 0) v.h.Advance(3.45);
    v.h.Advance(3.05);
    // The differences come from a bag without return, so six rounds must give six values. The
    // demonstration's 1 is left out, as it does not use the bag.
    differenze.insert(v.GiocaTurno(sbagli[round]));
    errori += sbagli[round];
    EXPECT_EQ(v.Stelle(), round + 1);
  }
  EXPECT_EQ(differenze.size(), 6u) << "six different results";

  v.h.Advance(3.05);
  EXPECT_EQ(v.h.Scene(), "Mate3.0");
  // Even demoOn is not written before the map loads, so a visit broken off earlier keeps nothing,
  // the finished demonstration included.
  EXPECT_TRUE(v.h.Writes().empty());
  v.h.Advance(0.1);
  EXPECT_EQ(v.h.Scene(), "MenuMate2.1") << "the map, before the next set-up was due";
  EXPECT_EQ(v.h.Pref("demoOn"), 1);
  if (c.replay) {
    EXPECT_EQ(v.h.Writes(), (std::vector<std::string>{"demoOn=1"}));
    EXPECT_EQ(v.h.Pref("errori3"), 9);
  } else {
    EXPECT_EQ(v.h.Writes(),
              (std::vector<std::string>{"demoOn=1", "sequenza2=1", "errori3=" + std::to_string(errori)}))
        << "the stored tally is replaced by this visit's";
  }
  EXPECT_TRUE(v.Musica().IsPlaying());
  for (const auto& line : v.h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Visite, Mate30Game,
                         ::testing::Values(Partita{false, false}, Partita{false, true}, Partita{true, false}),
                         [](const auto& info) {
                           return std::string(info.param.demo ? "WithDemonstration" : "Ordinary") +
                                  (info.param.replay ? "Replay" : "");
                         });

TEST(Mate30, HomeResumesTheMusicAndWritesNothingAlsoDuringTheStarEffect) {
  Visita v;
  v.Apri();
  v.h.Advance(3.05);
  v.GiocaTurno(1);
  ASSERT_FALSE(v.Musica().IsPlaying());
  v.h.Tap("home");
  EXPECT_EQ(v.h.Scene(), "MenuMate2.1");
  EXPECT_TRUE(v.Musica().IsPlaying());
  // Longer than the game's own delays after a right press, 3.1 s to the map and 3.4 s to a set-up,
  // so a timer that outlived the scene would show up as a write.
  v.h.Advance(4);
  EXPECT_TRUE(v.h.Writes().empty());
}

// --- the round draw ---------------------------------------------------------------------------

TEST(Mate30Draw, TheOperationComesFromThePairListOfTheResult) {
  struct Caso {
    int r1, g;
    double u;  // where the pair index falls in its range
    int primo, secondo;
  };
  // A result r has 11 - r pairs, listed from minuend 10 down to r - 0. For 1 to 7 a gate of 0 to
  // 90 leaves out both ends: 7 then offers 9 - 2 and 8 - 1, while 91 or more adds 10 - 3 and 7 -
  // 0. For 8 and 9 the whole list is used at the gates tried here.
  const Caso casi[] = {
      {1, 0, 0.0, 9, 8},     {1, 90, 0.999, 2, 1},  {1, 91, 0.0, 10, 9},   {1, 99, 0.999, 1, 0},
      {4, 30, 0.5, 7, 3},    {7, 90, 0.0, 9, 2},    {7, 90, 0.999, 8, 1},  {7, 91, 0.0, 10, 3},
      {7, 91, 0.999, 7, 0},  {8, 0, 0.0, 10, 2},    {8, 0, 0.999, 8, 0},   {9, 50, 0.0, 10, 1},
      {9, 50, 0.999, 9, 0},  {10, 50, 0.0, 10, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("r1 " + std::to_string(c.r1) + ", g " + std::to_string(c.g) + ", u " + std::to_string(c.u));
    Visita v(Opzioni(PrimoTurno(c.r1, c.g, c.u)));
    v.Apri();
    EXPECT_EQ(v.Valore("primoNumero"), c.primo);
    EXPECT_EQ(v.Valore("secondoNumero"), c.secondo);
    EXPECT_EQ(v.ApiMostrate(), kRighe[c.primo - 1]);
    // The operands can be read at once, but the three answers appear at 2.0, 2.5 and 3.0 s.
    v.h.Advance(3.05);
    const int r2 = c.r1 % 10 + 1, r3 = r2 % 10 + 1;
    EXPECT_EQ(v.Valore("Risultat1"), c.r1);
    EXPECT_EQ(v.Valore("Risultat2"), r2) << "drawn again while it repeated the result";
    EXPECT_EQ(v.Valore("Risultat3"), r3) << "drawn again while it repeated either";
  }
}

TEST(Mate30Draw, BelowTheGateTheSmallResultsNeverStartFromTenNorTakeNothing) {
  for (int r1 = 1; r1 <= 7; ++r1) {
    // The two fractions reach the first and the last pair of the range, and 90 is the highest gate
    // value that still leaves the ends out.
    for (double u : {0.0, 0.999}) {
      SCOPED_TRACE("r1 " + std::to_string(r1) + ", u " + std::to_string(u));
      Visita v(Opzioni(PrimoTurno(r1, 90, u)));
      v.Apri();
      EXPECT_LT(v.Valore("primoNumero"), 10);
      EXPECT_GT(v.Valore("secondoNumero"), 0);
      EXPECT_EQ(v.Valore("primoNumero") - v.Valore("secondoNumero"), r1);
    }
  }
}

TEST(Mate30Draw, AnEmptyResultsBagIsRefilled) {
  Visita v;
  v.Apri();
  v.Gioco().elencoRisultati.clear();
  v.Gioco().ScegliRisultato();
  EXPECT_GE(v.Gioco().r1, 1);
  EXPECT_LE(v.Gioco().r1, 10);
  // Ten results put back and one taken out leave nine.
  EXPECT_EQ(v.Gioco().elencoRisultati.size(), 9u);
}

// --- nothing to take away ---------------------------------------------------------------------

TEST(Mate30, WithNothingToTakeAwayEachButtonWorksAsSoonAsItsAnswerShows) {
  Visita v(Opzioni(PrimoTurno(10, 50, 0.0)));
  v.Apri();
  EXPECT_EQ(v.ApiMostrate().size(), 10u);
  v.h.Step();
  EXPECT_TRUE(v.Gioco().maxApi) << "the gate opens in the first frame";

  // A finger that lands on a bee picks nothing up.
  v.h.TouchDown(kCase[4]);
  // A held bee has its animator off, so wings still moving mean that the touch took hold of
  // nothing.
  EXPECT_TRUE(v.AliOn(5));
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(v.ColliderOn(k)) << k;
  v.h.TouchUp(kCase[4]);
  EXPECT_TRUE(Vicino(v.h.Get(Ape(5)).Position(), kCase[4]));

  const struct {
    double at;
    int button;
  } passi[] = {{2.0, 1}, {2.5, 2}, {3.0, 3}};
  // Three frames have passed since the set-up, the step, the touch down and the touch up, at 60
  // frames a second: 0.05 s.
  double ora = 3.0 / 60;
  for (const auto& p : passi) {
    v.h.Advance(p.at - 0.05 - ora);
    EXPECT_FALSE(v.Usabile(p.button)) << p.button;
    v.h.Advance(0.1);
    ora = p.at + 0.05;
    EXPECT_TRUE(v.Usabile(p.button)) << p.button;
  }
  v.Premi(v.Giusto());
  EXPECT_EQ(v.Stelle(), 1);
}

// --- drops ------------------------------------------------------------------------------------

TEST(Mate30Drop, ABeeLandsWithinPointEightOfTheHiveInEachAxis) {
  struct Caso {
    Vec2 scarto;
    bool atterra;
  };
  // The limits form a box, not a circle: (0.8, 0.8) lies about 1.13 from the hive and still lands,
  // while (0.81, 0) is nearer and does not.
  const Caso casi[] = {
      {{0.8f, 0.8f}, true},   {{-0.8f, -0.8f}, true}, {{0.8f, -0.5f}, true},
      {{0.81f, 0}, false},    {{0, 0.81f}, false},    {{-0.81f, -0.81f}, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::to_string(c.scarto.x) + ", " + std::to_string(c.scarto.y));
    Visita v(Opzioni(PrimoTurno(4, 30, 0.7)));  // 6 - 2
    v.Apri();
    const unsigned suoni = v.Effetti().PlayCount();
    // Starts at the bee's centre, so there is no grab offset and the bee is released exactly at
    // the hive plus scarto. The drag must end before the first pop at 1.0 s, or the sound count
    // would include it.
    v.Trascina(kCase[5], kAlveare + c.scarto);
    EXPECT_EQ(v.h.Shown(Ape(6)), !c.atterra);
    EXPECT_TRUE(Vicino(v.h.Get(Ape(6)).Position(), c.atterra ? kAlveare : kCase[5]));
    EXPECT_EQ(v.Effetti().PlayCount(), suoni + (c.atterra ? 1 : 0));
    EXPECT_TRUE(v.AliOn(6));
    for (int k : {1, 3, 4, 9, 10}) EXPECT_TRUE(v.ColliderOn(k)) << k;
    if (c.atterra) {
      EXPECT_EQ(v.Effetti().Clip(), "m30_atterraggio");
      EXPECT_EQ(v.StatoMano("alveare"), "Festa");
    }
  }
}

TEST(Mate30Drop, AHeldBeeLocksTheOthersAndIgnoresASecondFinger) {
  Visita v(Opzioni(PrimoTurno(4, 30, 0.7)));  // 6 - 2
  v.Apri();
  v.h.Advance(3.05);
  v.h.TouchDown(kCase[0] + Vec2{0.2f, 0.1f});
  EXPECT_FALSE(v.AliOn(1));
  for (int k = 2; k <= 10; ++k) EXPECT_FALSE(v.ColliderOn(k)) << "shown or hidden: " << k;
  EXPECT_TRUE(v.ColliderOn(1));
  v.h.TouchMove(kCase[0] + Vec2{0.5f, 0.3f});
  // The finger holds the bee 0.2 and 0.1 off its centre; at 0.5 and 0.3 from home it therefore
  // carries the centre to 0.3 and 0.2.
  EXPECT_TRUE(Vicino(v.h.Get(Ape(1)).Position(), kCase[0] + Vec2{0.3f, 0.2f})) << "with its grab offset";
  v.h.SecondFinger(true);
  v.h.TouchMove(kCase[0] + Vec2{0.2f, 0.4f});
  v.h.SecondFinger(false);
  EXPECT_TRUE(Vicino(v.h.Get(Ape(1)).Position(), kCase[0] + Vec2{0.0f, 0.3f}));
  v.h.TouchUp(kCase[0] + Vec2{0.2f, 0.4f});
  EXPECT_TRUE(Vicino(v.h.Get(Ape(1)).Position(), kCase[0]));
  for (int k = 2; k <= 10; ++k) EXPECT_TRUE(v.ColliderOn(k)) << k;

  v.InAlveare(1);
  EXPECT_FALSE(v.h.Shown(Ape(1)));
  v.h.Step();
  EXPECT_TRUE(v.NessunoUsabile()) << "one landing of two";

  // The landed bee is gone: further releases count nothing.
  for (int i = 0; i < 3; ++i) {
    v.h.TouchDown(kVuoto);
    v.h.TouchUp(kVuoto);
  }
  v.h.Step();
  EXPECT_TRUE(v.NessunoUsabile());
  v.InAlveare(9);
  v.h.Step();
  EXPECT_TRUE(v.TuttiUsabili());
}

TEST(Mate30Drop, ACancelledDragWaitsForTheNextReleaseAnywhere) {
  for (bool nelRiquadro : {false, true}) {
    SCOPED_TRACE(nelRiquadro ? "left in the hive's box" : "left away from the hive");
    Visita v(Opzioni(PrimoTurno(5, 10, 0.999)));  // 6 - 1
    v.Apri();
    // 0.5 and 0.6 are both within the 0.8 limit; the other spot is 1.76 from the hive along x,
    // well outside it.
    const Vec2 lasciata = nelRiquadro ? kAlveare + Vec2{0.5f, -0.6f} : Vec2{-2.2f, 0.4f};
    v.h.TouchDown(kCase[0]);
    for (Vec2 p = kCase[0]; (lasciata - p).Length() > 0.01f;) {
      const Vec2 d = lasciata - p;
      // Steps of at most 0.3 keep the finger on the bee; the last one is set to the target itself,
      // so the loop ends with no distance left.
      p = d.Length() < 0.3f ? lasciata : p + d * (0.3f / d.Length());
      v.h.TouchMove(p);
    }
    v.h.World().GetInput().FeedTouchCancel();
    v.h.Step();
    EXPECT_TRUE(Vicino(v.h.Get(Ape(1)).Position(), lasciata));
    EXPECT_FALSE(v.AliOn(1));
    for (int k = 2; k <= 10; ++k) EXPECT_FALSE(v.ColliderOn(k)) << k;
    v.h.Advance(0.5);
    EXPECT_FALSE(v.ColliderOn(3)) << "still locked until a touch ends";

    v.h.TouchDown(kVuoto);
    // This finger comes up far from the hive, yet the outcome depends on where the bee was left.
    v.h.TouchUp(kVuoto);
    EXPECT_TRUE(v.AliOn(1));
    for (int k = 2; k <= 10; ++k) EXPECT_TRUE(v.ColliderOn(k)) << k;
    EXPECT_EQ(v.h.Shown(Ape(1)), !nelRiquadro);
    if (!nelRiquadro) {
      EXPECT_TRUE(Vicino(v.h.Get(Ape(1)).Position(), kCase[0])) << "home";
    }
    v.h.Advance(3.05);
    EXPECT_EQ(v.TuttiUsabili(), nelRiquadro) << "a bee released in the box counts";
  }
}

TEST(Mate30Drop, AfterTheGateOpensAFingerStillCarriesABeeButPicksNoneUp) {
  Visita v(Opzioni(PrimoTurno(5, 10, 0.999)));  // 6 - 1
  v.Apri();
  // Bee 4 picked up off-centre and dropped away: its grab offset stays.
  const Vec2 presa{0.3f, 0.2f};
  v.Trascina(kCase[3] + presa, Vec2{1.5f, -0.4f} + presa);
  ASSERT_TRUE(Vicino(v.h.Get(Ape(4)).Position(), kCase[3]));
  v.h.Advance(3.05);
  v.InAlveare(1);
  v.h.Step();
  ASSERT_TRUE(v.TuttiUsabili());
  // Button 3 unless that is the right one, in which case 2; either way a wrong answer.
  const int sbagliato = v.Giusto() == 3 ? 2 : 3;
  v.Premi(sbagliato);

  v.h.TouchDown(kCase[3]);
  EXPECT_TRUE(v.AliOn(4)) << "no pick-up behind the gate";
  for (int k : {3, 6, 9, 10}) EXPECT_TRUE(v.ColliderOn(k)) << k;
  v.h.TouchMove(kCase[3] + Vec2{0.1f, 0.1f});
  // The finger is at (0.1, 0.1) from home and the old offset (0.3, 0.2) is taken off, so the bee
  // jumps to (-0.2, -0.1) from home.
  EXPECT_TRUE(Vicino(v.h.Get(Ape(4)).Position(), kCase[3] + Vec2{0.1f, 0.1f} - presa)) << "its last grab offset";
  v.h.TouchUp(kCase[3] + Vec2{0.1f, 0.1f});
  v.Trascina(kCase[3] + presa, kAlveare + presa);
  EXPECT_FALSE(v.h.Shown(Ape(4))) << "it still lands";
  EXPECT_EQ(v.Effetti().Clip(), "m30_atterraggio");
  v.h.Step();
  // A second opening would have made the button pressed wrongly usable again.
  EXPECT_FALSE(v.Usabile(sbagliato)) << "the gate does not open again";
  EXPECT_TRUE(v.Usabile(v.Giusto()));
}

// --- the demonstration ------------------------------------------------------------------------

TEST(Mate30Demo, TwoMinusOneWithBeesThreeAndFourThenTheArrowAndTheHand) {
  Visita v;
  v.Apri(0);
  EXPECT_EQ(v.Valore("primoNumero"), 2);
  EXPECT_EQ(v.Valore("secondoNumero"), 1);
  EXPECT_EQ(v.ApiMostrate(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(Vicino(v.h.Get(Ape(3)).Position(), kCase[2]));
  EXPECT_TRUE(Vicino(v.h.Get(Ape(4)).Position(), kCase[3]));
  EXPECT_FALSE(v.ColliderOn(3));
  EXPECT_FALSE(v.ColliderOn(4));
  EXPECT_EQ(v.Effetti().PlayCount(), 0u) << "no pop at the set-up";
  EXPECT_TRUE(v.h.Shown("chiudi"));
  v.h.Step();
  EXPECT_FALSE(v.AliOn(3)) << "bee 3 keeps still for the demonstration";
  EXPECT_EQ(v.Stelle(), 0);

  v.h.Advance(3.05);
  EXPECT_EQ(v.Valore("Risultat1"), 1);
  EXPECT_EQ(v.Valore("Risultat2"), 3);
  EXPECT_EQ(v.Valore("Risultat3"), 2);
  EXPECT_TRUE(v.NessunoUsabile());
  // The arrow is due 4.2 s after the set-up and goes at 7.2 s, when the hand takes over; the waits
  // stop 0.05 s to each side.
  v.h.Advance(1.1);  // 4.15 s
  EXPECT_FALSE(v.h.Shown("freccia"));
  v.h.Advance(0.1);
  EXPECT_TRUE(v.h.Shown("freccia"));
  v.h.Advance(2.9);  // 7.15 s
  EXPECT_TRUE(v.h.Shown("freccia"));
  EXPECT_FALSE(v.ColliderOn(3));
  EXPECT_EQ(v.StatoMano("_touch"), "Fermo");
  v.h.Advance(0.1);
  EXPECT_FALSE(v.h.Shown("freccia"));
  EXPECT_EQ(v.StatoMano("_touch"), "Mostra");
  EXPECT_TRUE(v.ColliderOn(3));
  // The hand wakes bee 3 alone; bee 4 stays locked until a touch ends.
  EXPECT_FALSE(v.ColliderOn(4));

  v.InAlveare(3);
  v.h.Step();
  EXPECT_TRUE(v.TuttiUsabili());
  v.h.Advance(2.05);
  EXPECT_EQ(v.StatoMano("_touch2"), "Indica");
}

TEST(Mate30Demo, ATouchEndBeforeTheHandWakesBothBees) {
  Visita v;
  v.Apri(0);
  v.h.Advance(2.0);
  v.h.TouchDown(kVuoto);
  v.h.TouchUp(kVuoto);
  EXPECT_TRUE(v.ColliderOn(3));
  EXPECT_TRUE(v.ColliderOn(4));
  v.InAlveare(4);
  EXPECT_FALSE(v.h.Shown(Ape(4)));
  v.h.Step();
  // Only the first button is asked about, because the third answer is not due before 3.0 s and may
  // not show yet.
  EXPECT_TRUE(v.Usabile(1)) << "either bee opens the answers";
}

TEST(Mate30Demo, ItsRightAnswerGivesNoStarAndTheNextRoundGivesTheFirst) {
  Visita v;
  v.Apri(0);
  v.h.Advance(3.05);
  v.h.TouchDown(kVuoto);
  v.h.TouchUp(kVuoto);
  v.InAlveare(3);
  v.h.Step();
  v.Premi(1);
  EXPECT_EQ(v.Effetti().Clip(), "win");
  EXPECT_TRUE(v.h.Shown("effettoStelle"));
  // The counter behind the stars stays at 0, so six ordinary rounds are still needed after the
  // demonstration.
  EXPECT_EQ(v.Gioco().contatore, 0);
  v.h.Step();
  EXPECT_EQ(v.Stelle(), 0);
  EXPECT_FALSE(v.h.Shown("chiudi")) << "the demonstration is over";

  v.h.Advance(3.45);
  EXPECT_EQ(v.Effetti().Clip(), "pop") << "the ordinary rounds come with a pop";
  v.h.Advance(3.05);
  v.GiocaTurno(0);
  EXPECT_EQ(v.Stelle(), 1);
}

TEST(Mate30Demo, HomeWritesNothingAndTheDemonstrationComesBack) {
  Visita v;
  v.Apri(0);
  v.h.Advance(3.05);
  v.h.Tap("home");
  EXPECT_EQ(v.h.Scene(), "MenuMate2.1");
  EXPECT_TRUE(v.h.Writes().empty());
  // demoOn was not written when home was pressed, so the second opening finds the same state as
  // the first.
  ASSERT_TRUE(v.h.Open("Mate3.0"));
  EXPECT_EQ(v.Valore("primoNumero"), 2);
  EXPECT_EQ(v.ApiMostrate(), (std::vector<int>{3, 4}));
  EXPECT_TRUE(v.h.Shown("chiudi"));
}

TEST(Mate30Demo, TheCloseControlEndsTheDemonstrationOnce) {
  Visita v;
  v.Apri(0);
  v.h.Advance(2.0);
  // The demonstration's 2 - 1 takes nothing from the bag; the first ordinary round brings it to 9.
  ASSERT_EQ(v.Gioco().elencoRisultati.size(), 10u);
  v.h.Tap("chiudi");
  EXPECT_EQ(v.Gioco().contatore, 0);
  EXPECT_FALSE(v.h.Shown("chiudi"));
  EXPECT_TRUE(v.ApiMostrate().empty());
  EXPECT_FALSE(v.h.Shown("corniceOperazioni"));
  EXPECT_TRUE(v.NessunoUsabile());
  EXPECT_EQ(v.Stelle(), 0);
  v.h.Advance(0.65);
  EXPECT_TRUE(v.ApiMostrate().empty());
  v.h.Advance(0.1);
  EXPECT_FALSE(v.ApiMostrate().empty()) << "the first ordinary round, 0.7 s after the press";
  EXPECT_EQ(v.Gioco().elencoRisultati.size(), 9u);

  // What the demonstration had started goes on: the arrow, the hand, bee 3's collider.
  v.h.Advance(1.35);  // 4.15 s
  // These times count from the opening of the scene, not from the press on the close control,
  // which neither stops nor restarts them.
  EXPECT_FALSE(v.h.Shown("freccia"));
  v.h.Advance(0.1);
  EXPECT_TRUE(v.h.Shown("freccia"));
  v.h.Advance(3.0);  // 7.25 s
  EXPECT_FALSE(v.h.Shown("freccia"));
  EXPECT_EQ(v.StatoMano("_touch"), "Mostra");
  EXPECT_TRUE(v.ColliderOn(3));

  // The round plays on (a touch end first wakes bee 4, still off since the demonstration).
  v.h.TouchDown(kVuoto);
  v.h.TouchUp(kVuoto);
  v.GiocaTurno(0);
  EXPECT_EQ(v.Stelle(), 1);
  // Shown again by hand, the control changes nothing once the demonstration is over.
  v.h.Get("chiudi").SetActive(true);
  v.h.Tap("chiudi");
  // 0.8 s is past the 0.7 s after which the control would bring a round, yet short of the 3.4 s at
  // which the right answer brings its own.
  v.h.Advance(0.8);
  EXPECT_EQ(v.Stelle(), 1);
  EXPECT_EQ(v.Gioco().contatore, 1);
  EXPECT_TRUE(v.ApiMostrate().empty()) << "no extra round set up";
  EXPECT_EQ(v.Gioco().elencoRisultati.size(), 9u);
}

TEST(Mate30Demo, TheCloseControlDoesNothingAfterTheDemonstrationsRightAnswer) {
  Visita v;
  v.Apri(0);
  v.h.Advance(3.05);
  v.h.TouchDown(kVuoto);
  v.h.TouchUp(kVuoto);
  v.InAlveare(4);
  v.h.Step();
  v.Premi(1);
  ASSERT_FALSE(v.h.Shown("chiudi"));
  const auto bag = v.Gioco().elencoRisultati.size();
  v.h.Get("chiudi").SetActive(true);
  v.h.Tap("chiudi");
  v.h.Advance(3.45);
  // Both the right answer and the control can lead to a set-up, and each set-up takes one result,
  // so a fall of one shows that the second press did not count.
  EXPECT_EQ(v.Gioco().elencoRisultati.size(), bag - 1) << "one round set up, not two";
  EXPECT_EQ(v.Gioco().contatore, 0);
}

}  // namespace
