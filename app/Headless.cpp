/*
 * Turns command-line text into Options, builds a world from them and plays timed scripts into it
 * in fixed steps. ParseArgs fills the Options that SettingsPath, MakeWorld and RunHeadless read. A
 * script's text goes through ParseScript into a list sorted by time, which ScriptPlayer walks with
 * a single index. BeforeFrame must come ahead of a world frame and AfterFrame behind it, so that a
 * tap's press and lift fall on either side of that frame.
 */
#include "app/Headless.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/PictureCatalogue.h"

namespace zb::app {

namespace {

// strtod stops at the first character it cannot use, so `end` must reach the terminator: "1.5"
// passes, "1.5s" fails. errno is cleared first because strtod sets it on a range error ("1e999")
// but never resets it; "inf" and "nan" fail at isfinite.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == 0 && std::isfinite(out);
}

// 18446744073709551615 is accepted; one more sets `ec`, and "12x" fails because `p` stops short of
// the end.
bool ParseU64(const std::string& s, std::uint64_t& out) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", double(v));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point has stopped the stripping of zeros, so 100.000 ends as 100 and not as 1.
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0001 prints as -0.000 and strips down to -0.
  if (s == "-0") s = "0";
  return s;
}

}  // namespace

const char* Usage() {
  return "usage: zibrondo [--scene NAME] [--settings PATH] [--fullscreen] [--seed N] [--script FILE [--seconds N]]\n"
         "       zibrondo --headless [--scene NAME] [--seconds N] [--settings PATH] [--seed N] [--script FILE]\n";
}

// A repeated option overwrites the earlier one. On failure `o` keeps what was set before the bad
// argument. --help does not end parsing, so a bad option after it is still an error.
bool ParseArgs(const std::vector<std::string>& args, Options& o, std::string& error) {
  bool sawSeconds = false, sawSeed = false, sawScript = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` onto the value, so the loop's own ++i then steps past it; `a` still refers to the
    // option's name.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "option " + a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--scene") {
      if (!value(v)) return false;
      o.scene = v;
    } else if (a == "--settings") {
      if (!value(v)) return false;
      o.settings = v;
    } else if (a == "--seconds") {
      if (!value(v)) return false;
      if (!ParseNumber(v, o.seconds) || o.seconds < 0) {
        error = "--seconds needs a number of seconds, 0 or more; found \"" + v + "\"";
        return false;
      }
      sawSeconds = true;
      o.secondsGiven = true;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      std::uint64_t s = 0;
      if (!ParseU64(v, s)) {
        error = "--seed needs a whole number, 0 or more; found \"" + v + "\"";
        return false;
      }
      o.seed = s;
      sawSeed = true;
    } else if (a == "--script") {
      if (!value(v)) return false;
      o.script = v;
      sawScript = true;
    } else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
  }
  // Checked after the loop, so that "--seconds 5 --headless" works in either order.
  if (!o.headless && sawSeconds && !sawScript) {
    error = "--seconds needs --headless or --script";
    return false;
  }
  (void)sawSeed;
  if (o.headless && o.fullscreen) {
    error = "--fullscreen has no meaning with --headless";
    return false;
  }
  return true;
}

bool FindData(std::filesystem::path& out, std::string& error) {
  const char* env = std::getenv("ZIBRONDO_DATA");
  // An empty variable counts as unset. A set one is used alone: if it has no scenes/ folder the
  // call fails instead of trying the source tree.
  std::filesystem::path p = (env && *env) ? std::filesystem::path(env) : std::filesystem::path(ZB_SOURCE_DIR);
  std::error_code ec;
  if (!std::filesystem::is_directory(p / "scenes", ec)) {
    error = "no game data: " + (p / "scenes").string() + " is missing" +
            ((env && *env) ? " (from ZIBRONDO_DATA)" : " (set ZIBRONDO_DATA to the folder holding scenes/ and assets/)");
    return false;
  }
  out = p;
  return true;
}

std::filesystem::path SettingsPath(const Options& opt) {
  if (!opt.settings.empty()) return opt.settings;
  const char* env = std::getenv("ZIBRONDO_SETTINGS");
  if (env && *env) return env;
  return eng::FileSettingsStore::DefaultPath("zibrondo");
}

std::unique_ptr<eng::World> MakeWorld(const Options& opt, const std::filesystem::path& data, bool headless) {
  eng::WorldOptions wo;
  wo.scenesDir = data / "scenes";
  if (eng::SoundCatalogue::FolderHasFiles(data / "assets" / "sounds")) wo.soundCatalogue = data / "assets" / "sounds";
  // Scenes naming a picture the catalogue lacks are load errors here too, as in the tests.
  std::error_code ec;
  if (std::filesystem::is_directory(data / "assets" / "pictures", ec)) {
    auto pictures = std::make_shared<eng::PictureCatalogue>();
    std::string problems = pictures->LoadFolder(data / "assets" / "pictures");
    // The window reports the catalogue's problems itself when it loads the pictures.
    if (headless && !problems.empty()) {
      std::istringstream lines(problems);
      for (std::string l; std::getline(lines, l);) std::fprintf(stderr, "engine: %s\n", l.c_str());
    }
    // The lambda's copy of the shared_ptr keeps the catalogue alive after this function returns.
    // With no pictures folder, pictureExists stays unset.
    wo.pictureExists = [pictures](const std::string& name) { return pictures->Has(name); };
  }
  wo.settings = std::make_unique<eng::FileSettingsStore>(
      SettingsPath(opt), [](const std::string& m) { std::fprintf(stderr, "engine: %s\n", m.c_str()); });
  // Tests whether a seed was given, not its value, so --seed 0 is a fixed seed too.
  if (opt.seed) wo.random = std::make_unique<eng::SeededRandom>(*opt.seed);
  else wo.random = std::make_unique<eng::SeededRandom>();
  wo.echoLog = true;
  auto w = std::make_unique<eng::World>(std::move(wo));
  // The program only prints; a long run must not keep every line.
  w->GetLog().capture = false;
  return w;
}

// Appends to `out` in file order; on a bad line the commands before it stay there. "1.5 touch 2 -3
// began" gives at=1.5, x=2, y=-3 and phase Began.
bool ParseScript(const std::string& text, std::vector<Command>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // Splitting into words would drop the carriage return anyway; this keeps it out of the line
    // quoted in an error.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream ls(line);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    // The empty test must come first, as w[0] needs a word. A # starts a comment only at the first
    // word: "1 dump # note" is refused for its extra words.
    if (w.empty() || w[0][0] == '#') continue;
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(n) + ": " + why + ": \"" + line + "\"";
      return false;
    };
    Command c;
    c.line = n;
    if (!ParseNumber(w[0], c.at) || c.at < 0) return bad("expected a time in seconds, 0 or more, first");
    if (w.size() < 2) return bad("expected a command (tap, touch, touch2, key, dump, shot) after the time");
    const std::string& cmd = w[1];
    if (cmd == "tap") {
      if (w.size() != 3) return bad("expected: T tap NAME");
      c.kind = Command::Tap;
      c.name = w[2];
    } else if (cmd == "touch" || cmd == "touch2") {
      double x = 0, y = 0;
      if (w.size() != 5 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y))
        return bad("expected: T " + cmd + " X Y began|moved|ended");
      c.kind = cmd == "touch" ? Command::Touch : Command::SecondTouch;
      // Kept in world coordinates; BeforeFrame converts them with the camera as it stands when the
      // command plays.
      c.x = float(x);
      c.y = float(y);
      if (w[4] == "began") c.phase = eng::TouchPhase::Began;
      else if (w[4] == "moved") c.phase = eng::TouchPhase::Moved;
      else if (w[4] == "ended") c.phase = eng::TouchPhase::Ended;
      else return bad("expected the phase began, moved or ended");
    } else if (cmd == "key") {
      if (w.size() != 3 || w[2] != "space") return bad("expected: T key space");
      c.kind = Command::Space;
    } else if (cmd == "dump") {
      if (w.size() != 2) return bad("expected: T dump");
      c.kind = Command::Dump;
    } else if (cmd == "shot") {
      if (w.size() != 3) return bad("expected: T shot FILE.png");
      c.kind = Command::Shot;
      c.name = w[2];
    } else {
      return bad("unknown command \"" + cmd + "\" (expected tap, touch, touch2, key, dump or shot)");
    }
    out.push_back(c);
  }
  return true;
}

// Inactive objects are left out, but a hidden sprite is listed with a mark. A bare object at the
// origin gives "NAME pos=0,0 scale=1,1".
std::vector<std::string> Dump(eng::World& world) {
  std::vector<std::string> out;
  for (eng::Object* o : world.Objects()) {
    if (!o->ActiveInHierarchy()) continue;
    eng::Vec2 p = o->Position(), s = o->WorldScale();
    std::string l = o->Name() + " pos=" + Num(p.x) + "," + Num(p.y) + " scale=" + Num(s.x) + "," + Num(s.y);
    if (auto* sp = o->GetSprite())
      l += " sprite=" + (sp->picture.empty() ? std::string("none") : sp->picture) +
           (sp->visible && sp->enabled ? "" : "(hidden)") + " order=" + std::to_string(sp->sortingOrder);
    if (auto* im = o->GetImage()) l += " image=" + (im->picture.empty() ? std::string("none") : im->picture);
    if (auto* t = o->GetText()) l += " text=\"" + t->text + "\"";
    if (auto* b = o->GetButton())
      l += std::string(" button interactable=") + (b->interactable ? "1" : "0") + " enabled=" + (b->enabled ? "1" : "0");
    if (auto* a = o->GetAudio())
      l += " audio clip=" + (a->Clip().empty() ? std::string("none") : a->Clip()) +
           " playing=" + (a->IsPlaying() ? "1" : "0") + " paused=" + (a->IsPaused() ? "1" : "0") +
           " at=" + Num(float(a->Position()));
    out.push_back(std::move(l));
  }
  for (auto& [k, v] : world.Settings().All()) out.push_back(k + "=" + std::to_string(v));
  return out;
}

bool ScriptPlayer::Load(const std::filesystem::path& file) {
  file_ = file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "zibrondo: cannot read script %s\n", file.c_str());
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  if (!ParseScript(ss.str(), script_, error)) {
    std::fprintf(stderr, "zibrondo: script %s %s\n", file.c_str(), error.c_str());
    return false;
  }
  // BeforeFrame stops at the first command not yet due and LastFrame reads the last entry, so both
  // need time order. The stable sort keeps commands with equal times in file order.
  std::stable_sort(script_.begin(), script_.end(), [](const Command& a, const Command& b) { return a.at < b.at; });
  return true;
}

namespace {
// Due times are compared in whole microseconds, so no floating-point error builds up over a run. A
// frame rounds up to 16667, which puts frame 60 at 1000020, just late enough for a command at 1 s.
const std::int64_t kFrameUs = std::llround(ScriptPlayer::kFrame * 1e6);
std::int64_t Micros(double seconds) { return std::llround(seconds * 1e6); }
}  // namespace

std::int64_t ScriptPlayer::LastFrame() const {
  if (script_.empty()) return 0;
  // Division rounded up: 0.02 s gives (20000 + 16666) / 16667 = 2, and frame 2, at 33334, is the
  // first to reach 20000.
  return (Micros(script_.back().at) + kFrameUs - 1) / kFrameUs;
}

bool ScriptPlayer::BeforeFrame(eng::World& world, std::int64_t i, std::vector<std::filesystem::path>* shots) {
  auto& input = world.GetInput();
  auto& cam = world.GetCamera();
  // AfterFrame normally lifts the finger; this covers a tap that no AfterFrame call has followed.
  if (tapUp_) {
    input.FeedTouchUp(*tapUp_);
    tapUp_.reset();
  }
  const std::int64_t now = i * kFrameUs;
  // Several commands can share a frame. `next_` moves on before the command runs, so one that
  // fails is neither retried nor listed by ReportUnplayed.
  while (next_ < script_.size() && Micros(script_[next_].at) <= now) {
    const Command& c = script_[next_++];
    switch (c.kind) {
      case Command::Tap: {
        eng::Object* o = world.Find(c.name);
        if (!o || !o->GetButton()) {
          // Dump lines already printed come out ahead of the error when both streams share a
          // terminal.
          std::fflush(stdout);
          std::fprintf(stderr, "zibrondo: script %s line %d: %s \"%s\" to tap at %g s\n", file_.c_str(), c.line,
                       o ? "no button on" : "no object named", c.name.c_str(), c.at);
          return false;
        }
        eng::Vec2 at = cam.WorldToScreen(o->Position());
        input.FeedTouchDown(at);
        // Kept for AfterFrame, so the world steps once between press and lift, and the lift lands
        // on the same screen point.
        tapUp_ = at;
        break;
      }
      case Command::Touch: {
        eng::Vec2 at = cam.WorldToScreen({c.x, c.y});
        if (c.phase == eng::TouchPhase::Began) input.FeedTouchDown(at);
        else if (c.phase == eng::TouchPhase::Moved) input.FeedTouchMove(at);
        else input.FeedTouchUp(at);
        break;
      }
      case Command::SecondTouch:
        // Another finger than touch 0: it only counts as down, and the game ignores it.
        if (c.phase == eng::TouchPhase::Began) input.FeedExtraFinger(true);
        else if (c.phase == eng::TouchPhase::Ended) input.FeedExtraFinger(false);
        break;
      case Command::Space: input.FeedSpace(); break;
      case Command::Dump:
        // Printed before frame `i` steps, so input fed for this frame has not been through a world
        // step yet.
        for (auto& l : Dump(world)) std::printf("dump: %s\n", l.c_str());
        break;
      case Command::Shot:
        // Only a window has frames to save.
        if (shots) shots->push_back(c.name);
        break;
    }
  }
  return true;
}

void ScriptPlayer::AfterFrame(eng::World& world) {
  if (tapUp_) {
    world.GetInput().FeedTouchUp(*tapUp_);
    tapUp_.reset();
  }
}

void ScriptPlayer::ReportUnplayed() const {
  // `next_` is the first command not taken, whether the time ran out or the game quit early.
  for (std::size_t k = next_; k < script_.size(); ++k)
    std::fprintf(stderr, "zibrondo: script line %d (at %g s) is past the end of the run and was not played\n",
                 script_[k].line, script_[k].at);
}

// Returns 2 for an unusable script or an unknown scene, 1 when the scene fails to load or a
// command cannot be played, and otherwise 0.
int RunHeadless(const Options& opt, const std::filesystem::path& data) {
  ScriptPlayer script;
  if (!opt.script.empty() && !script.Load(opt.script)) return 2;
  auto world = MakeWorld(opt, data, true);
  if (!world->SceneExists(opt.scene)) {
    std::fprintf(stderr, "zibrondo: scene \"%s\" does not exist (no %s)\n", opt.scene.c_str(),
                 (data / "scenes" / (opt.scene + ".json")).c_str());
    return 2;
  }
  if (!world->OpenScene(opt.scene)) {
    std::fflush(stdout);
    std::fprintf(stderr, "zibrondo: scene \"%s\" could not be loaded (see the engine line above)\n", opt.scene.c_str());
    return 1;
  }
  const std::int64_t frames = std::llround(opt.seconds / ScriptPlayer::kFrame);
  // One pass more than there are steps: the last feeds commands due at the end time, then breaks.
  // With --seconds 0, commands at time 0 play and no frame runs.
  for (std::int64_t i = 0; i <= frames; ++i) {
    if (!script.BeforeFrame(*world, i)) return 1;
    if (i == frames) break;
    world->Frame(ScriptPlayer::kFrame);
    script.AfterFrame(*world);
    if (world->QuitRequested()) break;
  }
  script.ReportUnplayed();
  std::fflush(stdout);
  return 0;
}

}  // namespace zb::app
