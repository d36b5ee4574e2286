#pragma once
// Scene files made for one test: edited copies of real scenes, or scenes of the test's own,
// in a private temporary folder that goes with the object. The harness finds them before
// the real ones (Options()), so a test can show how bad or changed scene data is met.
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/Harness.h"

namespace zbtest {

class SceneEdit {
 public:
  SceneEdit();
  ~SceneEdit();
  SceneEdit(const SceneEdit&) = delete;
  SceneEdit& operator=(const SceneEdit&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  /// `base` with this folder searched first.
  HarnessOptions Options(HarnessOptions base = {}) const;

  /// A real scene file (scenes/<scene>.json), parsed; throws when there is none.
  static nlohmann::json Read(const std::string& scene);
  /// The fields of the first script of class `cls` on any object; throws when there is none.
  static nlohmann::json& Fields(nlohmann::json& doc, const std::string& cls);
  /// The object named `name` among `objects` or their children, or nullptr.
  static nlohmann::json* Find(nlohmann::json& objects, const std::string& name);

  /// Writes `doc` as the scene `name` in this folder.
  void Write(const std::string& name, const nlohmann::json& doc) const;
  /// Writes a copy of the real scene `scene`, changed by `change`, under the same name.
  void Copy(const std::string& scene, const std::function<void(nlohmann::json&)>& change) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace zbtest
