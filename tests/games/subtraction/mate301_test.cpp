// "Mate3.0.1" played as a child plays it: read a - b = c and press the tick if it is true,
// the cross if it is false.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/subtraction/Mate301.h"
#include "tests/frame/SceneEdit.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/games/subtraction/SottrazioneTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;
using gioco::Usabile;

using sottrazione::Opzioni;

// Drives the true-or-false subtraction game through a harness and checks what a child would see.
// The helpers read the shown a - b = r back from the pictures and press the matching button, so
// seeded games can be played without knowing the draw, while scripted draws pin the arithmetic.
// GiocaRound has to start at a round's set-up and ends with the right press; the caller then
// advances 2.8 s to reach the next set-up. Preferences are stored before the scene opens, and what
// the game saves is compared through the harness's list of writes.
zb::Mate301& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate301>("gioco"); }

int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).numeri, h, name); }

const char* const kPezzi[] = {"corniceOperazioni", "primoNumero", "segno", "secondoNumero", "uguale", "risultato"};

/// A random value that makes the engine's Range(a, b) give k.
double Per(int k, int a, int b) { return (k - a + 0.5) / (b - a); }

// r is the result on show, which in a false round differs from a - b: with 20 - 3 = 18 on show,
// vera() is false.
struct Domanda {
  int a, b, r;
  bool vera() const { return a - b == r; }
};

Domanda Leggi(zbtest::Harness& h) { return {Valore(h, "primoNumero"), Valore(h, "secondoNumero"), Valore(h, "risultato")}; }

/// Plays one round from its set-up: waits for the buttons, presses the wrong one first when
/// asked, then the right one. Returns what was asked.
Domanda GiocaRound(zbtest::Harness& h, bool primaSbagliata = false) {
  // Stops 0.05 s short of 4.6 s and then goes 0.05 s past it, so both sides of the moment the
  // buttons open are checked. The presses therefore come about 4.65 s after the set-up.
  h.Advance(4.6 - 0.05);
  EXPECT_FALSE(Usabile(h, "giustoButton"));
  EXPECT_FALSE(Usabile(h, "sbagliatoButton"));
  h.Advance(0.1);
  for (const char* b : {"giustoButton", "sbagliatoButton"}) {
    EXPECT_TRUE(Usabile(h, b)) << b;
    EXPECT_FLOAT_EQ(h.Get(b).LocalScale().x, 1.5f) << b;
    EXPECT_FLOAT_EQ(h.Get(b).LocalScale().z, 1.5f) << b;
  }
  for (const char* p : kPezzi) EXPECT_TRUE(h.Shown(p)) << p;
  const Domanda d = Leggi(h);
  const std::string giusto = d.vera() ? "giustoButton" : "sbagliatoButton";
  const std::string altro = d.vera() ? "sbagliatoButton" : "giustoButton";
  if (primaSbagliata) {
    // The tally need not start at zero, so the press is measured against the value before it: with
    // 4 stored, it goes from 4 to 5.
    const int prima = Gioco(h).errori;
    h.Tap(altro);
    EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
    EXPECT_FLOAT_EQ(h.Get(altro).LocalScale().x, 1.3f);
    EXPECT_FALSE(Usabile(h, altro));
    EXPECT_TRUE(h.Shown(altro)) << "a wrong button stays in sight";
    EXPECT_EQ(Gioco(h).errori, prima + 1);
  }
  EXPECT_TRUE(Usabile(h, giusto));
  h.Tap(giusto);
  EXPECT_FALSE(Usabile(h, giusto));
  return d;
}

// --- the draws ------------------------------------------------------------------------------

struct Tiro {
  // Level 3 plays with numbers up to 50, level 2 with numbers up to 20.
  int livello;
  int k;       // the percent gate: 6 to 9 draw r1 from 1..nMax, else from 6..nMax-1
  int r1;
  bool vera;
  std::vector<double> poi;  // what the operand draw takes
  int a, b;
};

std::vector<double> Sequenza(const Tiro& t) {
  // x is one past the highest number, because Range leaves its upper bound out. At level 2, gate 3
  // with r1 = 10 gives the values 0.35 and (10 - 6 + 0.5) / 14, about 0.32. The entries must stand
  // in the order in which the game draws them.
  const int x = t.livello == 3 ? 51 : 21;
  std::vector<double> s{Per(t.k, 0, 10), t.k >= 6 ? Per(t.r1, 1, x) : Per(t.r1, 6, x - 1)};
  // The round-type bag holds 0..7: the lowest key takes its element first.
  const int preso = t.vera ? 0 : 4;
  // A single 0.0 among the 0.5s brings that element out first: element 0 makes the round true,
  // element 4 makes it false.
  for (int i = 0; i < 8; ++i) s.push_back(i == preso ? 0.0 : 0.5);
  s.insert(s.end(), t.poi.begin(), t.poi.end());
  return s;
}

TEST(Mate301, ScriptedDrawsGiveTheOperationsOfTheirRules) {
  // In the false rows poi starts with the distance, 1 or 2, between the real difference and the
  // shown result; a second entry is the pair index. For 18 shown at level 2, distance 1 gives 17,
  // and pair 0 of 17 is 20 - 3.
  const Tiro tiri[] = {
      // True rounds: 1 and nMax take the first pair, nMax - 1 its empty range's pair 1.
      {2, 6, 1, true, {}, 20, 19},
      {3, 9, 1, true, {}, 50, 49},
      {2, 7, 20, true, {}, 20, 0},
      {3, 8, 50, true, {}, 50, 0},
      {2, 0, 19, true, {}, 19, 0},
      {3, 5, 49, true, {}, 49, 0},
      // Otherwise a pair from 1 to count - 2: 10 has 11 pairs, pair 3 is 17 - 7.
      {2, 3, 10, true, {Per(3, 1, 10)}, 17, 7},
      {2, 3, 10, true, {Per(9, 1, 10)}, 11, 1},
      // The 60 % branch starts at 6: its lowest draw is never below it.
      {2, 5, 6, true, {Per(1, 1, 14)}, 19, 13},
      // False rounds: near the top the real difference is below the shown result.
      {2, 6, 18, false, {Per(1, 1, 3), Per(0, 0, 3)}, 20, 3},
      {2, 7, 20, false, {Per(2, 1, 3), Per(1, 0, 2)}, 19, 1},
      {2, 1, 17, false, {Per(2, 1, 3), Per(0, 0, 1)}, 20, 1},
      {2, 6, 1, false, {Per(1, 1, 3), Per(17, 0, 18)}, 3, 1},
      {3, 2, 48, false, {Per(2, 1, 3), Per(3, 0, 4)}, 47, 1},
      // At hard a real difference of 20 is always 50 - 30.
      {3, 2, 18, false, {Per(2, 1, 3)}, 50, 30},
      {3, 2, 19, false, {Per(1, 1, 3)}, 50, 30},
  };
  for (const Tiro& t : tiri) {
    SCOPED_TRACE("level " + std::to_string(t.livello) + ", shown " + std::to_string(t.r1) +
                 (t.vera ? ", true" : ", false"));
    // A new harness for each row makes its script begin at the first draw of the visit.
    zbtest::HarnessOptions o = Opzioni();
    o.scriptedRandom = Sequenza(t);
    zbtest::Harness h(o);
    h.SetPref("livelloGioco", t.livello);
    ASSERT_TRUE(h.Open("Mate3.0.1"));
    h.Advance(4.7);
    const Domanda d = Leggi(h);
    EXPECT_EQ(d.a, t.a);
    EXPECT_EQ(d.b, t.b);
    EXPECT_EQ(d.r, t.r1);
    EXPECT_EQ(d.vera(), t.vera);
  }
}

TEST(Mate301, SeededGamesStayInTheirBoundsWithTwoToFourTrueRounds) {
  for (int livello : {2, 3}) {
    const int nMax = livello == 3 ? 50 : 20;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE("level " + std::to_string(livello) + ", seed " + std::to_string(seed));
      zbtest::Harness h(Opzioni(seed));
      h.SetPref("livelloGioco", livello);
      ASSERT_TRUE(h.Open("Mate3.0.1"));
      int vere = 0;
      for (int round = 0; round < 6; ++round) {
        const Domanda d = GiocaRound(h);
        EXPECT_TRUE(d.a >= 1 && d.a <= nMax && d.b >= 0 && d.r >= 1 && d.r <= nMax)
            << d.a << " - " << d.b << " = " << d.r;
        if (d.vera()) {
          ++vere;
          // Away from the ends neither the first pair (nMax - ...) nor the last (r - 0) is shown.
          if (d.r != 1 && d.r < nMax - 1) {
            EXPECT_TRUE(d.a < nMax && d.b >= 1) << d.a << " - " << d.b << " = " << d.r;
          }
        } else {
          const int reale = d.a - d.b;
          EXPECT_TRUE(std::abs(reale - d.r) == 1 || std::abs(reale - d.r) == 2) << d.a << " - " << d.b << " = " << d.r;
          // At level 2 the turn comes at 18: a false 17 stands for a real 18 or 19, a false 18 for
          // a real 17 or 16.
          EXPECT_EQ(reale < d.r, d.r >= nMax - 2) << d.a << " - " << d.b << " = " << d.r;
          EXPECT_GE(d.b, 1) << "the last pair, d - 0, is never shown";
        }
        h.Advance(2.8);
      }
      // Six rounds taken without return from a bag of eight, four true and four false, hold at
      // most four of either kind, hence at least two true ones.
      EXPECT_GE(vere, 2);
      EXPECT_LE(vere, 4);
    }
  }
}

// --- play -----------------------------------------------------------------------------------

TEST(Mate301, ARightPressClearsTheRoundAtPointThreeAndTheNextSetUpComesAtTwoPointEight) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 2);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate3.0.1"));
  for (const char* p : kPezzi) EXPECT_FALSE(h.Shown(p)) << p;
  GiocaRound(h);
  EXPECT_EQ(StelleMostrate(h), 1);

  // From here the clock counts from the right press: this stops at 0.25 s, and the next step goes
  // to 0.35 s.
  h.Advance(0.3 - 0.05);
  EXPECT_TRUE(h.Shown("risultato"));
  EXPECT_FALSE(h.Shown("effettoStelle"));
  h.Advance(0.1);
  for (const char* p : kPezzi) EXPECT_FALSE(h.Shown(p)) << p;
  EXPECT_FALSE(h.Shown("giustoButton"));
  EXPECT_FALSE(h.Shown("sbagliatoButton"));
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_EQ(Effetti(h).Clip(), "win");
  EXPECT_TRUE(Effetti(h).IsPlaying());
  EXPECT_FALSE(musica.IsPlaying());

  // Reaches 2.75 s after the press, with the next step landing at 2.85 s.
  h.Advance(2.5 - 0.1);
  EXPECT_TRUE(h.Shown("effettoStelle"));
  h.Advance(0.1);
  EXPECT_FALSE(h.Shown("effettoStelle"));
  EXPECT_TRUE(musica.IsPlaying());
  // The next round is being set up: its frame pops up one second later.
  h.Advance(1.0 - 0.1);
  EXPECT_FALSE(h.Shown("corniceOperazioni"));
  h.Advance(0.1);
  EXPECT_TRUE(h.Shown("corniceOperazioni"));
  EXPECT_EQ(Effetti(h).Clip(), "pop");
  // The buttons open 4.6 s after the set-up, so 2.8 + 4.6 = 7.4 s after the press; this stops at
  // 7.35 s.
  h.Advance(3.6 - 0.1);
  EXPECT_FALSE(Usabile(h, "giustoButton"));
  h.Advance(0.1);
  EXPECT_TRUE(Usabile(h, "giustoButton"));
  EXPECT_TRUE(Usabile(h, "sbagliatoButton"));
}

TEST(Mate301, TheOtherButtonStaysUsableForPointThreeAndCountsAnError) {
  zbtest::Harness h(Opzioni(3));
  h.SetPref("livelloGioco", 2);
  // Level 2 continues the tally stored in errori3, so the one wrong press below makes 5.
  h.SetPref("errori3", 4);
  ASSERT_TRUE(h.Open("Mate3.0.1"));
  const Domanda d = GiocaRound(h);
  const std::string altro = d.vera() ? "sbagliatoButton" : "giustoButton";
  ASSERT_TRUE(Usabile(h, altro));
  h.Tap(altro);
  EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
  EXPECT_FLOAT_EQ(h.Get(altro).LocalScale().x, 1.3f);
  EXPECT_EQ(Gioco(h).errori, 5);
  EXPECT_EQ(StelleMostrate(h), 1) << "the round is still won once";
}

// --- the end of a game ----------------------------------------------------------------------

struct Visita {
  int livello;
  bool replay;
  std::vector<std::string> scritture;  // with errori stored at 4 and one wrong press
  const char* mappa;
  bool oblo, scarpone;  // story objects shown
};

// GoogleTest picks up this overload by argument-dependent lookup and uses it to print the
// parameter in place of its raw bytes.
void PrintTo(const Visita& v, std::ostream* os) { *os << "level " << v.livello << (v.replay ? " replay" : ""); }

class Mate301Visit : public ::testing::TestWithParam<Visita> {};

TEST_P(Mate301Visit, SixRightAnswersSaveThePathAtTwoPointEightAndLoadItsMap) {
  const Visita& v = GetParam();
  zbtest::Harness h(Opzioni(5));
  // Must come before the scene opens: it stores the preferences the game starts from and then
  // clears the writes, so that v.scritture is compared with the game's own saves.
  eng::AudioSource& musica = sottrazione::PreparaVisita(h, v.livello, v.replay);
  ASSERT_TRUE(h.Open("Mate3.0.1"));
  h.Step();
  EXPECT_EQ(h.Shown("obloAstronave"), v.oblo);
  EXPECT_EQ(h.Shown("scarponeTuta"), v.scarpone);

  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The third round alone has a wrong press first, which turns the stored 4 into the 5 of the
    // expected writes.
    GiocaRound(h, round == 2);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    // No wait after the sixth round, so that the checks below can fall on both sides of its 2.8 s.
    if (round < 5) h.Advance(2.8);
  }
  h.Advance(2.8 - 0.05);
  EXPECT_EQ(h.Scene(), "Mate3.0.1");
  EXPECT_TRUE(h.Writes().empty());
  h.Advance(0.1);
  EXPECT_EQ(h.Scene(), v.mappa);
  EXPECT_TRUE(musica.IsPlaying());
  EXPECT_EQ(h.Writes(), v.scritture);
  EXPECT_TRUE(h.GameLog().empty());
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// Level 2 saves sequenza2 and errori3, level 3 saves sequenza and errori2; a replay saves neither
// and shows neither story object.
INSTANTIATE_TEST_SUITE_P(
    Paths, Mate301Visit,
    ::testing::Values(Visita{2, false, {"sequenza2=1", "errori3=5"}, "MenuMate2.1", true, false},
                      Visita{3, false, {"sequenza=1", "errori2=5"}, "MenuMate1.1", false, true},
                      Visita{2, true, {}, "MenuMate2.1", false, false},
                      Visita{3, true, {}, "MenuMate1.1", false, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique: the last row becomes HardReplay.
      return std::string(info.param.livello == 3 ? "Hard" : "Medium") + (info.param.replay ? "Replay" : "Unfinished");
    });

TEST(Mate301, HomeGoesToTheMapResumingTheMusicAndWritesNothing) {
  for (int livello : {2, 3}) {
    SCOPED_TRACE("level " + std::to_string(livello));
    zbtest::Harness h(Opzioni());
    h.SetPref("livelloGioco", livello);
    eng::AudioSource& musica = gioco::MusicaAvviata(h);
    h.ClearWrites();
    ASSERT_TRUE(h.Open("Mate3.0.1"));
    // The wrong press gives the game a changed tally, so an empty list of writes really shows that
    // leaving by home drops it.
    GiocaRound(h, true);
    // The music pauses 0.3 s after the right press; waiting 0.4 s makes its return a result of the
    // home button.
    h.Advance(0.4);
    EXPECT_FALSE(musica.IsPlaying());
    h.Tap("home");
    EXPECT_EQ(h.Scene(), livello == 3 ? "MenuMate1.1" : "MenuMate2.1");
    EXPECT_TRUE(musica.IsPlaying());
    EXPECT_TRUE(h.Writes().empty());
  }
}

TEST(Mate301, TheStarRowFollowsTheCounterAndACounterAboveSixIsLoggedEveryFrame) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate3.0.1"));
  h.Step();
  auto& gioco = Gioco(h);
  struct Caso {
    int contatore;
    int stelle;  // shown afterwards, starting from three
    int righe;   // log lines over two frames
  };
  const Caso casi[] = {{-2, 0, 0}, {0, 0, 0}, {5, 5, 0}, {6, 6, 0}, {7, 3, 2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE("contatoreStelle " + std::to_string(c.contatore));
    // Starting each case from three stars shows whether the row was redrawn: 7 leaves the three in
    // place and logs one line per frame, two in all.
    gioco.contatoreStelle = 3;
    h.Step();
    const int prima = h.CountLog("contatoreStelle: Out of Range");
    gioco.contatoreStelle = c.contatore;
    h.Steps(2);
    EXPECT_EQ(StelleMostrate(h), c.stelle);
    EXPECT_EQ(h.CountLog("contatoreStelle: Out of Range") - prima, c.righe);
  }
  // Read after the counter has gone back to 3 and on to 7, so the flag set at six has to last.
  EXPECT_TRUE(gioco.finito) << "six stars finish the game";
}

TEST(Mate301, ANumberListTooShortForFiftyIsALoadError) {
  zbtest::SceneEdit copia;
  nlohmann::json doc = zbtest::SceneEdit::Read("Mate3.0.1");
  auto& numeri = zbtest::SceneEdit::Fields(doc, "Mate301")["numeri"];
  // Index 0 stands for the number 0, so keeping 50 entries ends the list at 49.
  numeri.erase(numeri.begin() + 50, numeri.end());
  copia.Write("Mate3.0.1", doc);
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {copia.Dir()};
  zbtest::Harness h(o);
  // The scene is checked without being opened, and the message must name both the field and the
  // scene.
  const std::string why = h.World().ValidateScene("Mate3.0.1");
  EXPECT_NE(why.find("numeri"), std::string::npos) << why;
  EXPECT_NE(why.find("Mate3.0.1"), std::string::npos) << why;
}

}  // namespace
