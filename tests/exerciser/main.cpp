// zb_exerciser: every scene under scenes/, many runs each, with random input and as a
// player. Worker processes forked from this one play the runs, one after another, each in
// a world of its own; a crash, a sanitizer report or a hang ends one run with its seed and
// its replay files, and a fresh worker goes on with the others.
//
//   zb_exerciser [--inputs N] [--seed S] [--jobs J] [--scene NAME]... [--mode random|player|both]
//                [--random-run N] [--player-run N] [--timeout SECONDS] [--out DIR] [--data DIR]
//   zb_exerciser --one --scene NAME --mode random|player --seed S --run-inputs N [--out DIR]
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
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

std::string Name(const zbx::RunPlan& r) {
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

// The replay of the run a worker plays, in memory the worker shares with this process: it
// outlives the worker's crash or hang, and becomes files only for a run that failed.
class SharedReplay {
 public:
  explicit SharedReplay(std::size_t scriptBytes) : scriptBytes_(scriptBytes), used_(scriptBytes) {
    void* m = ::mmap(nullptr, kSettingsBytes + scriptBytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) {
      std::perror("mmap");
      std::exit(3);
    }
    mem_ = static_cast<char*>(m);
  }
  ~SharedReplay() { ::munmap(mem_, kSettingsBytes + scriptBytes_); }
  SharedReplay(const SharedReplay&) = delete;
  SharedReplay& operator=(const SharedReplay&) = delete;

  /// In the worker, before a run: streams writing straight into the shared memory.
  zbx::ReplayOut Open() {
    std::memset(mem_, 0, kSettingsBytes + used_);
    zbx::ReplayOut out{::fmemopen(Script(), scriptBytes_, "w"), ::fmemopen(mem_, kSettingsBytes, "w")};
    for (std::FILE* f : {out.script, out.settings})
      if (f) std::setvbuf(f, nullptr, _IONBF, 0);  // every line lands at once
    return out;
  }
  void Close(const zbx::ReplayOut& out) {
    for (std::FILE* f : {out.script, out.settings})
      if (f) std::fclose(f);
    used_ = ScriptText().size();
  }

  std::string ScriptText() const { return {Script(), ::strnlen(Script(), scriptBytes_)}; }
  std::string SettingsText() const { return {mem_, ::strnlen(mem_, kSettingsBytes)}; }
  bool ScriptFull() const { return ScriptText().size() + 1 >= scriptBytes_; }

 private:
  static constexpr std::size_t kSettingsBytes = 64 * 1024;
  char* Script() const { return mem_ + kSettingsBytes; }
  char* mem_ = nullptr;
  std::size_t scriptBytes_;
  std::size_t used_;  // script bytes the worker's last run left (all, before its first)
};

// What a worker sends back when a run ends: a line of counts, the missing scene names one a
// line, the failure (on one line) when the run failed, and a line "." to close.
std::string Report(const zbx::RunStats& s, const std::string& failure) {
  std::string r = std::to_string(s.inputs) + " " + std::to_string(s.frames) + " " + std::to_string(s.progressWrites) + "\n";
  for (auto& m : s.missingScenes) r += "missing " + m + "\n";
  if (!failure.empty()) {
    std::string one = failure;
    std::replace(one.begin(), one.end(), '\n', ' ');
    r += "failed " + one + "\n";
  }
  return r + ".\n";
}

bool WriteAll(int fd, const std::string& s) {
  for (std::size_t done = 0; done < s.size();) {
    ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

struct Worker {
  pid_t pid = -1;
  int commands = -1, reports = -1;  // this process's ends of its two pipes
  std::unique_ptr<SharedReplay> replay;
  std::optional<std::size_t> run;  // the run it plays
  Clock::time_point started;
  std::string pending;  // report bytes read so far
};

// A worker: reads run numbers, plays each run and reports it, until its command pipe closes.
[[noreturn]] void WorkerLoop(const Args& a, const std::vector<zbx::RunPlan>& runs, int commands, int reports,
                             SharedReplay& replay) {
  ::setpgid(0, 0);
  std::size_t index = 0;
  while (::read(commands, &index, sizeof index) == ssize_t(sizeof index)) {
    zbx::ReplayOut out = replay.Open();
    zbx::RunStats stats;
    std::string failure = zbx::PlayRun(runs[index], a.data, stats, &out);
    replay.Close(out);
    if (!WriteAll(reports, Report(stats, failure))) break;
  }
  ::_exit(0);
}

int RunOne(const Args& a) {
  if (a.scenes.size() != 1 || a.random == a.player || !a.seedGiven || a.runInputs <= 0)
    Usage("--one needs one --scene, --mode random or player, --seed and --run-inputs");
  zbx::RunPlan plan{a.scenes[0], a.random ? zbx::Mode::Random : zbx::Mode::Player, a.seed, a.runInputs};
  std::filesystem::create_directories(a.out);
  const std::filesystem::path script = a.out / (Name(plan) + ".script"), settings = a.out / (Name(plan) + ".settings");
  zbx::ReplayOut out{std::fopen(script.c_str(), "w"), std::fopen(settings.c_str(), "w")};
  if (out.script) std::setvbuf(out.script, nullptr, _IOLBF, 0);  // lines survive a crash
  zbx::RunStats stats;
  std::string failure = zbx::PlayRun(plan, a.data, stats, &out);
  for (std::FILE* f : {out.script, out.settings})
    if (f) std::fclose(f);
  for (auto& l : stats.finalDump) std::printf("dump: %s\n", l.c_str());
  std::printf("%s run from \"%s\", seed %llu: %ld inputs, %.1f simulated s, %ld progress writes%s%s\n",
              zbx::ModeName(plan.mode), plan.scene.c_str(), static_cast<unsigned long long>(plan.seed), stats.inputs,
              stats.frames * zbx::kFrame, stats.progressWrites, failure.empty() ? "" : "\nFAILED: ", failure.c_str());
  std::printf("replay: zibrondo --headless --scene %s --seed %llu --settings %s --script %s --seconds %.3f\n",
              plan.scene.c_str(), static_cast<unsigned long long>(plan.seed), settings.c_str(), script.c_str(),
              LastTime(script) + 1);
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

  // The budget: most of it random input, the rest the player, spread over the scenes.
  const double randomShare = a.random ? (a.player ? 0.85 : 1.0) : 0.0;
  auto runsFor = [&](double share, int perRun) {
    return share <= 0 ? 0 : std::max(1, int(std::ceil(double(a.inputs) * share / double(scenes.size() * perRun))));
  };
  const int randomRuns = runsFor(randomShare, a.randomRun), playerRuns = runsFor(1 - randomShare, a.playerRun);
  std::vector<zbx::RunPlan> runs;
  for (int k = 0; k < std::max(randomRuns, playerRuns); ++k)
    for (const auto& s : scenes) {
      if (k < randomRuns) runs.push_back({s, zbx::Mode::Random, SeedOf(a.seed, s, zbx::Mode::Random, k), a.randomRun});
      if (k < playerRuns) runs.push_back({s, zbx::Mode::Player, SeedOf(a.seed, s, zbx::Mode::Player, k), a.playerRun});
    }
  std::printf("exerciser: seed %llu, %zu scenes, %zu runs (%d random and %d player runs a scene), %d job(s)\n",
              static_cast<unsigned long long>(a.seed), scenes.size(), runs.size(), randomRuns, playerRuns, a.jobs);
  std::fflush(stdout);

  const auto start = Clock::now();
  zbx::Preload(a.data);  // before the workers are forked, so that they share it
  ::signal(SIGPIPE, SIG_IGN);
  // Room for every line a run writes: one an input, and a few more.
  const std::size_t scriptBytes = 64 * 1024 + std::size_t(std::max(a.randomRun, a.playerRun)) * 192;
  long inputs = 0, frames = 0, randomWrites = 0, playerWrites = 0;
  struct PerMode { long inputs = 0, frames = 0; double seconds = 0; } perMode[2];
  std::map<std::string, int> missing;
  std::vector<std::string> failures;
  std::vector<Worker> workers(std::size_t(a.jobs));
  std::size_t next = 0;

  auto spawn = [&](Worker& w) {
    int c[2], r[2];
    if (::pipe(c) != 0 || ::pipe(r) != 0) {
      std::perror("pipe");
      std::exit(3);
    }
    if (!w.replay) w.replay = std::make_unique<SharedReplay>(scriptBytes);
    std::fflush(stdout);
    pid_t pid = ::fork();
    if (pid < 0) {
      std::perror("fork");
      std::exit(3);
    }
    if (pid == 0) {
      for (Worker& o : workers)  // the other workers' pipes stay theirs
        for (int fd : {o.commands, o.reports})
          if (fd >= 0) ::close(fd);
      ::close(c[1]);
      ::close(r[0]);
      WorkerLoop(a, runs, c[0], r[1], *w.replay);
    }
    ::close(c[0]);
    ::close(r[1]);
    w.pid = pid;
    w.commands = c[1];
    w.reports = r[0];
    w.run.reset();
    w.pending.clear();
  };

  auto keepReplay = [&](const Worker& w, const zbx::RunPlan& plan, std::filesystem::path& script,
                        std::filesystem::path& settings) {
    script = a.out / ("failed-" + Name(plan) + ".script");
    settings = a.out / ("failed-" + Name(plan) + ".settings");
    std::ofstream(script, std::ios::binary | std::ios::trunc)
        << w.replay->ScriptText() << (w.replay->ScriptFull() ? "# (the replay was cut here: no more room)\n" : "");
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << w.replay->SettingsText();
  };

  // A run ended: `report` is what the worker sent ("" when it died or hung before it could).
  auto finish = [&](Worker& w, const std::string& report, const std::string& death) {
    const zbx::RunPlan& plan = runs[*w.run];
    std::istringstream in(report);
    long i = 0, f = 0, pw = 0;
    in >> i >> f >> pw;
    std::string why = death;
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("missing ", 0) == 0) ++missing[line.substr(8)];
      else if (line.rfind("failed ", 0) == 0) why = line.substr(7);
    }
    inputs += i;
    frames += f;
    (plan.mode == zbx::Mode::Player ? playerWrites : randomWrites) += pw;
    PerMode& pm = perMode[plan.mode == zbx::Mode::Player ? 1 : 0];
    pm.inputs += i;
    pm.frames += f;
    pm.seconds += std::chrono::duration<double>(Clock::now() - w.started).count();
    if (!why.empty()) {
      std::filesystem::path script, settings;
      keepReplay(w, plan, script, settings);
      char line[4096];
      std::snprintf(line, sizeof line,
                    "%s run from \"%s\", seed %llu, %d inputs: %s\n"
                    "  again:  zb_exerciser --one --scene %s --mode %s --seed %llu --run-inputs %d\n"
                    "  replay: zibrondo --headless --scene %s --seed %llu --settings %s --script %s --seconds %.3f",
                    zbx::ModeName(plan.mode), plan.scene.c_str(), static_cast<unsigned long long>(plan.seed),
                    plan.inputs, why.c_str(), plan.scene.c_str(), zbx::ModeName(plan.mode),
                    static_cast<unsigned long long>(plan.seed), plan.inputs, plan.scene.c_str(),
                    static_cast<unsigned long long>(plan.seed), settings.c_str(), script.c_str(), LastTime(script) + 1);
      std::printf("exerciser: FAILED %s\n", line);
      std::fflush(stdout);
      failures.push_back(line);
    }
    w.run.reset();
  };

  // A worker that died or was killed: its run (if any) fails with what happened to it.
  auto bury = [&](Worker& w, int status, bool hung) {
    if (w.run) {
      std::string why = hung                  ? "hung (no end after " + std::to_string(int(a.timeout)) + " s)"
                        : WIFSIGNALED(status) ? std::string("died of signal ") + strsignal(WTERMSIG(status))
                                              : "ended with exit code " + std::to_string(WEXITSTATUS(status));
      finish(w, w.pending, why);
    }
    ::close(w.commands);
    ::close(w.reports);
    w.commands = w.reports = -1;
    w.pid = -1;
  };

  auto busy = [&] { return std::any_of(workers.begin(), workers.end(), [](const Worker& w) { return bool(w.run); }); };
  while (next < runs.size() || busy()) {
    for (Worker& w : workers) {
      if (w.pid < 0 && next < runs.size()) spawn(w);
      if (w.pid >= 0 && !w.run && next < runs.size()) {
        w.run = next++;
        w.started = Clock::now();
        if (!WriteAll(w.commands, std::string(reinterpret_cast<const char*>(&*w.run), sizeof(std::size_t)))) {
          int status = 0;
          ::waitpid(w.pid, &status, 0);
          bury(w, status, false);
        }
      }
    }
    // Wait for a report, a worker's end, or the next deadline.
    std::vector<pollfd> fds;
    std::vector<Worker*> of;
    double wait = 1.0;
    for (Worker& w : workers)
      if (w.run) {
        fds.push_back({w.reports, POLLIN, 0});
        of.push_back(&w);
        wait = std::min(wait, a.timeout - std::chrono::duration<double>(Clock::now() - w.started).count());
      }
    if (fds.empty()) continue;
    ::poll(fds.data(), fds.size(), std::max(0, int(std::ceil(wait * 1000))));
    for (std::size_t i = 0; i < fds.size(); ++i) {
      Worker& w = *of[i];
      if (fds[i].revents) {
        char buf[4096];
        const ssize_t n = ::read(w.reports, buf, sizeof buf);
        if (n > 0) {
          w.pending.append(buf, std::size_t(n));
          // A report begins with its line of counts, so its closing line follows a newline.
          if (auto end = w.pending.find("\n.\n"); end != std::string::npos) {
            finish(w, w.pending.substr(0, end + 1), "");
            w.pending.erase(0, end + 3);
          }
          continue;
        }
        int status = 0;  // the worker is gone
        ::waitpid(w.pid, &status, 0);
        bury(w, status, false);
      } else if (std::chrono::duration<double>(Clock::now() - w.started).count() >= a.timeout) {
        ::kill(-w.pid, SIGKILL);
        ::kill(w.pid, SIGKILL);
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        bury(w, status, true);
      }
    }
  }
  for (Worker& w : workers)
    if (w.pid >= 0) {
      ::close(w.commands);  // the worker's read ends: it leaves
      ::waitpid(w.pid, nullptr, 0);
      ::close(w.reports);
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
