// "Mate3.2.0" played as a child plays it: the crossing sums appear in one of two shapes,
// then three tiles, each dragged onto the empty box it fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/subtraction/Mate320.h"
#include "games/subtraction/Quadrato.h"
#include "games/subtraction/SchemiCruciverba.h"
#include "tests/games/subtraction/Cruciverba.h"

namespace {

using zbtest::Vec2;
using zbtest::Vicino;
using Piccolo = zbtest::Cruciverba<zb::Mate320>;

std::string Box(int k) { return "riquadro" + std::to_string(k); }
// kRiquadriNumero lists the boxes that carry a number; a box outside it has only its position
// checked in the deal test.
bool NumeroBox(int k) {
  return std::find(zb::kRiquadriNumero.begin(), zb::kRiquadriNumero.end(), k) != zb::kRiquadriNumero.end();
}

// The draws are scripted, so each case knows the whole deal beforehand. In the first, pattern 3
// empties boxes 5, 14 and 10, and the sorted keys give slot indexes 1, 2, 0: tile 1 belongs on box
// 14, tile 2 on box 10, tile 3 on box 5. Slots keep the pattern's order while tiles follow the
// shuffle, so the two are checked apart.
TEST(Mate320, TheDealPlacesTheBoxesEmptiesThePatternAndGivesEachTileItsBox) {
  struct Caso {
    int layout, schema, schemaTogli;
    std::vector<double> chiavi;
    int vuoti[3];         // the empty boxes, in slot order
    int boxTessera[3];    // where tile k belongs
    int valoreTessera[3]; // what tile k shows
  };
  const Caso casi[] = {
      // pattern 3 takes its boxes in the order 5, 14, 10; the keys sort the slots to 1, 2, 0
      {1, 0, 3, {0.3, 0.1, 0.2}, {5, 14, 10}, {14, 10, 5}, {0, 5, 4}},
      // two empty boxes hold 2
      {2, 3, 4, {0.1, 0.2, 0.3}, {3, 9, 14}, {3, 9, 14}, {2, 2, 4}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("layout " + std::to_string(c.layout) + ", scheme " + std::to_string(c.schema) + ", pattern " +
                 std::to_string(c.schemaTogli));
    // The script must be filled before the game is built, because the options take it at
    // construction.
    std::vector<double> copione;
    zbtest::GrigliaPiccola(copione, c.layout, c.schema, c.schemaTogli, c.chiavi);
    Piccolo g(zbtest::OpzioniCruciverba(1, copione));
    ASSERT_TRUE(g.Apri());
    g.Rivela();

    const auto& schema = (c.layout == 1 ? zb::kRiempiSchema1 : zb::kRiempiSchema2)[static_cast<std::size_t>(c.schema)];
    for (int k = 1; k <= 17; ++k) {
      SCOPED_TRACE("box " + std::to_string(k));
      EXPECT_TRUE(Vicino(g.h.Get(Box(k)).Position(),
                         zb::kPosizioniRiquadri[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(c.layout - 1)]));
      if (!NumeroBox(k)) continue;
      const bool vuoto = std::find(std::begin(c.vuoti), std::end(c.vuoti), k) != std::end(c.vuoti);
      // A scheme row is indexed by the box's place in kRiquadriNumero, not by its number. The
      // continue above guarantees that the find succeeds, so i never stands for the end of the
      // list.
      const auto i = static_cast<std::size_t>(
          std::find(zb::kRiquadriNumero.begin(), zb::kRiquadriNumero.end(), k) - zb::kRiquadriNumero.begin());
      EXPECT_EQ(g.Valore(g.h.Get("numero" + std::to_string(k)).GetSprite()->picture), vuoto ? -1 : schema[i]);
      EXPECT_EQ(g.h.Get(Box(k)).GetSprite()->picture, vuoto ? "m32_quadretto_vuoto" : "m32_quadretto_bianco");
    }
    for (int s = 1; s <= 3; ++s) EXPECT_TRUE(Vicino(g.Slot(s), g.h.Get(Box(c.vuoti[s - 1])).Position())) << "slot " << s;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(g.Numero(k), c.valoreTessera[k - 1]) << "tile " << k;
      EXPECT_TRUE(Vicino(g.Bersaglio(k), g.h.Get(Box(c.boxTessera[k - 1])).Position())) << "tile " << k;
    }
  }
}

TEST(Mate320, EachTileShowsAtItsLayoutsHomeAndComesBackThere) {
  for (int layout : {1, 2}) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    std::vector<double> copione;
    zbtest::GrigliaPiccola(copione, layout, 5, 0, {0.1, 0.2, 0.3});
    Piccolo g(zbtest::OpzioniCruciverba(1, copione));
    ASSERT_TRUE(g.Apri());
    for (int k = 1; k <= 3; ++k) {
      // The table is indexed by tile first and layout second, both from 0: tile 3 of layout 2 has
      // its home at [2][1].
      const Vec2 casa = zb::kCaseRiquadriX[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(layout - 1)];
      // Tile k shows at 0.7 + 0.5 k seconds: 1.2, 1.7 and 2.2. Looking 0.02 s before and after
      // pins each time without depending on one exact frame.
      g.FinoA(0.7 + 0.5 * k - 0.02);
      EXPECT_FALSE(g.h.Shown(Piccolo::Tessera(k)));
      g.FinoA(0.7 + 0.5 * k + 0.02);
      EXPECT_TRUE(g.h.Shown(Piccolo::Tessera(k)));
      EXPECT_TRUE(Vicino(g.Dove(k), casa)) << "tile " << k;
      EXPECT_FLOAT_EQ(g.Scala(k), 1.0f);
    }
    // Dropped nowhere, a tile goes back to the home of this layout.
    g.Porta(3, {0, 4.2f});
    EXPECT_TRUE(Vicino(g.Dove(3), zb::kCaseRiquadriX[2][static_cast<std::size_t>(layout - 1)]));
  }
}

// Scheme 3 with pattern 4 on layout 2 empties two boxes that both hold 2. The number alone does
// not decide a drop: tile 1 on tile 2's box is wrong although it shows the same value.
TEST(Mate320, OfTwoTilesShowingTwoEachBelongsOnItsOwnBox) {
  std::vector<double> copione;
  zbtest::GrigliaPiccola(copione, 2, 3, 4, {0.1, 0.2, 0.3});
  Piccolo g(zbtest::OpzioniCruciverba(1, copione));
  // Stored before the scene opens, since the tally continues from it: one wrong drop turns 4 into
  // 5.
  g.h.SetPref("errori2", 4);
  ASSERT_TRUE(g.Apri());
  g.Rivela();
  ASSERT_EQ(g.Numero(1), 2);
  ASSERT_EQ(g.Numero(2), 2);
  g.Porta(1, g.Bersaglio(2));
  EXPECT_EQ(g.Effetti().Clip(), "sbagliato");
  EXPECT_EQ(g.G().errori, 5);
  EXPECT_EQ(g.G().contatore, 0);
  // A rejected tile stays usable, and the order of placing is free: tile 2 goes first, then tile 1
  // on its own box.
  g.Posa(2);
  g.Posa(1);
  EXPECT_EQ(g.G().contatore, 2);
  EXPECT_EQ(g.G().errori, 5);
}

struct Partita {
  int livelloGioco;
  const char* finitoPosto;  // a finished flag set to 2 before the visit, or ""
  // When set, the end of the game is expected to write nothing.
  bool replay;
  bool oggetto;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing row is described by
// its difficulty and flag instead of a dump of its bytes.
void PrintTo(const Partita& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (*p.finitoPosto ? std::string(", ") + p.finitoPosto + " 2" : "");
}

class Mate320Partita : public ::testing::TestWithParam<Partita> {};

TEST_P(Mate320Partita, SixCrosswordsThenTheAdditionPathsStationIsSaved) {
  const auto& c = GetParam();
  Piccolo g(zbtest::OpzioniCruciverba(11), true);
  ASSERT_TRUE(g.ApriVisita(c.livelloGioco, c.finitoPosto));
  EXPECT_EQ(g.h.Shown("oggetto"), c.oggetto);

  // Keeps what PosaEAspettaLaStella returned for the latest star; the wait for the next crossword
  // and the checks at the end of the game both start from it.
  double stella = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("crossword " + std::to_string(round));
    g.Rivela();
    // This is the error counted in the errori2=3 expected at the end.
    if (round == 2) g.Porta(3, g.Bersaglio(1));  // one wrong drop
    stella = g.PosaEAspettaLaStella(round);
    // There is no wait after the sixth star, because FineDelGioco takes over from there.
    if (round < 6) g.FinoA(3.1, stella);
  }
  g.FineDelGioco(stella, "MenuMate1.1",
                 c.replay ? std::vector<std::string>{} : std::vector<std::string>{"sequenza=5", "errori2=3"});
  EXPECT_EQ(g.h.CountLog("nCruciverba: Out of Range") + g.h.CountLog("nSchema: Out of Range"), 0);
  for (const auto& line : g.h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Percorsi, Mate320Partita,
                         ::testing::Values(Partita{1, "", false, true},
                                           // it reads no difficulty: hard plays and saves the same
                                           Partita{3, "", false, true},
                                           // and only the addition path's flag makes a replay
                                           Partita{3, "fineLivello0", false, true},
                                           Partita{1, "fineLivello1", true, false}),
                         [](const auto& info) {
                           // Parameter names must be unique and made of letters, digits and
                           // underscores. The flag keeps the two rows of difficulty 3 apart:
                           // livello3 and livello3_fineLivello0.
                           return "livello" + std::to_string(info.param.livelloGioco) +
                                  (*info.param.finitoPosto ? "_" : "") + info.param.finitoPosto;
                         });

TEST(Mate320, HomeLeavesForTheAdditionMapWithTheMusicOnAndWritesNothing) {
  zbtest::CasaDuranteLaStella<zb::Mate320>(3, "MenuMate1.1");
}

}  // namespace
