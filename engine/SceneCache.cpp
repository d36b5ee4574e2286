#include "engine/SceneCache.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace eng {

SceneCache::SceneCache() = default;
SceneCache::~SceneCache() = default;

std::shared_ptr<const nlohmann::json> SceneCache::Read(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Entry& e = entries_[file];
  if (e.doc && e.bytes == bytes) return e.doc;
  e = {};
  try {
    e.doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(bytes));
  } catch (const std::exception& ex) {
    entries_.erase(file);
    error = file.string() + " is not valid JSON: " + ex.what();
    return nullptr;
  }
  e.bytes = std::move(bytes);
  return e.doc;
}

}  // namespace eng
