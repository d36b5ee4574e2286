#include "engine/SceneCache.h"

#include <fstream>
#include <algorithm>

#include "engine/WorldImpl.h"

namespace eng {

SceneCache::SceneCache() = default;
SceneCache::~SceneCache() = default;

std::shared_ptr<const SceneFile> SceneCache::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
  std::string bytes(std::size_t(std::max<std::streamoff>(size, 0)), '\0');
  if (size < 0 || !in.seekg(0) || !in.read(bytes.data(), std::streamsize(bytes.size()))) {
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
    entries_.erase(file);
    error = file.string() + " is not valid JSON: " + ex.what();
    return nullptr;
  }
  e.bytes = std::move(bytes);
  return e.parsed;
}

}  // namespace eng
