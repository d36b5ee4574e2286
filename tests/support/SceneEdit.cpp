/*
 * Builds altered scene files in a temporary folder that a harness searches before the real scenes.
 * A test usually passes a change to Copy(), locates the part to edit inside it with Fields() or
 * Find(), then creates its harness from Options(). The object must outlive the scene loads, since
 * its destructor deletes the folder.
 */
#include "tests/support/SceneEdit.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace zbtest {

SceneEdit::SceneEdit() {
  static int serial = 0;
  // The process id separates test programs running side by side, the serial separates objects
  // within one, as in zb_scenes_4211_1 and zb_scenes_4211_2.
  dir_ = std::filesystem::temp_directory_path() /
         ("zb_scenes_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::filesystem::create_directories(dir_);
}

SceneEdit::~SceneEdit() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

HarnessOptions SceneEdit::Options(HarnessOptions base) const {
  base.extraSceneDirs.insert(base.extraSceneDirs.begin(), dir_);
  return base;
}

nlohmann::json SceneEdit::Read(const std::string& scene) {
  std::ifstream in(std::filesystem::path(ZB_SOURCE_DIR) / "scenes" / (scene + ".json"));
  if (!in) throw std::runtime_error("no scene file " + scene);
  return nlohmann::json::parse(in);
}

nlohmann::json& SceneEdit::Fields(nlohmann::json& doc, const std::string& cls) {
  // Searches depth first, an object's own scripts before its children. The result points into doc,
  // so edits through it change the document itself.
  std::function<nlohmann::json*(nlohmann::json&)> find = [&](nlohmann::json& objects) -> nlohmann::json* {
    for (auto& o : objects) {
      if (o.contains("scripts"))
        for (auto& s : o["scripts"])
          if (s["class"] == cls) return &s["fields"];
      if (o.contains("children"))
        if (auto* f = find(o["children"])) return f;
    }
    return nullptr;
  };
  nlohmann::json* f = find(doc["objects"]);
  if (!f) throw std::runtime_error("no script " + cls);
  return *f;
}

nlohmann::json* SceneEdit::Find(nlohmann::json& objects, const std::string& name) {
  for (auto& o : objects) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
      if (auto* c = Find(o["children"], name)) return c;
  }
  return nullptr;
}

void SceneEdit::Write(const std::string& name, const nlohmann::json& doc) const {
  std::ofstream(dir_ / (name + ".json")) << doc.dump(1);
}

void SceneEdit::Copy(const std::string& scene, const std::function<void(nlohmann::json&)>& change) const {
  // Starts from the real file each time, so a second Copy() of the same scene replaces the first
  // and does not add to it.
  nlohmann::json doc = Read(scene);
  change(doc);
  Write(scene, doc);
}

}  // namespace zbtest
