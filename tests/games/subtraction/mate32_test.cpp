// "Mate3.2" played as a child plays it: the grid appears, then its four tiles, and each
// tile is dragged onto the empty cell it fits.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/subtraction/Mate32.h"
#include "games/subtraction/SchemiCruciverba.h"
#include "tests/frame/SceneEdit.h"
#include "tests/games/subtraction/Cruciverba.h"

namespace {

using zbtest::Vec2;
using zbtest::Vicino;
using Grande = zbtest::Cruciverba<zb::Mate32>;

std::string Numero(int cella) { return "numero" + std::to_string(cella); }
// Differs from Numero by a single zero: for cell 15, Numero gives "numero15", whose picture is the
// digit, and this gives "numero015", whose picture is the white or empty square.
std::string Box(int cella) { return "numero0" + std::to_string(cella); }
Vec2 PosizioneCella(int cella) {
  for (const auto& c : zb::kCelle)
    if (c.numero == cella) return c.posizione;
  // ADD_FAILURE does not stop the test, so something must still be returned; the caller goes on
  // with a default position and the failure is already recorded.
  ADD_FAILURE() << "no cell " << cella;
  return {};
}

// The shuffle orders slot indexes, and tile k takes the k-th of them. Keys 0.4, 0.1, 0.3, 0.2 sort
// to 1, 3, 2, 0; with cells 1, 15, 21, 25 empty in reading order, tile 1 belongs on 15, tile 2 on
// 25, tile 3 on 21 and tile 4 on 1.
TEST(Mate32, TheDealPutsEachTileOnTheEmptyCellItsSlotIndexNames) {
  struct Caso {
    int livelloGioco;
    int n;
    std::vector<double> chiavi;  // shuffle keys of the slot indexes 0..3
    int celle[4];                // the empty cells, in reading order
    int cellaTessera[4];         // where tile k belongs
    int valoreTessera[4];        // what tile k shows
  };
  const Caso casi[] = {
      // keys sort the slot indexes to 1, 3, 2, 0
      {2, 0, {0.4, 0.1, 0.3, 0.2}, {1, 15, 21, 25}, {15, 25, 21, 1}, {7, 18, 6, 4}},
      // the same numbers as scheme 6, other cells
      {2, 14, {0.9, 0.7, 0.5, 0.3}, {1, 13, 23, 25}, {25, 23, 13, 1}, {18, 7, 4, 6}},
      // a zero is a missing number too
      {3, 21, {0.1, 0.2, 0.3, 0.4}, {1, 13, 15, 23}, {1, 13, 15, 23}, {25, 0, 12, 9}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("livelloGioco " + std::to_string(c.livelloGioco) + ", scheme " + std::to_string(c.n));
    std::vector<double> copione;
    zbtest::GrigliaGrande(copione, c.n, 24, c.chiavi);
    Grande g(zbtest::OpzioniCruciverba(1, copione));
    // The difficulty decides which table the grid is read from, so it is stored before the scene
    // opens.
    g.h.SetPref("livelloGioco", c.livelloGioco);
    ASSERT_TRUE(g.Apri());
    g.Rivela();

    const auto& schema = c.livelloGioco < 3 ? zb::kSchemaMedio[static_cast<std::size_t>(c.n)]
                                            : zb::kSchemaDifficile[static_cast<std::size_t>(c.n)];
    // One index serves both tables: a scheme lists its values in the order of kCelle, so the
    // cell's own number cannot be used to look them up.
    for (std::size_t i = 0; i < zb::kCelle.size(); ++i) {
      const int cella = zb::kCelle[i].numero;
      const bool vuota = std::find(std::begin(c.celle), std::end(c.celle), cella) != std::end(c.celle);
      // An emptied cell reads -1, which keeps it apart from a cell that holds 0. Zero is a real
      // value: in scheme 21 it is what tile 2 shows.
      EXPECT_EQ(g.Valore(g.h.Get(Numero(cella)).GetSprite()->picture), vuota ? -1 : schema[i]) << cella;
      EXPECT_EQ(g.h.Get(Box(cella)).GetSprite()->picture, vuota ? "m32_quadretto_vuoto" : "m32_quadretto_bianco");
    }
    // Slots follow the reading order of the empty cells and ignore the shuffle; the tiles in the
    // next loop follow it.
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(Vicino(g.Slot(s), PosizioneCella(c.celle[s - 1]))) << "slot " << s;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(g.Numero(k), c.valoreTessera[k - 1]) << "tile " << k;
      EXPECT_TRUE(Vicino(g.Bersaglio(k), PosizioneCella(c.cellaTessera[k - 1]))) << "tile " << k;
    }
  }
}

TEST(Mate32, TheGridThenEachTileAppearsAndATileCanBePlacedAsSoonAsItShows) {
  Grande g(zbtest::OpzioniCruciverba());
  ASSERT_TRUE(g.Apri());
  g.FinoA(0.68);
  EXPECT_FALSE(g.h.Shown("riquadro"));
  // The count taken before the grid appears proves that a new pop was played, not merely that the
  // last clip was a pop.
  const unsigned pop = g.Effetti().PlayCount();
  g.FinoA(0.72);
  EXPECT_TRUE(g.h.Shown("riquadro"));
  EXPECT_EQ(g.Effetti().Clip(), "pop");
  EXPECT_EQ(g.Effetti().PlayCount(), pop + 1);

  const Vec2 rivela[] = {{-6, 1.7f}, {-6, -1.5f}, {6, 1.7f}, {6, -1.5f}};
  unsigned suoni = pop + 1;
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("tile " + std::to_string(k));
    // Gives 1.2, 1.7, 2.2 and 2.7 s for the four tiles.
    const double mostra = 0.7 + 0.5 * k;
    g.FinoA(mostra - 0.02);
    EXPECT_FALSE(g.h.Shown(Grande::Tessera(k)));
    g.FinoA(mostra + 0.02);
    EXPECT_TRUE(g.h.Shown(Grande::Tessera(k)));
    EXPECT_TRUE(Vicino(g.Dove(k), rivela[k - 1]));
    EXPECT_FLOAT_EQ(g.Scala(k), 1.0f);
    EXPECT_EQ(g.Effetti().Clip(), "pop");
    // The assertion also advances the expected count. The grid brings it to pop + 1, tile 1 to pop
    // + 2 and its chime to pop + 3, so tile 2 is expected at pop + 4.
    EXPECT_EQ(g.Effetti().PlayCount(), suoni += 1);
    if (k == 1) {
      // Before the second tile shows, the first one already goes onto its cell.
      g.Posa(1, 1.0f);
      // Tile 2 shows at 1.7 s. Tile 1 must be down before that, or the test would not prove that a
      // tile is usable while others are still to come.
      EXPECT_LT(g.Adesso(), 1.7);
      EXPECT_EQ(g.G().contatore, 1);
      EXPECT_TRUE(Vicino(g.Dove(1), g.Bersaglio(1)));
      suoni += 1;  // its chime
    }
  }
}

// --- whole games ---------------------------------------------------------------------------

/// The value the grid of scheme `n` holds in cell `cella` at this difficulty.
int ValoreCella(int livelloGioco, int n, int cella) {
  const auto& schema = zb::BelowHard(livelloGioco) ? zb::kSchemaMedio[static_cast<std::size_t>(n)]
                                                   : zb::kSchemaDifficile[static_cast<std::size_t>(n)];
  for (std::size_t i = 0; i < zb::kCelle.size(); ++i)
    if (Vicino(zb::kCelle[i].posizione, PosizioneCella(cella)) && zb::kCelle[i].numero == cella) return schema[i];
  return -1;
}

/// The cell whose position `p` is, or 0.
int CellaIn(Vec2 p) {
  // The inverse of PosizioneCella, within the tolerance of Vicino. Returning 0 for "not found"
  // relies on no cell being numbered 0.
  for (const auto& c : zb::kCelle)
    if (Vicino(c.posizione, p)) return c.numero;
  return 0;
}

// One visit and what it must leave behind. Rows with replay set expect no writes, so their two
// keys and tallyPrima are not read.
struct Partita {
  int livelloGioco;
  const char* finitoPosto;  // a finished flag set to 2 before the visit, or ""
  bool replay;              // that flag is the served path's own
  const char* progressKey;
  const char* errorKey;
  int tallyPrima;
  const char* map;
  bool oggetto;
};

void PrintTo(const Partita& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (*p.finitoPosto ? std::string(", ") + p.finitoPosto + " 2" : "");
}

class Mate32Partita : public ::testing::TestWithParam<Partita> {};

// The draws are seeded, not scripted, so the test reads the scheme and the targets back from the
// running game and compares the tiles with the tables.
TEST_P(Mate32Partita, SixGridsOfSixSchemesThenTheStationIsSaved) {
  const auto& c = GetParam();
  Grande g(zbtest::OpzioniCruciverba(7), true);
  ASSERT_TRUE(g.ApriVisita(c.livelloGioco, c.finitoPosto));
  EXPECT_EQ(g.h.Shown("oggetto"), c.oggetto);

  std::set<int> schemi;
  double stella = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("grid " + std::to_string(round));
    g.Rivela();
    const int n = g.G().n;
    // insert reports false for a scheme already in the set, which catches a repeat within the six
    // grids.
    EXPECT_TRUE(schemi.insert(n).second) << "scheme " << n << " came twice";
    // Each tile carries the number of the empty cell it belongs on.
    for (int k = 1; k <= 4; ++k) {
      const int cella = CellaIn(g.Bersaglio(k));
      // Ends the test here, since the next lines would otherwise look up the objects of a cell
      // that does not exist.
      ASSERT_NE(cella, 0) << "tile " << k << "'s target is on a cell";
      EXPECT_EQ(g.Valore(g.h.Get(Numero(cella)).GetSprite()->picture), -1) << "the cell is empty";
      EXPECT_EQ(g.Numero(k), ValoreCella(c.livelloGioco, n, cella)) << "tile " << k;
    }
    // Tile 1 on tile 2's cell adds the one error that turns a stored tally of 2 into 3, or 1 into
    // 2, in the expected writes.
    if (round == 1) g.Porta(1, g.Bersaglio(2));  // one wrong drop
    stella = g.PosaEAspettaLaStella(round);
    if (round < 6) g.FinoA(3.1, stella);
  }
  std::vector<std::string> scritture;
  if (!c.replay)
    scritture = {std::string(c.progressKey) + "=5", std::string(c.errorKey) + "=" + std::to_string(c.tallyPrima + 1)};
  g.FineDelGioco(stella, c.map, scritture);
  EXPECT_TRUE(g.musica->IsPlaying());
  for (const auto& line : g.h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// Difficulties 0 and 2 save under sequenza and errori2, difficulty 3 under sequenza0 and errori1.
// The flag fineLivello1 makes a replay at 2 but not at 3, so a flag counts only for the path being
// served.
INSTANTIATE_TEST_SUITE_P(
    Percorsi, Mate32Partita,
    ::testing::Values(Partita{2, "", false, "sequenza", "errori2", 2, "MenuMate1.1", true},
                      Partita{0, "", false, "sequenza", "errori2", 2, "MenuMate1.1", true},
                      Partita{3, "", false, "sequenza0", "errori1", 1, "MenuMate0.1", false},
                      // another path's flag is no replay here
                      Partita{3, "fineLivello1", false, "sequenza0", "errori1", 1, "MenuMate0.1", false},
                      Partita{2, "fineLivello1", true, "", "", 0, "MenuMate1.1", false},
                      Partita{3, "fineLivello0", true, "", "", 0, "MenuMate0.1", false}),
    [](const auto& info) {
      return "livello" + std::to_string(info.param.livelloGioco) + (*info.param.finitoPosto ? "_" : "") +
             info.param.finitoPosto;
    });

TEST(Mate32, HomeDuringTheStarLeavesForTheServedMapWithTheMusicOnAndWritesNothing) {
  for (const auto& [livelloGioco, mappa] : {std::pair{2, "MenuMate1.1"}, std::pair{3, "MenuMate0.1"}})
    zbtest::CasaDuranteLaStella<zb::Mate32>(livelloGioco, mappa);
}

// A value outside the range still lands on one side of the hard limit: 4 plays and exits like
// hard, -1 like medium, with one log line each.
TEST(Mate32, AStoredDifficultyOutsideTheMenusIsLoggedAndStillGetsAGrid) {
  struct Caso {
    int livelloGioco;
    bool difficile;
    const char* map;
  };
  for (const Caso& c : {Caso{4, true, "MenuMate0.1"}, Caso{-1, false, "MenuMate1.1"}}) {
    SCOPED_TRACE("livelloGioco " + std::to_string(c.livelloGioco));
    Grande g(zbtest::OpzioniCruciverba());
    g.h.SetPref("livelloGioco", c.livelloGioco);
    ASSERT_TRUE(g.Apri());
    EXPECT_EQ(g.h.CountLog("nLivelloGioco: Out of Range"), 1);
    g.Rivela();
    const int n = g.G().n;
    const auto& tabella = c.difficile ? zb::kSchemaDifficile : zb::kSchemaMedio;
    // Compares the whole row in use, so the right scheme number taken from the wrong table fails
    // too.
    EXPECT_EQ(g.G().q, tabella[static_cast<std::size_t>(n)]);
    for (int k = 1; k <= 4; ++k) EXPECT_GE(g.Numero(k), 0) << "tile " << k << " carries a number";
    g.PosaTutte();
    g.h.Advance(0.75);
    EXPECT_EQ(g.StelleMostrate(), 1);
    g.h.Tap("home");
    EXPECT_EQ(g.h.Scene(), c.map);
  }
}

TEST(Mate32, TheSchemeListIsCheckedWhenTheSceneLoads) {
  struct Caso {
    std::vector<int> lista;
    bool carica;
  };
  const Caso casi[] = {
      {{0, 1, 2, 3, 4}, false},         // fewer than six grids
      {{0, 1, 2, 3, 4, 24}, false},     // no scheme 24
      {{5, 5, 5, 5, 5, 5}, true},       // a number may come twice
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(::testing::PrintToString(c.lista));
    zbtest::SceneEdit edit;
    auto doc = zbtest::SceneEdit::Read("Mate3.2");
    zbtest::SceneEdit::Fields(doc, "Mate32")["numeroCruciverba"] = c.lista;
    edit.Write("Mate3.2", doc);
    auto o = zbtest::OpzioniCruciverba();
    // The edited copy's directory goes in front of the other extra directories, so that the
    // changed scene is the first one met.
    o.extraSceneDirs.insert(o.extraSceneDirs.begin(), edit.Dir());
    zbtest::Harness h(o);
    EXPECT_EQ(h.World().OpenScene("Mate3.2"), c.carica);
    if (!c.carica) {
      // Calling back() on an empty log would be undefined behaviour, so this check has to end the
      // test first.
      ASSERT_FALSE(h.EngineLog().empty());
      const std::string& why = h.EngineLog().back();
      EXPECT_NE(why.find("Mate3.2"), std::string::npos) << why;
      EXPECT_NE(why.find("numeroCruciverba"), std::string::npos) << why;
    }
  }
}

TEST(Mate32, AnEmptySchemeListStartsAgainFromEverySchemeAndABadNumberIsLogged) {
  Grande g(zbtest::OpzioniCruciverba());
  g.h.SetPref("livelloGioco", 2);
  ASSERT_TRUE(g.Apri());
  g.Rivela();
  // Emptied by hand in the middle of a round, so that the next set-up finds no scheme left to
  // draw.
  g.G().numeroCruciverba.clear();
  g.PosaTutte();
  g.h.Advance(3.85);  // the next set-up
  // The refilled list has the 24 schemes 0 to 23, and the one drawn for this grid is taken out,
  // which leaves 23.
  EXPECT_EQ(g.G().numeroCruciverba.size(), 23u);
  const int n = g.G().n;
  ASSERT_GE(n, 0);
  ASSERT_LT(n, 24);
  EXPECT_EQ(g.G().q, zb::kSchemaMedio[static_cast<std::size_t>(n)]);

  g.Rivela();
  // A copy, not a reference: it has to keep the old numbers while the next set-up runs.
  const auto prima = g.G().q;
  // Schemes end at 23, so 30 names no row. The set-up logs it once and leaves the current numbers
  // in place.
  g.G().numeroCruciverba = {30};
  g.PosaTutte();
  g.h.Advance(3.85);
  EXPECT_EQ(g.h.CountLog("Fuori campo"), 1);
  EXPECT_EQ(g.G().q, prima) << "the grid keeps the last scheme's numbers";
}

}  // namespace
