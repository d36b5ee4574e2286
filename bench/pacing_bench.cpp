// What one frame of each scene costs the window while the scene moves by itself: the
// world steps, the digest decides, and only what changed is redrawn into a 1280x720
// software target, as the desktop loop does 60 times a second. "core %" is that cost at 60
// frames a second (the present to the screen comes on top; scripts/measure-pacing measures
// the real program under a virtual display).
#include <benchmark/benchmark.h>

#if defined(ZB_HAVE_SDL)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
constexpr int kW = 1280, kH = 720;

eng::PictureCatalogue& Pictures() {
  static eng::PictureCatalogue c = [] {
    eng::PictureCatalogue p;
    p.LoadFolder(fs::path(ZB_SOURCE_DIR) / "assets" / "pictures");
    return p;
  }();
  return c;
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_Init(SDL_INIT_VIDEO);
  zbtest::Harness h;
  if (!h.World().OpenScene(scene)) {
    state.SkipWithError("the scene does not load");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    eng::sdl::SceneDrawer drawer(renderer, Pictures(), eng::sdl::DefaultFonts());
    // Past the first frames, as the measuring script waits too.
    drawer.Draw(h.World(), kW, kH);
    for (int i = 0; i < 180; ++i) {
      h.Step();
      drawer.DrawChanges(h.World(), kW, kH);
    }
    std::uint64_t shown = eng::sdl::SceneDrawer::Digest(h.World(), kW, kH);
    long long pixels = 0, drawn = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      h.Step();
      std::uint64_t digest = eng::sdl::SceneDrawer::Digest(h.World(), kW, kH);
      if (digest != shown) {
        for (const SDL_Rect& r : drawer.DrawChanges(h.World(), kW, kH)) pixels += (long long)r.w * r.h;
        ++drawn;
        shown = digest;
      }
      benchmark::DoNotOptimize(surface->pixels);
    }
    state.counters["redrawn px"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["core %"] = seconds / double(std::max<benchmark::IterationCount>(state.iterations(), 1)) * 60 * 100;
    state.SetLabel(h.Scene());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// One benchmark per scene file, so a run can pick scenes with --benchmark_filter.
const bool registered = [] {
  std::vector<std::string> scenes;
  for (auto& de : fs::directory_iterator(fs::path(ZB_SOURCE_DIR) / "scenes"))
    if (de.path().extension() == ".json") scenes.push_back(de.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  for (auto& s : scenes)
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + s).c_str(), BM_SceneFrame, s)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  return true;
}();

}  // namespace

#endif  // ZB_HAVE_SDL
