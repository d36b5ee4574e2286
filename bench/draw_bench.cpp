// Drawing the heaviest scene (the one that shows the most objects) into an offscreen
// software target at 1920x1080, as the window does on every changed frame.
#include <benchmark/benchmark.h>

#if defined(ZB_HAVE_SDL)
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/PictureCatalogue.h"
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

struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Target(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Target() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

eng::PictureCatalogue& Pictures() {
  static eng::PictureCatalogue c = [] {
    eng::PictureCatalogue p;
    p.LoadFolder(fs::path(ZB_SOURCE_DIR) / "assets" / "pictures");
    return p;
  }();
  return c;
}

// Arguments: the target's width and height (the default window, and full HD).
void BM_DrawHeaviestScene(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_VIDEO);
  Heaviest& h = FindHeaviest();
  if (!h.harness) {
    state.SkipWithError("no scene loads");
    return;
  }
  const int w = int(state.range(0)), ht = int(state.range(1));
  Target t(w, ht);
  eng::sdl::SceneDrawer drawer(t.renderer, Pictures(), eng::sdl::DefaultFonts());
  drawer.Draw(h.harness->World(), w, ht);  // textures are made once, on the first frame
  for (auto _ : state) {
    drawer.Draw(h.harness->World(), w, ht);
    benchmark::DoNotOptimize(t.surface->pixels);
  }
  state.SetLabel(h.scene + ", " + std::to_string(h.shown) + " objects shown");
}
BENCHMARK(BM_DrawHeaviestScene)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The first frame of a scene: every texture made from scratch.
void BM_FirstFrameOfHeaviestScene(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_VIDEO);
  Heaviest& h = FindHeaviest();
  if (!h.harness) {
    state.SkipWithError("no scene loads");
    return;
  }
  Target t(1920, 1080);
  for (auto _ : state) {
    eng::sdl::SceneDrawer drawer(t.renderer, Pictures(), eng::sdl::DefaultFonts());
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
