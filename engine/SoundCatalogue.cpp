/*
 * Fills one map of clip lengths from JSON and answers lookups from it. Load accepts a file or a
 * folder and passes each file to LoadFile, which checks the shape of the data clip by clip.
 * Problems come back as text, and clips stored before a bad one stay in the map. In a folder, one
 * bad file does not stop the others from being read.
 */
#include "engine/SoundCatalogue.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

std::string SoundCatalogue::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "sound catalogue " + file.string() + " cannot be read";
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    return "sound catalogue " + file.string() + " is not valid JSON: " + e.what();
  }
  if (!j.is_object() || !j.contains("clips") || !j["clips"].is_object())
    return "sound catalogue " + file.string() + ": expected {\"clips\": {\"name\": {\"length\": seconds, ...}}}";
  for (auto& [name, def] : j["clips"].items()) {
    // The type is tested before the value is read, so the comparison with 0 meets a number.
    if (!def.is_object() || !def.contains("length") || !def["length"].is_number() || !(def["length"].get<double>() > 0))
      return "sound catalogue " + file.string() + ": clip \"" + name + "\": expected \"length\" in seconds above 0";
    lengths_[name] = def["length"].get<double>();
  }
  return "";
}

std::string SoundCatalogue::Load(const std::filesystem::path& p) {
  std::error_code ec;
  if (!std::filesystem::is_directory(p, ec))
    return std::filesystem::exists(p, ec) ? LoadFile(p) : "sound catalogue " + p.string() + " does not exist";
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(p, ec))
    if (e.path().extension() == ".json") files.push_back(e.path());
  // Directory iteration has no set order. Sorting settles which file wins when two name the same
  // clip: b.json is read after a.json and overwrites it.
  std::sort(files.begin(), files.end());
  std::string err;
  for (auto& f : files) {
    std::string e = LoadFile(f);
    if (!e.empty()) err += (err.empty() ? "" : "; ") + e;
  }
  return err;
}

bool SoundCatalogue::FolderHasFiles(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return false;
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") return true;
  return false;
}

double SoundCatalogue::Length(const std::string& name) const {
  auto it = lengths_.find(name);
  return it == lengths_.end() ? 0 : it->second;
}

}  // namespace eng
