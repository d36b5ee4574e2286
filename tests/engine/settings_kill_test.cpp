// The settings file against a pulled battery: a child process writes and deletes keys,
// telling each acknowledged write through a pipe, and is killed at a random moment, again
// and again. After each kill the next start must read a clean file holding every
// acknowledged write, and leave no temporary file behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace {

struct Op {
  std::string key;
  bool erase = false;
  int value = 0;
};

std::vector<Op> Ops(std::uint64_t seed, int n) {
  std::mt19937_64 rng(seed);
  std::vector<Op> ops;
  for (int i = 0; i < n; ++i) {
    Op op;
    op.key = "chiave" + std::to_string(rng() % 12);
    op.erase = rng() % 5 == 0;
    const int pick = int(rng() % 10);
    op.value = pick == 0 ? INT_MIN : pick == 1 ? INT_MAX : int(rng() % 2000) - 1000;
    ops.push_back(op);
  }
  return ops;
}

void Apply(std::map<std::string, int>& state, const Op& op) {
  if (op.erase) state.erase(op.key);
  else state[op.key] = op.value;
}

TEST(SettingsKill, AKillAtAnyMomentLosesNoAcknowledgedWriteAndLeavesNoTemporaryFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("zb_kill_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "settings";
  std::mt19937_64 rng(20261229);
  std::map<std::string, int> onDisk;  // what the last start read
  int kills = 0, duringASave = 0;
  for (int k = 0; k < 1000; ++k) {
    const std::vector<Op> ops = Ops(std::uint64_t(k) + 1, 300);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      eng::FileSettingsStore store(file, [](const std::string&) {});
      for (int i = 0; i < int(ops.size()); ++i) {
        if (ops[std::size_t(i)].erase) store.DeleteKey(ops[std::size_t(i)].key);
        else store.SetInt(ops[std::size_t(i)].key, ops[std::size_t(i)].value);
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(2);
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    ::usleep(useconds_t(rng() % 3000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;
    int acked = 0;
    for (int i; ::read(fds[0], &i, sizeof i) == sizeof i;) acked = i + 1;
    ::close(fds[0]);

    bool tmpLeft = false;
    for (auto& e : std::filesystem::directory_iterator(dir))
      tmpLeft = tmpLeft || e.path().filename().string().rfind("settings.tmp-", 0) == 0;
    duringASave += tmpLeft ? 1 : 0;

    // The next start: a clean file, every acknowledged write, perhaps the one in flight.
    std::string reports;
    eng::FileSettingsStore next(file, [&](const std::string& m) { reports += m + "\n"; });
    ASSERT_EQ(reports, "") << "kill " << k;
    std::map<std::string, int> acknowledged = onDisk;
    for (int i = 0; i < acked; ++i) Apply(acknowledged, ops[std::size_t(i)]);
    std::map<std::string, int> withNext = acknowledged;
    if (acked < int(ops.size())) Apply(withNext, ops[std::size_t(acked)]);
    ASSERT_TRUE(next.All() == acknowledged || next.All() == withNext)
        << "kill " << k << " after " << acked << " acknowledged writes";
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path().filename().string());
    for (auto& f : files) ASSERT_EQ(f, "settings") << "kill " << k;
    onDisk = next.All();
  }
  std::printf("%d kills, %d of them left a temporary file (during a save), each removed at the next start\n", kills,
              duringASave);
  RecordProperty("kills", kills);
  RecordProperty("killsDuringASave", duringASave);
  EXPECT_GT(kills, 900) << "most children should still be writing when killed";
  std::filesystem::remove_all(dir);
}

}  // namespace
