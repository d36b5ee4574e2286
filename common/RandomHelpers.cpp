/*
 * Draws and reorders integers with the engine's random source. Shuffle is the base of
 * ShuffleAndTake and AnswerPositions, while LastExcludedDraw builds on LastExcludedIndex. The
 * lists belong to the caller and are changed in place, so the next call starts from what the last
 * one left. The number of draws matters to a seeded game: an extra one shifts those after it.
 */
#include "common/RandomHelpers.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"

namespace zb {

void Shuffle(eng::Random& rand, std::vector<int>& list) {
  std::vector<std::pair<float, int>> keyed;
  keyed.reserve(list.size());
  for (int v : list) keyed.emplace_back(rand.Value(), v);
  // Sorts on keys drawn beforehand, one per element: keys 0.7, 0.2, 0.5 for 1, 2, 3 give 2, 3, 1.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

int ShuffleAndTake(eng::Random& rand, std::vector<int>& list) {
  if (list.empty()) return 0;
  Shuffle(rand, list);
  int v = list.front();
  list.erase(list.begin());
  return v;
}

int BagDraw(eng::Random& rand, std::vector<int>& list) {
  if (list.empty()) return 0;
  int i = rand.Range(0, static_cast<int>(list.size()));
  i = std::clamp(i, 0, static_cast<int>(list.size()) - 1);
  int v = list[static_cast<std::size_t>(i)];
  list.erase(list.begin() + i);
  return v;
}

int LastExcludedIndex(eng::Random& rand, const std::vector<int>& list, int lower) {
  if (list.empty()) return -1;
  int count = static_cast<int>(list.size());
  // With four elements and lower 0 the draw is from [0, 3), so index 3 stays out.
  int i = rand.Range(lower, count - 1);
  // A one-element list with lower index 1 would point past the end.
  return std::clamp(i, 0, count - 1);
}

int LastExcludedDraw(eng::Random& rand, std::vector<int>& list, int lower, bool remove) {
  int i = LastExcludedIndex(rand, list, lower);
  if (i < 0) return 0;
  int v = list[static_cast<std::size_t>(i)];
  if (remove) list.erase(list.begin() + i);
  return v;
}

int RedrawUntilDistinct(eng::Random& rand, int a, int b, std::initializer_list<int> avoid) {
  auto avoided = [&](int v) { return std::find(avoid.begin(), avoid.end(), v) != avoid.end(); };
  int v = rand.Range(a, b);
  bool anyAllowed = false;
  // Looks for a value that can end the loop below: for [1, 4) avoiding 1 and 2, the scan stops at
  // 3.
  for (int x = a; x < std::max(a + 1, b) && !anyAllowed; ++x) anyAllowed = !avoided(x);
  if (!anyAllowed) return v;
  while (avoided(v)) v = rand.Range(a, b);
  return v;
}

bool GateAbove(eng::Random& rand, int a, int b, int threshold) { return rand.Range(a, b) > threshold; }
bool GateBelow(eng::Random& rand, int a, int b, int threshold) { return rand.Range(a, b) < threshold; }

const std::vector<int>& AnswerPositions(eng::Random& rand, std::vector<int>& codes) {
  Shuffle(rand, codes);
  return codes;
}

}  // namespace zb
