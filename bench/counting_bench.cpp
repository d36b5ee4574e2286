// Frame cost of the two model counting games at their busiest moments.
#include <benchmark/benchmark.h>

#include "bench/TrascinaBench.h"
#include "tests/support/Harness.h"

namespace {

zbtest::HarnessOptions Opzioni() {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {zbtest::TestScenes("games/counting/scenes")};
  return o;
}

// One frame of "Mate0.2" while a tile is held and the finger moves every frame.
void Mate02FrameDuringDrag(benchmark::State& state) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 1);
  h.Open("Mate0.2");
  h.Step();
  h.Advance(3.6);  // all five tiles shown
  bench::TrascinaAvantiIndietro(state, h, {-6.0f, -3.3f});
}
BENCHMARK(Mate02FrameDuringDrag)->Unit(benchmark::kMicrosecond);

// One frame of "Mate0.1.1" during the reveal chain (first step to usable buttons).
void Mate011FrameDuringReveal(benchmark::State& state) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 2);
  auto apri = [&] {
    h.Open("Mate0.1.1");
    h.Step();
  };
  apri();
  int frame = 0;
  for (auto _ : state) {
    h.Step();
    // The chain runs 3.2 s (192 frames); start a fresh visit before it ends.
    if (++frame == 180) {
      state.PauseTiming();
      apri();
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate011FrameDuringReveal)->Unit(benchmark::kMicrosecond);

}  // namespace
