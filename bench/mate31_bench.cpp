// Frame cost of the bubble train game while a bubble is dragged.
#include <benchmark/benchmark.h>

#include "tests/support/Harness.h"

namespace {

// One frame of "Mate3.1" with a bubble held and the finger moving every frame, while the
// engine puffs its smoke and the ten wheels turn (set turning as when the train leaves).
void Mate31FrameDuringDrag(benchmark::State& state) {
  zbtest::Harness h;
  h.SetPref("livelloGioco", 3);
  h.Open("Mate3.1");
  h.Advance(6.6);  // the train has stopped and the gates are open
  for (const char* ruota : {"ruota1", "ruota2", "ruota3", "ruota4", "ruota5", "ruota6", "ruotaMotrice1",
                            "ruotaMotrice2", "ruotaMotrice3", "ruotaMotrice4"})
    h.Get(ruota).GetAnimator()->SetTrigger("ripartenzaRuota");
  const eng::Vec2 casa{3.52f, -1.58f};
  h.TouchDown(casa);
  if (h.Get("bolla1").GetCollider()->enabled || h.Get("ruota1").GetAnimator()->CurrentState() != "partenza")
    state.SkipWithError("bubble 2 is not held or the wheels do not turn");
  int frame = 0;
  for (auto _ : state) {
    // A small back-and-forth keeps the finger on the bubble, so it follows on every frame.
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.3f});
  }
  state.SetLabel("per frame");
}
BENCHMARK(Mate31FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
