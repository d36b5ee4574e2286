// "Mate0.2" played as a child plays it: drag the neighbours onto their slots below hard,
// press the right multiplication frame at hard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "games/counting/Mate001.h"
#include "games/counting/Mate02.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;
using gioco::Usabile;

using eng::Vec2;

zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

// The two slots mirror each other around x = 0, the previous number on the left and the next on
// the right, both well above the tile row.
constexpr Vec2 kPrecedente{-4, 1.2f}, kSuccessivo{4, 1.2f};
Vec2 Casa(int k) { return {-6.0f + 3.0f * float(k - 1), -3.3f}; }
std::string Tessera(int k) { return "risultato" + std::to_string(k); }

// The index in elencoNumeri serves as the number itself, so slots, tiles and factors can be
// compared and multiplied as plain integers.
int Valore(zbtest::Harness& h, const std::string& name) {
  return gioco::Indice(h.Script<zb::Mate02>("gioco").elencoNumeri, h, name);
}

bool Domanda(zbtest::Harness& h, const std::string& slot) { return h.Get(slot).GetSprite()->picture == "question"; }

/// The tile a child sees carrying `value`, or 0.
int TesseraCon(zbtest::Harness& h, int value) {
  // A tile hidden by a right drop no longer counts, so the result is 0 once its value has been
  // placed.
  for (int k = 1; k <= 5; ++k)
    if (h.Shown(Tessera(k)) && Valore(h, Tessera(k)) == value) return k;
  return 0;
}

bool Vicino(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

/// Finger down at `from`, slides in small steps (so it stays on the tile), up at `to`.
void Trascina(zbtest::Harness& h, Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  // From tile 3 to the left slot the path is (-4, 4.5), about 6.02 long, which makes 16 moves.
  const int steps = std::max(1, static_cast<int>(std::ceil(d.Length() / 0.4f)));
  h.Drag(from, to, steps);
}

/// A neighbours game opened and played up to its first round with all five tiles shown.
struct Vicini {
  zbtest::Harness h;
  explicit Vicini(int livello = 1, std::uint64_t seed = 12345) : h(Opzioni(seed)) {
    // The level is read from the preferences, so it has to be set before Open. The tests use 0 and
    // 1 for the drag game and 3 for the product game.
    h.SetPref("livelloGioco", livello);
    h.SetPref("errori1", 2);
    EXPECT_TRUE(h.Open("Mate0.2"));
    h.Step();          // Gioca
    h.Advance(3.55);   // the fifth tile is shown 3.5 s later
  }
  zb::Mate02& Gioco() { return h.Script<zb::Mate02>("gioco"); }
  int N() { return Valore(h, "numero"); }
};

// --- the drag game -------------------------------------------------------------------------

struct PartitaDrag {
  int livelloGioco;
  bool replay;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PartitaDrag.
// Failure messages then show the level and the replay flag and not raw bytes.
void PrintTo(const PartitaDrag& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (p.replay ? ", replay" : "");
}

class Mate02DragGame : public ::testing::TestWithParam<PartitaDrag> {};

TEST_P(Mate02DragGame, SixRoundsOfNeighboursDraggedHomeSaveTheStation) {
  const auto& c = GetParam();
  zbtest::Harness h(Opzioni(7));
  h.SetPref("livelloGioco", c.livelloGioco);
  h.SetPref("errori1", 2);
  // Marks the station as already finished, after which the game must leave sequenza0 and errori1
  // alone.
  if (c.replay) h.SetPref("fineLivello0", 2);
  ASSERT_TRUE(h.Open("Mate0.2"));
  h.Step();
  // Each tile becomes usable as its step shows it.
  h.Advance(1.55);
  // Tile 1 comes at 1.5 s and tile 2 at 2.0 s, so 1.55 s lies between the two steps.
  EXPECT_TRUE(h.Shown("risultato1"));
  EXPECT_FALSE(h.Shown("risultato2"));
  h.Advance(2.0);

  std::set<int> chiesti;
  int errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    const int n = Valore(h, "numero");
    // n stays within 1 to 8 so that both neighbours, n - 1 and n + 1, fall within 0 to 9.
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 8);
    EXPECT_TRUE(chiesti.insert(n).second) << n << " asked twice";
    EXPECT_TRUE(Domanda(h, "numeroPrecedente") && Domanda(h, "numeroSuccessivo"));
    // A multiset keeps repeats, so count() would show a neighbour offered twice. The set built
    // from it further down then proves that all five values differ.
    std::multiset<int> valori;
    for (int k = 1; k <= 5; ++k) {
      EXPECT_TRUE(h.Shown(Tessera(k)));
      EXPECT_TRUE(Vicino(h.Get(Tessera(k)).Position(), Casa(k)));
      valori.insert(Valore(h, Tessera(k)));
    }
    EXPECT_EQ(valori.count(n - 1), 1u);
    EXPECT_EQ(valori.count(n + 1), 1u);
    EXPECT_EQ(valori.count(n), 0u);
    EXPECT_EQ(std::set<int>(valori.begin(), valori.end()).size(), 5u) << "three other different values";
    // The multiset is sorted, so its first and last elements are the smallest and largest values
    // offered.
    EXPECT_GE(*valori.begin(), 0);
    EXPECT_LE(*valori.rbegin(), 9);

    if (round == 1) {  // a wrong value on a slot counts and comes home
      int sbagliata = 0;
      // A value that is not exactly 1 away from n fits neither slot. With n = 5 that rules out 4
      // and 6.
      for (int k = 1; k <= 5 && !sbagliata; ++k)
        if (std::abs(Valore(h, Tessera(k)) - n) != 1) sbagliata = k;
      Trascina(h, Casa(sbagliata), kSuccessivo);
      errori += 1;
      EXPECT_TRUE(Vicino(h.Get(Tessera(sbagliata)).Position(), Casa(sbagliata)));
    }

    // Both tiles are looked up before either drag, while all five are still shown.
    const int prima = TesseraCon(h, n - 1), dopo = TesseraCon(h, n + 1);
    const unsigned suoni = Effetti(h).PlayCount();
    Trascina(h, Casa(prima), kPrecedente);
    EXPECT_EQ(Valore(h, "numeroPrecedente"), n - 1);
    EXPECT_FALSE(h.Shown(Tessera(prima)));
    Trascina(h, Casa(dopo), kSuccessivo);
    EXPECT_EQ(Valore(h, "numeroSuccessivo"), n + 1);
    // Filling the second slot does not end the round by itself. Without this frame the third chime
    // would be missing from the count below.
    h.Step();  // the completion check runs once per frame
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
    EXPECT_EQ(Effetti(h).PlayCount(), suoni + 3) << "one chime per right drop and one for the round";

    h.Advance(1.05);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_TRUE(h.Shown("effettoStelle"));
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(h.Shown(Tessera(k)));
    // From 1.05 s after the win this reaches 6.55 s: the next round starts at 3.0 s and its fifth
    // tile is up 3.5 s later.
    if (round < 5) h.Advance(2.0 + 3.5);
  }
  EXPECT_TRUE(h.Script<zb::Mate02>("gioco").fine);
  // The counter goes back to 0 with the sixth star, while fine stays set to mark the end of the
  // game.
  EXPECT_EQ(h.Script<zb::Mate02>("gioco").contatore, 0);
  EXPECT_EQ(h.CountLog("Contatore = 0"), 0) << "every star step of a game is in range";

  // The clock is now 2.9 s after the win, just before the game saves and loads the map at 3.0 s.
  h.Advance(1.85);
  EXPECT_EQ(h.Scene(), "Mate0.2");
  EXPECT_FALSE(h.HasPref("sequenza0"));
  h.Advance(0.2);
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
  EXPECT_EQ(h.HasPref("sequenza0"), !c.replay);
  if (!c.replay) {
    EXPECT_EQ(h.Pref("sequenza0"), 3);
  }
  // One wrong drop was made, so a first visit saves 3, while a replay leaves the preset 2.
  EXPECT_EQ(h.Pref("errori1"), c.replay ? 2 : 2 + errori);
  // sequenza2 belongs to the product game's station and must not appear after a drag game.
  EXPECT_FALSE(h.HasPref("sequenza2"));
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// Levels 0 and 1 must play the same drag game, and the replay is tried at level 1. The generated
// names must differ, as in livello1 and livello1Replay.
INSTANTIATE_TEST_SUITE_P(BelowHard, Mate02DragGame,
                         ::testing::Values(PartitaDrag{1, false}, PartitaDrag{0, false}, PartitaDrag{1, true}),
                         [](const auto& info) {
                           return "livello" + std::to_string(info.param.livelloGioco) +
                                  (info.param.replay ? "Replay" : "");
                         });

TEST(Mate02Drag, TheSlotBoxIncludesItsEdge) {
  // Each case carries the tile that fits its slot, so the outcome depends on the release point
  // alone.
  struct Caso {
    int offset;    // -1 carries n - 1 (previous slot), +1 carries n + 1 (next slot)
    Vec2 rilascio;
    bool tenuta;
  };
  // Around the left slot at x = -4, a release at -2.6 is 1.4 off and taken, while -2.5 is 1.5 off
  // and refused. The corners {-5.4, -0.2} and {2.6, 2.6} are taken as well.
  const Caso casi[] = {
      {-1, {-2.7f, 2.5f}, true},  {-1, {-2.5f, 1.2f}, false}, {-1, {-2.6f, 1.2f}, true},
      {-1, {-5.4f, -0.2f}, true}, {-1, {-4.0f, 2.7f}, false}, {+1, {5.3f, 2.5f}, true},
      {+1, {5.5f, 1.2f}, false},  {+1, {2.6f, 2.6f}, true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("release at " + std::to_string(c.rilascio.x) + ", " + std::to_string(c.rilascio.y));
    // A new game for each case keeps a slot filled by one case from affecting the next.
    Vicini v;
    const int n = v.N();
    const int k = TesseraCon(v.h, n + c.offset);
    const std::string slot = c.offset < 0 ? "numeroPrecedente" : "numeroSuccessivo";
    const unsigned suoni = Effetti(v.h).PlayCount();
    Trascina(v.h, Casa(k), c.rilascio);
    EXPECT_EQ(!Domanda(v.h, slot), c.tenuta);
    EXPECT_EQ(v.h.Shown(Tessera(k)), !c.tenuta) << "a right drop hides the tile";
    EXPECT_TRUE(Vicino(v.h.Get(Tessera(k)).Position(), Casa(k))) << "home in both cases";
    EXPECT_EQ(v.Gioco().errori, 2);
    if (!c.tenuta) {
      EXPECT_EQ(Effetti(v.h).PlayCount(), suoni) << "a neutral drop is silent";
    }
  }
}

TEST(Mate02Drag, WrongDropsCountAndTheTileCanStillBePlacedRight) {
  Vicini v;
  const int n = v.N();
  const int dopo = TesseraCon(v.h, n + 1);
  // The number is a real neighbour but on the wrong side, so the drop is judged by the slot it
  // lands on and not by the tile alone.
  Trascina(v.h, Casa(dopo), kPrecedente);
  EXPECT_EQ(v.Gioco().errori, 3);
  EXPECT_EQ(Effetti(v.h).Clip(), "sbagliato");
  EXPECT_TRUE(Domanda(v.h, "numeroPrecedente")) << "the slot stays unrevealed";
  EXPECT_TRUE(v.h.Shown(Tessera(dopo)));
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(dopo)).Position(), Casa(dopo)));

  // The earlier mistake does not use the tile up: the same one is taken by its own slot and errori
  // stays at 3.
  Trascina(v.h, Casa(dopo), kSuccessivo);
  EXPECT_EQ(Valore(v.h, "numeroSuccessivo"), n + 1);
  EXPECT_EQ(v.Gioco().errori, 3);

  // A value that belongs to no slot counts on either slot.
  int altra = 0;
  for (int k = 1; k <= 5 && !altra; ++k)
    if (v.h.Shown(Tessera(k)) && std::abs(Valore(v.h, Tessera(k)) - n) != 1) altra = k;
  ASSERT_NE(altra, 0);
  // The left slot is still open but the right one is already filled, and a wrong tile counts on
  // both: 3 becomes 4, then 5.
  Trascina(v.h, Casa(altra), kPrecedente);
  Trascina(v.h, Casa(altra), kSuccessivo);
  EXPECT_EQ(v.Gioco().errori, 5);

  // Between the slots, inside neither box: home, no error, no sound.
  const unsigned suoni = Effetti(v.h).PlayCount();
  // This point is 4 units from either slot centre, far outside both boxes.
  Trascina(v.h, Casa(altra), {0, 1.2f});
  EXPECT_EQ(v.Gioco().errori, 5);
  EXPECT_EQ(Effetti(v.h).PlayCount(), suoni);
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(altra)).Position(), Casa(altra)));
}

TEST(Mate02Drag, AHeldTileLocksItsSiblingsAndIgnoresASecondFinger) {
  Vicini v;
  // Reads the collider afresh at each call, since its state changes while the tile is held.
  auto colliderOn = [&](int k) { return v.h.Get(Tessera(k)).GetCollider()->enabled; };
  // The finger lands off the tile's centre on purpose, so the moves below can show that this grab
  // offset of (0.3, 0.2) is kept.
  v.h.TouchDown(Casa(2) + Vec2{0.3f, 0.2f});
  EXPECT_EQ(v.h.Get(Tessera(2)).GetSprite()->sortingOrder, 20);
  for (int k : {1, 3, 4, 5}) EXPECT_FALSE(colliderOn(k)) << k;
  EXPECT_TRUE(colliderOn(2));

  v.h.TouchMove(Casa(2) + Vec2{0.6f, 0.5f});
  // The finger is at home + (0.6, 0.5); less the grab offset (0.3, 0.2) the tile belongs at home +
  // (0.3, 0.3).
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(2)).Position(), Casa(2) + Vec2{0.3f, 0.3f})) << "follows with its grab offset";
  // The second finger is down for one move only. The checks come after it has lifted, when the
  // tile must be following the first finger again.
  v.h.SecondFinger(true);
  v.h.TouchMove(Casa(2) + Vec2{0.9f, 0.8f});
  v.h.SecondFinger(false);
  v.h.TouchMove(Casa(2) + Vec2{1.2f, 1.1f});
  // The same sum as before: (1.2, 1.1) less (0.3, 0.2) gives (0.9, 0.9), so the offset was not
  // taken anew.
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(2)).Position(), Casa(2) + Vec2{0.9f, 0.9f})) << "the second finger changes nothing";
  for (int k : {1, 3, 4, 5}) EXPECT_FALSE(colliderOn(k)) << "still locked while the first finger holds";

  // The release is outside both slots, so the tile only goes home, and the colliders and the
  // drawing order are restored with it.
  v.h.TouchUp(Casa(2) + Vec2{1.2f, 1.1f});
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(colliderOn(k)) << k;
  EXPECT_EQ(v.h.Get(Tessera(2)).GetSprite()->sortingOrder, 10);
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(2)).Position(), Casa(2)));
}

TEST(Mate02Drag, ATouchFromAnEmptySpotPicksNothingButDragsATileItSlidesOnto) {
  Vicini v;
  // The touch starts above the tile row and below the slots. No tile is picked up, so no sibling
  // is locked.
  v.h.TouchDown({0, -1});
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(v.h.Get(Tessera(k)).GetCollider()->enabled) << k;
  // Slide onto tile 3, which was never picked up: it jumps to centre on the finger.
  for (float y : {-1.4f, -1.8f, -2.2f, -2.6f, -3.0f}) v.h.TouchMove({0.3f, y});
  // There was no press on the tile to record a grab offset, so its centre sits exactly under the
  // finger.
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(3)).Position(), {0.3f, -3.0f}));
  v.h.TouchMove({0.6f, -2.7f});
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(3)).Position(), {0.6f, -2.7f}));
  v.h.TouchUp({0.6f, -2.7f});
  EXPECT_TRUE(Vicino(v.h.Get(Tessera(3)).Position(), Casa(3)));
  // Such a drag ends like any other neutral drop: the tile goes home and no error is added.
  EXPECT_EQ(v.Gioco().errori, 2);
}

TEST(Mate02Drag, ATileHeldWhenTheRoundEndsComesBackHomeWithItsSiblingsFree) {
  Vicini v;
  const int n = v.N();
  Trascina(v.h, Casa(TesseraCon(v.h, n - 1)), kPrecedente);
  Trascina(v.h, Casa(TesseraCon(v.h, n + 1)), kSuccessivo);
  int tenuta = 0;
  // With both neighbours placed and hidden, the first tile still shown is one of the three
  // leftovers.
  for (int k = 1; k <= 5 && !tenuta; ++k)
    if (v.h.Shown(Tessera(k))) tenuta = k;
  // The child picks up a leftover tile and is still holding it when the star step clears the round.
  v.h.TouchDown(Casa(tenuta));
  v.h.TouchMove(Casa(tenuta) + Vec2{0.3f, 0.3f});
  // The star step comes 1.0 s after the win, so the tile is hidden while the finger still holds
  // it.
  v.h.Advance(1.1);
  EXPECT_FALSE(v.h.Shown(Tessera(tenuta)));
  v.h.TouchUp(Casa(tenuta) + Vec2{0.3f, 0.3f});
  v.h.Advance(2.0 + 3.55);

  // The finger was lifted while the tile was hidden, so the usual end of a drag cannot be relied
  // on to reset it. Place, collider and drawing order are checked on each tile.
  for (int k = 1; k <= 5; ++k) {
    auto& t = v.h.Get(Tessera(k));
    EXPECT_TRUE(t.ActiveInHierarchy()) << k;
    EXPECT_TRUE(Vicino(t.Position(), Casa(k))) << k;
    EXPECT_TRUE(t.GetCollider()->enabled) << k;
    EXPECT_EQ(t.GetSprite()->sortingOrder, 10) << k;
  }
  // And the next round plays: a right drop still lands.
  const int m = v.N();
  Trascina(v.h, Casa(TesseraCon(v.h, m - 1)), kPrecedente);
  EXPECT_EQ(Valore(v.h, "numeroPrecedente"), m - 1);
}

TEST(Mate02Drag, TheDebugSwitchesActOnceAsRightDropsOnTheirSlots) {
  Vicini v;
  const int n = v.N();
  v.Gioco().test1 = true;
  v.h.Step();
  // The switch clears itself within the frame, so one setting fills its slot once.
  EXPECT_FALSE(v.Gioco().test1);
  EXPECT_EQ(Valore(v.h, "numeroPrecedente"), n - 1);
  EXPECT_TRUE(Domanda(v.h, "numeroSuccessivo"));
  v.Gioco().test2 = true;
  v.h.Step();
  EXPECT_EQ(Valore(v.h, "numeroSuccessivo"), n + 1);
  // The slots were filled without a drag, yet the same completion check must find them full and
  // bring the star.
  v.h.Advance(1.05);
  EXPECT_EQ(StelleMostrate(v.h), 1) << "both slots filled win the round";
}

TEST(Mate02Drag, ASeededSourceReplaysTheSameRound) {
  auto tessere = [](std::uint64_t seed) {
    Vicini v(1, seed);
    // The asked number comes first and then the tiles in order, so a value that moved to another
    // tile would also make the lists differ.
    std::vector<int> visti{v.N()};
    for (int k = 1; k <= 5; ++k) visti.push_back(Valore(v.h, Tessera(k)));
    return visti;
  };
  // The two calls build separate games, so the match comes from the seed and not from shared
  // state.
  EXPECT_EQ(tessere(99), tessere(99));
}

// --- the product game ----------------------------------------------------------------------

int Prodotto(zbtest::Harness& h, const char* a, const char* b) { return Valore(h, a) * Valore(h, b); }

class Mate02ButtonGame : public ::testing::TestWithParam<bool> {};

TEST_P(Mate02ButtonGame, SixProductsPickedByTheirFrameSaveTheSubtractionStation) {
  const bool replay = GetParam();
  zbtest::Harness h(Opzioni(5));
  // Level 3 turns the same scene into the product game with two frames to press.
  h.SetPref("livelloGioco", 3);
  // Both error counts are preset to different values, so the end can show that errori3 grows and
  // errori1 stays at 8.
  h.SetPref("errori3", 1);
  h.SetPref("errori1", 8);
  if (replay) h.SetPref("fineLivello2", 2);
  ASSERT_TRUE(h.Open("Mate0.2"));
  h.Step();

  std::set<int> chiesti;
  int errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The frames become usable 2.0 s into the round, so they are checked at 1.95 s and again at
    // 2.05 s.
    h.Advance(1.95);
    EXPECT_FALSE(Usabile(h, "button1") || Usabile(h, "button2"));
    h.Advance(0.1);
    ASSERT_TRUE(Usabile(h, "button1") && Usabile(h, "button2"));
    EXPECT_EQ(h.Get("cornice1").LocalScale(), (eng::Vec3{1.2f, 1.2f, 1}));
    EXPECT_NE(h.Get("cornice1").GetSprite()->picture, h.Get("cornice2").GetSprite()->picture)
        << "two different frame styles";

    const int n = Valore(h, "numero");
    EXPECT_TRUE(chiesti.insert(n).second) << n << " asked twice";
    // Frame 1 shows the first pair of factors and frame 2 the second. Multiplying what is shown
    // tells which one is right without asking the game.
    const int primo = Prodotto(h, "moltiplicando1", "moltiplicatore2");
    const int secondo = Prodotto(h, "moltiplicando3", "moltiplicatore4");
    EXPECT_NE(primo, secondo) << "the wrong product never equals the asked one";
    ASSERT_TRUE(primo == n || secondo == n);
    // 3 - giusta gives the other frame: 1 becomes 2 and 2 becomes 1.
    const int giusta = primo == n ? 1 : 2, sbagliata = 3 - giusta;

    if (round == 2) {
      h.Tap("button" + std::to_string(sbagliata));
      errori += 1;
      // A wrong press shrinks the frame from 1.2 to its plain size of 1 and turns off its own
      // button only.
      EXPECT_EQ(h.Get("cornice" + std::to_string(sbagliata)).LocalScale(), (eng::Vec3{1, 1, 1}));
      EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
      EXPECT_FALSE(Usabile(h, "button" + std::to_string(sbagliata)));
      EXPECT_TRUE(Usabile(h, "button" + std::to_string(giusta))) << "the other frame stays usable";
    }
    h.Tap("button" + std::to_string(giusta));
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
    // A right press turns off both buttons, so neither can be pressed again before the star.
    EXPECT_FALSE(Usabile(h, "button1") || Usabile(h, "button2"));
    h.Advance(1.05);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_FALSE(h.Shown("cornice1") || h.Shown("cornice2") || h.Shown("numero"));
    // Completes 3.0 s from the right press, when the next round starts, so the 1.95 s at the top
    // of the loop again stops just short of the buttons.
    if (round < 5) h.Advance(3.0 - 1.05);
  }
  h.Advance(1.85);
  EXPECT_FALSE(h.HasPref("sequenza2"));
  h.Advance(0.2);
  EXPECT_EQ(h.Scene(), "MenuMate2.1");
  EXPECT_EQ(h.HasPref("sequenza2"), !replay);
  if (!replay) {
    EXPECT_EQ(h.Pref("sequenza2"), 7);
  }
  // The single wrong press takes errori3 from 1 to 2 on a first visit; a replay keeps 1.
  EXPECT_EQ(h.Pref("errori3"), replay ? 1 : 1 + errori);
  EXPECT_FALSE(h.HasPref("sequenza0"));
  EXPECT_EQ(h.Pref("errori1"), 8);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Hard, Mate02ButtonGame, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Replay" : "FirstVisit"; });

TEST(Mate02, HomeLoadsTheServedMapAndWritesNothing) {
  // One level for each kind of game, because the level also decides which map Home goes back to.
  for (int livello : {1, 3}) {
    zbtest::Harness h(Opzioni());
    h.SetPref("livelloGioco", livello);
    eng::AudioSource& musica = gioco::MusicaAvviata(h);
    musica.Pause();  // as a star step leaves it
    ASSERT_TRUE(h.Open("Mate0.2"));
    h.Step();
    // Home is pressed in the middle of the first round, when the drag game still has tiles to
    // show.
    h.Advance(2.5);
    h.Tap("home");
    EXPECT_EQ(h.Scene(), livello >= 3 ? "MenuMate2.1" : "MenuMate0.1");
    EXPECT_TRUE(musica.IsPlaying());
    // Gives the steps of the abandoned round time to come due. If one still ran to a save, a
    // sequenza key would be there in the next check.
    h.Advance(4);
    EXPECT_TRUE(h.World().Settings().All().count("sequenza0") + h.World().Settings().All().count("sequenza2") == 0);
  }
}

}  // namespace
