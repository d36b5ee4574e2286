#pragma once
// Error tallies only grow: one per wrong answer, and a stored tally plus this visit's. At the
// top of the int range a sum stays there instead of wrapping to a negative tally.
#include <climits>

namespace zb {

/// a + b, held at INT_MAX or INT_MIN where the true sum would leave the int range.
constexpr int SaturatingAdd(int a, int b) {
  const long long s = static_cast<long long>(a) + b;
  return s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : static_cast<int>(s);
}

}  // namespace zb
