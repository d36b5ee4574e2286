// The factor table the product games share, and the way the table to 50 is built on it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "common/FactorTable.h"
#include "engine/Services.h"

namespace {

eng::Random Seeded(std::uint64_t seed) { return eng::Random(std::make_unique<eng::SeededRandom>(seed)); }

TEST(FactorTable, EveryPairMultipliesToItsProductWithFactorsUpToTen) {
  const auto& table = zb::TabellaFattori30();
  for (const auto& row : table.Rows()) {
    ASSERT_GT(row.count, 0) << row.product;
    std::set<zb::Fattori> distinct;
    // Only the first count entries are real pairs; the array has room for more, as the three-pair
    // row for 36 in the last test shows.
    for (int i = 0; i < row.count; ++i) {
      const auto [a, b] = row.pairs[static_cast<std::size_t>(i)];
      EXPECT_EQ(a * b, row.product);
      EXPECT_GE(std::min(a, b), 1);
      EXPECT_LE(std::max(a, b), 10);
      // Order counts here: 3 x 10 and 10 x 3 are two entries, and only an exact repeat makes the
      // set smaller than the row.
      distinct.insert({a, b});
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), row.count) << "no pair twice in the row of " << row.product;
  }
}

TEST(FactorTable, HoldsExactlyTheAskedProducts) {
  const auto& table = zb::TabellaFattori30();
  for (int p : zb::kProdotti30) EXPECT_TRUE(table.Has(p)) << p;
  for (int p : zb::kProdotti25) EXPECT_TRUE(table.Has(p)) << p;
  // None of these can be made from two factors up to 10 (22 needs an 11, 26 a 13), so Pair has to
  // answer with an empty optional.
  for (int p : {11, 13, 17, 19, 22, 23, 26, 29}) {
    EXPECT_FALSE(table.Has(p)) << p;
    auto rand = Seeded(1);
    EXPECT_FALSE(table.Pair(rand, p).has_value()) << p;
  }
  // 20 holds only 2 x 10 and 10 x 2.
  ASSERT_NE(table.Row(20), nullptr);
  // 4 x 5 would also obey the limit of ten, so a row is not simply each factorisation of its
  // product.
  EXPECT_EQ(table.Row(20)->count, 2);
}

TEST(FactorTable, DrawsFixedPairsAndUniformRowPairs) {
  struct Case {
    int product;
    std::set<zb::Fattori> outcomes;
  };
  const Case cases[] = {
      {1, {{1, 1}}},
      {25, {{5, 5}}},
      {7, {{1, 7}, {7, 1}}},
      {16, {{4, 4}, {2, 8}, {8, 2}}},
      {30, {{3, 10}, {10, 3}, {5, 6}, {6, 5}}},
  };
  auto rand = Seeded(21);
  for (const auto& c : cases) {
    std::set<zb::Fattori> seen;
    // With at most four outcomes, 600 draws leave practically no chance of missing one, so the set
    // comparison catches a missing pair as well as a stray one.
    for (int i = 0; i < 600; ++i) seen.insert(zb::TabellaFattori30().Pair(rand, c.product).value());
    EXPECT_EQ(seen, c.outcomes) << c.product;
  }
  int squares = 0;
  for (int i = 0; i < 3000; ++i) squares += zb::TabellaFattori30().Pair(rand, 16).value() == zb::Fattori{4, 4};
  // The spread of this share over 3000 draws is about 0.009, so 0.04 leaves room for chance, yet a
  // 4 x 4 drawn half the time would fail.
  EXPECT_NEAR(squares / 3000.0, 1.0 / 3.0, 0.04) << "16 is 4 x 4 one time in three";
}

TEST(FactorTable, RowsKeepTheirStoredOrder) {
  // The first pair of a row is what index 0 draws; these rows start with their square.
  EXPECT_EQ(zb::TabellaFattori30().Row(9)->pairs[0], (zb::Fattori{3, 3}));
  EXPECT_EQ(zb::TabellaFattori30().Row(16)->pairs[0], (zb::Fattori{4, 4}));
  EXPECT_EQ(zb::TabellaFattori30().Row(18)->pairs[0], (zb::Fattori{9, 2}));
  EXPECT_EQ(zb::TabellaFattori30().Rows().front().product, 2);
  EXPECT_EQ(zb::TabellaFattori30().Rows().back().product, 30);
}

TEST(FactorTable, ExtendsToFiftyWithFortyNineFixed) {
  // The number after the pairs tells how many are filled and has to match them: 3 for 36, 4 for
  // 40.
  const zb::FactorRow extra[] = {{36, {{{4, 9}, {9, 4}, {6, 6}}}, 3}, {40, {{{4, 10}, {10, 4}, {5, 8}, {8, 5}}}, 4}};
  const zb::FixedPair fixed[] = {zb::kFisso49};
  const zb::FactorTable fifty = zb::TabellaFattori30().Extended(extra, fixed);
  auto rand = Seeded(4);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(fifty.Pair(rand, 49).value(), (zb::Fattori{7, 7}));
    EXPECT_EQ(fifty.Pair(rand, 25).value(), (zb::Fattori{5, 5}));
    const auto p36 = fifty.Pair(rand, 36).value();
    EXPECT_EQ(p36.first * p36.second, 36);
  }
  EXPECT_FALSE(zb::TabellaFattori30().Has(36)) << "the shared table to 30 is left alone";
}

}  // namespace
