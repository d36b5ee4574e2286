/*
 * Runs the game world frame by frame for a test and turns taps, touches and keys into the input
 * that world reads. An input call records itself as a script line, feeds the input and, except for
 * the second finger, steps the world so that it reacts. Store writes and scene loads come back
 * through callbacks into records that the harness shares with them. A scene has to be open before
 * objects can be found by name.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace zbtest {

namespace {
std::filesystem::path Repo() { return std::filesystem::path(ZB_SOURCE_DIR); }
}  // namespace

std::filesystem::path TestScenes(const std::string& subdir) {
  return std::filesystem::path(ZB_TEST_DIR) / subdir;
}

namespace {

// The in-memory store, telling each write to the harness as it happens.
class RecordingSettingsStore : public eng::SettingsStore {
 public:
  explicit RecordingSettingsStore(std::shared_ptr<std::vector<std::string>> out) : out_(std::move(out)) {}
  void SetInt(const std::string& key, int value) override {
    eng::SettingsStore::SetInt(key, value);
    // Recorded after the base class has stored the value, so a line in the list means the write
    // has already happened.
    out_->push_back(key + "=" + std::to_string(value));
  }
  void DeleteKey(const std::string& key) override {
    eng::SettingsStore::DeleteKey(key);
    out_->push_back("-" + key);
  }

 private:
  // Points at the lines inside the harness's WriteRecord and shares ownership of that record,
  // which therefore lives as long as the store does.
  std::shared_ptr<std::vector<std::string>> out_;
};

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  eng::WorldOptions wo;
  wo.scenesDir = options_.scenesDir.empty() ? Repo() / "scenes" : options_.scenesDir;
  wo.extraSceneDirs = options_.extraSceneDirs;
  if (!options_.soundCatalogue.empty()) wo.soundCatalogue = options_.soundCatalogue;
  else if (eng::SoundCatalogue::FolderHasFiles(Repo() / "assets" / "sounds")) wo.soundCatalogue = Repo() / "assets" / "sounds";
  // Diagnostics of the store go to the world's engine channel once the world exists.
  auto early = std::make_shared<std::vector<std::string>>();
  // The callbacks below are built before the world, so they reach it through this shared slot.
  // While it is null, store messages gather in `early` and scene loads count as frame 0.
  auto sink = std::make_shared<eng::World*>(nullptr);
  if (!options_.settingsFile.empty())
    wo.settings = std::make_unique<eng::FileSettingsStore>(options_.settingsFile, [early, sink](const std::string& m) {
      if (*sink) (*sink)->GetLog().Engine(m);
      else early->push_back(m);
    });
  else
    wo.settings = std::make_unique<RecordingSettingsStore>(
        std::shared_ptr<std::vector<std::string>>(writes_, &writes_->lines));
  wo.sceneLoaded = [visits = visits_, writes = writes_, sink](const std::string& scene) {
    const std::int64_t frame = *sink ? (*sink)->GetTime().FrameCount() : 0;
    // The list size marks where this scene's writes begin. ClearWrites() empties that list, so
    // marks taken before it no longer index into it.
    visits->list.push_back({scene, frame, writes->lines.size()});
  };
  if (!options_.scriptedRandom.empty()) wo.random = std::make_unique<eng::ScriptedRandom>(options_.scriptedRandom);
  else wo.random = std::make_unique<eng::SeededRandom>(options_.seed);
  world_ = std::make_unique<eng::World>(std::move(wo));
  *sink = world_.get();
  sink_ = sink;
  for (auto& m : *early) world_->GetLog().Engine(m);
}

Harness::~Harness() {
  // This body runs before the members are destroyed, so a store message sent while the world is
  // torn down goes to the early list, not to a dying World.
  if (sink_) *sink_ = nullptr;
}

bool Harness::Open(const std::string& scene) {
  bool ok = world_->OpenScene(scene);
  if (!ok) {
    std::string why = EngineLog().empty() ? "" : EngineLog().back();
    ADD_FAILURE() << "scene \"" << scene << "\" did not load: " << why;
  }
  return ok;
}

void Harness::Step() { world_->Frame(options_.frame); }

void Harness::Advance(double seconds) {
  // Rounds to the nearest frame: at 1/60 s, 0.02 s is 1.2 frames and gives one step, while 1 s
  // gives 60. A quit request ends the loop early.
  long long frames = std::llround(seconds / options_.frame);
  for (long long i = 0; i < frames && !world_->QuitRequested(); ++i) Step();
}

bool Harness::WaitForScene(const std::string& scene, double maxSeconds) {
  long long frames = std::llround(maxSeconds / options_.frame);
  // One more check than steps: the scene is tested before the first frame and again after the
  // last, so a wait of 0 seconds still succeeds when the scene is already there.
  for (long long i = 0; i <= frames; ++i) {
    if (world_->SceneName() == scene) return true;
    if (i < frames) Step();
  }
  return world_->SceneName() == scene;
}

eng::Vec2 Harness::ToScreen(eng::Vec2 world) { return world_->GetCamera().WorldToScreen(world); }

namespace {
// The program's runner feeds a command before frame i when its time, in whole
// microseconds, is at most i times the frame's own whole microseconds.
std::int64_t FrameMicros(double frame) { return std::llround(frame * 1e6); }
}  // namespace

double Harness::FrameTime(std::int64_t frame) const {
  // At 1/60 s a frame counts as 16667 microseconds, so frame 60 starts at 1.00002 s, not at 1 s.
  // Using the exact frame time here would drift away from the recorded script times.
  return double(frame * FrameMicros(options_.frame)) * 1e-6;
}

void Harness::Record(const std::string& command) {
  const std::int64_t us = world_->GetTime().FrameCount() * FrameMicros(options_.frame);
  char at[40];
  // The fraction is padded to six digits: 1000020 microseconds becomes "1.000020", where unpadded
  // it would read as 1.20.
  std::snprintf(at, sizeof at, "%lld.%06lld ", static_cast<long long>(us / 1000000),
                static_cast<long long>(us % 1000000));
  input_.push_back(at + command);
}

namespace {
std::string Coordinate(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));  // enough digits to give the same float back
  return buf;
}
std::string Touch(eng::Vec2 p, const char* phase) {
  return "touch " + Coordinate(p.x) + " " + Coordinate(p.y) + " " + phase;
}
}  // namespace

void Harness::Tap(const std::string& objectName) {
  eng::Object* o = world_->Find(objectName);
  if (!o) {
    ADD_FAILURE() << "tap: no object named \"" << objectName << "\"";
    return;
  }
  if (!o->GetButton()) {
    ADD_FAILURE() << "tap: object \"" << objectName << "\" has no button";
    return;
  }
  // Taken once, so the finger lifts where it went down even if the button moves during the frame
  // between. The script gets a single tap line for both halves.
  eng::Vec2 at = ToScreen(o->Position());
  Record("tap " + objectName);
  world_->GetInput().FeedTouchDown(at);
  Step();
  world_->GetInput().FeedTouchUp(at);
  Step();
}

void Harness::TouchDown(eng::Vec2 world) {
  // The script keeps world coordinates, while the input is fed screen pixels. Recording comes
  // before Step() so that the line carries the frame the touch precedes.
  Record(Touch(world, "began"));
  world_->GetInput().FeedTouchDown(ToScreen(world));
  Step();
}

void Harness::TouchMove(eng::Vec2 world) {
  Record(Touch(world, "moved"));
  world_->GetInput().FeedTouchMove(ToScreen(world));
  Step();
}

void Harness::TouchUp(eng::Vec2 world) {
  Record(Touch(world, "ended"));
  world_->GetInput().FeedTouchUp(ToScreen(world));
  Step();
}

void Harness::Drag(eng::Vec2 from, eng::Vec2 to, int steps) {
  TouchDown(from);
  // Keeps the division below valid and guarantees at least one move. With 5 steps from x 0 to 10
  // the moves land on 2, 4, 6, 8 and 10, and the whole drag takes 7 frames.
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) {
    float t = float(i) / float(steps);
    TouchMove(from + (to - from) * t);
  }
  TouchUp(to);
}

// Unlike the other touches this runs no frame, so the caller must step before the world can react.
void Harness::SecondFinger(bool down) {
  Record(down ? "touch2 0 0 began" : "touch2 0 0 ended");
  world_->GetInput().FeedExtraFinger(down);
}

void Harness::PressSpace() {
  Record("key space");
  world_->GetInput().FeedSpace();
  Step();
}

eng::Object& Harness::Get(const std::string& name) {
  eng::Object* o = world_->Find(name);
  if (!o) {
    ADD_FAILURE() << "no object named \"" << name << "\" in scene \"" << world_->SceneName() << "\"";
    // A reference cannot stand for a missing object, so the test failure is followed by an
    // exception; Shown() and Script() throw the same way.
    throw std::runtime_error("no object named " + name);
  }
  return *o;
}

bool Harness::Shown(const std::string& name) { return Get(name).ActiveInHierarchy(); }

int Harness::CountLog(const std::string& line) {
  int n = 0;
  for (auto& l : GameLog())
    if (l == line) ++n;
  return n;
}

}  // namespace zbtest
