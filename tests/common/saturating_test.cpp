// Error tallies at the ends of the int range.
#include <climits>

#include <gtest/gtest.h>

#include "common/Saturating.h"

namespace {

TEST(SaturatingAdd, HoldsAtTheEndsOfTheIntRangeInsteadOfWrapping) {
  struct Case { int a, b, sum; };
  // 1000 + 2147483000 is 353 past the top and is held at 2147483647, while INT_MIN + INT_MAX fits
  // and stays exact.
  for (Case c : {Case{4, 1, 5}, Case{0, 0, 0}, Case{-3, 1, -2}, Case{2147483646, 1, 2147483647},
                 Case{2147483647, 1, 2147483647}, Case{2147483647, 2147483647, 2147483647},
                 Case{1000, 2147483000, 2147483647}, Case{INT_MIN, -1, INT_MIN}, Case{INT_MIN, INT_MAX, -1}}) {
    EXPECT_EQ(zb::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
  }
  // Signed overflow is an error in a constant expression, so this compiles only if no int
  // overflows on the way.
  static_assert(zb::SaturatingAdd(2147483647, 1) == 2147483647);
}

}  // namespace
