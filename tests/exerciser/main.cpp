// zb_exerciser: every scene under scenes/, many runs each, with random input and as a
// player; each run in a child process of its own, so a crash, a sanitizer report or a hang
// is one failed run with its seed and its replay files, and the others go on.
//
//   zb_exerciser [--inputs N] [--seed S] [--jobs J] [--scene NAME]... [--mode random|player|both]
//                [--random-run N] [--player-run N] [--timeout SECONDS] [--out DIR] [--data DIR]
//   zb_exerciser --one --scene NAME --mode random|player --seed S --run-inputs N [--out DIR]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/exerciser/Exerciser.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Args {
  long inputs = 100000;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  int jobs = 1;
  std::vector<std::string> scenes;
  bool random = true, player = true;
  int randomRun = 500, playerRun = 400;
  double timeout = 300;
  std::filesystem::path out = "exerciser-runs";
  std::filesystem::path data = ZB_SOURCE_DIR;
  bool one = false;
  int runInputs = 0;
};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr,
               "zb_exerciser: %s\n"
               "usage: zb_exerciser [--inputs N] [--seed S] [--jobs J] [--scene NAME]... [--mode random|player|both]\n"
               "                    [--random-run N] [--player-run N] [--timeout SECONDS] [--out DIR] [--data DIR]\n"
               "       zb_exerciser --one --scene NAME --mode random|player --seed S --run-inputs N [--out DIR]\n",
               why.c_str());
  std::exit(2);
}

Args Parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    std::string o = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(o + " needs a value");
      return argv[++i];
    };
    auto number = [&]() -> long long {
      std::string v = value();
      char* end = nullptr;
      long long n = std::strtoll(v.c_str(), &end, 10);
      if (v.empty() || *end || n < 0) Usage(o + " needs a whole number, 0 or more; found \"" + v + "\"");
      return n;
    };
    if (o == "--inputs") a.inputs = long(number());
    else if (o == "--seed") a.seed = std::uint64_t(number()), a.seedGiven = true;
    else if (o == "--jobs") a.jobs = std::max(1, int(number()));
    else if (o == "--scene") a.scenes.push_back(value());
    else if (o == "--mode") {
      std::string m = value();
      if (m == "random") a.player = false;
      else if (m == "player") a.random = false;
      else if (m != "both") Usage("--mode is random, player or both");
    } else if (o == "--random-run") a.randomRun = std::max(1, int(number()));
    else if (o == "--player-run") a.playerRun = std::max(1, int(number()));
    else if (o == "--timeout") a.timeout = double(number());
    else if (o == "--out") a.out = value();
    else if (o == "--data") a.data = value();
    else if (o == "--one") a.one = true;
    else if (o == "--run-inputs") a.runInputs = int(number());
    else Usage("unknown option \"" + o + "\"");
  }
  return a;
}

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

std::uint64_t SeedOf(std::uint64_t base, const std::string& scene, zbx::Mode mode, int k) {
  std::uint64_t h = Mix(base);
  for (char c : scene) h = Mix(h ^ std::uint8_t(c));
  return Mix(h ^ (std::uint64_t(mode) << 32) ^ std::uint64_t(k)) % 1000000000000ull;
}

std::string Name(const zbx::RunSpec& r) {
  return r.scene + "-" + zbx::ModeName(r.mode) + "-" + std::to_string(r.seed);
}

/// The time of the last timed line of a script, 0 when none.
double LastTime(const std::filesystem::path& script) {
  std::ifstream in(script);
  double last = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') last = std::strtod(line.c_str(), nullptr);
  return last;
}

struct Child {
  pid_t pid;
  int stats;  // read end of its pipe
  zbx::RunSpec spec;
  zbx::ReplayFiles files;
  Clock::time_point started;
};

// What a child sends back when its run ends: counts, then missing scene names, one a line.
std::string Report(const zbx::RunStats& s) {
  std::string r = std::to_string(s.inputs) + " " + std::to_string(s.frames) + " " + std::to_string(s.progressWrites) + "\n";
  for (auto& m : s.missingScenes) r += m + "\n";
  return r;
}

int RunOne(const Args& a) {
  if (a.scenes.size() != 1 || a.random == a.player || !a.seedGiven || a.runInputs <= 0)
    Usage("--one needs one --scene, --mode random or player, --seed and --run-inputs");
  zbx::RunSpec spec{a.scenes[0], a.random ? zbx::Mode::Random : zbx::Mode::Player, a.seed, a.runInputs};
  std::filesystem::create_directories(a.out);
  zbx::ReplayFiles files{a.out / (Name(spec) + ".script"), a.out / (Name(spec) + ".settings")};
  zbx::RunStats stats;
  std::string failure = zbx::PlayRun(spec, a.data, stats, &files);
  for (auto& l : stats.finalDump) std::printf("dump: %s\n", l.c_str());
  std::printf("%s run from \"%s\", seed %llu: %ld inputs, %.1f simulated s, %ld progress writes%s%s\n",
              zbx::ModeName(spec.mode), spec.scene.c_str(), static_cast<unsigned long long>(spec.seed), stats.inputs,
              stats.frames * zbx::kFrame, stats.progressWrites, failure.empty() ? "" : "\nFAILED: ", failure.c_str());
  std::printf("replay: zibrondo --headless --scene %s --seed %llu --settings %s --script %s --seconds %.3f\n",
              spec.scene.c_str(), static_cast<unsigned long long>(spec.seed), files.settings.c_str(),
              files.script.c_str(), LastTime(files.script) + 1);
  return failure.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Args a = Parse(argc, argv);
  if (a.one) return RunOne(a);
  if (!a.seedGiven) a.seed = std::random_device{}() % 1000000;

  std::vector<std::string> scenes = a.scenes.empty() ? zbx::SceneNames(a.data) : a.scenes;
  if (scenes.empty()) Usage("no scenes under " + (a.data / "scenes").string());
  std::filesystem::create_directories(a.out);

  // The budget: most of it random input, the rest the player (whose turns cost more, as
  // each looks ahead), spread over the scenes.
  const double randomShare = a.random ? (a.player ? 0.85 : 1.0) : 0.0;
  auto runsFor = [&](double share, int perRun) {
    return share <= 0 ? 0 : std::max(1, int(std::ceil(double(a.inputs) * share / double(scenes.size() * perRun))));
  };
  const int randomRuns = runsFor(randomShare, a.randomRun), playerRuns = runsFor(1 - randomShare, a.playerRun);
  std::vector<zbx::RunSpec> runs;
  for (int k = 0; k < std::max(randomRuns, playerRuns); ++k)
    for (const auto& s : scenes) {
      if (k < randomRuns) runs.push_back({s, zbx::Mode::Random, SeedOf(a.seed, s, zbx::Mode::Random, k), a.randomRun});
      if (k < playerRuns) runs.push_back({s, zbx::Mode::Player, SeedOf(a.seed, s, zbx::Mode::Player, k), a.playerRun});
    }
  std::printf("exerciser: seed %llu, %zu scenes, %zu runs (%d random and %d player runs a scene), %d job(s)\n",
              static_cast<unsigned long long>(a.seed), scenes.size(), runs.size(), randomRuns, playerRuns, a.jobs);
  std::fflush(stdout);

  const auto start = Clock::now();
  zbx::Preload(a.data);
  long inputs = 0, frames = 0, randomWrites = 0, playerWrites = 0;
  struct PerMode { long inputs = 0, frames = 0; double seconds = 0; } perMode[2];
  std::map<std::string, int> missing;
  std::vector<std::string> failures;
  std::vector<Child> active;
  std::size_t next = 0;

  auto launch = [&](const zbx::RunSpec& spec) {
    int fds[2];
    if (::pipe(fds) != 0) {
      std::perror("pipe");
      std::exit(3);
    }
    zbx::ReplayFiles files{a.out / ("run-" + Name(spec) + ".script"), a.out / ("run-" + Name(spec) + ".settings")};
    std::fflush(stdout);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::setpgid(0, 0);  // its lookahead copies go with it on a timeout
      ::close(fds[0]);
      zbx::RunStats stats;
      std::string failure = zbx::PlayRun(spec, a.data, stats, &files);
      std::string r = Report(stats);
      (void)!::write(fds[1], r.data(), r.size());
      if (!failure.empty()) {
        std::fprintf(stderr, "exerciser: FAILED %s run from \"%s\", seed %llu: %s\n", zbx::ModeName(spec.mode),
                     spec.scene.c_str(), static_cast<unsigned long long>(spec.seed), failure.c_str());
        std::fflush(stderr);
        ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    active.push_back({pid, fds[0], spec, files, Clock::now()});
  };

  auto finish = [&](Child& c, int status, bool timedOut) {
    std::string report;
    char buf[4096];
    for (ssize_t n; (n = ::read(c.stats, buf, sizeof buf)) > 0;) report.append(buf, std::size_t(n));
    ::close(c.stats);
    std::istringstream in(report);
    long i = 0, f = 0, w = 0;
    in >> i >> f >> w;
    inputs += i;
    frames += f;
    (c.spec.mode == zbx::Mode::Player ? playerWrites : randomWrites) += w;
    PerMode& pm = perMode[c.spec.mode == zbx::Mode::Player ? 1 : 0];
    pm.inputs += i;
    pm.frames += f;
    pm.seconds += std::chrono::duration<double>(Clock::now() - c.started).count();
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) ++missing[line];
    const bool ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ok) {
      std::filesystem::remove(c.files.script);
      std::filesystem::remove(c.files.settings);
      return;
    }
    std::string why = timedOut ? "hung (no end after " + std::to_string(int(a.timeout)) + " s)"
                      : WIFSIGNALED(status) ? std::string("died of signal ") + strsignal(WTERMSIG(status))
                                            : "ended with exit code " + std::to_string(WEXITSTATUS(status));
    zbx::ReplayFiles kept{a.out / ("failed-" + Name(c.spec) + ".script"), a.out / ("failed-" + Name(c.spec) + ".settings")};
    std::error_code ec;
    std::filesystem::rename(c.files.script, kept.script, ec);
    std::filesystem::rename(c.files.settings, kept.settings, ec);
    char line[2048];
    std::snprintf(line, sizeof line,
                  "%s run from \"%s\", seed %llu, %d inputs: %s\n"
                  "  again:  zb_exerciser --one --scene %s --mode %s --seed %llu --run-inputs %d\n"
                  "  replay: zibrondo --headless --scene %s --seed %llu --settings %s --script %s --seconds %.3f",
                  zbx::ModeName(c.spec.mode), c.spec.scene.c_str(), static_cast<unsigned long long>(c.spec.seed),
                  c.spec.inputs, why.c_str(), c.spec.scene.c_str(), zbx::ModeName(c.spec.mode),
                  static_cast<unsigned long long>(c.spec.seed), c.spec.inputs, c.spec.scene.c_str(),
                  static_cast<unsigned long long>(c.spec.seed), kept.settings.c_str(), kept.script.c_str(),
                  LastTime(kept.script) + 1);
    std::printf("exerciser: FAILED %s\n", line);
    std::fflush(stdout);
    failures.push_back(line);
  };

  while (next < runs.size() || !active.empty()) {
    while (next < runs.size() && int(active.size()) < a.jobs) launch(runs[next++]);
    bool reaped = false;
    for (std::size_t i = 0; i < active.size(); ++i) {
      int status = 0;
      pid_t r = ::waitpid(active[i].pid, &status, WNOHANG);
      bool timedOut = false;
      if (r == 0) {
        if (std::chrono::duration<double>(Clock::now() - active[i].started).count() < a.timeout) continue;
        ::kill(-active[i].pid, SIGKILL);
        ::kill(active[i].pid, SIGKILL);
        ::waitpid(active[i].pid, &status, 0);
        timedOut = true;
      }
      ::kill(-active[i].pid, SIGKILL);  // any lookahead copy still about
      finish(active[i], status, timedOut);
      active.erase(active.begin() + std::ptrdiff_t(i));
      reaped = true;
      break;
    }
    if (!reaped) ::usleep(2000);
  }

  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double simulated = double(frames) * zbx::kFrame;
  std::printf("exerciser: %zu runs, %ld inputs, %.0f simulated s in %.1f s with %d job(s): %.0f inputs/s, %.0f "
              "simulated s per s\n",
              runs.size(), inputs, simulated, wall, a.jobs, double(inputs) / wall, simulated / wall);
  for (int m = 0; m < 2; ++m)
    if (perMode[m].seconds > 0)
      std::printf("exerciser: %s runs: %ld inputs, %.0f simulated s, in one job %.0f inputs/s and %.0f simulated s per s\n",
                  m ? "player" : "random", perMode[m].inputs, double(perMode[m].frames) * zbx::kFrame,
                  double(perMode[m].inputs) / perMode[m].seconds,
                  double(perMode[m].frames) * zbx::kFrame / perMode[m].seconds);
  std::printf("exerciser: progress-state writes (end-of-game saves and map steps): %ld in random runs, %ld in player "
              "runs\n",
              randomWrites, playerWrites);
  if (!missing.empty()) {
    std::string names;
    for (auto& [n, count] : missing) names += (names.empty() ? "" : ", ") + n;
    std::printf("exerciser: loads asked for scenes that do not exist yet (allowed until the whole game is built): %s\n",
                names.c_str());
  }
  std::printf("exerciser: %zu failed run(s)%s\n", failures.size(), failures.empty() ? "" : "; replay files in:");
  if (!failures.empty()) std::printf("  %s\n", std::filesystem::absolute(a.out).c_str());
  return failures.empty() ? 0 : 1;
}
