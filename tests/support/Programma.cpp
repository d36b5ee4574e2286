/*
 * Starts outside programs for a test through fork and exec, and cleans up after them. One path
 * runs a program to its end or its deadline and collects its output through temporary files; the
 * other keeps an Xvfb server running for as long as its object lives.
 */
#include "tests/support/Programma.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace zbtest {

namespace fs = std::filesystem;

fs::path Zibrondo() {
  if (const char* env = std::getenv("ZB_BINARY"); env && *env) return env;
  std::error_code ec;
  fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
  // Tries four folders at most: for a test at /a/b/c/d/t these are /a/b/c/d, /a/b/c, /a/b and /a.
  // If the link cannot be read, dir is empty and the loop is skipped.
  for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
    if (fs::is_regular_file(dir / "zibrondo", ec)) return dir / "zibrondo";
  return {};
}

std::string LeggiFile(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool SulPercorso(const char* name) {
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  std::stringstream ss(path);
  std::string dir;
  while (std::getline(ss, dir, ':'))
    if (access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
  return false;
}

Uscita Esegui(const fs::path& program, const std::vector<std::string>& args,
              const std::vector<std::pair<std::string, std::string>>& ambiente, double secondi) {
  char tmpl[] = "/tmp/zb-run-XXXXXX";
  const fs::path tmp = mkdtemp(tmpl);
  Uscita u;
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [k, v] : ambiente) {
      if (v.empty()) unsetenv(k.c_str());
      else setenv(k.c_str(), v.c_str(), 1);
    }
    // Output goes to files because the parent reads it only after the end; a full pipe would block
    // the child.
    int out = open((tmp / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((tmp / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1), dup2(err, 2);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, and the caller sees 127 in codice.
    _exit(127);
  }
  int status = 0;
  const auto fine = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondi);
  while (pid > 0) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      u.finita = true;
      break;
    }
    if (std::chrono::steady_clock::now() > fine) {
      kill(pid, SIGKILL);
      // Collects the killed child so that no zombie stays behind; finita remains false and codice
      // -1.
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A program that dies from a signal of its own has finita true but codice still -1.
  if (u.finita && WIFEXITED(status)) u.codice = WEXITSTATUS(status);
  u.out = LeggiFile(tmp / "out");
  u.err = LeggiFile(tmp / "err");
  std::error_code ec;
  fs::remove_all(tmp, ec);
  return u;
}

bool DisplayVirtuale::Start() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1), dup2(devnull, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, a server that dies early ends the poll at once instead of
  // using up the 20 seconds.
  close(fds[1]);
  pollfd p{fds[0], POLLIN, 0};
  char buf[32] = {};
  if (poll(&p, 1, 20000) > 0 && read(fds[0], buf, sizeof buf - 1) > 0) display_ = ":" + std::string(buf);
  close(fds[0]);
  while (!display_.empty() && (display_.back() == '\n' || display_.back() == ' ')) display_.pop_back();
  // The server's "99" and newline have become ":99" by now; a lone ":" or an empty string means no
  // number came.
  return display_.size() > 1;
}

DisplayVirtuale::~DisplayVirtuale() {
  // The check matters: kill() with -1, the value before Start() or after a failed fork, would
  // signal every process the user may signal.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

}  // namespace zbtest
