// "Mate2.0" played as a child plays it: watch the fish and the numbers come, tap the bubble
// that holds the sum.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "games/addition/Mate20.h"
#include "games/addition/Mate20Pesci.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;
using gioco::Usabile;

using zb::LatoPesci;

/// The draws of a game, in the order the game asks for them.
struct Copione {
  // Fractions of a draw's range, in the order they are to be used. Opzioni hands the list to the
  // harness as scriptedRandom, so one value too many or too few shifts the meaning of those after
  // it.
  std::vector<double> valori;

  /// The integer k from the range [a, b).
  Copione& Intero(int k, int a, int b) {
    // Aims at the middle of k's slot, so rounding cannot tip the draw into a neighbour. Intero(5,
    // 4, 11) stores 1.5 / 7 = 0.214; scaled back, 0.214 * 7 = 1.5 falls in slot 1, and 4 + 1 = 5.
    valori.push_back((k - a + 0.5) / (b - a));
    return *this;
  }
  /// The sum through its percent gate.
  Copione& Somma(int cancello, int somma) {
    // A gate below 90 draws the sum from 4 to 10, a gate from 90 up draws it from 1 to 10. A sum
    // under 4 therefore needs a gate of at least 90: Somma(50, 3) would store a negative fraction.
    Intero(cancello, 0, 100);
    return cancello < 90 ? Intero(somma, 4, 11) : Intero(somma, 1, 11);
  }
  /// The pair (v1, v2) of row v1 + v2; from sum 3 on through the second gate, in its 10 %
  /// branch when an addend is 0 (or when `cancello2` says so).
  Copione& Coppia(int v1, int v2, int cancello2 = -1) {
    // The row of sum n holds n + 1 pairs, ordered by v1 from 0 + n to n + 0. The row of sum 1 is
    // the exception, with 1 + 0 ahead of 0 + 1, hence the swapped index.
    const int n = v1 + v2, count = n + 1;
    const int indice = n == 1 ? (v1 == 1 ? 0 : 1) : v1;
    if (n <= 2) return Intero(indice, 0, count);
    // Below 90 the second draw covers indices 1 to n - 1, which leaves out both pairs with a 0, so
    // such a pair has to take the branch from 90 up. For 2 + 3 the gate is 10 and index 2 of [1,
    // 5) becomes 0.375; for 0 + 6 the gate is 95 and index 0 of [0, 7) becomes 0.071.
    if (cancello2 < 0) cancello2 = (v1 == 0 || v2 == 0) ? 95 : 10;
    Intero(cancello2, 0, 100);
    return cancello2 < 90 ? Intero(indice, 1, count - 1) : Intero(indice, 0, count);
  }
  /// Every wrong-value draw, redraws included.
  Copione& Falsi(std::initializer_list<int> estratti) {
    // Values the game rejects use up a draw too, so they must stand in the list at the place where
    // they are drawn.
    for (int v : estratti) Intero(v, 1, 11);
    return *this;
  }
  /// The bag draws that put the sum in bubble `somma` and the first wrong value in `falso1`.
  Copione& Bolle(int somma, int falso1) {
    // The second index counts within the shortened bag. Bolle(2, 3) finds 2 at index 1 of three
    // and stores 0.5, then finds 3 at index 1 of {1, 3} and stores 0.75. The bubble left over
    // takes no draw. The arguments must be two different bubbles from 1 to 3, or the lookup finds
    // nothing to erase.
    std::vector<int> sacco{1, 2, 3};
    for (int b : {somma, falso1}) {
      const auto it = std::find(sacco.begin(), sacco.end(), b);
      Intero(static_cast<int>(it - sacco.begin()), 0, static_cast<int>(sacco.size()));
      sacco.erase(it);
    }
    return *this;
  }
};

/// One round as the script deals it.
struct Giro {
  // The left and right addends, which are also the numbers of fish on the two sides of the sign.
  int v1, v2;
  // Both must differ from the sum and from each other. The game redraws a clash, and a round
  // written this way scripts no spare draws for that.
  int falso1, falso2;
  int bolla;        // the bubble that shows the sum
  int bollaFalso1;  // the bubble that shows falso1
};

// The chain follows the game's own order of draws: sum, pair, wrong values, bubbles. Sums from 4
// up go through gate 50 and smaller ones through 95, since the lower branch cannot give them.
Copione& operator<<(Copione& c, const Giro& g) {
  return c.Somma(g.v1 + g.v2 >= 4 ? 50 : 95, g.v1 + g.v2).Coppia(g.v1, g.v2).Falsi({g.falso1, g.falso2}).Bolle(
      g.bolla, g.bollaFalso1);
}

// One scripted round is enough for a test that leaves or wins before a second round is set up.
Copione UnGiro(const Giro& g) {
  Copione c;
  c << g;
  return c;
}

zbtest::HarnessOptions Opzioni(const Copione& c) {
  zbtest::HarnessOptions o;
  o.scriptedRandom = c.valori;
  // Stand-in maps, so that what the game saved is seen before any map turns it into progress.
  o.extraSceneDirs = {zbtest::TestScenes("games/addition/scenes_mate20")};
  return o;
}

zb::Mate20& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate20>("gioco"); }

/// The value a number object shows: the index of its picture in the game's number list.
int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).immagineNumeri, h, name); }

std::string Bottone(int k) { return "button" + std::to_string(k); }
std::string NumeroBolla(int k) { return "numeroBolla" + std::to_string(k); }

bool NessunoUsabile(zbtest::Harness& h) {
  return !Usabile(h, "button1") && !Usabile(h, "button2") && !Usabile(h, "button3");
}

/// The fish shown on each side of the sign.
std::pair<int, int> PesciMostrati(zbtest::Harness& h) {
  // The sign's position serves as the dividing line even while the sign is hidden, as it is just
  // after a right tap.
  const float segno = h.Get("segno").Position().x;
  int sinistra = 0, destra = 0;
  // Hidden fish are skipped. The conditional yields one of the two counters itself, so the
  // increment lands on the chosen side; a fish exactly at the sign's x would count as right.
  for (eng::Object* o : h.World().Objects())
    if (o->Name().rfind("pesce", 0) == 0 && o->ActiveInHierarchy()) (o->Position().x < segno ? sinistra : destra) += 1;
  return {sinistra, destra};
}

float Scala(zbtest::Harness& h, const std::string& name) { return h.Get(name).LocalScale().x; }

/// The arithmetic music playing, as the menu leaves it.
eng::AudioSource& Musica(zbtest::Harness& h) { return gioco::MusicaAvviata(h); }

// Takes the names from the fields registered for the class instead of a list kept here, so a fish
// added to the game is covered at once. Find's result is used unchecked: the class has to be
// registered.
std::vector<std::string> NomiCampiPesce() {
  std::vector<std::string> nomi;
  for (const auto& f : eng::ClassRegistry::Global().Find("Mate20")->fields)
    if (f.name.rfind("pesce", 0) == 0) nomi.push_back(f.name);
  return nomi;
}

// --- the fish tables -----------------------------------------------------------------------

TEST(Mate20Pesci, EveryGroupIsItsAddendOfDistinctFishOfItsSideInDistinctPlaces) {
  zbtest::Harness h(Opzioni(UnGiro({2, 3, 1, 2, 1, 2})));
  ASSERT_TRUE(h.Open("Mate2.0"));
  const auto campi = NomiCampiPesce();
  // Stops the test before the long loops if the number of fish fields has changed.
  ASSERT_EQ(campi.size(), 84u);
  const std::set<std::string> legati(campi.begin(), campi.end());
  const float segno = h.Get("segno").Position().x;

  std::set<std::string> usati;
  for (LatoPesci lato : {LatoPesci::Sinistro, LatoPesci::Destro}) {
    const char lettera = lato == LatoPesci::Sinistro ? 's' : 'd';
    for (int somma = 1; somma <= 10; ++somma) {
      // An addend of 0 and an addend larger than the sum both have an empty group, so the caller
      // shows no fish for them.
      EXPECT_TRUE(zb::NomiPesci(lato, somma, 0).empty());
      EXPECT_TRUE(zb::NomiPesci(lato, somma, somma + 1).empty());
      for (int addendo = 1; addendo <= somma; ++addendo) {
        SCOPED_TRACE(std::string(1, lettera) + " sum " + std::to_string(somma) + ", " + std::to_string(addendo));
        const auto nomi = zb::NomiPesci(lato, somma, addendo);
        const std::set<std::string> distinti(nomi.begin(), nomi.end());
        EXPECT_EQ(nomi.size(), static_cast<std::size_t>(addendo));
        EXPECT_EQ(distinti.size(), nomi.size());
        // Compares exact positions: if two fish share a point, the set ends up smaller than the
        // list of names.
        std::set<std::pair<float, float>> posti;
        for (const auto& n : nomi) {
          EXPECT_TRUE(legati.count(n)) << n << " is no fish of the game";
          // The last s or d in the name tells the side. Searching from the front would stop at the
          // s of "pesce"; from the back, "pesce0e10d10" skips its digits and gives d.
          const auto ultima = n.find_last_of("sd");
          EXPECT_EQ(n[ultima], lettera) << n;
          const eng::Vec2 p = h.Get(n).Position();
          EXPECT_TRUE(lettera == 's' ? p.x < segno : p.x > segno) << n << " on the wrong side of the sign";
          posti.insert({p.x, p.y});
          usati.insert(n);
        }
        EXPECT_EQ(posti.size(), nomi.size()) << "two fish of the group in one place";
      }
    }
  }
  // Names outside the fields were caught one by one above; this comparison catches the reverse, a
  // field that no group uses.
  EXPECT_EQ(usati, legati) << "every fish belongs to some group";
  // Sums outside 1 to 10 have no row and give an empty list as well.
  EXPECT_TRUE(zb::NomiPesci(LatoPesci::Sinistro, 11, 1).empty());
  EXPECT_TRUE(zb::NomiPesci(LatoPesci::Destro, 0, 0).empty());
}

TEST(Mate20Pesci, TheSceneFacesTheFishTowardsTheSign) {
  zbtest::Harness h(Opzioni(UnGiro({2, 3, 1, 2, 1, 2})));
  ASSERT_TRUE(h.Open("Mate2.0"));
  for (const auto& n : NomiCampiPesce()) {
    const bool destro = n[n.find_last_of("sd")] == 'd';
    // A negative x scale mirrors the picture. The world scale is read so that a flip set on a
    // parent object counts too.
    EXPECT_EQ(h.Get(n).WorldScale().x < 0, destro) << n;
  }
}

// --- a whole game --------------------------------------------------------------------------

class Mate20Game : public ::testing::TestWithParam<bool> {};

TEST_P(Mate20Game, SixRoundsRevealedAndWonThroughTheBubbles) {
  const bool replay = GetParam();
  // Wrong taps in rounds 2 (one) and 4 (both); addends of 0 in rounds 3 and 5.
  const Giro giri[] = {
      {2, 3, 7, 1, 1, 2}, {4, 4, 3, 9, 2, 3}, {0, 6, 2, 10, 3, 1},
      {5, 4, 1, 2, 2, 1}, {7, 0, 8, 1, 1, 3}, {1, 2, 10, 4, 3, 2},
  };
  // The six rounds are scripted up front, because the harness receives its draws when it is built.
  Copione copione;
  for (const Giro& g : giri) copione << g;
  zbtest::Harness h(Opzioni(copione));
  auto ora = [&] { return h.World().GetTime().Now(); };
  // Takes a moment on the game's clock, not a duration, so the overshoot of one wait does not add
  // to the next. The moment must not lie in the past.
  auto fino = [&](double t) { h.Advance(t - ora()); };
  eng::AudioSource& musica = Musica(h);
  // The two stored counts are told apart at the end: errori2 is replaced on a first visit, errori1
  // has to come through untouched.
  h.SetPref("errori2", 9);
  h.SetPref("errori1", 4);
  // This value turns the visit into a replay: "oggetto" stays hidden and the finished game writes
  // nothing.
  if (replay) h.SetPref("fineLivello1", 2);
  ASSERT_TRUE(h.Open("Mate2.0"));
  h.Step();  // scene start: the first round is set up
  EXPECT_EQ(h.Shown("oggetto"), !replay);
  EXPECT_EQ(StelleMostrate(h), 0);
  EXPECT_FALSE(h.Shown("bolla1") || h.Shown("primoNumero") || h.Shown("segno"));

  double inizio = ora(), risposta = 0;
  int errori = 0;
  for (int round = 0; round < 6; ++round) {
    const Giro& g = giri[round];
    SCOPED_TRACE("round " + std::to_string(round + 1));
    const bool zero = g.v1 == 0 || g.v2 == 0;
    // The log runs on through the whole game, so the round's own lines are counted as a difference
    // from here.
    const int tuttoOk = h.CountLog("tuttoOk");

    // The checks stand 0.05 s before or after the expected moment, which leaves room for the
    // length of a frame.
    fino(inizio + 1.05);
    EXPECT_EQ(PesciMostrati(h), std::make_pair(g.v1, 0)) << "the left group comes first, without its number";
    EXPECT_FALSE(h.Shown("primoNumero"));
    // The number of an empty group follows 1 s after it instead of 2.5 s.
    const double primo = 1.0 + (g.v1 == 0 ? 1.0 : 2.5);
    // With fish on the left the number is due at 1.0 + 2.5 = 3.5 s and is looked for at 3.45 and
    // 3.55; in the round 0 + 6 it is due at 2.0 s.
    fino(inizio + primo - 0.05);
    EXPECT_FALSE(h.Shown("primoNumero"));
    fino(inizio + primo + 0.05);
    EXPECT_TRUE(h.Shown("primoNumero"));
    EXPECT_EQ(Valore(h, "primoNumero"), g.v1);
    EXPECT_EQ(Effetti(h).Clip(), "pop");

    // An empty group on either side shortens the set-up by 1.5 s, from 9.3 to 7.8.
    const double pronto = zero ? 7.8 : 9.3;
    fino(inizio + pronto - 0.05);
    EXPECT_TRUE(NessunoUsabile(h));
    EXPECT_TRUE(h.Shown("button1") && h.Shown("button2")) << "shown one by one, still off";
    EXPECT_FALSE(h.Shown("bolla3"));
    fino(inizio + pronto + 0.05);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Usabile(h, Bottone(k))) << k;
    EXPECT_EQ(h.CountLog("tuttoOk"), tuttoOk + (zero ? 1 : 0));

    EXPECT_EQ(PesciMostrati(h), std::make_pair(g.v1, g.v2));
    EXPECT_TRUE(h.Shown("segno"));
    EXPECT_EQ(Valore(h, "secondoNumero"), g.v2);
    std::map<int, int> bolle;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(h.Shown("bolla" + std::to_string(k)));
      // Wrong taps in the round before left numbers shrunk to 0.07, so this also proves that the
      // new round restores them.
      EXPECT_FLOAT_EQ(Scala(h, NumeroBolla(k)), 0.12f) << "every number back at full size";
      bolle[k] = Valore(h, NumeroBolla(k));
    }
    EXPECT_EQ(bolle[g.bolla], g.v1 + g.v2);
    EXPECT_EQ(bolle[g.bollaFalso1], g.falso1);
    // Bubble numbers add up to 6, so subtracting the two known ones leaves the third: with bubbles
    // 1 and 2 taken, it is 6 - 1 - 2 = 3.
    EXPECT_EQ(bolle[6 - g.bolla - g.bollaFalso1], g.falso2);

    if (round == 1 || round == 3) {
      for (int k = 1; k <= 3; ++k) {
        // The index counts from 0, so these are the second and fourth rounds. Round 2 taps just
        // the bubble of falso1, bubble 3; round 4 taps both wrong ones, 1 and 3. That makes three
        // errors in the game.
        if (k == g.bolla || (round == 1 && k != g.bollaFalso1)) continue;
        h.Tap(Bottone(k));
        errori += 1;
        EXPECT_FLOAT_EQ(Scala(h, NumeroBolla(k)), 0.07f);
        EXPECT_FALSE(Usabile(h, Bottone(k)));
        EXPECT_TRUE(h.Shown(Bottone(k))) << "a wrong bubble stays on screen";
        EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
        EXPECT_TRUE(Usabile(h, Bottone(g.bolla)));
        EXPECT_EQ(Gioco(h).errori, errori) << "the tally starts afresh on every visit";
      }
    }

    // The clip name shows just the latest sound; the play count also reveals one that was started
    // and replaced within the same tap.
    const unsigned suoni = Effetti(h).PlayCount();
    h.Tap(Bottone(g.bolla));
    risposta = ora();
    EXPECT_EQ(Effetti(h).Clip(), "win") << "the star sound is the right answer's only sound";
    EXPECT_EQ(Effetti(h).PlayCount(), suoni + 1);
    EXPECT_TRUE(musica.IsPaused());
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_EQ(PesciMostrati(h), std::make_pair(0, 0));
    for (const char* n : {"primoNumero", "secondoNumero", "segno", "bolla1", "bolla2", "bolla3", "button1", "button2",
                          "button3"})
      EXPECT_FALSE(h.Shown(n)) << n;

    if (round < 5) {
      fino(risposta + 2.95);
      EXPECT_TRUE(h.Shown("effettoStelle"));
      fino(risposta + 3.05);  // the next round is set up 3 s after the tap
      EXPECT_FALSE(h.Shown("effettoStelle"));
      EXPECT_TRUE(musica.IsPlaying());
      // Uses the exact set-up moment, not the current time, which is already 0.05 s past it;
      // otherwise the next round's narrow checks would drift.
      inizio = risposta + 3.0;
    }
  }
  EXPECT_TRUE(Gioco(h).finito);

  // After the sixth star the effect stays until the map loads, 3.5 s after the tap.
  h.ClearWrites();
  // The music comes back at the usual 3 s although no further round follows, while the map waits
  // until 3.5 s.
  fino(risposta + 3.1);
  EXPECT_TRUE(musica.IsPlaying()) << "the restart step resumes the music";
  EXPECT_TRUE(h.Shown("effettoStelle"));
  fino(risposta + 3.45);
  EXPECT_EQ(h.Scene(), "Mate2.0");
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_TRUE(h.Writes().empty());
  fino(risposta + 3.55);
  EXPECT_EQ(h.Scene(), "MenuMate1.1");
  if (replay) {
    EXPECT_TRUE(h.Writes().empty());
    EXPECT_EQ(h.Pref("errori2"), 9);
  } else {
    // The order counts as well: progress first, then the errors. With the three wrong taps above,
    // the second entry is "errori2=3", not 9 + 3.
    EXPECT_EQ(h.Writes(), (std::vector<std::string>{"sequenza=1", "errori2=" + std::to_string(errori)}))
        << "the stored 9 is overwritten by this visit's errors";
  }
  EXPECT_EQ(h.Pref("errori1"), 4);
  EXPECT_EQ(h.CountLog("OK"), 0);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Visits, Mate20Game, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Replay" : "FirstVisit"; });

// --- the draws -----------------------------------------------------------------------------

TEST(Mate20, TheSumGateAndThePairRowsGiveTheRoundOnScreen) {
  // The raw draws 0.0 and 0.999 reach the first and last entry of a row, and gates 89 and 90 stand
  // on either side of the limit.
  struct Caso {
    int cancello;
    double sommaEstratta;  // the uniform draw behind the sum's index
    int somma;
    int cancello2;  // -1 for sums 1 and 2, which have no second gate
    double coppiaEstratta;
    int v1, v2;
  };
  // In the first two cases gate 89 gives sums from 4: 0.0 gives 4, and 0.999 * 7 = 6.99 gives 4 +
  // 6 = 10. In the case {0, 0.3, 6, 90, 0.999, 6, 0}, 4 + 2 = 6 is the sum, and 0.999 * 7 picks
  // index 6 of the full row, which is 6 + 0.
  const Caso casi[] = {
      {89, 0.0, 4, 10, 0.0, 1, 3},     {89, 0.999, 10, 10, 0.999, 9, 1},  {90, 0.0, 1, -1, 0.0, 1, 0},
      {90, 0.999, 10, 90, 0.0, 0, 10}, {99, 0.15, 2, -1, 0.5, 1, 1},      {90, 0.05, 1, -1, 0.9, 0, 1},
      {0, 0.3, 6, 89, 0.0, 1, 5},      {0, 0.3, 6, 90, 0.999, 6, 0},      {95, 0.25, 3, 95, 0.0, 0, 3},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("gate " + std::to_string(c.cancello) + ", sum " + std::to_string(c.somma));
    Copione copione;
    copione.Intero(c.cancello, 0, 100);
    copione.valori.push_back(c.sommaEstratta);
    // Sums 1 and 2 ask for no second gate; a value pushed here would be taken as the pair's draw.
    if (c.cancello2 >= 0) copione.Intero(c.cancello2, 0, 100);
    copione.valori.push_back(c.coppiaEstratta);
    // Chosen to differ from the sum and from each other, so no redraw uses up the bag's values:
    // sum 10 gets 9 and 1, sum 1 gets 10 and 2, the rest 10 and 1.
    const int falso1 = c.somma == 10 ? 9 : 10, falso2 = c.somma == 1 ? 2 : 1;
    copione.Falsi({falso1, falso2}).Bolle(1, 2);
    zbtest::Harness h(Opzioni(copione));
    ASSERT_TRUE(h.Open("Mate2.0"));
    h.Step();
    // Past the 9.3 s of the longest set-up, so rounds with an empty group are ready too.
    h.Advance(9.35);
    EXPECT_EQ(Valore(h, "primoNumero"), c.v1);
    EXPECT_EQ(Valore(h, "secondoNumero"), c.v2);
    EXPECT_EQ(Valore(h, NumeroBolla(1)), c.somma);
    EXPECT_EQ(PesciMostrati(h), std::make_pair(c.v1, c.v2));
  }
}

TEST(Mate20, WrongValuesAreRedrawnUntilDistinctAndPlacedByBagDraws) {
  struct Caso {
    std::initializer_list<int> falsi;  // every draw, redraws included
    int bolla, bollaFalso1;
    int falso1, falso2;
  };
  // The sum is 6. In the first case 6 is refused and 3 kept, then 6 (the sum) and 3 (already
  // taken) are refused before 8 is kept. The second case repeats refusals in both places, and the
  // last needs none.
  const Caso casi[] = {
      {{6, 3, 6, 3, 8}, 1, 2, 3, 8},
      {{6, 6, 10, 10, 6, 1}, 3, 1, 10, 1},
      {{2, 5}, 2, 3, 2, 5},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("sum in bubble " + std::to_string(c.bolla));
    Copione copione;
    copione.Somma(10, 6).Coppia(2, 4).Falsi(c.falsi).Bolle(c.bolla, c.bollaFalso1);
    zbtest::Harness h(Opzioni(copione));
    ASSERT_TRUE(h.Open("Mate2.0"));
    h.Step();
    h.Advance(9.35);
    EXPECT_EQ(Valore(h, NumeroBolla(c.bolla)), 6);
    EXPECT_EQ(Valore(h, NumeroBolla(c.bollaFalso1)), c.falso1);
    EXPECT_EQ(Valore(h, NumeroBolla(6 - c.bolla - c.bollaFalso1)), c.falso2);
    EXPECT_TRUE(Gioco(h).b1 == (c.bolla == 1) && Gioco(h).b2 == (c.bolla == 2) && Gioco(h).b3 == (c.bolla == 3));
  }
}

// --- leaving early and the debug switch ----------------------------------------------------

TEST(Mate20, HomeDuringTheStarSequenceResumesTheMusicAndWritesNothing) {
  zbtest::Harness h(Opzioni(UnGiro({2, 3, 7, 1, 1, 2})));
  eng::AudioSource& musica = Musica(h);
  ASSERT_TRUE(h.Open("Mate2.0"));
  h.Step();
  h.Advance(9.35);
  // The scripted round puts the sum in bubble 1, so this is the right answer and starts the star
  // sequence.
  h.Tap("button1");
  ASSERT_TRUE(musica.IsPaused());
  h.ClearWrites();
  h.Advance(1.0);
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate1.1");
  EXPECT_TRUE(musica.IsPlaying());
  // Long enough to pass both the 3 s restart and the 3.5 s map load, so a step left over from the
  // closed scene would show itself here.
  h.Advance(4);
  EXPECT_TRUE(h.Writes().empty());
}

TEST(Mate20, TheDebugSwitchWinsTheGameAtOnce) {
  zbtest::Harness h(Opzioni(UnGiro({2, 3, 7, 1, 1, 2})));
  ASSERT_TRUE(h.Open("Mate2.0"));
  h.Step();
  // The round is still being set up at this point, so the switch is shown to work before any
  // bubble can be tapped.
  h.Advance(2.0);
  Gioco(h).test = true;
  h.Step();
  // The switch runs before the star row of the same frame.
  EXPECT_EQ(StelleMostrate(h), 6);
  EXPECT_TRUE(Gioco(h).finito);
  EXPECT_FALSE(Gioco(h).test);
  EXPECT_EQ(Effetti(h).Clip(), "win");
  // The forced win takes the same road out as a played one: map after 3.5 s, progress stored.
  h.Advance(3.55);
  EXPECT_EQ(h.Scene(), "MenuMate1.1");
  EXPECT_EQ(h.Pref("sequenza"), 1);
}

// --- the scene as data ---------------------------------------------------------------------

TEST(Mate20Scene, AShortNumberListOrAnUnboundFishIsALoadError) {
  struct Caso {
    const char* campo;
    bool togli;  // drop the binding; otherwise keep 10 pictures
  };
  const Caso casi[] = {{"immagineNumeri", false}, {"pesce0e10d10", true}, {"pesce1e1s", true}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.campo);
    const std::string why = gioco::PercheRifiutata("Mate2.0", [&](nlohmann::json& doc) {
      // Number pictures are looked up by value, so a list cut to 10 ends at index 9 and has
      // nothing to show for the number 10.
      auto& campi = zbtest::SceneEdit::Fields(doc, "Mate20");
      if (c.togli) campi.erase(c.campo);
      else campi[c.campo].erase(campi[c.campo].begin() + 10);
    });
    // The refusal has to name the field, so that whoever edits the scene can find the mistake.
    EXPECT_NE(why.find(c.campo), std::string::npos) << why;
  }
}

}  // namespace
