// The draws every round is made of, over the engine's random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "common/RandomHelpers.h"
#include "engine/Services.h"

namespace {

eng::Random Seeded(std::uint64_t seed) { return eng::Random(std::make_unique<eng::SeededRandom>(seed)); }
// Each draw takes the next listed value as a fraction of the range, so a test can fix the outcome:
// 0.45 over 0 to 10 gives 4.
eng::Random Scripted(std::vector<double> values) {
  return eng::Random(std::make_unique<eng::ScriptedRandom>(std::move(values)));
}

struct RangeCase {
  int a, b, lo, hi;  // every draw of Range(a, b) lies in [lo, hi]
};

TEST(RandomHelpers, IntegerRangeKeepsItsExclusiveUpperBound) {
  // An empty range, {3, 3}, gives its lower bound, and {0, 1} can only give 0.
  const RangeCase cases[] = {{1, 20, 1, 19}, {0, 1, 0, 0}, {3, 3, 3, 3}, {0, 10, 0, 9}, {1, 26, 1, 25}};
  auto rand = Seeded(1);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(rand.Range(c.a, c.b));
    EXPECT_EQ(*seen.begin(), c.lo) << c.a << ".." << c.b;
    EXPECT_EQ(*seen.rbegin(), c.hi) << c.a << ".." << c.b;
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << "every value comes up";
  }
}

TEST(RandomHelpers, ShuffleSortsByFreshKeysAndKeepsTiesInOrder) {
  std::vector<int> list{10, 20, 30, 40};
  // One key per element in list order: 10 gets 0.5, 20 gets 0.1, 30 gets 0.9 and 40 gets 0.1.
  // Ascending keys put 20 before 40, which tie, then 10 and 30.
  auto rand = Scripted({0.5, 0.1, 0.9, 0.1});
  zb::Shuffle(rand, list);
  EXPECT_EQ(list, (std::vector<int>{20, 40, 10, 30}));

  // Enough tied keys that a sort which does not keep ties in order would show it.
  std::vector<int> tied(24);
  for (std::size_t i = 0; i < tied.size(); ++i) tied[i] = int(i);
  const std::vector<int> order = tied;
  auto same = Scripted(std::vector<double>(tied.size(), 0.3));
  zb::Shuffle(same, tied);
  EXPECT_EQ(tied, order);
}

TEST(RandomHelpers, SixShuffleAndTakesGiveEachValueOnce) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    auto rand = Seeded(seed);
    std::vector<int> bag{0, 1, 2, 3, 4, 5};
    std::multiset<int> taken;
    // Each take shortens the bag by one, and a multiset keeps repeats, so a value taken twice
    // would show.
    for (int i = 0; i < 6; ++i) taken.insert(zb::ShuffleAndTake(rand, bag));
    EXPECT_EQ(taken, (std::multiset<int>{0, 1, 2, 3, 4, 5})) << "seed " << seed;
    EXPECT_TRUE(bag.empty());
  }
}

TEST(RandomHelpers, BagDrawRemovesWhatItDraws) {
  auto rand = Seeded(3);
  std::vector<int> bag{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
  std::set<int> drawn;
  while (!bag.empty()) {
    const std::size_t before = bag.size();
    const int v = zb::BagDraw(rand, bag);
    EXPECT_EQ(bag.size(), before - 1);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), v), 0);
    EXPECT_TRUE(drawn.insert(v).second) << v << " drawn twice";
  }
  EXPECT_EQ(drawn.size(), 11u);
  // 0 is not among the values of this bag, so here it can be told from a real draw; with a bag
  // that held 0 it could not.
  EXPECT_EQ(zb::BagDraw(rand, bag), 0) << "an empty bag gives 0 and stays empty";
}

TEST(RandomHelpers, LastExcludedDrawSkipsTheLastWhileItCan) {
  auto rand = Seeded(5);
  for (int i = 0; i < 200; ++i) {
    std::vector<int> two{4, 7};
    // Of two entries the last is barred, which leaves index 0 as the only choice.
    EXPECT_EQ(zb::LastExcludedDraw(rand, two, 0, false), 4);
    std::vector<int> one{7};
    EXPECT_EQ(zb::LastExcludedDraw(rand, one, 0, true), 7);
    EXPECT_TRUE(one.empty());
  }
  // From index 1, the two ends of 0..9 never come up, and a pair gives its second.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    seen.insert(zb::LastExcludedDraw(rand, digits, 1, true));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> pair{0, 9};
  // Starting at index 1 of two, barring the last would leave nothing, so the last is allowed.
  EXPECT_EQ(zb::LastExcludedDraw(rand, pair, 1, false), 9);
  std::vector<int> single{5};
  EXPECT_EQ(zb::LastExcludedDraw(rand, single, 1, false), 5) << "never reads past the end";
}

TEST(RandomHelpers, RedrawUntilDistinctAvoidsTheRightValue) {
  auto rand = Seeded(9);
  for (int i = 0; i < 500; ++i) {
    const int w1 = zb::RedrawUntilDistinct(rand, 1, 26, {5});
    const int w2 = zb::RedrawUntilDistinct(rand, 1, 26, {5, w1});
    EXPECT_NE(w1, 5);
    EXPECT_NE(w2, 5);
    EXPECT_NE(w1, w2);
    EXPECT_GE(std::min(w1, w2), 1);
    EXPECT_LE(std::max(w1, w2), 25);
  }
  // A range with nothing left to draw returns instead of hanging the game.
  EXPECT_EQ(zb::RedrawUntilDistinct(rand, 3, 4, {3}), 3);
}

TEST(RandomHelpers, PercentGateComparesOneDrawWithTheThreshold) {
  // Range(0, 10) with these values draws 4 and then 5.
  auto rand = Scripted({0.45, 0.55});
  // The comparison is strict: a draw of 4 does not pass a threshold of 4.
  EXPECT_FALSE(zb::GateAbove(rand, 0, 10, 4));
  EXPECT_TRUE(zb::GateAbove(rand, 0, 10, 4));
  auto seeded = Seeded(11);
  int above = 0;
  for (int i = 0; i < 4000; ++i) above += zb::GateAbove(seeded, 0, 10, 4);
  // Five of the ten values, 5 to 9, are above 4.
  EXPECT_NEAR(above / 4000.0, 0.5, 0.04);
}

TEST(RandomHelpers, AnswerPositionsLeaveTheShuffledCodesInTheField) {
  // Keys 0.7, 0.2 and 0.5 fall on 1, 2 and 3, so ascending order is 2, 3, 1.
  auto rand = Scripted({0.7, 0.2, 0.5});
  std::vector<int> posizione{1, 2, 3};
  const auto& codes = zb::AnswerPositions(rand, posizione);
  EXPECT_EQ(codes, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(posizione, codes) << "the next shuffle starts from this order";
}

}  // namespace
