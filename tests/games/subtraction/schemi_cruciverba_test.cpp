// The crossword tables as the games store them: every scheme adds up in its rows and
// columns, stays in its game's number range, and empties distinct numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "games/subtraction/SchemiCruciverba.h"

namespace {

// The values of a scheme run parallel to zb::kCelle: s[i] belongs to the cell whose numero is
// kCelle[i].numero, so a cell number must be searched for and can't serve as an index. An unknown
// number records a failure and yields -1, which lets the remaining checks run.
int Cella(const zb::Schema9& s, int numero) {
  for (std::size_t i = 0; i < zb::kCelle.size(); ++i)
    if (zb::kCelle[i].numero == numero) return s[i];
  ADD_FAILURE() << "no cell " << numero;
  return -1;
}

// Same lookup for the small crossword: the place of the box in kRiquadriNumero is the index into
// the scheme. A box missing from that list must fail here, since the end iterator would index past
// the listed boxes.
int Riquadro(const zb::SchemaPiccolo& s, int box) {
  auto it = std::find(zb::kRiquadriNumero.begin(), zb::kRiquadriNumero.end(), box);
  if (it == zb::kRiquadriNumero.end()) {
    ADD_FAILURE() << "box " << box << " holds no number";
    return -1;
  }
  return s[static_cast<std::size_t>(it - zb::kRiquadriNumero.begin())];
}

TEST(SchemiCruciverba, EverySchemeAddsUpWithinItsRangeAndHidesDistinctNumbers) {
  struct Tabella {
    const char* nome;
    const std::array<zb::Schema9, 24>& schemi;
    int minimo, massimo;
  };
  for (const Tabella& t : {Tabella{"below hard", zb::kSchemaMedio, 1, 20}, Tabella{"hard", zb::kSchemaDifficile, 0, 50}}) {
    for (std::size_t n = 0; n < t.schemi.size(); ++n) {
      SCOPED_TRACE(std::string(t.nome) + " scheme " + std::to_string(n));
      const auto& s = t.schemi[n];
      auto q = [&](int c) { return Cella(s, c); };
      // Numbers sit on a 3 by 3 grid: rows 1-3-5, 11-13-15, 21-23-25, columns 1-11-21 and so on.
      // Cell 25 closes both the last row and the last column, so both sums must agree.
      EXPECT_EQ(q(1) + q(3), q(5));
      EXPECT_EQ(q(11) + q(13), q(15));
      EXPECT_EQ(q(21) + q(23), q(25));
      EXPECT_EQ(q(1) + q(11), q(21));
      EXPECT_EQ(q(3) + q(13), q(23));
      EXPECT_EQ(q(5) + q(15), q(25));
      for (int v : s) {
        EXPECT_GE(v, t.minimo);
        EXPECT_LE(v, t.massimo);
      }
      // A set drops repeats, so four entries mean four different values. Both tables share
      // kCelleNascoste[n], so a change to it affects scheme n of each.
      std::set<int> nascosti;
      for (int c : zb::kCelleNascoste[n]) nascosti.insert(q(c));
      EXPECT_EQ(nascosti.size(), 4u) << "each tile shows a number of its own";
    }
  }

  struct Layout {
    int numero;
    const std::array<zb::SchemaPiccolo, 15>& schemi;
    // Boxes are shared between additions: in layout 1, box 5 is the sum of 1 + 3 and then an
    // addend in 5 + 7 = 9.
    int addizioni[4][3];  // boxes a + b = c
  };
  const Layout layouts[] = {
      {1, zb::kRiempiSchema1, {{1, 3, 5}, {5, 7, 9}, {10, 7, 13}, {14, 13, 17}}},
      {2, zb::kRiempiSchema2, {{1, 3, 5}, {7, 5, 13}, {7, 9, 10}, {14, 13, 17}}},
  };
  for (const Layout& l : layouts) {
    for (std::size_t n = 0; n < l.schemi.size(); ++n) {
      SCOPED_TRACE("layout " + std::to_string(l.numero) + " scheme " + std::to_string(n));
      for (const auto& a : l.addizioni)
        EXPECT_EQ(Riquadro(l.schemi[n], a[0]) + Riquadro(l.schemi[n], a[1]), Riquadro(l.schemi[n], a[2]))
            << a[0] << " + " << a[1] << " = " << a[2];
      for (int v : l.schemi[n]) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
      }
    }
  }
}

// With 0 in cell 13, cells 11 and 15 hold equal values, as do 3 and 23.
TEST(SchemiCruciverba, HardSchemeTwentyOneEmptiesTheZeroInTheMiddle) {
  const auto& celle = zb::kCelleNascoste[21];
  EXPECT_NE(std::find(celle.begin(), celle.end(), 13), celle.end());
  EXPECT_EQ(Cella(zb::kSchemaDifficile[21], 13), 0);
}

TEST(SchemiCruciverba, SignBoxesSitBetweenTheNumbersTheyJoin) {
  // In every addition the + box lies halfway between the addends and the = box halfway
  // between the second addend and the sum, in both layouts.
  const int additions[2][4][5] = {
      {{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {10, 11, 7, 12, 13}, {14, 15, 13, 16, 17}},
      {{1, 2, 3, 4, 5}, {7, 6, 5, 12, 13}, {7, 11, 9, 8, 10}, {14, 15, 13, 16, 17}},
  };
  for (int l = 0; l < 2; ++l)
    for (const auto& a : additions[l]) {
      SCOPED_TRACE("layout " + std::to_string(l + 1) + ", boxes from " + std::to_string(a[0]));
      auto at = [&](int box) { return zb::kPosizioniRiquadri[static_cast<std::size_t>(box - 1)][static_cast<std::size_t>(l)]; };
      // Entries 1 and 3 of a row are the signs, their neighbours the numbers: in {7, 11, 9, 8,
      // 10}, box 11 lies between 7 and 9, box 8 between 9 and 10. Checking x and y covers
      // additions in either direction.
      for (int i : {1, 3}) {
        EXPECT_NEAR(at(a[i]).x, (at(a[i - 1]).x + at(a[i + 1]).x) / 2, 0.01f);
        EXPECT_NEAR(at(a[i]).y, (at(a[i - 1]).y + at(a[i + 1]).y) / 2, 0.01f);
      }
    }
}

}  // namespace
