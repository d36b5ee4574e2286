#pragma once
// The draws of the two missing-sign games: a sum or a difference picked through the
// games' work lists, each game giving its own bounds.
#include <vector>

namespace eng {
class Random;
}

namespace zb {

/// The operation on screen: a ? b = r.
struct Operandi {
  int a = 0, b = 0, r = 0;
};

/// A sum with r from [rDa, rA): primoValore := 0..r, secondoValore := r..0 and a
/// last-excluded index from 1, so both addends are at least 1.
Operandi SommaDaiValori(eng::Random& rand, int rDa, int rA, std::vector<int>& primoValore,
                        std::vector<int>& secondoValore);

/// A difference with r from [rDa, rA) and a first number of at most `massimo`:
/// primoValore := massimo..r, secondoValore := massimo-r..0 and a last-excluded index from
/// 0, so a runs from r+1 to `massimo` and b = a - r is at least 1.
Operandi DifferenzaDaiValori(eng::Random& rand, int rDa, int rA, int massimo, std::vector<int>& primoValore,
                             std::vector<int>& secondoValore);

}  // namespace zb
