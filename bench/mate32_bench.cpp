// Frame cost of "Mate3.2" at its busiest: the grid and its four tiles shown, one tile dragged.
#include <benchmark/benchmark.h>

#include "bench/TrascinaBench.h"
#include "tests/support/Harness.h"

namespace {

// One frame while tile 1 is held and the finger moves every frame.
void Mate32FrameDuringDrag(benchmark::State& state) {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {zbtest::TestScenes("games/subtraction/scenes_mate32")};
  zbtest::Harness h(o);
  h.SetPref("livelloGioco", 2);
  h.Open("Mate3.2");
  h.Advance(2.8);  // the fourth tile shows at 2.7 s
  bench::TrascinaAvantiIndietro(state, h, {-6.0f, 1.7f});
}
BENCHMARK(Mate32FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
