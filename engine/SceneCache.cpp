/*
 * Each Read loads the file's bytes and compares them with those of the last good parse. On a match
 * it returns the document already held; otherwise it parses and replaces the entry. Failures give
 * nullptr and a message.
 */
#include "engine/SceneCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/WorldImpl.h"

namespace eng {

namespace {

// The whole file, read straight: this runs on every load, so it skips the stream machinery.
bool ReadAll(const std::filesystem::path& file, std::string& out) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  out.assign(ok ? std::size_t(st.st_size) : 0, '\0');
  std::size_t got = 0;
  while (ok) {
    // An unchanged file gets here too: 100 bytes fill the buffer, it grows to 4296, and the next
    // read returns 0, which ends the loop.
    if (got == out.size()) out.resize(out.size() * 2 + 4096);  // grew while read
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  ::close(fd);
  out.resize(got);
  return ok;
}

}  // namespace

SceneCache::SceneCache() = default;
SceneCache::~SceneCache() = default;

std::shared_ptr<const SceneFile> SceneCache::Read(const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!ReadAll(file, bytes)) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  Entry& e = entries_[file];
  if (e.parsed && e.bytes == bytes) return e.parsed;
  e = {};
  try {
    auto parsed = std::make_shared<SceneFile>();
    parsed->doc = nlohmann::json::parse(bytes);
    e.parsed = std::move(parsed);
  } catch (const std::exception& ex) {
    // The lookup above already made an entry; dropping it keeps Size to parsed documents.
    entries_.erase(file);
    error = file.string() + " is not valid JSON: " + ex.what();
    return nullptr;
  }
  e.bytes = std::move(bytes);
  return e.parsed;
}

}  // namespace eng
