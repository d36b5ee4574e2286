#pragma once
// Test helper: copies of real scene files with one value changed, written to a private
// temporary folder the harness searches first, to show how bad scene data is met.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace zbtest {

class SceneEdit {
 public:
  SceneEdit() {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("zb_scenes_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(dir_);
  }
  ~SceneEdit() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  SceneEdit(const SceneEdit&) = delete;
  SceneEdit& operator=(const SceneEdit&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }

  static nlohmann::json Read(const std::string& scene) {
    std::ifstream in(std::filesystem::path(ZB_SOURCE_DIR) / "scenes" / (scene + ".json"));
    if (!in) throw std::runtime_error("no scene file " + scene);
    return nlohmann::json::parse(in);
  }

  /// The fields of the first script of class `cls` on a root object (or its children).
  static nlohmann::json& Fields(nlohmann::json& doc, const std::string& cls) {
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

  void Write(const std::string& name, const nlohmann::json& doc) const {
    std::ofstream(dir_ / (name + ".json")) << doc.dump(1);
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace zbtest
