// The random-input exerciser's loop as one of its workers plays it: runs one after another
// in this process, each in a world of its own, with every check made after every frame and
// the replay written as it goes into memory. One iteration is one run from the scene (or
// the next scene) with the next seed; the figure is simulated game seconds per wall second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/exerciser/Exerciser.h"

namespace {

const std::filesystem::path kData = ZB_SOURCE_DIR;

void Runs(benchmark::State& state, const std::vector<std::string>& scenes, zbx::Mode mode, int inputs) {
  zbx::Preload(kData);
  std::vector<char> script(std::size_t(64 * 1024 + inputs * 192)), settings(64 * 1024);
  long frames = 0, fed = 0;
  std::uint64_t seed = 1;
  std::size_t next = 0;
  for (auto _ : state) {
    zbx::ReplayOut out{::fmemopen(script.data(), script.size(), "w"), ::fmemopen(settings.data(), settings.size(), "w")};
    for (std::FILE* f : {out.script, out.settings}) std::setvbuf(f, nullptr, _IONBF, 0);
    zbx::RunPlan plan{scenes[next++ % scenes.size()], mode, seed++, inputs};
    zbx::RunStats stats;
    const std::string failure = zbx::PlayRun(plan, kData, stats, &out);
    for (std::FILE* f : {out.script, out.settings}) std::fclose(f);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
    frames += stats.frames;
    fed += stats.inputs;
  }
  state.counters["simulated_s_per_s"] = benchmark::Counter(double(frames) * zbx::kFrame, benchmark::Counter::kIsRate);
  state.counters["inputs_per_s"] = benchmark::Counter(double(fed), benchmark::Counter::kIsRate);
}

void RandomInputOn(benchmark::State& state, const char* scene) { Runs(state, {scene}, zbx::Mode::Random, 500); }
BENCHMARK_CAPTURE(RandomInputOn, Menu, "Menu")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Mate0_2, "Mate0.2")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Mate3_0, "Mate3.0")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Mate4_1, "Mate4.1")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Memory1_0, "Memory1.0")->UseRealTime()->Unit(benchmark::kMillisecond);

// Every scene in turn, as the exerciser spreads its budget: the figure for the whole game.
void RandomInputOnEveryScene(benchmark::State& state) {
  Runs(state, zbx::SceneNames(kData), zbx::Mode::Random, 500);
}
BENCHMARK(RandomInputOnEveryScene)->UseRealTime()->Unit(benchmark::kMillisecond);

void PlayerOnEveryScene(benchmark::State& state) { Runs(state, zbx::SceneNames(kData), zbx::Mode::Player, 400); }
BENCHMARK(PlayerOnEveryScene)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
