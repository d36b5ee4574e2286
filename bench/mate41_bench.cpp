// One frame of the comet game "Mate4.1" with its real scene data at full spawn: every
// spawner at its shortest period until the sky holds its steady number of comets, fire
// pressed every 0.5 s so missiles and explosions are in flight, and a finger dragging the
// ship on every frame. Logic and physics only (input, fixed steps, contacts, per-frame
// calls, routines), no drawing. Frames with a fixed step and frames without one are
// measured apart: at 60 frames a second, five frames in six run one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/Registry.h"
#include "games/space/Astronave.h"
#include "tests/support/Harness.h"

namespace {

// Counts the world's fixed steps, so that each frame can be told apart.
struct ContaPassi : eng::Behaviour {
  static inline long passi = 0;
  void FixedUpdate() override { ++passi; }
};

// Zero while the scene starts, so every spawner draws its shortest first delay and period
// (1 s and 4 s); then a cycle of values that makes every comet a false one, so the hits
// never end a part and the sky stays full.
class Sorte : public eng::RandomSource {
 public:
  bool avvio = true;
  double Next() override {
    if (avvio) return 0.0;
    static constexpr double kGiro[] = {0.62, 0.71, 0.83, 0.95, 0.67};
    return kGiro[i_++ % 5];
  }

 private:
  std::size_t i_ = 0;
};

constexpr double kFrame = 1.0 / 60.0;

/// The comet game in full flight, with a finger held on the ship.
struct Cielo {
  zbtest::Harness h;
  zb::Astronave* nave = nullptr;
  float x = 0;
  long frame = 0;

  Cielo() {
    auto sorte = std::make_unique<Sorte>();
    Sorte* s = sorte.get();
    h.World().Rand().SetSource(std::move(sorte));
    h.SetPref("livelloGioco", 1);
    h.Open("Mate4.1");
    h.Step();
    s->avvio = false;
    h.World().AddScript(h.Get("gioco"), "ContaPassi");
    nave = &h.Script<zb::Astronave>("astronave");
    // Under the lane of the left spawner's comets halfway down the sky.
    const eng::Vec2 p = h.Get("astronave").Position();
    h.TouchDown(p);
    for (x = p.x; x > -4.2f; x -= 0.2f) h.TouchMove({x, p.y});
    for (int i = 0; i < 60 * 30; ++i) Frame();
  }
  /// One frame: the finger moves a little, and every 0.5 s fire is pressed.
  void Frame() {
    const float dx = (frame % 2) ? 0.1f : -0.1f;
    h.World().GetInput().FeedTouchMove(h.ToScreen({x + dx, -3.9f}));
    if (frame % 30 == 0) nave->SparaMissile();
    ++frame;
    h.World().Frame(kFrame);
  }
};

Cielo& Condiviso() {
  static Cielo c;
  return c;
}

void Misura(benchmark::State& state, bool conPasso) {
  Cielo& c = Condiviso();
  for (auto _ : state) {
    for (;;) {
      const long prima = ContaPassi::passi;
      const auto t0 = std::chrono::steady_clock::now();
      c.Frame();
      const auto t1 = std::chrono::steady_clock::now();
      if ((ContaPassi::passi != prima) == conPasso) {
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        break;
      }
    }
  }
  int comete = 0, missili = 0, esplosioni = 0;
  for (const auto* o : c.h.World().Objects()) {
    comete += o->Tag() == "Disco" && !o->Parent();
    missili += o->Name() == "Missile";
    esplosioni += o->Name() == "Esplosione";
  }
  state.counters["comets"] = comete;
  state.counters["missiles"] = missili;
  state.counters["explosions"] = esplosioni;
  state.SetLabel(conPasso ? "frame with a fixed step" : "frame without a fixed step");
}

void Mate41FrameWithAFixedStep(benchmark::State& state) { Misura(state, true); }
void Mate41FrameWithoutAFixedStep(benchmark::State& state) { Misura(state, false); }

BENCHMARK(Mate41FrameWithAFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Mate41FrameWithoutAFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

ZB_SCRIPT(ContaPassi, c) { (void)c; }
