// What a moving picture costs the software window each frame at 1280x720: a big picture
// turning slowly (a new look every frame), one breathing in a loop (looks that come back),
// one fading, and one turning back and forth. Only what changed is redrawn, over a full-view
// background, as the desktop loop does; "core %" is that cost at 60 frames a second.
#include <benchmark/benchmark.h>

#if defined(ZB_HAVE_SDL)
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>

#include "bench/SoftwareTarget.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kW = 1280, kH = 720;

eng::Object& Sprite(eng::World& w, const std::string& name, const std::string& picture, eng::Vec2 size, int order) {
  eng::Object& o = w.CreateObject(name);
  auto& s = o.AddSprite();
  s.picture = picture;
  s.size = size;
  s.sortingOrder = order;
  return o;
}

// `move(object, frame)` changes the picture before each frame is drawn.
void BM_MovingPicture(benchmark::State& state, const std::string& picture, float size,
                      const std::function<void(eng::Object&, int)>& move) {
  zbtest::Harness h;
  Sprite(h.World(), "sky", "story_starfield", {17.8f, 10}, -100);
  eng::Object& moving = Sprite(h.World(), "moving", picture, {size, size}, 0);
  bench::SoftwareTarget target(kW, kH);
  {
    eng::sdl::SceneDrawer drawer(target.renderer, bench::GamePictures(), eng::sdl::DefaultFonts());
    drawer.Draw(h.World(), kW, kH);
    int frame = 0;
    long long pixels = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      move(moving, frame++);
      for (const SDL_Rect& r : drawer.DrawChanges(h.World(), kW, kH)) pixels += (long long)r.w * r.h;
      benchmark::DoNotOptimize(target.surface->pixels);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["redrawn px"] = double(pixels) / frames;
    state.counters["core %"] = seconds / frames * 60 * 100;
  }
}

// A galaxy turning a full circle in 30 s: every frame a new angle.
void BM_TurningSlowly(benchmark::State& state) {
  BM_MovingPicture(state, "story_galaxy", 6.5f, [](eng::Object& o, int f) { o.SetLocalRotation(-12.0f * f / 60); });
}
// A two-second breathing loop, as the waiting animals do.
void BM_Breathing(benchmark::State& state) {
  BM_MovingPicture(state, "story_galaxy", 3.0f, [](eng::Object& o, int f) {
    const float t = float(f % 120) / 120;
    o.SetLocalScale({1 + 0.04f * std::sin(t * 6.2831853f), 1 - 0.03f * std::sin(t * 6.2831853f), 1});
  });
}
// A fade over two seconds, again and again.
void BM_Fading(benchmark::State& state) {
  BM_MovingPicture(state, "story_galaxy", 3.0f,
                   [](eng::Object& o, int f) { o.GetSprite()->color.a = float(f % 120) / 120; });
}
// Rocking back and forth by ten degrees while growing and shrinking, in a loop.
void BM_Rocking(benchmark::State& state) {
  BM_MovingPicture(state, "story_galaxy", 3.0f, [](eng::Object& o, int f) {
    const float t = float(f % 90) / 90 * 6.2831853f;
    o.SetLocalRotation(10 * std::sin(t));
    o.SetLocalScale({1 + 0.1f * std::sin(t), 1 + 0.1f * std::sin(t), 1});
  });
}

BENCHMARK(BM_TurningSlowly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Breathing)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Fading)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Rocking)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

#endif  // ZB_HAVE_SDL
