// What one frame of each scene costs the window while the scene moves by itself: the
// world steps, the digest decides, and only what changed is redrawn into a 1280x720
// software target, as the desktop loop does 60 times a second. "core %" is that cost at 60
// frames a second (the present to the screen comes on top; scripts/measure-pacing measures
// the real program under a virtual display). The paced runs leave the rest of each 1/60 s
// idle, as the window does, so each frame finds the cache as the window's frames find it.
#include <benchmark/benchmark.h>

#if defined(ZB_HAVE_SDL)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/SoftwareTarget.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
constexpr int kW = 1280, kH = 720;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// `paced`: one frame each 1/60 s, sleeping in between as the window does, so that what a
// frame uses has left the cache by the next; timed by the processor time it takes.
void SceneFrames(benchmark::State& state, const std::string& scene, bool paced) {
  zbtest::Harness h;
  if (!h.World().OpenScene(scene)) {
    state.SkipWithError("the scene does not load");
    return;
  }
  bench::SoftwareTarget target(kW, kH);
  {
    eng::sdl::SceneDrawer drawer(target.renderer, bench::GamePictures(), eng::sdl::DefaultFonts());
    // Past the first frames, as the measuring script waits too.
    drawer.Draw(h.World(), kW, kH);
    for (int i = 0; i < 180; ++i) {
      h.Step();
      drawer.DrawChanges(h.World(), kW, kH);
    }
    std::uint64_t shown = eng::sdl::SceneDrawer::Digest(h.World(), kW, kH);
    long long pixels = 0, drawn = 0;
    const auto start = std::chrono::steady_clock::now();
    double busy = 0;
    for (auto _ : state) {
      const double t0 = ThreadSeconds();
      const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
      h.Step();
      std::uint64_t digest = eng::sdl::SceneDrawer::Digest(h.World(), kW, kH);
      if (digest != shown) {
        for (const SDL_Rect& r : drawer.DrawChanges(h.World(), kW, kH)) pixels += (long long)r.w * r.h;
        ++drawn;
        shown = digest;
      }
      benchmark::DoNotOptimize(target.surface->pixels);
      if (paced) {
        const double used = ThreadSeconds() - t0;
        busy += used;
        state.SetIterationTime(used);
        std::this_thread::sleep_until(due);
      }
    }
    state.counters["redrawn px"] = benchmark::Counter(double(pixels), benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
    if (!paced) busy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["core %"] = busy / frames * 60 * 100;
    state.SetLabel(h.Scene());
  }
}

// One benchmark per scene file, so a run can pick scenes with --benchmark_filter.
const bool registered = [] {
  std::vector<std::string> scenes;
  for (auto& de : fs::directory_iterator(fs::path(ZB_SOURCE_DIR) / "scenes"))
    if (de.path().extension() == ".json") scenes.push_back(de.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  for (auto& s : scenes) {
    benchmark::RegisterBenchmark(("BM_SceneFrame/" + s).c_str(), SceneFrames, s, false)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RegisterBenchmark(("BM_PacedSceneFrame/" + s).c_str(), SceneFrames, s, true)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(240);
  }
  return true;
}();

}  // namespace

#endif  // ZB_HAVE_SDL
