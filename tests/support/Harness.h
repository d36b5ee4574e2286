#pragma once
// The headless harness: drives a World as a child would (tap, touch, drag, wait) and
// reads back what is shown, what is heard, what is saved and what is logged.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/World.h"

namespace zbtest {

struct HarnessOptions {
  std::filesystem::path scenesDir;      ///< default: the repository's scenes/
  /// Test-only scene folders, searched before scenesDir in order (see TestScenes()).
  std::vector<std::filesystem::path> extraSceneDirs;
  /// A catalogue file or folder; default: the repository's assets/sounds/ when it holds any
  /// *.json (then unknown clip names in scenes are load errors).
  std::filesystem::path soundCatalogue;
  std::filesystem::path settingsFile;   ///< empty = in-memory store
  std::uint64_t seed = 12345;
  std::vector<double> scriptedRandom;   ///< non-empty = a scripted source instead
  double frame = 1.0 / 60.0;            ///< fixed frame time
};

/// Extra scene folders for test-only scenes: ZB_TEST_DIR "/frame/scenes" etc.
std::filesystem::path TestScenes(const std::string& subdir);

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  eng::World& World() { return *world_; }

  /// Opens a scene now; fails the test (ADD_FAILURE) when it does not load.
  bool Open(const std::string& scene);
  /// One frame of the fixed frame time.
  void Step();
  /// `n` frames.
  void Steps(int n) { for (int i = 0; i < n; ++i) Step(); }
  /// Frames until `seconds` of game time have passed (rounded to whole frames).
  void Advance(double seconds);
  /// Steps until the scene is `scene` or `maxSeconds` pass; true if reached.
  bool WaitForScene(const std::string& scene, double maxSeconds = 60);
  const std::string& Scene() const { return world_->SceneName(); }

  /// A real tap on the named button object: touch down at its centre, a frame, touch up,
  /// a frame. Goes through the shown/enabled/interactable flags and panel blocking.
  void Tap(const std::string& objectName);
  /// Touch 0 at a world point; each call is followed by one frame.
  void TouchDown(eng::Vec2 world);
  void TouchMove(eng::Vec2 world);
  void TouchUp(eng::Vec2 world);
  /// Down at `from`, moves in `steps` frames to `to`, up at `to`.
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 5);
  /// A second finger (ignored by the game) goes down / up.
  void SecondFinger(bool down);
  void PressSpace();

  /// The live object with this name; fails the test when absent.
  eng::Object& Get(const std::string& name);
  eng::Object* Find(const std::string& name) { return world_->Find(name); }
  /// Shown (active in hierarchy).
  bool Shown(const std::string& name);
  template <class T>
  T& Script(const std::string& objectName) {
    T* s = Get(objectName).GetScript<T>();
    if (!s) throw std::runtime_error("no such script on " + objectName);
    return *s;
  }

  int Pref(const std::string& key) { return world_->Settings().GetInt(key); }
  /// Every write and delete reaching the in-memory store since the harness was made, in
  /// order: "key=value" or "-key" (empty with a settings file). Tests of a save's order
  /// read this.
  const std::vector<std::string>& Writes() const { return writes_->lines; }
  void ClearWrites() { writes_->lines.clear(); }
  void SetPref(const std::string& key, int v) { world_->Settings().SetInt(key, v); }
  bool HasPref(const std::string& key) { return world_->Settings().All().count(key) != 0; }

  const std::vector<std::string>& GameLog() { return world_->GetLog().GameLines(); }
  const std::vector<std::string>& EngineLog() { return world_->GetLog().EngineLines(); }
  /// How many game log lines equal `line`.
  int CountLog(const std::string& line);
  bool QuitCalled() { return world_->QuitRequested(); }

  /// A world point in screen pixels, through the camera.
  eng::Vec2 ToScreen(eng::Vec2 world);

  /// One scene load: its name, the frame count when it loaded, and how many entries
  /// Writes() held then (the writes that follow, its starts' included, belong to it).
  struct SceneVisit {
    std::string scene;
    std::int64_t frame = 0;
    std::size_t writes = 0;
  };
  /// Every scene loaded since the harness was made, loads chained in one frame included.
  const std::vector<SceneVisit>& Visits() const { return visits_->list; }
  /// Seconds of game time from the first frame to the start of frame `frame` (what
  /// Visits() and InputScript() count in).
  double FrameTime(std::int64_t frame) const;
  /// Every tap, touch and key fed so far, as lines of the program's --script format, timed
  /// to the frame they were fed before: played by `zibrondo --headless --script` with the
  /// same seed from the same first scene, it repeats this run.
  const std::vector<std::string>& InputScript() const { return input_; }

 private:
  HarnessOptions options_;
  std::unique_ptr<eng::World> world_;
  std::shared_ptr<eng::World*> sink_;
  struct WriteRecord { std::vector<std::string> lines; };
  std::shared_ptr<WriteRecord> writes_ = std::make_shared<WriteRecord>();
  struct VisitRecord { std::vector<SceneVisit> list; };
  std::shared_ptr<VisitRecord> visits_ = std::make_shared<VisitRecord>();
  std::vector<std::string> input_;
  void Record(const std::string& command);
};

}  // namespace zbtest
