// Engine costs: one frame of a busy scene, loading a 300-object scene, one settings write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Registry.h"
#include "engine/World.h"

namespace {

/// A light per-frame script with a long routine that keeps itself pending.
class BenchMover : public eng::Behaviour {
 public:
  float phase = 0;
  // Set from the scene file: the timer objects turn it on, the balls leave it off.
  bool keepsRoutine = false;
  void Start() override {
    if (keepsRoutine) StartRoutine("Tick");
  }
  void Update() override { phase += GetTime().DeltaTime(); }
  void OnCollisionEnter(eng::Object&) override { ++contacts; }
  // Static, so it sums the contacts of all movers; BM_Frame resets it.
  static inline long contacts = 0;
  void Tick() { StartRoutine("Tick"); }
};

}  // namespace

// These strings must match "keepsRoutine" in the scene's JSON and "Tick" in the StartRoutine
// calls.
ZB_SCRIPT(BenchMover, c) {
  c.Field("keepsRoutine", &BenchMover::keepsRoutine).Routine("Tick", 30.0, &BenchMover::Tick);
}

namespace {

// The process id keeps two bench runs at once from overwriting each other's files. The static
// creates the folder on the first call only.
std::filesystem::path BenchDir() {
  static std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("zb_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

// 300 objects: 4 walls, 50 dynamic bodies (gravity 0, like the carriers) moving inside them, 20 scripts with a pending
// routine, the rest plain sprites, some with children.
void WriteBusyScene() {
  using nlohmann::json;
  json objects = json::array();
  auto wall = [&](const char* n, float x, float y, float w, float h) {
    objects.push_back({{"name", n}, {"position", {x, y}}, {"collider", {{"size", {w, h}}}}, {"body", {{"type", "static"}}}});
  };
  wall("floor", 0, -5, 18, 0.5f);
  wall("roof", 0, 5, 18, 0.5f);
  wall("left", -9, 0, 0.5f, 10);
  wall("right", 9, 0, 0.5f, 10);
  // Ten columns by five rows, 1.6 apart: x from -8 to 6.4, y from -3.5 to 2.9. At 0.6 wide, no
  // ball touches another or a wall at the start.
  for (int i = 0; i < 50; ++i)
    objects.push_back({{"name", "ball" + std::to_string(i)},
                       {"position", {-8 + (i % 10) * 1.6f, -3.5f + (i / 10) * 1.6f}},
                       {"sprite", {{"picture", "ball"}, {"size", {0.6, 0.6}}}},
                       {"collider", {{"size", {0.6, 0.6}}}},
                       {"body", {{"type", "dynamic"}, {"gravityScale", 0}}},
                       {"scripts", {{{"class", "BenchMover"}}}}});
  for (int i = 0; i < 20; ++i)
    objects.push_back({{"name", "timer" + std::to_string(i)},
                       {"scripts", {{{"class", "BenchMover"}, {"fields", {{"keepsRoutine", true}}}}}}});
  objects.push_back({{"name", "drag"}, {"position", {0, 0}}, {"collider", {{"size", {1, 1}}, {"trigger", true}}},
                     {"sprite", {{"picture", "hand"}, {"order", 5}}}});
  // 75 so far: 4 walls, 50 balls, 20 timers and the drag object. Each four passes below add five
  // objects, as one deco in four has a child, so 180 passes add the other 225.
  int n = int(objects.size());
  for (int i = 0; n < 300; ++i) {
    json o = {{"name", "deco" + std::to_string(i)},
              {"position", {float(i % 17) - 8, float(i % 9) - 4}},
              {"sprite", {{"picture", "star"}, {"order", i % 3}}}};
    if (i % 4 == 0 && n + 2 <= 300) {
      o["children"] = {{{"name", "deco" + std::to_string(i) + "a"}, {"position", {0.2, 0}}, {"text", {{"text", "7"}}}}};
      ++n;
    }
    objects.push_back(o);
    ++n;
  }
  // Each temporary stream closes at the end of its statement, so both files are complete before a
  // world opens them.
  std::ofstream(BenchDir() / "Busy.json") << json{{"objects", objects}}.dump();
  std::ofstream(BenchDir() / "Empty.json") << R"({"objects": []})";
}

std::unique_ptr<eng::World> MakeWorld() {
  WriteBusyScene();
  eng::WorldOptions o;
  o.scenesDir = BenchDir();
  // A fixed seed makes random draws repeat from run to run.
  o.random = std::make_unique<eng::SeededRandom>(1);
  auto w = std::make_unique<eng::World>(std::move(o));
  w->GetLog().capture = false;
  return w;
}

void BM_Frame(benchmark::State& state) {
  auto w = MakeWorld();
  if (!w->OpenScene("Busy")) {
    state.SkipWithError("the busy scene did not load");
    return;
  }
  for (int i = 0; i < 50; ++i)
    if (auto* b = w->Find("ball" + std::to_string(i))->GetBody()) b->SetVelocity({float(i % 7) - 3, 4});
  auto& cam = w->GetCamera();
  // Pressed where the drag object starts; the frame that follows takes in the press outside the
  // timed loop.
  w->GetInput().FeedTouchDown(cam.WorldToScreen({0, 0}));
  w->Frame(1.0 / 60);
  float x = 0;
  // Reset after that first frame, so that contacts/frame covers the timed iterations alone.
  BenchMover::contacts = 0;
  for (auto _ : state) {
    // A sweep from -6 to just past 6 takes about 240 frames, then jumps back. Finger and object
    // get the same point.
    x = x > 6 ? -6 : x + 0.05f;
    w->GetInput().FeedTouchMove(cam.WorldToScreen({x, 0.5f}));
    w->Find("drag")->SetPosition({x, 0.5f});
    w->Frame(1.0 / 60);
  }
  state.counters["objects"] = double(w->Objects().size());
  state.counters["routines"] = double(w->PendingRoutines());
  state.counters["contacts/frame"] = double(BenchMover::contacts) / double(state.iterations());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_LoadScene300(benchmark::State& state) {
  auto w = MakeWorld();
  for (auto _ : state) {
    if (!w->OpenScene("Busy")) {
      state.SkipWithError("the busy scene did not load");
      return;
    }
    // Replacing the busy scene off the clock means each timed load starts from the empty one.
    state.PauseTiming();
    w->OpenScene("Empty");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadScene300)->Unit(benchmark::kMillisecond);

void BM_SettingsWrite(benchmark::State& state) {
  auto path = BenchDir() / "settings";
  eng::FileSettingsStore store(path, [](const std::string&) {});
  // All six keys exist before timing starts, so the loop rewrites a key and the store keeps its
  // size.
  for (const char* k : {"inizio", "lingua", "livelloGioco", "sequenza0", "sequenza", "errori1"}) store.SetInt(k, 1);
  int v = 0;
  for (auto _ : state) store.SetInt("errori1", ++v);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
