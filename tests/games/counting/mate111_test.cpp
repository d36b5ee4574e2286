// "Mate1.1.1" played as a child plays it: read a ? b = r and press plus, minus or times.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "games/counting/Mate111.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;
using gioco::Usabile;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

zb::Mate111& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate111>("gioco"); }

int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).numeri, h, name); }

// Button k stands at index k - 1, and a Tipo is the number of its button, so kBottoni[d.tipo - 1]
// is the right one.
const char* const kBottoni[] = {"button1", "button2", "button3"};

// Starts at 1 so that the value can double as the button number; a new or moved entry would send
// the presses to the wrong button.
enum Tipo { Somma = 1, Differenza = 2, Prodotto = 3 };

struct Domanda {
  int a, b, r;
  Tipo tipo;  // also the button a child who can count presses
};

Domanda Leggi(zbtest::Harness& h) {
  const int a = Valore(h, "primoNumero"), b = Valore(h, "secondoNumero"), r = Valore(h, "risultato");
  // 2 x 2 = 2 + 2 is the one operation two signs would fit, and the game never asks it.
  EXPECT_FALSE(a == 2 && b == 2 && r == 4);
  // The order of the tests does not matter while both numbers are at least 1: a - b cannot equal a
  // × b, and a + b does so just for 2 and 2, ruled out above. 3, 5 and 15 fail the sum 8 and the
  // difference -2, so they read as a product, which is then verified.
  const Tipo t = a + b == r ? Somma : a - b == r ? Differenza : Prodotto;
  if (t == Prodotto) {
    EXPECT_EQ(a * b, r) << a << " ? " << b << " = " << r;
  }
  return {a, b, r, t};
}

/// Plays one round from its set-up: waits for the buttons, presses `sbagliati` wrong ones
/// first, then the right one, and waits out the star step. Returns what was asked.
Domanda GiocaRound(zbtest::Harness& h, int sbagliati) {
  // The buttons are due 3.2 s after set-up: closed at 3.15 s, open at 3.25 s. The caller must
  // therefore bring the clock exactly to the start of a round.
  h.Advance(3.2 - 0.05);
  for (const char* b : kBottoni) EXPECT_FALSE(Usabile(h, b)) << b;
  h.Advance(0.1);
  for (const char* b : kBottoni) {
    EXPECT_TRUE(Usabile(h, b)) << b;
    EXPECT_FLOAT_EQ(h.Get(b).LocalScale().x, 1.2f) << b;
  }
  EXPECT_FALSE(h.Shown("segno"));
  const Domanda d = Leggi(h);
  // Errors are measured as a difference, so the helper works in any round and with any starting
  // count.
  const int prima = Gioco(h).errori;
  // Presses wrong buttons in ascending order and skips the right one: with Differenza and two
  // errors, buttons 1 and 3. There are just two wrong buttons, so a larger sbagliati would fail
  // the count below.
  for (int k = 1, n = 0; k <= 3 && n < sbagliati; ++k) {
    if (k == d.tipo) continue;
    const std::string name = kBottoni[k - 1];
    h.Tap(name);
    ++n;
    EXPECT_FALSE(Usabile(h, name));
    EXPECT_FLOAT_EQ(h.Get(name).LocalScale().x, 1.0f);
    EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
  }
  EXPECT_EQ(Gioco(h).errori, prima + sbagliati);
  const std::string giusto = kBottoni[d.tipo - 1];
  EXPECT_TRUE(Usabile(h, giusto)) << "the right button is always left";
  h.Tap(giusto);
  EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
  for (const char* b : kBottoni) EXPECT_FALSE(Usabile(h, b)) << b;
  EXPECT_TRUE(h.Shown("segno"));
  // Leaves the clock 1.35 s after the right press, just past the star step. To reach the next
  // round a caller still has to advance 3.7 - 1.35 s.
  h.Advance(1.35);
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_EQ(Effetti(h).Clip(), "win");
  for (const char* o : {"button1", "button2", "button3", "primoNumero", "segno", "risultato", "corniceOperazione"})
    EXPECT_FALSE(h.Shown(o)) << o << ": the star step clears the round";
  // Both value lists must be empty again once the star step is over, so that no number of this
  // round is carried into the next.
  EXPECT_TRUE(Gioco(h).primoValore.empty());
  EXPECT_TRUE(Gioco(h).secondoValore.empty());
  return d;
}

// --- a whole game ---------------------------------------------------------------------------

struct Partita {
  bool replay;
  // Must be 0, 1 or 2, because a round has just two wrong buttons to press.
  int sbagliatiAlTerzoRound;
};

void PrintTo(const Partita& p, std::ostream* os) {
  *os << (p.replay ? "replay, " : "") << p.sbagliatiAlTerzoRound << " errors";
}

class Mate111Game : public ::testing::TestWithParam<Partita> {};

TEST_P(Mate111Game, AFreshTallyIsSavedBeforeTheMarkerAfterTheMusicResumes) {
  const Partita& c = GetParam();
  zbtest::Harness h(Opzioni(7));
  h.SetPref("livelloGioco", 3);
  // The old tally of 9 must be replaced and not added to: two errors save "errori3=2", not 11, and
  // a game without errors still writes "errori3=0".
  h.SetPref("errori3", 9);
  if (c.replay) h.SetPref("fineLivello2", 2);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  h.ClearWrites();
  ASSERT_TRUE(h.Open("Mate1.1.1"));
  h.Step();
  EXPECT_EQ(h.Shown("oblo"), !c.replay) << "the porthole shows while the path is unfinished";
  EXPECT_EQ(StelleMostrate(h), 0);

  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    GiocaRound(h, round == 2 ? c.sbagliatiAlTerzoRound : 0);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_FALSE(musica.IsPlaying()) << "the star step pauses the music";
    if (round < 5) h.Advance(3.7 - 1.35);
  }
  // With the 1.35 s already spent this makes 3.6 s after the sixth answer, when nothing may be
  // saved yet; the next 0.1 s completes the sequence.
  h.Advance(2.4 - 0.05 - 0.1);
  EXPECT_EQ(h.Scene(), "Mate1.1.1");
  EXPECT_TRUE(h.Writes().empty());
  h.Advance(0.1);
  EXPECT_EQ(h.Scene(), "MenuMate2.1");
  EXPECT_TRUE(musica.IsPlaying());
  const std::vector<std::string> attese =
      c.replay ? std::vector<std::string>{}
               : std::vector<std::string>{"errori3=" + std::to_string(c.sbagliatiAlTerzoRound), "sequenza2=1"};
  // The vector fixes the order too: tally first, marker second. On a replay it is empty, even
  // though that visit includes an error.
  EXPECT_EQ(h.Writes(), attese);
  EXPECT_TRUE(h.GameLog().empty());
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Visits, Mate111Game,
                         ::testing::Values(Partita{false, 0}, Partita{false, 2}, Partita{true, 1}),
                         [](const auto& info) {
                           return std::string(info.param.replay ? "Replay" : "Unfinished") + "With" +
                                  std::to_string(info.param.sbagliatiAlTerzoRound) + "Errors";
                         });

TEST(Mate111, EveryRoundStaysWithinItsBoundsAndNoProductIsFour) {
  // Counts kinds over all 72 rounds. The map gains a key only when a kind is met, so a size of 3
  // proves that each one came up.
  std::map<Tipo, int> tipi;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    zbtest::Harness h(Opzioni(seed));
    ASSERT_TRUE(h.Open("Mate1.1.1"));
    h.Step();
    for (int round = 0; round < 6; ++round) {
      const Domanda d = GiocaRound(h, 0);
      tipi[d.tipo] += 1;
      switch (d.tipo) {
        case Somma:
          EXPECT_TRUE(d.r >= 10 && d.r <= 50 && d.a >= 1 && d.b >= 1) << d.a << " + " << d.b << " = " << d.r;
          break;
        case Differenza:
          EXPECT_TRUE(d.r >= 10 && d.r <= 49 && d.a <= 50 && d.b >= 1) << d.a << " - " << d.b << " = " << d.r;
          break;
        case Prodotto:
          EXPECT_TRUE(d.a >= 1 && d.a <= 7 && d.b >= 1 && d.b <= 7 && d.r != 4 && d.r <= 49)
              << d.a << " x " << d.b << " = " << d.r;
          break;
      }
      if (round < 5) h.Advance(3.7 - 1.35);
    }
  }
  // Rests on these twelve seeds together; a single game of six rounds need not contain all three
  // kinds.
  EXPECT_EQ(tipi.size(), 3u) << "every kind comes up";
}

/// A random value that makes the engine's Range(a, b) give k.
double Per(int k, int a, int b) { return (k - a + 0.5) / (b - a); }

// Scripts the draws so that the first product is known. The three ways to make 4 must be replaced,
// while 1 × 3 and 2 × 3 are kept. The second pair comes from 3 to 7, so its product is at least 9
// and cannot be 4 again.
TEST(Mate111, AProductOfFourIsDrawnOnceMoreFromFactorsThreeToSeven) {
  struct Caso {
    int a, b;                  // the first draw
    std::vector<double> poi;   // the second draw, when there is one
    int attesoA, attesoB;
  };
  const Caso casi[] = {
      {2, 2, {Per(3, 3, 8), Per(3, 3, 8)}, 3, 3},
      {1, 4, {Per(7, 3, 8), Per(5, 3, 8)}, 7, 5},
      {4, 1, {Per(4, 3, 8), Per(6, 3, 8)}, 4, 6},
      {1, 3, {}, 1, 3},
      {7, 7, {}, 7, 7},
      {2, 3, {}, 2, 3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.a) + " x " + std::to_string(c.b));
    zbtest::HarnessOptions o = Opzioni();
    // The first draw, 2 out of 0 to 2, selects the product; the next two are the factors from 1 to
    // 7. For 1 × 4 the extra draws are 0.9 and 0.5, which give 7 and 5, so 35 is shown.
    o.scriptedRandom = {Per(2, 0, 3), Per(c.a, 1, 8), Per(c.b, 1, 8)};
    o.scriptedRandom.insert(o.scriptedRandom.end(), c.poi.begin(), c.poi.end());
    zbtest::Harness h(o);
    ASSERT_TRUE(h.Open("Mate1.1.1"));
    h.Step();
    h.Advance(3.3);
    EXPECT_EQ(Valore(h, "primoNumero"), c.attesoA);
    EXPECT_EQ(Valore(h, "secondoNumero"), c.attesoB);
    EXPECT_EQ(Valore(h, "risultato"), c.attesoA * c.attesoB);
  }
}

TEST(Mate111, NoStarCounterWritesALogLineAndOnlyZeroToSixChangeTheRow) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate1.1.1"));
  h.Step();
  auto& gioco = Gioco(h);
  // Each case starts from a row of two stars, so an ignored counter leaves 2, while 0, 4 and 6 set
  // the row to their own number.
  struct Caso {
    int contatore;
    int stelle;  // shown afterwards, starting from two
    bool finito;
  };
  const Caso casi[] = {{-1, 2, false}, {0, 0, false}, {4, 4, false}, {6, 6, true}, {7, 2, false}, {100, 2, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE("contatoreStelle " + std::to_string(c.contatore));
    // Reset each time because the case with 6 sets it, and the cases after it expect it to be
    // false.
    gioco.finito = false;
    gioco.contatoreStelle = 2;
    gioco.VerificaStelle();
    gioco.contatoreStelle = c.contatore;
    gioco.VerificaStelle();
    EXPECT_EQ(StelleMostrate(h), c.stelle);
    EXPECT_EQ(gioco.finito, c.finito);
  }
  // Covers the out-of-range counters -1, 7 and 100 as well: they are passed over without a line in
  // the log.
  EXPECT_TRUE(h.GameLog().empty());
}

TEST(Mate111, HomeGoesToTheMapResumingTheMusicAndWritesNothing) {
  zbtest::Harness h(Opzioni());
  h.SetPref("errori3", 5);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  h.ClearWrites();
  ASSERT_TRUE(h.Open("Mate1.1.1"));
  h.Step();
  // Returns during the star step, with one error counted and the music paused, so home is tapped
  // in the middle of the sequence. Neither that error nor the old tally of 5 may be written.
  GiocaRound(h, 1);
  EXPECT_FALSE(musica.IsPlaying());
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate2.1");
  EXPECT_TRUE(musica.IsPlaying());
  EXPECT_TRUE(h.Writes().empty());
}

}  // namespace
