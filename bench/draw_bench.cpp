// Drawing the heaviest scene (the one that shows the most objects) into an offscreen
// software target, at the default window size and at full HD: a running frame as the
// window draws it (only what changed), a frame where one small part moves, and a whole
// redraw (after a scene change, a resize or an expose).
#include <benchmark/benchmark.h>

#if defined(ZB_HAVE_SDL)
#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/SoftwareTarget.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

struct Heaviest {
  std::string scene;
  std::unique_ptr<zbtest::Harness> harness;
  std::size_t shown = 0;
};

// Every scene that loads, run for a moment; keep the one with the longest draw list.
Heaviest& FindHeaviest() {
  static Heaviest best = [] {
    Heaviest b;
    for (auto& de : fs::directory_iterator(fs::path(ZB_SOURCE_DIR) / "scenes")) {
      if (de.path().extension() != ".json") continue;
      auto h = std::make_unique<zbtest::Harness>();
      std::string name = de.path().stem().string();
      if (!h->World().OpenScene(name)) continue;
      h->Advance(0.5);
      if (h->Scene() != name) continue;  // it moved on by itself
      std::size_t n = h->World().DrawList().size();
      if (n > b.shown) b = {name, std::move(h), n};
    }
    return b;
  }();
  return best;
}

// The smallest shown sprite of about a walker's size, to move about.
eng::Object* Walker(eng::World& world) {
  eng::Object* best = nullptr;
  float bestArea = 0;
  for (eng::Object* o : world.SpriteDrawList()) {
    auto* sp = o->GetSprite();
    eng::Vec2 s = o->WorldScale();
    float area = std::abs(sp->size.x * s.x * sp->size.y * s.y);
    if (!sp->visible || sp->picture.empty() || area < 0.8f) continue;
    if (!best || area < bestArea) best = o, bestArea = area;
  }
  return best;
}

struct Setup {
  Heaviest* h = nullptr;
  int w = 0, ht = 0;
};

Setup Start(benchmark::State& state) {
  Heaviest& h = FindHeaviest();
  if (!h.harness) {
    state.SkipWithError("no scene loads");
    return {};
  }
  return {&h, int(state.range(0)), int(state.range(1))};
}

// A running frame of the scene as the window draws it: the world steps (not timed), and
// only what changed is redrawn. Arguments: the target's width and height.
void BM_DrawHeaviestScene(benchmark::State& state) {
  Setup s = Start(state);
  if (!s.h) return;
  bench::SoftwareTarget t(s.w, s.ht);
  eng::sdl::SceneDrawer drawer(t.renderer, bench::GamePictures(), eng::sdl::DefaultFonts());
  eng::World& world = s.h->harness->World();
  drawer.Draw(world, s.w, s.ht);  // textures are made once, on the first frame
  for (int i = 0; i < 10; ++i) drawer.DrawChanges(world, s.w, s.ht);  // past the scene's texture trim
  long long pixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.h->harness->Step();
    state.ResumeTiming();
    for (const SDL_Rect& r : drawer.DrawChanges(world, s.w, s.ht)) pixels += (long long)r.w * r.h;
    benchmark::DoNotOptimize(t.surface->pixels);
  }
  state.counters["redrawn px"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
  state.SetLabel(s.h->scene + ", " + std::to_string(s.h->shown) + " objects shown");
}
BENCHMARK(BM_DrawHeaviestScene)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The common busy frame: one walker-sized part moves a few pixels a frame across the scene.
void BM_MovingPartOnHeaviestScene(benchmark::State& state) {
  Setup s = Start(state);
  if (!s.h) return;
  eng::World& world = s.h->harness->World();
  eng::Object* walker = Walker(world);
  if (!walker) {
    state.SkipWithError("nothing of a walker's size in the scene");
    return;
  }
  bench::SoftwareTarget t(s.w, s.ht);
  eng::sdl::SceneDrawer drawer(t.renderer, bench::GamePictures(), eng::sdl::DefaultFonts());
  const eng::Vec2 home = walker->LocalPosition();
  drawer.Draw(world, s.w, s.ht);
  for (int i = 0; i < 10; ++i) drawer.DrawChanges(world, s.w, s.ht);
  long long pixels = 0, frame = 0;
  for (auto _ : state) {
    // About 3 units a second along a circle, at 60 frames a second.
    float a = float(++frame) * 0.025f;
    walker->SetLocalPosition({home.x + 2 * std::cos(a), home.y + 2 * std::sin(a)});
    for (const SDL_Rect& r : drawer.DrawChanges(world, s.w, s.ht)) pixels += (long long)r.w * r.h;
    benchmark::DoNotOptimize(t.surface->pixels);
  }
  walker->SetLocalPosition(home);
  state.counters["redrawn px"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
  state.SetLabel(s.h->scene + ", " + walker->Name() + " moving");
}
BENCHMARK(BM_MovingPartOnHeaviestScene)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// A whole redraw of the same frame: what a scene change, a resize or an expose costs.
void BM_WholeRedrawOfHeaviestScene(benchmark::State& state) {
  Setup s = Start(state);
  if (!s.h) return;
  bench::SoftwareTarget t(s.w, s.ht);
  eng::sdl::SceneDrawer drawer(t.renderer, bench::GamePictures(), eng::sdl::DefaultFonts());
  drawer.Draw(s.h->harness->World(), s.w, s.ht);
  for (auto _ : state) {
    drawer.Draw(s.h->harness->World(), s.w, s.ht);
    benchmark::DoNotOptimize(t.surface->pixels);
  }
  state.SetLabel(s.h->scene);
}
BENCHMARK(BM_WholeRedrawOfHeaviestScene)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The first frame of a scene: every texture made from scratch.
void BM_FirstFrameOfHeaviestScene(benchmark::State& state) {
  Heaviest& h = FindHeaviest();
  if (!h.harness) {
    state.SkipWithError("no scene loads");
    return;
  }
  bench::SoftwareTarget t(1920, 1080);
  for (auto _ : state) {
    eng::sdl::SceneDrawer drawer(t.renderer, bench::GamePictures(), eng::sdl::DefaultFonts());
    drawer.Draw(h.harness->World(), 1920, 1080);
    benchmark::DoNotOptimize(t.surface->pixels);
  }
  state.SetLabel(h.scene);
}
BENCHMARK(BM_FirstFrameOfHeaviestScene)->Unit(benchmark::kMillisecond);

// What a still screen costs per wake-up: the digest that decides nothing needs drawing.
void BM_StillScreenDigest(benchmark::State& state) {
  Heaviest& h = FindHeaviest();
  if (!h.harness) {
    state.SkipWithError("no scene loads");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(eng::sdl::SceneDrawer::Digest(h.harness->World(), 1920, 1080));
}
BENCHMARK(BM_StillScreenDigest)->Unit(benchmark::kMicrosecond);

}  // namespace

#else

// Built without the desktop shell: nothing to draw with.
static void BM_DrawHeaviestScene(benchmark::State& state) {
  for (auto _ : state) {
  }
  state.SkipWithError("built without the SDL2 desktop shell (link bench_draw_bench with zb_sdl)");
}
BENCHMARK(BM_DrawHeaviestScene);

#endif
