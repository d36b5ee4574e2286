// The random-input exerciser's loop, played in this process (no child per run, no replay
// files): simulated game seconds per wall second, with every check it makes after every
// frame. One iteration is one run from the scene with the next seed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/exerciser/Exerciser.h"

namespace {

const std::filesystem::path kData = ZB_SOURCE_DIR;

void Runs(benchmark::State& state, const std::vector<std::string>& scenes, zbx::Mode mode, int inputs) {
  long frames = 0, fed = 0;
  std::uint64_t seed = 1;
  std::size_t next = 0;
  for (auto _ : state) {
    zbx::RunSpec spec{scenes[next++ % scenes.size()], mode, seed++, inputs};
    zbx::RunStats stats;
    const std::string failure = zbx::PlayRun(spec, kData, stats, nullptr);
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

void RandomInputOn(benchmark::State& state, const char* scene) { Runs(state, {scene}, zbx::Mode::Random, 200); }
BENCHMARK_CAPTURE(RandomInputOn, Menu, "Menu")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Mate0_2, "Mate0.2")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Mate3_0, "Mate3.0")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Mate4_1, "Mate4.1")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomInputOn, Memory1_0, "Memory1.0")->UseRealTime()->Unit(benchmark::kMillisecond);

// Every scene in turn, as the exerciser spreads its budget.
void RandomInputOnEveryScene(benchmark::State& state) {
  Runs(state, zbx::SceneNames(kData), zbx::Mode::Random, 200);
}
BENCHMARK(RandomInputOnEveryScene)->UseRealTime()->Unit(benchmark::kMillisecond);

// The player looks ahead in forked copies; only the moves it plays count as simulated.
void PlayerOnEveryScene(benchmark::State& state) { Runs(state, zbx::SceneNames(kData), zbx::Mode::Player, 40); }
BENCHMARK(PlayerOnEveryScene)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
