#include "tests/exerciser/Exerciser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "app/Headless.h"
#include "common/Progress.h"
#include "engine/PictureCatalogue.h"
#include "engine/World.h"

namespace zbx {

namespace {

using eng::Vec2;

// ---- what must hold ---------------------------------------------------------------------

/// A progress key and its values: absent is always fine (a reset deletes keys).
struct KeyRange {
  const char* key;
  int lo, hi;
};

constexpr KeyRange kKeys[] = {
    {zb::key::inizio, 0, 1},
    {zb::key::lingua, 0, 10},
    {zb::key::livelloGioco, 0, 3},
    {zb::key::liberaTutto, 1, 1},
    {zb::key::livelloCompletamento, 1, 5},
    {zb::key::sequenza0, 0, 8},
    {zb::key::sequenza, 0, 8},
    {zb::key::sequenza2, 0, 8},
    {zb::key::sequenza3, 0, 6},
    {zb::key::fineLivello0, 2, 2},
    {zb::key::fineLivello1, 2, 2},
    {zb::key::fineLivello2, 2, 2},
    {zb::key::fineLivello3, 2, 2},
    {zb::key::errori1, 0, INT_MAX},
    {zb::key::errori2, 0, INT_MAX},
    {zb::key::errori3, 0, INT_MAX},
    {zb::key::errori4, 0, INT_MAX},
    {zb::key::demoOn, 1, 1},
};

// The shooting games own the time scale (their pause control sets it to 0).
bool OwnsTimeScale(const std::string& scene) { return scene == "Mate4.0" || scene == "Mate4.1" || scene == "Mate4.2"; }

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

/// The scene a "not loaded ... no file" diagnostic names, if it is one.
std::optional<std::string> MissingScene(const std::string& line) {
  const std::string head = "scene \"";
  if (!StartsWith(line, head)) return std::nullopt;
  auto end = line.find('"', head.size());
  if (end == std::string::npos) return std::nullopt;
  const std::string rest = line.substr(end);
  if (rest.find("\" not loaded, current scene kept: no file ") != 0 &&
      rest.find("\" not loaded, current scene kept: not a scene name") != 0)
    return std::nullopt;
  return line.substr(head.size(), end - head.size());
}

bool EndsWith(const std::string& s, const std::string& e) {
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Engine diagnostics a run may see, and why; any other line fails the run.
//  - a load of a scene that has no file yet: listed, and failed once the whole game is built;
//  - "scene load ... ignored: ... was requested first": a child's tap and a timed load can
//    land in one frame, and the engine keeps the first request by design;
//  - a call through a handle to "an object of a world that is gone": the game's static
//    handles (a game's `current`, the music players' instance) may still name an object of
//    the world of a run this process played before. Such a handle acts as an empty one; the
//    program, which has one world all its life, never meets the line.
bool AllowedDiagnostic(const std::string& line) {
  return (StartsWith(line, "scene load \"") && line.find("\" was requested first") != std::string::npos) ||
         (StartsWith(line, "call through a dead handle ignored: ") &&
          EndsWith(line, " reached for an object of a world that is gone"));
}

std::string Number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

// ---- the run's settings store -------------------------------------------------------------

/// In memory; counts writes so the checks run only when something changed.
class Store : public eng::SettingsStore {
 public:
  void SetInt(const std::string& key, int value) override {
    eng::SettingsStore::SetInt(key, value);
    ++writes;
    if (StartsWith(key, "sequenza")) ++progressWrites;
  }
  void DeleteKey(const std::string& key) override {
    if (values_.count(key)) ++writes;
    eng::SettingsStore::DeleteKey(key);
  }
  void Put(const std::string& key, int value) { values_[key] = value; }
  long writes = 0, progressWrites = 0;
};

// What every run of the process reads alike: picture names, the sound catalogue and the
// parsed scene files, read once (before the workers are forked, so that they share them).
struct Shared {
  std::shared_ptr<eng::PictureCatalogue> pictures = std::make_shared<eng::PictureCatalogue>();
  std::shared_ptr<const eng::SoundCatalogue> sounds;
  std::shared_ptr<eng::SceneCache> scenes = std::make_shared<eng::SceneCache>();
  bool wholeGame = true;  ///< every scene of the game has its file
};

const Shared& SharedData(const std::filesystem::path& data) {
  static std::map<std::filesystem::path, Shared> cache;
  auto [it, fresh] = cache.try_emplace(data);
  Shared& s = it->second;
  if (!fresh) return s;
  std::error_code ec;
  if (std::filesystem::is_directory(data / "assets" / "pictures", ec)) s.pictures->LoadFolder(data / "assets" / "pictures");
  if (eng::SoundCatalogue::FolderHasFiles(data / "assets" / "sounds")) {
    auto sounds = std::make_shared<eng::SoundCatalogue>();
    // A catalogue that does not read is left to each world, which reports it as the game does.
    if (sounds->Load(data / "assets" / "sounds").empty()) s.sounds = std::move(sounds);
  }
  for (const auto& name : SceneNames(data)) {
    std::string error;
    s.scenes->Read(data / "scenes" / (name + ".json"), error);
  }
  for (const auto& name : WholeGame())
    if (!std::filesystem::is_regular_file(data / "scenes" / (name + ".json"), ec)) s.wholeGame = false;
  return s;
}

// ---- one run ------------------------------------------------------------------------------

class Run {
 public:
  Run(const RunPlan& plan, const std::filesystem::path& data, RunStats& stats, const ReplayOut* replay)
      : plan_(plan), data_(data), stats_(stats), rng_(plan.seed ^ 0x9e3779b97f4a7c15ull),
        strictScenes_(SharedData(data).wholeGame), script_(replay ? replay->script : nullptr) {
    DrawSettings();
    if (replay && replay->settings) WriteSettings(replay->settings);
    MakeWorld();
  }

  std::string Play() {
    if (script_)
      std::fprintf(script_, "# %s run from \"%s\", seed %llu, %d inputs\n", ModeName(plan_.mode), plan_.scene.c_str(),
                   static_cast<unsigned long long>(plan_.seed), plan_.inputs);
    if (!world_->OpenScene(plan_.scene)) {
      std::string why = world_->GetLog().EngineLines().empty() ? "" : world_->GetLog().EngineLines().back();
      return "scene \"" + plan_.scene + "\" does not load: " + why;
    }
    if (std::string f = Check(); !f.empty()) return Fail(f);
    // A player who finds nothing to do only waits: its run ends by game time instead.
    const long maxFrames = long(plan_.inputs) * 4 * 60;
    while (stats_.inputs < plan_.inputs && !world_->QuitRequested() && failure_.empty() && stats_.frames < maxFrames) {
      if (plan_.mode == Mode::Player) PlayerTurn();
      else RandomAction();
    }
    stats_.progressWrites = store_->progressWrites;
    if (!failure_.empty()) return Fail(failure_);
    if (script_ && !world_->QuitRequested()) {
      Command("dump");
      stats_.finalDump = zb::app::Dump(*world_);
    }
    return "";
  }

 private:
  // ---- set-up ----------------------------------------------------------------------------

  void DrawSettings() {
    std::uniform_real_distribution<double> u(0, 1);
    for (const KeyRange& k : kKeys) {
      const double r = u(rng_);
      std::optional<int> v;
      const bool tally = k.hi == INT_MAX;
      if (r < 0.25) {
        // absent
      } else if (r < 0.75) {
        if (tally) v = u(rng_) < 0.9 ? Int(0, 30) : (u(rng_) < 0.3 ? INT_MAX : Int(1000, INT_MAX));
        else v = Int(k.lo, k.hi);
      } else if (r < 0.9) {
        const int step = Int(1, 5);
        v = (tally || u(rng_) < 0.5) ? k.lo - step : k.hi + step;
      } else {
        v = u(rng_) < 0.5 ? INT_MIN : INT_MAX;
      }
      if (v) initial_[k.key] = *v;
      startedInRange_[k.key] = !v || (*v >= k.lo && *v <= k.hi);
    }
  }

  void WriteSettings(std::FILE* out) {
    for (auto& [k, v] : initial_) std::fprintf(out, "%s=%d\n", k.c_str(), v);
    std::fflush(out);
  }

  void MakeWorld() {
    // As the program makes its world, so that the replay files play the same run.
    const Shared& shared = SharedData(data_);
    eng::WorldOptions wo;
    wo.scenesDir = data_ / "scenes";
    wo.sceneCache = shared.scenes;
    if (shared.sounds) wo.sounds = shared.sounds;
    else if (eng::SoundCatalogue::FolderHasFiles(data_ / "assets" / "sounds")) wo.soundCatalogue = data_ / "assets" / "sounds";
    auto pictures = shared.pictures;
    if (pictures->Size() > 0) wo.pictureExists = [pictures](const std::string& n) { return pictures->Has(n); };
    auto store = std::make_unique<Store>();
    store_ = store.get();
    for (auto& [k, v] : initial_) store_->Put(k, v);
    wo.settings = std::move(store);
    wo.random = std::make_unique<eng::SeededRandom>(plan_.seed);
    wo.sceneLoaded = [this](const std::string&) { ++loads_; };
    world_ = std::make_unique<eng::World>(std::move(wo));
    checkedWrites_ = -1;
  }

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  // ---- frames and checks -----------------------------------------------------------------

  /// One frame, then the checks; false once the run has failed.
  bool Step() {
    if (!failure_.empty()) return false;
    try {
      world_->Frame(kFrame);
    } catch (const std::exception& e) {
      failure_ = std::string("an exception left the frame: ") + e.what();
      return false;
    }
    ++frame_;
    ++stats_.frames;
    failure_ = Check();
    return failure_.empty();
  }

  void Wait(int frames) {
    for (int i = 0; i < frames && Step() && !world_->QuitRequested(); ++i) {
    }
  }

  std::string Check() {
    auto& log = world_->GetLog();
    for (const auto& line : log.EngineLines()) {
      if (auto missing = MissingScene(line)) {
        if (strictScenes_) return "a load asked for scene \"" + *missing + "\", which does not exist: " + line;
        stats_.missingScenes.insert(*missing);
        continue;
      }
      if (!AllowedDiagnostic(line)) return "engine diagnostic: " + line;
    }
    log.Clear();

    if (store_->writes != checkedWrites_) {
      checkedWrites_ = store_->writes;
      const auto& all = store_->All();
      for (const KeyRange& k : kKeys) {
        if (!startedInRange_[k.key]) continue;
        auto it = all.find(k.key);
        if (it != all.end() && (it->second < k.lo || it->second > k.hi)) {
          auto was = initial_.find(k.key);
          return std::string("progress key ") + k.key + "=" + std::to_string(it->second) + " left its range " +
                 std::to_string(k.lo) + ".." + std::to_string(k.hi) + " (it started " +
                 (was == initial_.end() ? std::string("absent") : "at " + std::to_string(was->second)) + ")";
        }
      }
    }

    // A scene loaded in this frame (the last, when loads chained) has run its starts.
    if (loads_ != checkedLoads_) {
      checkedLoads_ = loads_;
      const float scale = world_->GetTime().TimeScale();
      if (!OwnsTimeScale(world_->SceneName()) && scale != 1.0f)
        return "scene \"" + world_->SceneName() + "\" started with time scale " + Number(scale) + ", not 1";
    }
    return "";
  }

  std::string Fail(const std::string& why) {
    if (script_) {
      std::fprintf(script_, "# failed here: %s\n", why.c_str());
      Command("dump");
    }
    return why + " (in scene \"" + world_->SceneName() + "\", frame " + std::to_string(frame_) + ")";
  }

  // ---- inputs, each written to the replay script -----------------------------------------

  // A line of the script: the time of frame `frame_` (which the program runs at
  // frame_ * 16667 us), the command, and up to two numbers after it, as "%.9g" writes them.
  void Command(std::string_view text, const float* numbers = nullptr, std::string_view after = {}) {
    if (!script_) return;
    char line[256];
    char* at = std::to_chars(line, line + 40, double(frame_) * 16667e-6, std::chars_format::fixed, 6).ptr;
    *at++ = ' ';
    auto put = [&](std::string_view s) {
      const std::size_t n = std::min(s.size(), std::size_t(line + sizeof line - 1 - at));
      at = std::copy_n(s.data(), n, at);
    };
    put(text);
    for (int i = 0; numbers && i < 2; ++i) {
      *at++ = ' ';
      at = std::to_chars(at, at + 40, double(numbers[i]), std::chars_format::general, 9).ptr;
    }
    if (!after.empty()) *at++ = ' ';
    put(after);
    *at++ = '\n';
    std::fwrite(line, 1, std::size_t(at - line), script_);
  }

  void Touch(Vec2 at, eng::TouchPhase phase) {
    auto& in = world_->GetInput();
    Vec2 s = world_->GetCamera().WorldToScreen(at);
    if (phase == eng::TouchPhase::Began) in.FeedTouchDown(s);
    else if (phase == eng::TouchPhase::Moved) in.FeedTouchMove(s);
    else in.FeedTouchUp(s);
    const float xy[2] = {at.x, at.y};
    Command("touch", xy, phase == eng::TouchPhase::Began ? "began" : phase == eng::TouchPhase::Moved ? "moved" : "ended");
    ++stats_.inputs;
  }

  void SecondFinger(bool down) {
    world_->GetInput().FeedExtraFinger(down);
    extraFingers_ = down ? extraFingers_ + 1 : std::max(0, extraFingers_ - 1);
    Command(down ? "touch2 0 0 began" : "touch2 0 0 ended");
    ++stats_.inputs;
  }

  void Space() {
    world_->GetInput().FeedSpace();
    Command("key space");
    ++stats_.inputs;
  }

  // ---- what is on screen -----------------------------------------------------------------

  static bool Shown(eng::Object* o) { return o->ActiveInHierarchy(); }

  std::vector<eng::Object*> With(bool (*has)(eng::Object*), bool shownOnly) {
    std::vector<eng::Object*> out;
    for (eng::Object* o : world_->Objects())
      if (has(o) && (!shownOnly || Shown(o))) out.push_back(o);
    return out;
  }
  static bool HasButton(eng::Object* o) { return o->GetButton() != nullptr; }
  static bool HasCollider(eng::Object* o) { return o->GetCollider() != nullptr; }
  static bool HasSprite(eng::Object* o) { return o->GetSprite() != nullptr; }

  Vec2 Somewhere() { return {Real(-10, 10), Real(-6, 6)}; }
  Vec2 Jitter(Vec2 p, float r) { return {p.x + Real(-r, r), p.y + Real(-r, r)}; }
  template <class T>
  T* Pick(const std::vector<T*>& v) {
    return v.empty() ? nullptr : v[std::size_t(Int(0, int(v.size()) - 1))];
  }
  Vec2 CentreOf(eng::Object* o) {
    if (auto* c = o->GetCollider()) return o->LocalToWorld(c->offset);
    return o->Position();
  }

  // ---- random play -----------------------------------------------------------------------

  void RandomAction() {
    const int kind = Int(0, 99);
    if (kind < 25) {
      // A tap where a button is, shown or not; sometimes held, sometimes a little off.
      eng::Object* b = Pick(With(HasButton, false));
      Vec2 at = b ? (Chance(0.7) ? b->Position() : Jitter(b->Position(), 0.5f)) : Somewhere();
      Touch(at, eng::TouchPhase::Began);
      Wait(Chance(0.8) ? 1 : Int(2, 40));
      Touch(Chance(0.85) ? at : Somewhere(), eng::TouchPhase::Ended);
    } else if (kind < 47) {
      // A drag from a collider to another one (or anywhere a picture is).
      const bool shownOnly = Chance(0.8);
      eng::Object* from = Pick(With(HasCollider, shownOnly));
      const bool toCollider = Chance(0.6);
      eng::Object* to = Pick(With(toCollider ? HasCollider : HasSprite, true));
      const Vec2 a = from ? CentreOf(from) : Somewhere();
      const Vec2 b = to ? CentreOf(to) : Somewhere();
      const Vec2 end = Chance(0.8) ? b : Somewhere();
      // Slow slides keep the finger on the tile; fast ones lose it on the way.
      Drag(a, end, Steps(a, end, Chance(0.6) ? Real(0.2f, 0.5f) : Real(0.5f, 4.0f)));
    } else if (kind < 62) {
      // One lone phase, in any order with the others.
      const int p = Int(0, 2);
      Touch(Somewhere(), p == 0 ? eng::TouchPhase::Began : p == 1 ? eng::TouchPhase::Moved : eng::TouchPhase::Ended);
    } else if (kind < 70) {
      // A burst: several events before one frame.
      for (int n = Int(2, 6); n > 0; --n) {
        const int p = Int(0, 4);
        if (p == 3) Space();
        else if (p == 4) SecondFinger(extraFingers_ == 0 || Chance(0.3));
        else
          Touch(Chance(0.5) ? Somewhere() : PlaceOfSomething(),
                p == 0 ? eng::TouchPhase::Began : p == 1 ? eng::TouchPhase::Moved : eng::TouchPhase::Ended);
      }
    } else if (kind < 75) {
      SecondFinger(extraFingers_ == 0 || Chance(0.3));
    } else if (kind < 79) {
      Space();
    }
    // Then the child waits: a frame, a moment, or several seconds.
    const int w = Int(0, 99);
    Wait(w < 40 ? 1 : w < 80 ? Int(2, 30) : Int(31, 360));
  }

  Vec2 PlaceOfSomething() {
    eng::Object* o = Pick(With(HasSprite, true));
    return o ? o->Position() : Somewhere();
  }

  static int Steps(Vec2 from, Vec2 to, float stride) {
    return std::clamp(int(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / stride)), 1, 60);
  }

  void Drag(Vec2 from, Vec2 to, int moves) {
    Touch(from, eng::TouchPhase::Began);
    Step();
    for (int i = 1; i <= moves && failure_.empty(); ++i) {
      float t = float(i) / float(moves);
      Touch({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, eng::TouchPhase::Moved);
      Step();
    }
    Touch(to, eng::TouchPhase::Ended);
  }

  // ---- the player ------------------------------------------------------------------------
  //
  // A child who tries what it sees and keeps to what works: it plays one of the moves on
  // screen, watches for a moment what it brings (a save, stars, a tile that stayed where it
  // was dropped, a scene change), and tries no move that brought nothing again until some
  // move brings something. It never takes a way out (Home, quit).

  struct Move {
    enum Kind { Tap, Drag } kind = Tap;
    Vec2 from{}, to{};
    eng::Ref<eng::Object> moved;  // the dragged object
    std::pair<std::uint64_t, std::uint64_t> key;  // the objects it uses, by serial
  };

  /// Quitting, and Home inside a game; elsewhere (story scenes, maps) Home is the way on.
  bool WayOut(const eng::Button& b) const {
    const std::string& d = b.onClick.description;
    const std::string& scene = world_->SceneName();
    const bool game = StartsWith(scene, "Mate") || StartsWith(scene, "Memory");
    return d.find("Esci") != std::string::npos || (game && d.find("Home") != std::string::npos);
  }

  std::vector<Move> Moves() {
    std::vector<Move> taps, drags;
    for (eng::Object* o : With(HasButton, true)) {
      const eng::Button& b = *o->GetButton();
      if (!b.enabled || !b.interactable || WayOut(b) || !b.onClick.call) continue;
      if (world_->UiHit(o->Position()) != o) continue;  // under a panel or another button
      taps.push_back({Move::Tap, o->Position(), o->Position(), {}, {o->Serial(), 0}});
    }
    std::vector<eng::Object*> targets;
    for (eng::Object* o : With(HasSprite, true)) {
      eng::Vec2 sz = o->GetSprite()->size, sc = o->WorldScale();
      if (std::fabs(sz.x * sc.x) < 5 && std::fabs(sz.y * sc.y) < 5) targets.push_back(o);  // not a backdrop
    }
    // (No physics query here: it would sync bodies between frames, which the replay does not.)
    for (eng::Object* c : With(HasCollider, true)) {
      if (!c->GetCollider()->enabled) continue;
      const Vec2 at = CentreOf(c);
      for (eng::Object* t : targets)
        if (t != c && t->Parent() != c) drags.push_back({Move::Drag, at, t->Position(), c->Self(), {c->Serial(), t->Serial()}});
    }
    std::shuffle(drags.begin(), drags.end(), rng_);
    if (drags.size() > 10) drags.resize(10);
    taps.insert(taps.end(), drags.begin(), drags.end());
    return taps;
  }

  void Apply(const Move& m) {
    if (m.kind == Move::Tap) {
      Touch(m.from, eng::TouchPhase::Began);
      Step();
      Touch(m.to, eng::TouchPhase::Ended);
      Step();
    } else {
      Drag(m.from, m.to, Steps(m.from, m.to, 0.8f));
      Step();
    }
  }

  int StarsShown() {
    int n = 0;
    for (eng::Object* o : world_->Objects()) {
      const std::string& name = o->Name();
      if (name.size() > 6 && StartsWith(name, "stella") && std::isdigit(static_cast<unsigned char>(name[6])) &&
          o->ActiveInHierarchy())
        ++n;
    }
    return n;
  }

  /// Plays a move and watches what it brings: more for a save than for stars, more for stars
  /// than for a tile that stayed where it was dropped (or went), more for that than for a
  /// new scene; 0 for nothing.
  long PlayAndWatch(const Move& m) {
    const long writes = store_->writes;
    const int stars = StarsShown();
    const std::string scene = world_->SceneName();
    const Vec2 home = m.moved ? m.moved.get()->Position() : Vec2{};
    Apply(m);
    // Long enough for a star step after a right answer; a new scene is news at once.
    for (int i = 0; i < 120 && world_->SceneName() == scene && !world_->QuitRequested() && Step(); ++i) {
    }
    if (!failure_.empty()) return 0;
    long score = 100 * (store_->writes - writes) + 10 * std::max(0, StarsShown() - stars);
    if (m.kind == Move::Drag) {
      eng::Object* o = m.moved ? m.moved.get() : nullptr;
      if (!o || !o->ActiveInHierarchy() || std::hypot(o->Position().x - home.x, o->Position().y - home.y) > 0.3f)
        score += 3;
    }
    if (world_->SceneName() != scene) score += 1;
    return score;
  }

  void PlayerTurn() {
    std::vector<Move> fresh;
    for (Move& m : Moves())
      if (!tried_.count(m.key)) fresh.push_back(std::move(m));
    // Nothing new to try, or a moment's pause: the game may be showing something first.
    if (fresh.empty() || Chance(0.1)) {
      if (fresh.empty()) tried_.clear();
      Wait(Int(6, 40));
      return;
    }
    const Move m = fresh[std::size_t(Int(0, int(fresh.size()) - 1))];
    const long score = PlayAndWatch(m);
    if (std::getenv("ZBX_DEBUG"))
      std::fprintf(stderr, "turn at %.2f s in %s: %s (%.1f,%.1f->%.1f,%.1f) = %ld\n", double(frame_) * kFrame,
                   world_->SceneName().c_str(), m.kind == Move::Tap ? "tap" : "drag", m.from.x, m.from.y, m.to.x, m.to.y,
                   score);
    if (score > 0) tried_.clear();
    else tried_.insert(m.key);
  }

  const RunPlan& plan_;
  std::filesystem::path data_;
  RunStats& stats_;
  std::mt19937_64 rng_;
  bool strictScenes_;
  std::FILE* script_ = nullptr;
  std::map<std::string, int> initial_;
  std::map<std::string, bool> startedInRange_;
  std::unique_ptr<eng::World> world_;
  Store* store_ = nullptr;
  long checkedWrites_ = -1;
  long frame_ = 0;
  int extraFingers_ = 0;
  std::string failure_;
  long loads_ = 0, checkedLoads_ = 0;
  std::set<std::pair<std::uint64_t, std::uint64_t>> tried_;  // the player's moves that brought nothing
};

}  // namespace

const char* ModeName(Mode m) { return m == Mode::Player ? "player" : "random"; }

const std::vector<std::string>& WholeGame() {
  static const std::vector<std::string> scenes = {
      "Logo", "Menu0", "Menu", "Riconoscimenti", "MenuMate", "MenuMate0.1", "MenuMate1.1", "MenuMate2.1",
      "MenuMate3.1", "Sequenza0", "Sequenza1", "Sequenza2", "Sequenza3", "Sequenza4", "Sequenza10", "Sequenza11",
      "Sequenza12", "Mate0.1", "Mate0.1.1", "Mate0.2", "Mate0.2.1", "Mate0.3.1", "Mate1.0", "Mate1.1", "Mate1.1.0",
      "Mate1.1.1", "Mate1.2", "Mate1.3", "Mate2.0", "Mate2.0.1", "Mate2.1", "Mate2.2", "Mate2.4", "Mate3.0",
      "Mate3.0.1", "Mate3.1", "Mate3.2", "Mate3.2.0", "Mate3.4", "Mate4.0", "Mate4.1", "Mate4.2", "MenuMemory",
      "Memory1.0", "Memory1.1", "Memory2.0", "Memory2.1", "Memory3.0", "Memory3.1"};
  return scenes;
}

std::vector<std::string> SceneNames(const std::filesystem::path& data) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(data / "scenes", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

void Preload(const std::filesystem::path& data) { SharedData(data); }

std::string PlayRun(const RunPlan& plan, const std::filesystem::path& data, RunStats& stats,
                    const ReplayOut* replay) {
  Run run(plan, data, stats, replay);
  return run.Play();
}

}  // namespace zbx
