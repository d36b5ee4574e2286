// Frame cost of "Mate3.2" at its busiest: the grid and its four tiles shown, one tile dragged.
#include <benchmark/benchmark.h>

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
  const eng::Vec2 casa{-6.0f, 1.7f};
  h.TouchDown(casa);
  int frame = 0;
  for (auto _ : state) {
    // A small back-and-forth keeps the finger on the tile, so it follows on every frame.
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.3f});
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate32FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
