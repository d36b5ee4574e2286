// Frame cost of "Mate0.2.1" at its busiest: all five tiles shown and one of them dragged.
#include <benchmark/benchmark.h>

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
  const eng::Vec2 casa{-6.0f, -3.3f};
  h.TouchDown(casa);
  int frame = 0;
  for (auto _ : state) {
    // A small back-and-forth keeps the finger on the tile, so it follows on every frame.
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.3f});
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate021FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
