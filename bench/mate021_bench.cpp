// Frame cost of "Mate0.2.1" at its busiest: all five tiles shown and one of them dragged.
#include <benchmark/benchmark.h>

#include "bench/TrascinaBench.h"
#include "tests/support/Harness.h"

namespace {

// One frame while tile 1 is held and the finger moves every frame.
void Mate021FrameDuringDrag(benchmark::State& state) {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {zbtest::TestScenes("games/counting/scenes")};
  zbtest::Harness h(o);
  h.Open("Mate0.2.1");
  h.Step();
  h.Advance(3.6);  // all five tiles shown
  bench::TrascinaAvantiIndietro(state, h, {-6.0f, -3.3f});
}
BENCHMARK(Mate021FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
