// The random-input exerciser's loop as the exerciser plays it, without its replay files:
// each run in a child forked from this process, after the data every run reads alike was
// read here once. Simulated game seconds per wall second, with every check it makes after
// every frame. One iteration is one run from the scene with the next seed.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/exerciser/Exerciser.h"

namespace {

const std::filesystem::path kData = ZB_SOURCE_DIR;

// One run in a child of its own (a run leaves the game's statics pointing into its world,
// as the exerciser's runs do); "" or what went wrong.
std::string RunInChild(const zbx::RunSpec& spec, zbx::RunStats& stats) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string r = zbx::PlayRun(spec, kData, stats, nullptr);
    r = std::to_string(stats.inputs) + " " + std::to_string(stats.frames) + " " + r;
    (void)!::write(fds[1], r.data(), r.size());
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string report;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) report.append(buf, std::size_t(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  int used = 0;
  if (std::sscanf(report.c_str(), "%ld %ld %n", &stats.inputs, &stats.frames, &used) != 2) return "the run died";
  return report.substr(std::size_t(used));
}

void Runs(benchmark::State& state, const std::vector<std::string>& scenes, zbx::Mode mode, int inputs) {
  zbx::Preload(kData);
  long frames = 0, fed = 0;
  std::uint64_t seed = 1;
  std::size_t next = 0;
  for (auto _ : state) {
    zbx::RunSpec spec{scenes[next++ % scenes.size()], mode, seed++, inputs};
    zbx::RunStats stats;
    const std::string failure = std::getenv("INPROC") ? zbx::PlayRun(spec, kData, stats, nullptr) : RunInChild(spec, stats);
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

// Every scene in turn, as the exerciser spreads its budget.
void RandomInputOnEveryScene(benchmark::State& state) {
  Runs(state, zbx::SceneNames(kData), zbx::Mode::Random, 500);
}
BENCHMARK(RandomInputOnEveryScene)->UseRealTime()->Unit(benchmark::kMillisecond);

// The player looks ahead in forked copies; only the moves it plays count as simulated.
void PlayerOnEveryScene(benchmark::State& state) { Runs(state, zbx::SceneNames(kData), zbx::Mode::Player, 40); }
BENCHMARK(PlayerOnEveryScene)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
