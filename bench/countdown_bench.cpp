// Frame cost of the countdown games ("Mate2.4", "Mate3.4") while an answer is dragged and the
// countdown runs.
#include <benchmark/benchmark.h>

#include "bench/TrascinaBench.h"
#include "games/addition/Mate24.h"
#include "games/subtraction/Mate34.h"
#include "tests/support/Harness.h"

namespace {

// One frame with an answer held and the finger moving: the countdown label's text and colour
// are set, the five answers run their drag, the star row is shown.
template <class Gioco>
void FrameDuringDrag(benchmark::State& state, const char* scena, int livelloGioco) {
  zbtest::Harness h;
  h.SetPref("livelloGioco", livelloGioco);
  h.Open(scena);
  h.Advance(2.9);  // all five answers usable
  auto& gioco = h.Script<Gioco>("gioco");
  // Kept above ten seconds, so the countdown never runs out and stays in its commonest branch.
  bench::TrascinaAvantiIndietro(state, h, {-6.0f, -3.3f}, [&gioco] {
    if (gioco.tempoCorrente < 20) gioco.tempoCorrente = 50;
  });
}

[[maybe_unused]] const auto* mate24 =
    benchmark::RegisterBenchmark("Mate24FrameDuringDrag", FrameDuringDrag<zb::Mate24>, "Mate2.4", 1)
        ->Unit(benchmark::kMicrosecond);
[[maybe_unused]] const auto* mate34 =
    benchmark::RegisterBenchmark("Mate34FrameDuringDrag", FrameDuringDrag<zb::Mate34>, "Mate3.4", 2)
        ->Unit(benchmark::kMicrosecond);

}  // namespace
