#pragma once
// Test-only script classes for the engine suites: they record what the engine calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "engine/World.h"
#include "tests/support/Harness.h"
#include "tests/support/SceneEdit.h"

namespace probes {

inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}
inline int Count(const std::string& e) {
  int n = 0;
  for (auto& x : Events())
    if (x == e) ++n;
  return n;
}
inline int IndexOf(const std::string& e) {
  for (std::size_t i = 0; i < Events().size(); ++i)
    if (Events()[i] == e) return int(i);
  return -1;
}

class Probe : public eng::Behaviour {
 public:
  std::string id, loadOnStart, loadOnUpdate;
  float wait = 0.25f;
  int updates = 0, fixedSteps = 0;
  double firstUpdateTime = -1;
  eng::Vec2 positionAtStart{};
  void Awake() override { Events().push_back("awake " + id); }
  void Start() override {
    Events().push_back("start " + id);
    positionAtStart = GetObject().Position();
    if (!loadOnStart.empty()) LoadScene(loadOnStart);
  }
  void Update() override {
    if (updates++ == 0) firstUpdateTime = GetTime().Now();
    if (!loadOnUpdate.empty()) LoadScene(loadOnUpdate);
  }
  void FixedUpdate() override { ++fixedSteps; }
  void Ping() { Events().push_back("ping " + id + " " + std::to_string(GetTime().NowMicros())); }
  void Pong() { Events().push_back("pong " + id); }
  void OnTriggerEnter(eng::Object& other) override { Events().push_back("trigger " + id + " " + other.Name()); }
  void OnCollisionEnter(eng::Object& other) override { Events().push_back("collision " + id + " " + other.Name()); }
};

/// A persistent single instance, as the music players are.
class Single : public eng::Behaviour {
 public:
  static inline eng::Ref<Single> instance;
  int updates = 0;
  void Awake() override {
    if (instance && instance.get() != this) {
      Events().push_back("duplicate " + GetObject().GetWorld().SceneName());
      Destroy(GetObject());
      return;
    }
    instance = SelfAs<Single>();
    GetObject().MarkPersistent();
    Events().push_back("awake single");
  }
  void Start() override { Events().push_back("start single"); }
  void Update() override { ++updates; }
};

}  // namespace probes

using probes::Probe;
using probes::Single;

ZB_SCRIPT(Probe, c) {
  c.Field("id", &Probe::id)
      .Field("loadOnStart", &Probe::loadOnStart)
      .Field("loadOnUpdate", &Probe::loadOnUpdate)
      .Field("wait", &Probe::wait)
      .Handler("Ping", &Probe::Ping)
      .Handler("Pong", &Probe::Pong)
      .Routine("Ping", 0.5, &Probe::Ping)
      .Routine("PingAfterWait", &Probe::wait, &Probe::Ping)
      .Method("Ping", &Probe::Ping);
}

ZB_SCRIPT(Single, c) { (void)c; }

namespace probes {
/// A harness on the engine's own test scenes.
inline zbtest::HarnessOptions EngineScenes() {
  zbtest::HarnessOptions o;
  o.scenesDir = zbtest::TestScenes("engine/scenes");
  o.soundCatalogue = zbtest::TestScenes("engine/sounds.json");
  return o;
}

/// A test with a folder of scene files of its own, found beside the engine's test scenes.
struct SceneFolderTest : ::testing::Test {
  void SetUp() override { Events().clear(); }
  zbtest::HarnessOptions Options() const { return folder.Options(EngineScenes()); }
  /// Writes `text` as it stands (it may be no JSON at all) as the scene `name`.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder.Dir() / (name + ".json"), std::ios::binary | std::ios::trunc) << text;
  }
  zbtest::SceneEdit folder;
  const std::filesystem::path& dir = folder.Dir();
};
}  // namespace probes
