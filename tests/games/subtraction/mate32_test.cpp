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
std::string Box(int cella) { return "numero0" + std::to_string(cella); }
Vec2 PosizioneCella(int cella) {
  for (const auto& c : zb::kCelle)
    if (c.numero == cella) return c.posizione;
  ADD_FAILURE() << "no cell " << cella;
  return {};
}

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
    g.h.SetPref("livelloGioco", c.livelloGioco);
    ASSERT_TRUE(g.Apri());
    g.Rivela();

    const auto& schema = c.livelloGioco < 3 ? zb::kSchemaMedio[static_cast<std::size_t>(c.n)]
                                            : zb::kSchemaDifficile[static_cast<std::size_t>(c.n)];
    for (std::size_t i = 0; i < zb::kCelle.size(); ++i) {
      const int cella = zb::kCelle[i].numero;
      const bool vuota = std::find(std::begin(c.celle), std::end(c.celle), cella) != std::end(c.celle);
      EXPECT_EQ(g.Valore(g.h.Get(Numero(cella)).GetSprite()->picture), vuota ? -1 : schema[i]) << cella;
      EXPECT_EQ(g.h.Get(Box(cella)).GetSprite()->picture, vuota ? "m32_quadretto_vuoto" : "m32_quadretto_bianco");
    }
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
  const unsigned pop = g.Effetti().PlayCount();
  g.FinoA(0.72);
  EXPECT_TRUE(g.h.Shown("riquadro"));
  EXPECT_EQ(g.Effetti().Clip(), "pop");
  EXPECT_EQ(g.Effetti().PlayCount(), pop + 1);

  const Vec2 rivela[] = {{-6, 1.7f}, {-6, -1.5f}, {6, 1.7f}, {6, -1.5f}};
  unsigned suoni = pop + 1;
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("tile " + std::to_string(k));
    const double mostra = 0.7 + 0.5 * k;
    g.FinoA(mostra - 0.02);
    EXPECT_FALSE(g.h.Shown(Grande::Tessera(k)));
    g.FinoA(mostra + 0.02);
    EXPECT_TRUE(g.h.Shown(Grande::Tessera(k)));
    EXPECT_TRUE(Vicino(g.Dove(k), rivela[k - 1]));
    EXPECT_FLOAT_EQ(g.Scala(k), 1.0f);
    EXPECT_EQ(g.Effetti().Clip(), "pop");
    EXPECT_EQ(g.Effetti().PlayCount(), suoni += 1);
    if (k == 1) {
      // Before the second tile shows, the first one already goes onto its cell.
      g.Posa(1, 1.0f);
      EXPECT_LT(g.Adesso(), 1.7);
      EXPECT_EQ(g.G().contatore, 1);
      EXPECT_TRUE(Vicino(g.Dove(1), g.Bersaglio(1)));
      suoni += 1;  // its chime
    }
  }
}

}  // namespace
