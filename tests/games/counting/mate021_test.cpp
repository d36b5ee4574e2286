// "Mate0.2.1" played as a child plays it: read n > ? or n < ?, drag the one tile whose
// number makes it true onto the question mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/counting/Mate021.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;

using eng::Vec2;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

// Centre of the question mark. The edge cases below put the accepted box about 1.4 units to each
// side of it: x = 5.4 is taken, x = 5.5 is not.
constexpr Vec2 kBersaglio{4, 1.2f};
// Homes lie 3 units apart on one row: tile 1 at x = -6, tile 3 at 0, tile 5 at 6. k counts from 1.
Vec2 Casa(int k) { return {-6.0f + 3.0f * float(k - 1), -3.3f}; }
std::string Tessera(int k) { return "risultato" + std::to_string(k); }

zb::Mate021& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate021>("gioco"); }

/// The number an object shows: the index of its picture in the game's number list.
int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).elencoNumeri, h, name); }

// Turns false once a right drop has put a number in the place, so the tests use it to tell an
// accepted drop from a refused one.
bool Domanda(zbtest::Harness& h) { return h.Get("secondoNumero").GetSprite()->picture == "question"; }
// Two-way reading: a picture other than sign_gt counts as "less than".
bool Maggiore(zbtest::Harness& h) { return h.Get("segno").GetSprite()->picture == "sign_gt"; }
// Both comparisons are strict, so a value equal to n is false under either sign. With n = 7 and >,
// 6 is true while 7 and 8 are false.
bool Vero(zbtest::Harness& h, int valore) {
  const int n = Valore(h, "primoNumero");
  return Maggiore(h) ? n > valore : n < valore;
}

/// The shown tile whose number makes the statement true, or 0.
int TesseraGiusta(zbtest::Harness& h) {
  // Hidden tiles are passed over, so the answer is 0 before the right tile's reveal and again
  // after its drop. Callers take k while the tile is still up, because Casa(0) is no tile's home.
  for (int k = 1; k <= 5; ++k)
    if (h.Shown(Tessera(k)) && Vero(h, Valore(h, Tessera(k)))) return k;
  return 0;
}
// Gives the lowest-numbered false tile. It still finds one after the right drop, since only the
// right tile has been hidden by then.
int TesseraSbagliata(zbtest::Harness& h) {
  for (int k = 1; k <= 5; ++k)
    if (h.Shown(Tessera(k)) && !Vero(h, Valore(h, Tessera(k)))) return k;
  return 0;
}

// Homes and drags are float sums, so positions are compared within a thousandth on each axis and
// not for equality.
bool Vicino(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }
bool ACasa(zbtest::Harness& h, int k) { return Vicino(h.Get(Tessera(k)).Position(), Casa(k)); }

/// Finger down on the tile's centre, slides in small steps (so it stays on the tile), up at `to`.
void Trascina(zbtest::Harness& h, int k, Vec2 to) {
  // The step count grows with the distance. From tile 1 to the target the path is (10, 4.5), about
  // 10.97 long, which gives 28 moves of less than 0.4. The floor of 1 covers a drag that ends
  // where it began.
  const Vec2 d = to - Casa(k);
  h.Drag(Casa(k), to, std::max(1, static_cast<int>(std::ceil(d.Length() / 0.4f))));
}

// True only when sign, first number and second place are all shown; a false result may still leave
// one of them up.
bool Enunciato(zbtest::Harness& h) { return h.Shown("segno") && h.Shown("primoNumero") && h.Shown("secondoNumero"); }

/// A game opened and played up to its first round with all five tiles shown.
struct Round {
  // The preference must be set before Open for the game to start with errori at 2, the base the
  // drop tests count from. The constructor uses EXPECT because gtest's ASSERT macros return from
  // the function, which a constructor does not allow.
  zbtest::Harness h;
  explicit Round(std::uint64_t seed = 12345) : h(Opzioni(seed)) {
    h.SetPref("errori1", 2);
    EXPECT_TRUE(h.Open("Mate0.2.1"));
    h.Step();         // Gioca
    h.Advance(3.55);  // the fifth tile is shown 3.5 s later
  }
};

// --- a whole game ----------------------------------------------------------------------------

class Mate021Game : public ::testing::TestWithParam<bool> {};

TEST_P(Mate021Game, SixStatementsMadeTrueByDragsSaveTheStation) {
  // The parameter picks the kind of visit: true presets fineLivello0 to 2, and such a game must
  // end without saving.
  const bool replay = GetParam();
  zbtest::Harness h(Opzioni(3));
  h.SetPref("errori1", 4);
  if (replay) h.SetPref("fineLivello0", 2);
  // The music is started before the scene opens, and the same reference is read again after the
  // menu has loaded, so the source has to outlive the scene change.
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate0.2.1"));
  // Drops what was written up to here, so the later checks on Writes() see only what the game does
  // while it is played.
  h.ClearWrites();
  h.Step();

  int errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The statement at 1.0 s, then one tile every 0.5 s (the next round's Gioca came
    // 0.05 s before the end of the last one).
    h.Advance(round == 0 ? 0.95 : 0.9);
    EXPECT_FALSE(Enunciato(h));
    h.Advance(0.1);
    EXPECT_TRUE(Enunciato(h));
    EXPECT_TRUE(Domanda(h));
    // Tile k is due at 1.5 + 0.5 * (k - 1) s. Each pass looks 0.45 s before that moment and 0.05 s
    // after it, so a tile that came one step early or late would be caught.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_FALSE(h.Shown(Tessera(k))) << k;
      h.Advance(0.5);
      EXPECT_TRUE(h.Shown(Tessera(k))) << k;
      EXPECT_TRUE(ACasa(h, k)) << k;
    }

    // One right value on the true side, four wrong ones on the other, n never offered,
    // five values in five colours.
    const int n = Valore(h, "primoNumero");
    // Sets drop repeats, so a size of 5 after five inserts proves that all the values, or all the
    // colours, differ.
    std::set<int> valori;
    std::set<std::string> colori;
    int giuste = 0;
    for (int k = 1; k <= 5; ++k) {
      const int v = Valore(h, Tessera(k));
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 20);
      EXPECT_NE(v, n);
      valori.insert(v);
      const eng::Color c = h.Get(Tessera(k)).GetSprite()->color;
      // The colour key joins red, green and blue only; two tiles that differed in alpha alone
      // would count as the same colour.
      colori.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
      giuste += Vero(h, v);
    }
    // With v != n checked above, one true tile means the other four lie strictly on the wrong
    // side.
    EXPECT_EQ(giuste, 1);
    EXPECT_EQ(valori.size(), 5u);
    EXPECT_EQ(colori.size(), 5u);

    // Two rounds with two wrong drops each bring errori to 4, so a first visit that started from 4
    // must save errori1=8.
    if (round == 1 || round == 4) {  // a wrong tile on the target counts, and again
      const int sbagliata = TesseraSbagliata(h);
      for (int volta = 0; volta < 2; ++volta) {
        Trascina(h, sbagliata, kBersaglio);
        errori += 1;
        EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
        EXPECT_TRUE(h.Shown(Tessera(sbagliata)));
        // The second pass starts its drag from the home position, so it works only if the tile is
        // back there at once.
        EXPECT_TRUE(ACasa(h, sbagliata));
        EXPECT_TRUE(Domanda(h));
      }
    }

    const int giusta = TesseraGiusta(h);
    // Both the tile and its number are taken before the drop, because TesseraGiusta no longer
    // finds the tile once it is hidden.
    const int ne = Valore(h, Tessera(giusta));
    Trascina(h, giusta, kBersaglio);
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
    EXPECT_EQ(Valore(h, "secondoNumero"), ne) << "the question place shows the right number";
    EXPECT_FALSE(h.Shown(Tessera(giusta)));
    EXPECT_TRUE(ACasa(h, giusta));
    // The star is not given by the drop itself; the count goes up only at the star step, 1.0 s
    // later.
    EXPECT_EQ(StelleMostrate(h), round);

    h.Advance(0.95);
    EXPECT_TRUE(Enunciato(h)) << "the statement and the right number stay for the star delay";
    h.Advance(0.1);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_EQ(Effetti(h).Clip(), "win");
    // The star step silences the music for the win sound. It must play again when the next round
    // starts or the map loads.
    EXPECT_FALSE(musica.IsPlaying());
    EXPECT_FALSE(Enunciato(h));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(h.Shown(Tessera(k))) << k;

    // This brings the clock to 2.95 s after the drop. The round ends at 3.0 s, so even after the
    // sixth star nothing may be saved yet.
    h.Advance(1.9);
    EXPECT_EQ(h.Scene(), "Mate0.2.1");
    EXPECT_TRUE(h.Writes().empty());
    h.Advance(0.1);
    // After the last round the scene is already the map, so the checks on this scene's own objects
    // stop here.
    if (round == 5) break;
    EXPECT_FALSE(h.Shown("effettoStelle"));
    EXPECT_TRUE(musica.IsPlaying());
  }
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
  EXPECT_TRUE(musica.IsPlaying());
  if (replay) {
    EXPECT_TRUE(h.Writes().empty());
  } else {
    // Comparing the whole vector fixes the order as well as the content: the station first, the
    // errors second, and no third write.
    EXPECT_EQ(h.Writes(), (std::vector<std::string>{"sequenza0=3", "errori1=" + std::to_string(4 + errori)}));
  }
  // ADD_FAILURE does not stop the test, so each logged engine line is reported.
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Counting, Mate021Game, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Replay" : "FirstVisit"; });

TEST(Mate021, EveryTileAnswersFromItsOwnRevealStep) {
  // Whichever tile carries the right value, it can be dropped as soon as its step shows it.
  std::set<int> provate;
  // The seed decides which tile is right, so seeds are tried until all five positions have come up
  // or 59 seeds are used.
  for (std::uint64_t seed = 1; seed < 60 && provate.size() < 5; ++seed) {
    zbtest::Harness h(Opzioni(seed));
    ASSERT_TRUE(h.Open("Mate0.2.1"));
    h.Step();
    // Just past the statement's step the values are already on the tiles, although none is shown
    // yet.
    h.Advance(1.05);
    // The child cannot see it yet; the test reads the hidden tiles to know which one to wait for.
    int k = 0;
    for (int j = 1; j <= 5 && !k; ++j)
      if (Vero(h, Valore(h, Tessera(j)))) k = j;
    ASSERT_NE(k, 0);
    // A position already tried is skipped; its harness is dropped and the next seed opens a new
    // game.
    if (!provate.insert(k).second) continue;
    SCOPED_TRACE("right tile " + std::to_string(k));
    // For tile 3 this is 2.5 s. The next line then advances 1.35 s from 1.05 s and stops at 2.4 s,
    // a tenth before the reveal.
    const double passo = 1.5 + 0.5 * (k - 1);
    h.Advance(passo - 1.05 - 0.1);
    EXPECT_FALSE(h.Shown(Tessera(k)));
    h.TouchDown(Casa(k));
    EXPECT_EQ(h.Get(Tessera(k)).GetSprite()->sortingOrder, 10) << "a hidden tile is not picked up";
    h.TouchUp(Casa(k));
    h.Advance(0.1);
    ASSERT_TRUE(h.Shown(Tessera(k)));
    Trascina(h, k, kBersaglio);
    EXPECT_FALSE(Domanda(h));
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
  }
  // Without this check the loop could run out of seeds with a position untested and still pass.
  EXPECT_EQ(provate.size(), 5u);
}

// --- the drop ------------------------------------------------------------------------------

TEST(Mate021Drop, TheTargetBoxIncludesItsEdge) {
  // One release point for the right tile; tenuta says whether the target must take it.
  struct Caso {
    Vec2 rilascio;
    bool tenuta;
  };
  // Measured from (4, 1.2): {5.4, 1.2} is 1.4 to the right and taken, {2.6, -0.2} is 1.4 off on
  // both axes and taken, and points 1.5 off on one axis are refused. A taken corner shows that the
  // area is a box and not a circle.
  const Caso casi[] = {
      {{5.3f, 2.5f}, true},   {{5.5f, 1.2f}, false}, {{5.4f, 1.2f}, true},  {{2.6f, -0.2f}, true},
      {{4.0f, 2.7f}, false},  {{2.5f, 1.2f}, false}, {{4.0f, -0.3f}, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("release at " + std::to_string(c.rilascio.x) + ", " + std::to_string(c.rilascio.y));
    // Each case needs its own game, because a taken drop wins the round.
    Round r;
    const int k = TesseraGiusta(r.h);
    const unsigned suoni = Effetti(r.h).PlayCount();
    Trascina(r.h, k, c.rilascio);
    EXPECT_EQ(!Domanda(r.h), c.tenuta);
    EXPECT_EQ(r.h.Shown(Tessera(k)), !c.tenuta) << "a right drop hides the tile";
    EXPECT_TRUE(ACasa(r.h, k)) << "home in both cases";
    // Still the preset 2: releasing the right tile outside the box is not a mistake.
    EXPECT_EQ(Gioco(r.h).errori, 2);
    if (!c.tenuta) {
      EXPECT_EQ(Effetti(r.h).PlayCount(), suoni) << "a neutral drop is silent";
    }
  }
}

TEST(Mate021Drop, AWrongTileCountsEachTimeAndGoesHome) {
  Round r;
  const int k = TesseraSbagliata(r.h);
  for (int volta = 1; volta <= 3; ++volta) {
    const unsigned suoni = Effetti(r.h).PlayCount();
    // The release is off centre but inside the box, so the count does not depend on hitting the
    // middle.
    Trascina(r.h, k, kBersaglio + Vec2{0.5f, -0.6f});
    EXPECT_EQ(Gioco(r.h).errori, 2 + volta);
    EXPECT_EQ(Effetti(r.h).Clip(), "sbagliato");
    EXPECT_EQ(Effetti(r.h).PlayCount(), suoni + 1);
    EXPECT_TRUE(ACasa(r.h, k));
    EXPECT_TRUE(r.h.Shown(Tessera(k)));
  }
  EXPECT_TRUE(Domanda(r.h));
}

TEST(Mate021Drop, ACancelledTouchRunsNoDropTest) {
  Round r;
  const int k = TesseraGiusta(r.h);
  r.h.TouchDown(Casa(k));
  // The last move leaves the finger on the target's centre, where a normal release would have been
  // accepted. Only the way the touch ends differs.
  for (int i = 1; i <= 10; ++i) r.h.TouchMove(Casa(k) + (kBersaglio - Casa(k)) * (float(i) / 10));
  r.h.World().GetInput().FeedTouchCancel();
  r.h.Step();
  EXPECT_TRUE(Domanda(r.h));
  EXPECT_TRUE(r.h.Shown(Tessera(k)));
}

TEST(Mate021Drop, ATileHeldAtTheStarStepIsHomeNextRoundWithItsSiblingsFree) {
  Round r;
  Trascina(r.h, TesseraGiusta(r.h), kBersaglio);
  // Chosen after the right drop, so it is one of the four tiles still shown.
  const int tenuta = TesseraSbagliata(r.h);
  // The child picks up a leftover tile and still holds it when the star step clears the round.
  r.h.TouchDown(Casa(tenuta));
  r.h.TouchMove(Casa(tenuta) + Vec2{0.3f, 0.4f});
  // Passes the star step at 1.0 s with the finger still down, so the tile is hidden in the middle
  // of its drag.
  r.h.Advance(1.1);
  EXPECT_FALSE(r.h.Shown(Tessera(tenuta)));
  r.h.TouchUp(Casa(tenuta) + Vec2{0.3f, 0.4f});
  r.h.Advance(2.0 + 3.55);

  // An interrupted drag could leave a tile away from home, drawn at 20, or with its siblings'
  // colliders off. All five are checked for each of these.
  for (int k = 1; k <= 5; ++k) {
    auto& t = r.h.Get(Tessera(k));
    EXPECT_TRUE(t.ActiveInHierarchy()) << k;
    EXPECT_TRUE(ACasa(r.h, k)) << k;
    EXPECT_TRUE(t.GetCollider()->enabled) << k;
    EXPECT_EQ(t.GetSprite()->sortingOrder, 10) << k;
  }
  // The next tile, wrapping round: 2 gives 3 and 5 gives 1, so it is never the tile that was held.
  const int altra = tenuta % 5 + 1;
  r.h.TouchDown(Casa(altra));
  EXPECT_EQ(r.h.Get(Tessera(altra)).GetSprite()->sortingOrder, 20) << "a sibling can be picked up";
  r.h.TouchUp(Casa(altra));
  Trascina(r.h, TesseraGiusta(r.h), kBersaglio);
  EXPECT_FALSE(Domanda(r.h)) << "the next round plays";
}

TEST(Mate021Drop, TheOtherTilesStayDraggableForTheStarDelay) {
  Round r;
  Trascina(r.h, TesseraGiusta(r.h), kBersaglio);
  // Falls inside the second between the right drop and its star, when the statement is already
  // complete but the leftovers still answer.
  Trascina(r.h, TesseraSbagliata(r.h), kBersaglio);
  EXPECT_EQ(Gioco(r.h).errori, 3) << "a wrong drop in the second after the right one still counts";
  r.h.Advance(1.0);
  // Exactly one star: the late wrong drop neither cancels the pending star step nor adds a second
  // one.
  EXPECT_EQ(StelleMostrate(r.h), 1);
}

// --- the draws -----------------------------------------------------------------------------

TEST(Mate021Draw, TheEndsOfTheNumberListsLeaveTheRightSideAndFourWrongValues) {
  struct Caso {
    bool maggiore;
    int n;
    std::set<int> giuste;    // every value the right tile may carry
    std::set<int> sbagliate; // every value a wrong tile may carry
    bool tutteLeSbagliate;   // the four wrong tiles carry all of them
  };
  // Both ends are included, so da(17, 20) holds four values.
  auto da = [](int a, int b) {
    std::set<int> s;
    for (int v = a; v <= b; ++v) s.insert(v);
    return s;
  };
  // These n leave the least room. For n = 16 with > only 17 to 20 are wrong, just enough for four
  // tiles; for n = 1 only 0 is right. The other two rows mirror this for <.
  const Caso casi[] = {
      {true, 16, da(0, 15), da(17, 20), true},
      {true, 1, {0}, da(2, 20), false},
      {false, 19, {20}, da(0, 18), false},
      {false, 4, da(5, 20), da(0, 3), true},
  };
  for (const auto& c : casi) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE((c.maggiore ? "n > ?, n = " : "n < ?, n = ") + std::to_string(c.n) + ", seed " +
                   std::to_string(seed));
      zbtest::Harness h(Opzioni(seed));
      ASSERT_TRUE(h.Open("Mate0.2.1"));
      // The round kind and n fixed through the game's own bags, before the first draw.
      Gioco(h).maggMin = {c.maggiore ? 0 : 7};
      (c.maggiore ? Gioco(h).listaNumeriMaggiore : Gioco(h).listaNumeriMinore) = {c.n};
      // With one entry in each bag the draw has no choice left, so the seed changes only which
      // values the tiles carry and where they lie.
      h.Step();
      h.Advance(3.55);
      EXPECT_EQ(Maggiore(h), c.maggiore);
      EXPECT_EQ(Valore(h, "primoNumero"), c.n);
      std::set<int> sbagliate;
      for (int k = 1; k <= 5; ++k) {
        const int v = Valore(h, Tessera(k));
        if (Vero(h, v)) {
          EXPECT_TRUE(c.giuste.count(v)) << v;
        } else {
          sbagliate.insert(v);
        }
      }
      // Beside one right tile, a repeated wrong value would leave three here, and so would a
      // second right tile.
      EXPECT_EQ(sbagliate.size(), 4u);
      for (int v : sbagliate) EXPECT_TRUE(c.sbagliate.count(v)) << v;
      if (c.tutteLeSbagliate) {
        EXPECT_EQ(sbagliate, c.sbagliate);
      }
      EXPECT_TRUE(Gioco(h).risultatiErrati.empty()) << "the work list is emptied";
    }
  }
}

TEST(Mate021Draw, AGameHoldsTwoToFourRoundsOfEachKind) {
  std::set<int> maggioriVisti;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    zbtest::Harness h(Opzioni(seed));
    ASSERT_TRUE(h.Open("Mate0.2.1"));
    h.Step();
    int maggiori = 0;
    // One set for each sign, because the two kinds draw from separate lists and the same n may
    // come up once in each.
    std::set<int> nMaggiori, nMinori;
    for (int round = 0; round < 6; ++round) {
      h.Advance(3.55);
      const int n = Valore(h, "primoNumero");
      if (Maggiore(h)) {
        maggiori += 1;
        EXPECT_TRUE(nMaggiori.insert(n).second) << "each n leaves its bag";
      } else {
        EXPECT_TRUE(nMinori.insert(n).second) << "each n leaves its bag";
      }
      Trascina(h, TesseraGiusta(h), kBersaglio);
      h.Advance(3.05);
    }
    EXPECT_GE(maggiori, 2);
    EXPECT_LE(maggiori, 4);
    maggioriVisti.insert(maggiori);
  }
  // Twelve seeds must give at least two different splits, so a game fixed at three and three would
  // fail.
  EXPECT_GT(maggioriVisti.size(), 1u) << "the split varies from game to game";
}

TEST(Mate021Draw, AnEmptiedNumberListWritesOneLineAndSkipsTheRound) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate0.2.1"));
  // The sign is forced to > so that the draw must go to the list emptied on the next line.
  Gioco(h).maggMin = {0};
  Gioco(h).listaNumeriMaggiore.clear();
  h.Step();
  // Runs past 3.5 s, when the fifth tile would have come, so a late reveal would be seen too.
  h.Advance(4);
  EXPECT_EQ(h.CountLog("listaNumeriMaggiore: Out of Range"), 1);
  EXPECT_FALSE(Enunciato(h));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(h.Shown(Tessera(k)));
}

// --- stars, Home ---------------------------------------------------------------------------

TEST(Mate021, TheStarLineIsWrittenEveryFrameBeforeTheFirstStarAndAfterTheSixth) {
  const std::string riga = "contatore: Out of Range";
  zbtest::Harness h(Opzioni(8));
  ASSERT_TRUE(h.Open("Mate0.2.1"));
  h.Step();
  int prima = h.CountLog(riga);
  // Thirty frames last half a second, which is taken off the wait for the tiles below.
  h.Steps(30);
  EXPECT_EQ(h.CountLog(riga), prima + 30) << "once per frame while no star is won";
  h.Advance(3.55 - 0.5);

  int aMeta = 0;
  for (int round = 0; round < 6; ++round) {
    Trascina(h, TesseraGiusta(h), kBersaglio);
    // aMeta was read just after the first star. An equal count here, right after the sixth drop,
    // covers the whole stretch with one to five stars.
    if (round == 5) {
      EXPECT_EQ(h.CountLog(riga), aMeta) << "no line while stars 1 to 5 are shown";
    }
    h.Advance(1.05);
    if (round == 0) aMeta = h.CountLog(riga);
    if (round == 5) break;
    h.Advance(2.0 + 3.5);
  }
  EXPECT_EQ(StelleMostrate(h), 6);
  EXPECT_TRUE(Gioco(h).fine);
  prima = h.CountLog(riga);
  // Twenty frames end about 1.4 s after the last drop, well before the map loads at 3.0 s.
  h.Steps(20);
  EXPECT_EQ(h.CountLog(riga), prima + 20) << "the counter is back to 0 after the sixth star";
}

TEST(Mate021, HomeLoadsTheCountingMapResumesTheMusicAndWritesNothing) {
  zbtest::Harness h(Opzioni());
  h.SetPref("errori1", 5);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate0.2.1"));
  h.ClearWrites();
  h.Step();
  h.Advance(3.55);
  Trascina(h, TesseraSbagliata(h), kBersaglio);
  Trascina(h, TesseraGiusta(h), kBersaglio);
  // Home is pressed in this window on purpose: the star has been given, the music is paused and
  // the end of the round is still pending.
  h.Advance(1.05);
  EXPECT_FALSE(musica.IsPlaying()) << "the star step pauses the music";
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
  EXPECT_TRUE(musica.IsPlaying());
  // Long enough for the pending end of the round to have come due. The wrong drop above raised the
  // game's own count, yet the saved errori1 must stay at 5.
  h.Advance(4);
  EXPECT_TRUE(h.Writes().empty());
  EXPECT_EQ(h.Pref("errori1"), 5);
}

}  // namespace
