#pragma once
// The operand lists the section's subtraction games draw a pair from.
#include <vector>

namespace zb {

/// Every subtraction with difference `d` and numbers up to `n`, largest first:
/// primoValore := n, n-1, ..., d and secondoValore := n-d, ..., 1, 0, so pair i is
/// (n-i, n-d-i) and the last pair is (d, 0). Both lists are replaced.
void ListeDifferenza(int n, int d, std::vector<int>& primoValore, std::vector<int>& secondoValore);

}  // namespace zb
