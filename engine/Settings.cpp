#include "engine/Settings.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {

int SettingsStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) { values_[key] = value; }

void SettingsStore::DeleteKey(const std::string& key) { values_.erase(key); }

namespace {

// Keys that the line format cannot hold; they are kept in memory only.
bool StorableKey(const std::string& k) {
  return !k.empty() && k.find_first_of("=\n\r") == std::string::npos;
}

bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = int(v);
  return true;
}

std::string Timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Follows symlinks (a relative one from its own folder) to the file they name, which need
// not exist yet; empty when they loop.
std::filesystem::path FollowLinks(std::filesystem::path p) {
  std::error_code ec;
  for (int hops = 0; hops < 40; ++hops) {
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
    std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) return p;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return {};
}

// A process that can no longer be writing its temporary file. Our own pid counts: this
// store has no write in flight while it opens, so such a file is an earlier process's.
bool ProcessGone(long pid) {
  if (pid == long(::getpid())) return true;
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Owner and others may not replace a file nobody may write (root included), nor one this
// process may not write.
bool ReadOnly(const std::filesystem::path& file, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path path, std::function<void(const std::string&)> report)
    : path_(std::move(path)), report_(std::move(report)) {
  if (!report_) report_ = [](const std::string& m) { std::fprintf(stderr, "engine: %s\n", m.c_str()); };
  file_ = FollowLinks(path_);
  if (file_.empty()) {
    report_("settings path " + path_.string() + " is a loop of symlinks; going on in memory and leaving it untouched");
    failed_ = true;
    return;
  }
  RemoveStaleTemporaries();
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  if (!std::filesystem::is_regular_file(file_, ec)) {
    report_("settings path " + path_.string() + " is not a file; going on in memory and leaving it untouched");
    failed_ = true;
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    report_("settings file " + path_.string() + " cannot be read; going on in memory and leaving it untouched");
    failed_ = true;
    return;
  }
  std::map<std::string, int> read;
  std::string line, problem;
  int lineNo = 0;
  bool duplicates = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    auto eq = line.find('=');
    int v = 0;
    if (eq == std::string::npos || eq == 0 || !ParseInt(std::string_view(line).substr(eq + 1), v)) {
      problem = "line " + std::to_string(lineNo) + " is not key=integer";
      break;
    }
    auto [it, fresh] = read.insert_or_assign(line.substr(0, eq), v);
    (void)it;
    duplicates = duplicates || !fresh;
  }
  if (problem.empty() && in.bad()) problem = "read error";
  if (problem.empty()) {
    values_ = std::move(read);
    if (duplicates) Flush();  // the last of each key won; the file says so from now on
    return;
  }
  // Never overwrite what cannot be parsed: move it aside and start from defaults.
  std::filesystem::path aside = file_.string() + ".corrupt-" + Timestamp();
  for (int n = 1; std::filesystem::exists(aside, ec); ++n)
    aside = file_.string() + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
  std::filesystem::rename(file_, aside, ec);
  if (ec) {
    report_("settings file " + path_.string() + " is corrupt (" + problem + ") and cannot be moved aside (" +
            ec.message() + "); starting from defaults in memory, the file is left untouched");
    failed_ = true;
    return;
  }
  report_("settings file " + path_.string() + " is corrupt (" + problem + "); kept aside as " + aside.string() +
          "; starting from defaults");
}

// A kill during a save leaves `<name>.tmp-<pid>` behind; those of processes that are gone
// would otherwise pile up.
void FileSettingsStore::RemoveStaleTemporaries() {
  const std::filesystem::path dir = file_.parent_path().empty() ? "." : file_.parent_path();
  const std::string prefix = file_.filename().string() + ".tmp-";
  std::vector<std::filesystem::path> stale;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    long pid = 0;
    auto [end_, err] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (err != std::errc() || end_ != digits.data() + digits.size() || pid <= 0 || digits[0] == '0') continue;
    std::error_code kind;
    if (!std::filesystem::is_regular_file(it->symlink_status(kind)) || !ProcessGone(pid)) continue;
    stale.push_back(it->path());
  }
  for (auto& f : stale) std::filesystem::remove(f, ec);
}

void FileSettingsStore::SetInt(const std::string& key, int value) {
  SettingsStore::SetInt(key, value);
  if (!StorableKey(key)) {
    report_("settings key \"" + key + "\" cannot be stored in the settings file; kept in memory only");
    return;
  }
  Flush();
}

void FileSettingsStore::DeleteKey(const std::string& key) {
  bool had = values_.count(key) != 0;
  SettingsStore::DeleteKey(key);
  if (had && StorableKey(key)) Flush();
}

std::filesystem::path FileSettingsStore::DefaultPath(const std::string& appName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / appName / "settings";
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : std::filesystem::current_path();
  return base / ".local" / "share" / appName / "settings";
}

void FileSettingsStore::Flush() {
  if (failed_) return;
  std::string text;
  for (auto& [k, v] : values_)
    if (StorableKey(k)) text += k + "=" + std::to_string(v) + "\n";

  auto fail = [&](const std::string& what) {
    failed_ = true;
    report_("settings file " + path_.string() + " cannot be written (" + what + "); going on in memory");
  };
  std::error_code ec;
  std::filesystem::path dir = file_.parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) return fail(ec.message());
  // The file that is there keeps its permissions; one that may not be written stays as it is.
  struct stat old{};
  const bool had = ::stat(file_.c_str(), &old) == 0;
  if (had && ReadOnly(file_, old)) return fail("the file is read-only");
  std::string tmp = file_.string() + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  if (had) (void)::fchmod(fd, old.st_mode & 07777);
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail(why);
    }
    p += n;
    left -= std::size_t(n);
  }
  if (::fsync(fd) != 0) {
    std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  ::close(fd);
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  // Make the rename itself durable.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace eng
