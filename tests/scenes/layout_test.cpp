// What the screens' layouts promise a child: the quit control sits where no screen has a
// control, the screen Home leads to has nothing but Home where Home was (a double tap on
// Home never quits), the map paths run through their station pads, and every star burst
// grows, turns and fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using eng::Vec2;

const fs::path kRepo = ZB_SOURCE_DIR;

std::vector<std::string> SceneNames() {
  std::vector<std::string> out;
  // No error code is passed here, so a missing scenes folder throws rather than giving an empty
  // list.
  for (auto& e : fs::directory_iterator(kRepo / "scenes"))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

json SceneFile(const std::string& scene) {
  std::ifstream in(kRepo / "scenes" / (scene + ".json"));
  // A missing or malformed file gives a discarded value, not a parse exception. Calling value() on
  // it afterwards does throw, so it can't pass as a scene with no controls.
  return json::parse(in, nullptr, false);
}

struct Rect {
  float x0, y0, x1, y1;
  // The comparisons are strict, so areas that merely share an edge do not meet: 0..1 and 1..2 are
  // apart, 0..1 and 0.9..2 overlap.
  bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  Vec2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};

struct Control {
  std::string scene, name, action;  ///< action: the handler, or "loadScene X"
  Rect area;
  // Two handler names count as Home. A button that loads a menu through loadScene does not, since
  // its action starts with "loadScene ".
  bool IsHome() const { return action == "HomeButton" || action == "Home"; }
};

// Every button a scene file holds, templates and hidden objects included, where its data
// puts it (a child's world position is its parent's plus its own scaled by the parent's).
void Collect(const json& o, const std::string& scene, Vec2 origin, Vec2 scale, std::vector<Control>& out) {
  if (!o.is_object()) return;
  Vec2 local{0, 0}, own{1, 1};
  if (o.contains("position")) local = {o["position"][0].get<float>(), o["position"][1].get<float>()};
  if (o.contains("scale")) own = {o["scale"][0].get<float>(), o["scale"][1].get<float>()};
  // For a parent at x 2 with scale 2, a child at x 1 with scale 0.5 lands at 2 + 1 * 2 = 4 and has
  // total scale 1. A button of width 1 on it covers 3.5 to 4.5. Rotation is not taken into
  // account.
  const Vec2 at{origin.x + local.x * scale.x, origin.y + local.y * scale.y};
  const Vec2 s{scale.x * own.x, scale.y * own.y};
  if (o.contains("button")) {
    const json& b = o["button"];
    Vec2 size{1, 1};
    if (b.contains("size")) size = {b["size"][0].get<float>(), b["size"][1].get<float>()};
    // A mirrored object has a negative scale. Without abs its x0 would exceed its x1 and Meets
    // would give wrong answers.
    const float hw = std::abs(size.x * s.x) / 2, hh = std::abs(size.y * s.y) / 2;
    std::string action;
    // A button without onClick is still collected, with an empty action, because it occupies its
    // spot all the same.
    if (b.contains("onClick")) {
      const json& c = b["onClick"];
      if (c.is_string()) {
        action = c.get<std::string>();
      } else if (c.contains("call")) {
        action = c["call"].get<std::string>();
      } else if (c.contains("loadScene")) {
        action = "loadScene " + c["loadScene"].get<std::string>();
      }
    }
    out.push_back({scene, o.value("name", "?"), action, {at.x - hw, at.y - hh, at.x + hw, at.y + hh}});
  }
  // Children get this object's resolved position and scale, whether or not it has a button itself.
  if (o.contains("children"))
    for (auto& c : o["children"]) Collect(c, scene, at, s, out);
}

std::vector<Control> Controls(const std::string& scene) {
  std::vector<Control> out;
  const json j = SceneFile(scene);
  // Objects are an array and templates an object keyed by name; iterating the latter visits its
  // values, so both go through Collect the same way. Either may be absent.
  const json objects = j.value("objects", json::array()), templates = j.value("templates", json::object());
  for (auto& o : objects) Collect(o, scene, {0, 0}, {1, 1}, out);
  for (auto& t : templates) Collect(t, scene, {0, 0}, {1, 1}, out);
  return out;
}

std::string Where(const Control& c) {
  std::ostringstream s;
  s << "\"" << c.scene << "\" " << c.name << " (" << c.action << ") at [" << c.area.x0 << ", " << c.area.y0 << "] - ["
    << c.area.x1 << ", " << c.area.y1 << "]";
  return s.str();
}

TEST(Layout, TheMenusQuitControlSharesItsSpotWithNoControlOfAnyScreen) {
  std::vector<Control> menu = Controls("Menu");
  // This iterator points into menu, which has to stay alive and unchanged for the rest of the
  // test.
  auto quit = std::find_if(menu.begin(), menu.end(), [](const Control& c) { return c.action == "EsciButton"; });
  ASSERT_NE(quit, menu.end()) << "the main menu has no quit control";
  EXPECT_LE(quit->area.x1 - quit->area.x0, 1.0f) << "a small control";
  for (const std::string& scene : SceneNames())
    for (const Control& c : Controls(scene)) {
      // The quit control would always meet itself, so it is left out by scene and name. Other
      // controls of the main menu are still checked.
      if (c.scene == "Menu" && c.name == quit->name) continue;
      EXPECT_FALSE(c.area.Meets(quit->area)) << Where(c) << " lies under the quit control " << Where(*quit);
    }
}

class HomeTwice : public ::testing::TestWithParam<std::string> {};

// A child taps Home, then taps the same spot again on the screen that comes.
TEST_P(HomeTwice, TheScreenHomeLeadsToHasNothingButHomeWhereHomeWas) {
  const std::string first = GetParam();
  std::vector<Control> controls = Controls(first);
  // If a scene has several Home buttons, the first one in file order is the one tapped.
  auto home = std::find_if(controls.begin(), controls.end(), [](const Control& c) { return c.IsHome(); });
  ASSERT_NE(home, controls.end());
  zbtest::Harness h;
  ASSERT_TRUE(h.Open(first));
  h.Step();
  // Some scenes have already given way to another after one step, so there is no Home left to tap
  // on them.
  if (h.Scene() != first) GTEST_SKIP() << "\"" << first << "\" moves on by itself";
  // The file only says that the button exists. This asks the running scene whether it can be
  // pressed now, and looks it up afresh each time because the object may not be there yet.
  auto ready = [&] {
    eng::Object* o = h.Find(home->name);
    return o && o->ActiveInHierarchy() && o->GetButton()->enabled && o->GetButton()->interactable;
  };
  // Home may appear late, for example after an opening animation, so it gets up to 720 steps
  // before the scene is skipped.
  for (int i = 0; i < 60 * 12 && !ready(); ++i) h.Step();
  if (!ready()) GTEST_SKIP() << "Home of \"" << first << "\" is not shown by itself";

  // The spot is copied before the tap, since the object belongs to the scene that is about to go.
  // The second tap uses the same point.
  const Vec2 spot = h.Find(home->name)->Position();
  h.TouchDown(spot);
  h.TouchUp(spot);
  // The scene change may take a while, so it is polled for up to 300 steps.
  for (int i = 0; i < 60 * 5 && h.Scene() == first; ++i) h.Step();
  const std::string next = h.Scene();
  ASSERT_NE(next, first) << "Home of \"" << first << "\" leads nowhere";

  // What lies under the finger on the new screen, anywhere on Home's old area.
  h.Advance(0.3);
  // Samples a 5 by 5 grid with the edges included, at 0, 1/4, 1/2, 3/4 and 1 of each side, because
  // a second tap need not land on the centre.
  for (int i = 0; i <= 4; ++i)
    for (int k = 0; k <= 4; ++k) {
      const Vec2 p{home->area.x0 + (home->area.x1 - home->area.x0) * float(i) / 4,
                   home->area.y0 + (home->area.y1 - home->area.y0) * float(k) / 4};
      eng::Object* hit = h.World().UiHit(p);
      // Empty places and hits without a button are harmless to a second tap.
      if (!hit || !hit->GetButton()) continue;
      const std::string& action = hit->GetButton()->onClick.description;
      // Keeps what follows the last dot, so "Menu.HomeButton" gives "HomeButton". With no dot,
      // rfind returns npos, adding 1 wraps to 0, and the whole text is kept.
      const std::string method = action.substr(action.rfind('.') + 1);
      EXPECT_TRUE(method == "HomeButton" || method == "Home")
          << "\"" << next << "\" " << hit->Name() << " (" << action << ") lies at " << p.x << ", " << p.y << " where "
          << Where(*home) << " was";
    }
  // The grid reads what is there; this is the real second tap, with half a second for a quit to
  // show itself.
  h.TouchDown(spot);
  h.TouchUp(spot);
  h.Advance(0.5);
  EXPECT_FALSE(h.QuitCalled()) << "Home twice on \"" << first << "\" closed the game";
}

// Decides which scenes HomeTwice runs on, so the search for Home there should always succeed.
// Templates and hidden objects count too, as Controls collects them.
std::vector<std::string> ScenesWithHome() {
  std::vector<std::string> out;
  for (const std::string& s : SceneNames()) {
    std::vector<Control> c = Controls(s);
    if (std::any_of(c.begin(), c.end(), [](const Control& x) { return x.IsHome(); })) out.push_back(s);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Scenes, HomeTwice, ::testing::ValuesIn(ScenesWithHome()),
                         [](const auto& info) {
                           std::string n = info.param;
                           // Test names may not contain dots. Replacing only these is enough while
                           // scene names otherwise use letters, digits and underscores.
                           std::replace(n.begin(), n.end(), '.', '_');
                           return n;
                         });

// The station pads "tappa0".. of a map scene, in order.
std::vector<Vec2> Pads(const json& scene) {
  std::vector<Vec2> pads;
  // Counts up until a number is missing, so pads 0, 1 and 3 give two entries. Only top-level
  // objects are searched, which lets their positions be taken as world positions.
  for (int k = 0;; ++k) {
    bool found = false;
    for (auto& o : scene["objects"])
      if (o.value("name", "") == "tappa" + std::to_string(k)) {
        pads.push_back({o["position"][0].get<float>(), o["position"][1].get<float>()});
        found = true;
      }
    if (!found) return pads;
  }
}

void StringsIn(const json& j, std::vector<std::string>& out) {
  // Collects every string, whatever field it is in, since a picture can be named in many places.
  // Strings that are no picture are dropped later, when the catalogue does not find them.
  if (j.is_string()) out.push_back(j.get<std::string>());
  if (j.is_array() || j.is_object())
    for (auto& v : j) StringsIn(v, out);
}

struct Polyline {
  std::string picture;
  std::vector<Vec2> points;  ///< world units
};

// The polylines of the SVG pictures a scene names, placed as a background of `size`
// centred in the view.
std::vector<Polyline> PathLines(const json& scene, const eng::PictureCatalogue& pictures, Vec2 size) {
  std::vector<std::string> names;
  StringsIn(scene, names);
  std::sort(names.begin(), names.end());
  // unique only removes neighbours, hence the sort before it. A picture named several times is
  // then read once.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<Polyline> out;
  // The four groups are the view box's left, top, width and height, which may be separated by
  // spaces only.
  const std::regex viewBox(R"re(viewBox="\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*")re");
  const std::regex polyline(R"re(<polyline[^>]*\bpoints="([^"]*)")re");
  for (const std::string& name : names) {
    const eng::PictureEntry* e = pictures.Find(name);
    if (!e || e->kind != eng::PictureKind::Svg) continue;
    std::ifstream in(e->svg);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string svg = ss.str();
    std::smatch box;
    // Without a view box there is no scale to convert the points by, so the picture is skipped.
    if (!std::regex_search(svg, box, viewBox)) continue;
    const float bx = std::stof(box[1]), by = std::stof(box[2]), bw = std::stof(box[3]), bh = std::stof(box[4]);
    // The iterator reads svg in place, so that string must outlive the loop; a temporary would not
    // do.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
      Polyline line{name, {}};
      std::string pts = (*it)[1];
      // Points may be written "x,y" or "x y"; with commas turned into spaces the stream reads
      // both.
      std::replace(pts.begin(), pts.end(), ',', ' ');
      std::istringstream coords(pts);
      float x, y;
      // SVG's y grows downwards and the world's upwards, so y is flipped. With a view box of 0 0
      // 1600 900 and a size of 16 by 9, the point 400,225 becomes x = 0.25 * 16 - 8 = -4 and y =
      // 4.5 - 0.25 * 9 = 2.25.
      while (coords >> x >> y)
        line.points.push_back({(x - bx) / bw * size.x - size.x / 2, size.y / 2 - (y - by) / bh * size.y});
      out.push_back(std::move(line));
    }
  }
  return out;
}

TEST(Layout, EveryMapsPathRunsFromPadToPadThroughTheirCentres) {
  eng::PictureCatalogue pictures;
  ASSERT_EQ(pictures.LoadFolder(kRepo / "assets" / "pictures"), "");
  for (const char* map : {"MenuMate0.1", "MenuMate1.1", "MenuMate2.1", "MenuMate3.1"}) {
    json scene = SceneFile(map);
    std::vector<Vec2> pads = Pads(scene);
    ASSERT_GE(pads.size(), 4u) << map;
    // The path pictures are the background's, drawn centred at its size.
    Vec2 size{0, 0};
    for (auto& o : scene["objects"])
      if (o.value("name", "") == "sfondo") {
        // PathLines assumes a background centred on the origin at its plain size. A position or
        // scale on it would shift the drawn path without shifting the computed one.
        EXPECT_FALSE(o.contains("position") || o.contains("scale")) << map;
        size = {o["sprite"]["size"][0].get<float>(), o["sprite"]["size"][1].get<float>()};
      }
    // The size is still zero when no background was found.
    ASSERT_GT(size.x, 0) << map << " has no background \"sfondo\"";
    std::vector<Polyline> lines = PathLines(scene, pictures, size);
    ASSERT_FALSE(lines.empty()) << map << " shows no path";
    for (const Polyline& line : lines) {
      // Points and pads are compared index by index below, so the counts must agree first. The
      // order matters too: a line drawn from the last pad to the first fails.
      ASSERT_EQ(line.points.size(), pads.size()) << map << ", " << line.picture << ": one bend per pad";
      for (std::size_t k = 0; k < pads.size(); ++k) {
        EXPECT_NEAR(line.points[k].x, pads[k].x, 0.03) << map << ", " << line.picture << ", pad " << k;
        EXPECT_NEAR(line.points[k].y, pads[k].y, 0.03) << map << ", " << line.picture << ", pad " << k;
      }
    }
  }
}

// A track's values at its first key, its last key, and the widest it gets in between.
struct Swing {
  // low and high start beyond any real value, the wrong way round, so that the first key replaces
  // both.
  float first = 0, last = 0, low = 1e9f, high = -1e9f;
};

Swing SwingOf(const eng::AnimTrack& t) {
  Swing s;
  // Needs at least one key, since front() of an empty vector is undefined; CheckBurst filters
  // those tracks out. Only the first component is read, so for scale this means x alone.
  s.first = t.keys.front().v[0];
  s.last = t.keys.back().v[0];
  for (auto& k : t.keys) s.low = std::min(s.low, k.v[0]), s.high = std::max(s.high, k.v[0]);
  return s;
}

void CheckBurst(const json& o, const std::string& where) {
  // A failed ASSERT leaves only this function, so the search goes on and the other bursts are
  // still checked.
  ASSERT_TRUE(o.contains("animator")) << where << ": the star burst stands still";
  std::string error;
  auto controller = eng::ParseAnimatorController(o["animator"], &error);
  ASSERT_TRUE(controller) << where << ": " << error;
  const eng::AnimState& initial = controller->states[std::size_t(controller->initial)];
  // A negative index means that the state has no clip; it has to be ruled out before it is used as
  // an index.
  ASSERT_GE(initial.clip, 0) << where << ": the first state plays nothing";
  const eng::AnimClip& clip = controller->clips[std::size_t(initial.clip)];
  EXPECT_DOUBLE_EQ(clip.length, 3) << where;
  EXPECT_FALSE(clip.loop) << where;
  std::map<eng::AnimProperty, Swing> swings;
  // Tracks that name a target are passed over. Should a property have two tracks without one, the
  // later wins.
  for (auto& t : clip.tracks)
    if (t.target.empty() && !t.keys.empty()) swings[t.property] = SwingOf(t);
  // These checks come before the reads below, because operator[] on a missing property would
  // quietly insert a default Swing.
  ASSERT_TRUE(swings.count(eng::AnimProperty::Scale)) << where << ": it does not grow";
  ASSERT_TRUE(swings.count(eng::AnimProperty::Rotation)) << where << ": it does not turn";
  ASSERT_TRUE(swings.count(eng::AnimProperty::Alpha)) << where << ": it does not fade";
  // Growth is judged by the widest key, not the last: a burst starting at scale 0.4 must exceed
  // 0.6 at some key.
  EXPECT_GT(swings[eng::AnimProperty::Scale].high, 1.5f * swings[eng::AnimProperty::Scale].first) << where;
  // Either direction of turning counts, but only from first key to last, so a swing that returns
  // to its start fails.
  EXPECT_GE(std::abs(swings[eng::AnimProperty::Rotation].last - swings[eng::AnimProperty::Rotation].first), 15) << where;
  // Alpha has to start near 0, reach nearly 1 at some key and end near 0, so the burst neither
  // pops in nor lingers.
  const Swing& alpha = swings[eng::AnimProperty::Alpha];
  EXPECT_LE(alpha.first, 0.1f) << where << ": it should fade in";
  EXPECT_GE(alpha.high, 0.99f) << where;
  EXPECT_LE(alpha.last, 0.1f) << where << ": it should fade out by its end";
}

void FindBursts(const json& o, const std::string& scene, int& found) {
  if (!o.is_object()) return;
  // Bursts are recognised by their picture alone, whatever the object is called.
  if (o.contains("sprite") && o["sprite"].value("picture", "") == "star_effect") {
    ++found;
    CheckBurst(o, scene + " " + o.value("name", "?"));
  }
  // The search also goes below a burst, so nested ones are counted and checked.
  if (o.contains("children"))
    for (auto& c : o["children"]) FindBursts(c, scene, found);
}

TEST(Layout, EveryStarBurstGrowsTurnsAndFadesOverItsThreeSeconds) {
  int found = 0;
  for (const std::string& scene : SceneNames()) {
    const json j = SceneFile(scene);
    const json objects = j.value("objects", json::array()), templates = j.value("templates", json::object());
    for (auto& o : objects) FindBursts(o, scene, found);
    for (auto& t : templates) FindBursts(t, scene, found);
  }
  // Guards against an empty pass: if no scene used the picture any more, none of the checks above
  // would have run.
  EXPECT_GT(found, 0);
}

}  // namespace
