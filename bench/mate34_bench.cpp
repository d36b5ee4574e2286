// Frame cost of "Mate3.4" while a diamond is dragged and the countdown runs.
#include <benchmark/benchmark.h>

#include "games/subtraction/Mate34.h"
#include "tests/support/Harness.h"

namespace {

// One frame with a diamond held and the finger moving: the countdown label's text and
// colour are set, the five diamonds run their drag, the star row is shown.
void Mate34FrameDuringDrag(benchmark::State& state) {
  zbtest::Harness h;
  h.SetPref("livelloGioco", 2);
  h.Open("Mate3.4");
  h.Advance(2.9);  // all five diamonds usable
  auto& gioco = h.Script<zb::Mate34>("gioco");
  const eng::Vec2 casa{-6.0f, -3.3f};
  h.TouchDown(casa);
  int frame = 0;
  for (auto _ : state) {
    // A small back-and-forth keeps the finger on the diamond, so it follows on every frame.
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.3f});
    // Kept above ten seconds, so the countdown never runs out and stays in its commonest branch.
    if (gioco.tempoCorrente < 20) gioco.tempoCorrente = 50;
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate34FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
