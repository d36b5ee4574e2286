#pragma once
// The few ways the games draw a round. Every draw goes through the engine's Random, so a
// seeded or scripted source makes a whole game reproducible.
#include <initializer_list>
#include <vector>

namespace eng {
class Random;
}

namespace zb {

/// Reorders `list` by a fresh uniform value per element, sorted ascending; elements whose
/// values tie keep their order. The list is left shuffled for the next shuffle.
void Shuffle(eng::Random& rand, std::vector<int>& list);

/// Shuffles, then takes element 0 out of the list. An empty list gives 0.
int ShuffleAndTake(eng::Random& rand, std::vector<int>& list);

/// Index from [0, count), returns that element and removes it. An empty list gives 0.
int BagDraw(eng::Random& rand, std::vector<int>& list);

/// Index from [lower, count - 1): the last element comes up only when nothing else can.
/// `lower` is 0 or 1. Returns the index, or -1 for an empty list.
int LastExcludedIndex(eng::Random& rand, const std::vector<int>& list, int lower);

/// The element at LastExcludedIndex, removed when `remove` is set. An empty list gives 0.
int LastExcludedDraw(eng::Random& rand, std::vector<int>& list, int lower, bool remove);

/// Integer from [a, b), drawn again while it equals one of `avoid`. When every value of
/// the range is to be avoided the first draw is returned rather than looping for ever.
int RedrawUntilDistinct(eng::Random& rand, int a, int b, std::initializer_list<int> avoid);

/// One integer from [a, b) compared with a game's threshold: true when the draw is above it.
bool GateAbove(eng::Random& rand, int a, int b, int threshold);
/// True when the draw from [a, b) is below `threshold`.
bool GateBelow(eng::Random& rand, int a, int b, int threshold);

/// Answer positions: shuffles `codes` (kept shuffled in the caller's field) and returns
/// them in slot order; slot k takes code result[k].
const std::vector<int>& AnswerPositions(eng::Random& rand, std::vector<int>& codes);

}  // namespace zb
