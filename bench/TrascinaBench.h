#pragma once
// The frame cost of a game while a piece is held and the finger moves on every frame: a
// small back-and-forth keeps the finger on the piece, so it follows on every frame.
#include <benchmark/benchmark.h>

#include "tests/support/Harness.h"

namespace bench {

/// Puts the finger down at `casa`, where a usable piece waits, and times one frame of the
/// back-and-forth per iteration; `dopo` runs after each move (to keep the game where it is).
template <class Dopo>
void TrascinaAvantiIndietro(benchmark::State& state, zbtest::Harness& h, eng::Vec2 casa, Dopo&& dopo) {
  h.TouchDown(casa);
  int frame = 0;
  for (auto _ : state) {
    const float dx = (frame++ % 2) ? 0.2f : -0.2f;
    h.TouchMove({casa.x + dx, casa.y + 0.3f});
    dopo();
  }
  state.SetLabel("per frame");
}

inline void TrascinaAvantiIndietro(benchmark::State& state, zbtest::Harness& h, eng::Vec2 casa) {
  TrascinaAvantiIndietro(state, h, casa, [] {});
}

}  // namespace bench
