/*
 * Draws a sum or a difference by filling the caller's two lists with the matching pairs for a
 * random result, then using one random index for both; the lists are rebuilt on each call and stay
 * filled afterwards.
 */
#include "games/counting/SegnoMancante.h"

#include "common/RandomHelpers.h"
#include "engine/Services.h"

namespace zb {

namespace {
Operandi Coppia(eng::Random& rand, int r, int lower, const std::vector<int>& primoValore,
                const std::vector<int>& secondoValore) {
  const int i = LastExcludedIndex(rand, primoValore, lower);
  if (i < 0) return {0, 0, r};  // bounds that leave no pair; the games' own never do
  const auto k = static_cast<std::size_t>(i);
  return {primoValore[k], secondoValore[k], r};
}
}  // namespace

Operandi SommaDaiValori(eng::Random& rand, int rDa, int rA, std::vector<int>& primoValore,
                        std::vector<int>& secondoValore) {
  const int r = rand.Range(rDa, rA);
  primoValore.clear();
  secondoValore.clear();
  // For r = 5 the pairs run from (0, 5) to (5, 0); the draw then keeps (1, 4) to (4, 1).
  for (int k = 0; k <= r; ++k) {
    primoValore.push_back(k);
    secondoValore.push_back(r - k);
  }
  return Coppia(rand, r, 1, primoValore, secondoValore);
}

Operandi DifferenzaDaiValori(eng::Random& rand, int rDa, int rA, int massimo, std::vector<int>& primoValore,
                             std::vector<int>& secondoValore) {
  const int r = rand.Range(rDa, rA);
  primoValore.clear();
  secondoValore.clear();
  // With massimo 10 and r 7 the pairs are (10, 3), (9, 2), (8, 1) and (7, 0), the last of which is
  // never drawn.
  for (int a = massimo; a >= r; --a) {
    primoValore.push_back(a);
    secondoValore.push_back(a - r);
  }
  return Coppia(rand, r, 0, primoValore, secondoValore);
}

}  // namespace zb
