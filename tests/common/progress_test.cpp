// The progress keys, the path table, the difficulty rule and the language index.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/Language.h"
#include "common/Progress.h"
#include "tests/support/Harness.h"

namespace {

TEST(Progress, EveryKeyIsDistinctAndEachPathOwnsItsOwnThree) {
  const std::set<std::string> all{
      zb::key::inizio, zb::key::lingua, zb::key::livelloGioco, zb::key::liberaTutto,
      zb::key::livelloCompletamento, zb::key::sequenza0, zb::key::sequenza, zb::key::sequenza2,
      zb::key::sequenza3, zb::key::fineLivello0, zb::key::fineLivello1, zb::key::fineLivello2,
      zb::key::fineLivello3, zb::key::errori1, zb::key::errori2, zb::key::errori3, zb::key::errori4,
      zb::key::demoOn};
  // The set folds equal strings together, so 18 names giving fewer than 18 entries means two
  // settings would overwrite each other in the saved data.
  EXPECT_EQ(all.size(), 18u);

  std::set<std::string> pathKeys;
  for (int p = 1; p <= 4; ++p) {
    const zb::PathInfo& info = zb::Path(p);
    EXPECT_EQ(info.number, p);
    for (const char* k : {info.progressKey, info.finishedKey, info.errorKey}) {
      EXPECT_TRUE(all.count(k)) << k;
      // One set collects the keys of all four paths, so a clash is caught between paths and also
      // among the three keys of one path.
      EXPECT_TRUE(pathKeys.insert(k).second) << k << " is shared by two paths";
    }
    // The complete value is the even state after the last station.
    EXPECT_EQ(info.completeValue, 2 * info.stations) << "path " << p;
  }
  EXPECT_STREQ(zb::Path(1).mapScene, "MenuMate0.1");
  EXPECT_STREQ(zb::Path(4).mapScene, "MenuMate3.1");
  // With 3 stations, the rule checked in the loop puts this path's complete value at 6.
  EXPECT_EQ(zb::Path(4).stations, 3);
}

TEST(Progress, APathNumberOutsideOneToFourNamesNoKeyNorMapAndIsReported) {
  zbtest::Harness h;
  for (int p : {0, 5, -1}) {
    SCOPED_TRACE(p);
    // The harness and its log last for the whole loop, so each case is measured against the count
    // it started from.
    const std::size_t before = h.EngineLog().size();
    // A bad number still yields a usable reference whose strings are empty, so a caller has to
    // test for an empty name, not for null.
    const zb::PathInfo& none = zb::Path(p);
    for (const char* name : {none.mapScene, none.progressKey, none.finishedKey, none.errorKey}) EXPECT_STREQ(name, "");
    ASSERT_EQ(h.EngineLog().size(), before + 1);
    EXPECT_NE(h.EngineLog().back().find("no path " + std::to_string(p)), std::string::npos) << h.EngineLog().back();
  }
}

TEST(Progress, DifficultyCountsNeverChosenAsEasyAndAnythingAboveAsHard) {
  struct Case { int livelloGioco; zb::Difficulty expected; bool belowHard; };
  const Case cases[] = {
      {-1, zb::Difficulty::Easy, true},  {0, zb::Difficulty::Easy, true},
      {1, zb::Difficulty::Easy, true},   {2, zb::Difficulty::Medium, true},
      {3, zb::Difficulty::Hard, false},  {7, zb::Difficulty::Hard, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zb::DifficultyOf(c.livelloGioco), c.expected) << c.livelloGioco;
    // The two functions have to agree: in these cases BelowHard is true exactly where the
    // difficulty is not Hard, and 2 is the last such value.
    EXPECT_EQ(zb::BelowHard(c.livelloGioco), c.belowHard) << c.livelloGioco;
  }
}

TEST(Progress, TextTableSelectsARowOnlyForLanguagesOneToTen) {
  const zb::TextTable<int> table{{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}};
  struct Case { int lingua; const int* row; };
  const Case cases[] = {{0, nullptr}, {-3, nullptr}, {11, nullptr}, {1, &table[0]}, {5, &table[4]}, {10, &table[9]}};
  // Addresses are compared, so the result must point into the table itself: language 5 is the row
  // at index 4.
  for (const Case& c : cases) EXPECT_EQ(zb::TextFor(table, c.lingua), c.row) << c.lingua;
}

}  // namespace
