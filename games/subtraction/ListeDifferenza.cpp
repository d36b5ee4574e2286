/*
 * Counts the first operand down from n to d, so a d above n leaves both lists empty.
 */
#include "games/subtraction/ListeDifferenza.h"

namespace zb {

void ListeDifferenza(int n, int d, std::vector<int>& primoValore, std::vector<int>& secondoValore) {
  primoValore.clear();
  secondoValore.clear();
  for (int a = n; a >= d; --a) {
    primoValore.push_back(a);
    secondoValore.push_back(a - d);
  }
}

}  // namespace zb
