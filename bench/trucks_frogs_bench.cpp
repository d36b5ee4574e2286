// Frame cost of the truck and frog games at their busiest moments.
#include <benchmark/benchmark.h>

#include "tests/support/Harness.h"

namespace {

zbtest::HarnessOptions Opzioni() {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {zbtest::TestScenes("games/addition/scenes/camion_rane")};
  return o;
}

// One frame of "Mate2.1" while the three trucks drive in and a bubble is dragged.
void Mate21FrameTrucksAndDrag(benchmark::State& state) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 1);
  const eng::Vec2 casa{-4.5f, -3.0f};
  auto apri = [&] {
    h.Open("Mate2.1");
    // The first bubble is shown at 10 s; show it now while the trucks still drive.
    auto* bolla = h.Find("risultato1");
    bolla->SetActive(true);
    h.Step();
    h.TouchDown(casa);
  };
  apri();
  int frame = 0;
  for (auto _ : state) {
    // A small back-and-forth keeps the finger on the bubble, so it follows on every frame.
    const float dx = (frame % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.3f});
    // The drive-in lasts 7.5 s (450 frames); start a fresh visit before it ends.
    if (++frame == 400) {
      state.PauseTiming();
      h.TouchUp(casa);
      apri();
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate21FrameTrucksAndDrag)->Unit(benchmark::kMicrosecond);

// One frame of "Mate2.2" while a ball is held and the finger moves every frame.
void Mate22FrameDuringDrag(benchmark::State& state) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 1);
  h.Open("Mate2.2");
  h.Advance(3.1);  // the three balls and their frogs are shown
  const eng::Vec2 palla{1.92f, -2.7f};
  h.TouchDown(palla);
  int frame = 0;
  for (auto _ : state) {
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({palla.x + dx, palla.y + 0.3f});
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate22FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
