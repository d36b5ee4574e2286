// Frame cost of "Mate3.0" at its busiest: all ten bees shown, each testing the touch, and
// the finger moving a bee on every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/Harness.h"

namespace {

// The first round drawn as 10 - 9: result 1 first out of the bag, a percent gate above 90
// and the pair from 10; then 2 and 3 as the wrong results, in button order.
std::vector<double> DieciApi() {
  std::vector<double> v(10, 0.5);
  v[0] = 0.0;
  for (double x : {0.955, 0.0, 0.15, 0.25, 0.0, 0.0}) v.push_back(x);
  return v;
}

void Mate30FrameWithTenBeesDuringDrag(benchmark::State& state) {
  zbtest::HarnessOptions o;
  o.scriptedRandom = DieciApi();
  o.extraSceneDirs = {zbtest::TestScenes("games/subtraction/scenes")};
  zbtest::Harness h(o);
  h.SetPref("demoOn", 1);
  h.Open("Mate3.0");
  h.Advance(3.1);  // the reveal chain has run
  const eng::Vec2 casa{5.03f, -3.45f};  // bee 5
  h.TouchDown(casa);
  int frame = 0;
  for (auto _ : state) {
    // A small back-and-forth keeps the finger on the bee, so it follows on every frame.
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.1f});
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate30FrameWithTenBeesDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
