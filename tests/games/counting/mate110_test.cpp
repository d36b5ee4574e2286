// "Mate1.1.0" played as a child plays it: read the operation or the comparison, press the
// sign that belongs in the empty bubble.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/counting/Mate110.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::Indice;
using gioco::StelleMostrate;
using gioco::Usabile;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

zb::Mate110& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate110>("gioco"); }

// Turns a picture back into a number by its index in numeri, so that a wrong picture on screen
// fails the test even if the script's own values are right.
int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).numeri, h, name); }

float Scala(zbtest::Harness& h, const std::string& name) { return h.Get(name).LocalScale().x; }

// The order is part of the check: each value is also the index of the matching picture in segni,
// from 0 for plus to 3 for greater-than, and the whole-game test compares the two directly.
enum Tipo { Somma, Differenza, Minore, Maggiore };

/// What is on screen, and the button (1 or 2) a child who can count would press.
struct Domanda {
  Tipo tipo;
  // r is -1 for a comparison, which shows no result.
  int a, b, r;
  int giusto;
};

// A visible result marks an operation, its absence a comparison. 11, 9 and 20 read as a sum for
// button 1; 11, 9 and 2 as a difference for button 2. A difference is not verified here: whatever
// is not a sum lands there, and the caller checks a - b = r. Likewise equal numbers would land in
// Maggiore and fail the caller's range check.
Domanda Leggi(zbtest::Harness& h) {
  const int a = Valore(h, "primoNumero"), b = Valore(h, "secondoNumero");
  if (h.Shown("risultato")) {
    const int r = Valore(h, "risultato");
    return a + b == r ? Domanda{Somma, a, b, r, 1} : Domanda{Differenza, a, b, r, 2};
  }
  return a < b ? Domanda{Minore, a, b, -1, 1} : Domanda{Maggiore, a, b, -1, 2};
}

// --- a whole game ---------------------------------------------------------------------------

struct Partita {
  std::uint64_t seed;
  bool replay;
};

void PrintTo(const Partita& p, std::ostream* os) { *os << "seed " << p.seed << (p.replay ? ", replay" : ""); }

class Mate110Game : public ::testing::TestWithParam<Partita> {};

// Reads each round off the screen, answers it, and counts kinds and errors along the way, so the
// expected saves follow from what was actually played and not from a fixed script.
TEST_P(Mate110Game, SixRoundsOfEachKindSaveMarkerTallyAndTheAdditionPathInOrder) {
  const Partita& c = GetParam();
  zbtest::Harness h(Opzioni(c.seed));
  h.SetPref("livelloGioco", 2);
  h.SetPref("errori1", 4);
  if (c.replay) h.SetPref("fineLivello0", 2);
  // Cleared before Open, so a write made while the scene opens would also end up in the final
  // comparison.
  h.ClearWrites();
  ASSERT_TRUE(h.Open("Mate1.1.0"));
  h.Step();  // scene start: the first round is set up
  EXPECT_EQ(StelleMostrate(h), 0);

  int operazioni = 0, confronti = 0, errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // Each round starts its clock at zero here, and the buttons are due at 2.4 s: still closed at
    // 2.35 s, open at 2.45 s.
    h.Advance(2.4 - 0.05);
    EXPECT_FALSE(Usabile(h, "button1"));
    EXPECT_FALSE(Usabile(h, "button2"));
    h.Advance(0.1);
    ASSERT_TRUE(Usabile(h, "button1"));
    ASSERT_TRUE(Usabile(h, "button2"));
    EXPECT_FLOAT_EQ(Scala(h, "button1"), 1.2f);
    EXPECT_FLOAT_EQ(Scala(h, "button2"), 1.2f);
    EXPECT_TRUE(h.Shown("bollaVuota"));
    EXPECT_FALSE(h.Shown("segno")) << "the sign waits for the answer";

    const Domanda d = Leggi(h);
    const auto& gioco = Gioco(h);
    // The buttons carry bubble pictures from bolleSegno, a different list from the segni used for
    // the revealed sign. Operations use entries 0 and 1, comparisons 2 and 3.
    const int immagine1 = Indice(gioco.bolleSegno, h.Get("button1").GetButton()->picture);
    const int immagine2 = Indice(gioco.bolleSegno, h.Get("button2").GetButton()->picture);
    switch (d.tipo) {
      case Somma:
        EXPECT_TRUE(d.r >= 5 && d.r <= 20 && d.a >= 1 && d.b >= 1) << d.a << " + " << d.b << " = " << d.r;
        break;
      case Differenza:
        // The identity a - b = r belongs in this check because Leggi takes every non-sum as a
        // difference. With r at least 1, a is larger than b and the answer stays positive.
        EXPECT_TRUE(d.a - d.b == d.r && d.r >= 1 && d.r <= 19 && d.a <= 20 && d.b >= 1)
            << d.a << " - " << d.b << " = " << d.r;
        break;
      case Minore:
        EXPECT_TRUE(d.a >= 0 && d.a <= 19 && d.b > d.a && d.b <= 20) << d.a << " < " << d.b;
        break;
      case Maggiore:
        EXPECT_TRUE(d.a >= 1 && d.a <= 20 && d.b >= 0 && d.b < d.a) << d.a << " > " << d.b;
        break;
    }
    const bool operazione = d.tipo == Somma || d.tipo == Differenza;
    operazioni += operazione;
    confronti += !operazione;
    EXPECT_EQ(h.Shown("corniceOperaz"), operazione);
    EXPECT_EQ(h.Shown("corniceMaggMin"), !operazione);
    EXPECT_EQ(h.Shown("uguale"), operazione);
    EXPECT_EQ(immagine1, operazione ? 0 : 2) << "plus or less-than";
    EXPECT_EQ(immagine2, operazione ? 1 : 3) << "minus or greater-than";

    // Rounds two, four and six begin with a wrong press, three errors in all, so the tally that
    // started at 4 must be saved as 7.
    if (round % 2 == 1) {
      // The wrong sign first: it shrinks back and switches off; the other one wins.
      const std::string sbagliato = "button" + std::to_string(3 - d.giusto);
      h.Tap(sbagliato);
      errori += 1;
      EXPECT_FALSE(Usabile(h, sbagliato));
      EXPECT_TRUE(h.Shown(sbagliato));
      EXPECT_FLOAT_EQ(Scala(h, sbagliato), 1.0f);
      EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
      // The running count continues from the saved 4, so it reads 5 after the first wrong press;
      // nothing is written until the game ends.
      EXPECT_EQ(Gioco(h).errori, 4 + errori);
      EXPECT_FALSE(h.Shown("segno"));
    }

    h.Tap("button" + std::to_string(d.giusto));
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
    EXPECT_FALSE(Usabile(h, "button1"));
    EXPECT_FALSE(Usabile(h, "button2"));
    EXPECT_TRUE(h.Shown("segno"));
    EXPECT_EQ(Indice(Gioco(h).segni, h.Get("segno").GetSprite()->picture), static_cast<int>(d.tipo))
        << "the sign of the round";

    // The star is due 1.3 s after the right press; the waits of 1.25 s and then 0.1 s stand on
    // either side of it.
    h.Advance(1.25);
    EXPECT_EQ(StelleMostrate(h), round);
    h.Advance(0.1);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_EQ(Effetti(h).Clip(), "win");
    for (const char* o : {"button1", "button2", "primoNumero", "segno", "bollaVuota", "corniceOperaz",
                          "corniceMaggMin", "risultato", "uguale"})
      EXPECT_FALSE(h.Shown(o)) << o << ": the star step clears the round";
    // Skipped after the last round, where the same moment brings the save and the change of scene,
    // checked separately below.
    if (round < 5) {
      h.Advance(3.7 - 1.35);  // the next round is set up 3.7 s after the right answer
      EXPECT_FALSE(h.Shown("effettoStelle"));
    }
  }
  // The kinds come in a random order but in fixed numbers: three operations and three comparisons
  // in each game, whatever the seed.
  EXPECT_EQ(operazioni, 3);
  EXPECT_EQ(confronti, 3);

  // The sixth star sequence plays its full restart delay before the save.
  h.Advance(2.4 - 0.05 - 0.1);
  // 3.6 s after the sixth right answer, with 0.1 s of the sequence left, the game must still be in
  // its scene and have saved nothing.
  EXPECT_EQ(h.Scene(), "Mate1.1.0");
  EXPECT_TRUE(h.Writes().empty());
  h.Advance(0.1);
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
  const std::vector<std::string> attese =
      c.replay ? std::vector<std::string>{}
               : std::vector<std::string>{"sequenza0=7", "errori1=" + std::to_string(4 + errori),
                                          "livelloCompletamento=2"};
  // The order of the writes counts as well as their values: marker, tally, then
  // livelloCompletamento. A replay must leave the list empty.
  EXPECT_EQ(h.Writes(), attese);
  EXPECT_TRUE(h.GameLog().empty());
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mate110Game,
                         ::testing::Values(Partita{1, false}, Partita{2, false}, Partita{3, false},
                                           Partita{4, false}, Partita{5, true}),
                         [](const auto& info) {
                           return "seed" + std::to_string(info.param.seed) + (info.param.replay ? "Replay" : "");
                         });

// --- layouts ------------------------------------------------------------------------------

/// A random value that makes the engine's Range(a, b) give k.
double Per(int k, int a, int b) { return (k - a + 0.5) / (b - a); }

// Positions and sign scale expected for one layout. The equals sign and the result have their
// place here too, although a comparison shows neither.
struct Disposizione {
  eng::Vec2 primo, secondo, risultato, segno, bolla, uguale;
  float scalaSegno;
};
const Disposizione kLarga{{-5.44f, 1.3f}, {-0.06f, 1.3f}, {4.77f, 1.3f}, {-2.825f, 1.264f}, {-2.84f, 1.25f},
                          {2.38f, 1.16f}, 0.17f};
const Disposizione kStretta{{-5.18f, 1.3f}, {-0.06f, 1.3f}, {4.34f, 1.3f}, {-2.38f, 1.264f}, {-2.41f, 1.25f},
                            {2.03f, 1.16f}, 0.17f};
// The empty positions for the result and the equals sign are placeholders; the test recognises
// this layout by its address and does not compare them.
const Disposizione kConfronto{{-3.145f, 1.3f}, {2.235f, 1.3f}, {}, {-0.53f, 1.264f}, {-0.544f, 1.25f}, {}, 0.3f};

struct Caso {
  const char* nome;
  // Six draws for the bag, one for the kind, two for the numbers. An extra draw in the game, or a
  // changed order, shifts every later value, and the number checks in the test then fail first.
  std::vector<double> casuali;  // the draws of the first round, in the game's order
  int a, b;
  const Disposizione* attesa;
};

// The bag comes out with 0 (an operation) or 5 (a comparison) first.
const std::vector<double> kPrimaOperazione{0.0, 0.1, 0.2, 0.3, 0.4, 0.5};
const std::vector<double> kPrimoConfronto{0.5, 0.4, 0.3, 0.2, 0.1, 0.0};

// Takes the first list by value, so the shared constants stay as they are for the next case.
std::vector<double> Concatena(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// r is the result and i the first number; the second is what remains. SommaCon(20, 11) asks for 11
// + 9: the kind draw is 0.105, and the result draw is (20 - 5 + 0.5) / 16 = 0.96875, which falls
// inside the step for 20 and away from its edges.
std::vector<double> SommaCon(int r, int i) {
  return Concatena(kPrimaOperazione, {Per(10, 0, 100), Per(r, 5, 21), Per(i, 1, r)});
}
// The last draw is how far the first number lies below 20, not the number itself. For
// DifferenzaCon(2, 11) it is 9 out of 0 to 17, so a = 20 - 9 = 11 and b = 11 - 2 = 9.
std::vector<double> DifferenzaCon(int r, int a) {
  return Concatena(kPrimaOperazione, {Per(70, 0, 100), Per(r, 1, 20), Per(20 - a, 0, 20 - r)});
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Mate110Layout : public ::testing::TestWithParam<Caso> {};

TEST_P(Mate110Layout, TheRoundStandsInItsLayoutAndTheSignAtItsScale) {
  const Caso& c = GetParam();
  zbtest::HarnessOptions o = Opzioni();
  o.scriptedRandom = c.casuali;
  zbtest::Harness h(o);
  h.SetPref("livelloGioco", 2);
  ASSERT_TRUE(h.Open("Mate1.1.0"));
  h.Step();
  h.Advance(2.5);
  // The numbers are asserted first: if the scripted draws did not give the intended round, its
  // positions would be compared with the wrong layout.
  ASSERT_EQ(Valore(h, "primoNumero"), c.a);
  ASSERT_EQ(Valore(h, "secondoNumero"), c.b);
  const int giusto = Leggi(h).giusto;
  // The sign stays hidden until the right press, so its position and scale are measured after it
  // and before the star step clears the round.
  h.Tap("button" + std::to_string(giusto));
  ASSERT_TRUE(h.Shown("segno"));

  const Disposizione& d = *c.attesa;
  auto vicino = [&](const std::string& name, eng::Vec2 p) {
    const eng::Vec2 q = h.Get(name).Position();
    EXPECT_NEAR(q.x, p.x, 1e-4) << name;
    EXPECT_NEAR(q.y, p.y, 1e-4) << name;
  };
  vicino("primoNumero", d.primo);
  vicino("secondoNumero", d.secondo);
  vicino("segno", d.segno);
  vicino("bollaVuota", d.bolla);
  // Compares addresses, not contents, so a case must point at kConfronto itself; a copy of it
  // would have its empty positions checked.
  if (c.attesa != &kConfronto) {
    vicino("risultato", d.risultato);
    vicino("uguale", d.uguale);
  }
  EXPECT_FLOAT_EQ(Scala(h, "segno"), d.scalaSegno);
}

// 11 + 9 and 10 + 10 share the result 20 yet need different layouts, so the result alone does not
// decide it. The three differences are all wide, even 3 - 2 with its single digits.
INSTANTIATE_TEST_SUITE_P(
    Rounds, Mate110Layout,
    ::testing::Values(Caso{"Sum11Plus9IsNarrow", SommaCon(20, 11), 11, 9, &kStretta},
                      Caso{"Sum10Plus10IsWide", SommaCon(20, 10), 10, 10, &kLarga},
                      Caso{"Sum1Plus10IsWide", SommaCon(11, 1), 1, 10, &kLarga},
                      Caso{"Sum4Plus1IsNarrow", SommaCon(5, 4), 4, 1, &kStretta},
                      Caso{"Difference11Minus9IsWide", DifferenzaCon(2, 11), 11, 9, &kLarga},
                      Caso{"Difference20Minus1IsWide", DifferenzaCon(19, 20), 20, 1, &kLarga},
                      Caso{"Difference3Minus2IsWide", DifferenzaCon(1, 3), 3, 2, &kLarga},
                      Caso{"LessThan", Concatena(kPrimoConfronto, {Per(10, 0, 100), Per(0, 0, 20), Per(20, 0, 21)}),
                           0, 20, &kConfronto},
                      Caso{"GreaterThan", Concatena(kPrimoConfronto, {Per(90, 0, 100), Per(20, 1, 21), Per(19, 0, 20)}),
                           20, 19, &kConfronto}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- leaving --------------------------------------------------------------------------------

TEST(Mate110, HomeDuringTheStarSequenceGoesToTheHubAndWritesNothing) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 2);
  h.SetPref("errori1", 3);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  h.ClearWrites();
  ASSERT_TRUE(h.Open("Mate1.1.0"));
  h.Step();
  h.Advance(2.5);
  const int giusto = Leggi(h).giusto;
  h.Tap("button" + std::to_string(3 - giusto));  // one error, kept in memory only
  h.Tap("button" + std::to_string(giusto));
  // 1.35 s is just past the star step at 1.3 s, so home is tapped while the sequence is still
  // running and the music is paused.
  h.Advance(1.35);
  EXPECT_FALSE(musica.IsPlaying()) << "the star step pauses the music";
  h.Tap("home");
  // Home leads to "MenuMate", unlike a finished game, which opens "MenuMate0.1".
  EXPECT_EQ(h.Scene(), "MenuMate");
  EXPECT_TRUE(musica.IsPlaying());
  EXPECT_TRUE(h.Writes().empty());
}

TEST(Mate110, AStarCounterPastSixWritesItsLogLineAndChangesNoStar) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate1.1.0"));
  h.Step();
  auto& gioco = Gioco(h);
  // The counter is set by hand because play stops at six. A valid 3 comes first so that there is a
  // row of stars which the 7 could wrongly change.
  gioco.contatoreStelle = 3;
  gioco.VerificaStelle();
  ASSERT_EQ(StelleMostrate(h), 3);
  gioco.contatoreStelle = 7;
  gioco.VerificaStelle();
  EXPECT_EQ(StelleMostrate(h), 3);
  EXPECT_FALSE(gioco.finito);
  // Exactly one line is expected, so the valid call with 3 must have logged nothing.
  EXPECT_EQ(h.GameLog(), std::vector<std::string>{"contatoreStelle: Out of Range"});
}

}  // namespace
