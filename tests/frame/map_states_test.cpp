// The progress state machine of each path map, row by row: which walker and pieces a
// visit shows, what it stores, which reward fires, when the play button comes, what it logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/Progress.h"
#include "frame/MenuMate01.h"
#include "frame/MenuMate11.h"
#include "frame/MenuMate21.h"
#include "frame/MenuMate31.h"
#include "tests/frame/MapTestStation.h"

namespace {

using zbtest::Harness;

// As `value` it means that the key is not set before the visit, as `stored` that the visit must
// not create it. It lies far outside the values the rows use, -3 to 9.
constexpr int kAbsent = -1000;  // the key is not in the store

enum class When { Now, After4s, Never };

// The rows fill this by position, so a new field belongs at the end with a default. `stored` and
// `copy` are separate because they can differ: in the counting map, value 5 leaves 5 in the store
// while the map's copy moves on to 6.
struct Row {
  int value;
  const char* walker;                 // "" = none
  int stored;                         // the key after the visit started
  int copy;                           // the map's copy
  std::vector<std::string> shown;     // pieces and pictures shown
  std::vector<std::string> fired;     // reward animators whose trigger fired
  When play;
  bool end = false;                   // finished flag and livelloCompletamento written
  // Null expects no game line at all, while "" expects exactly one line that is empty; the two are
  // not interchangeable.
  const char* log = nullptr;          // the one game line expected, if any
};

struct MapCase {
  const char* scene;
  const char* controller;
  int path;
  std::vector<std::string> walkers;
  // A piece named in `shown` but left out here is never looked at, so both lists have to be kept
  // in step.
  std::vector<std::string> pieces;                          // everything `shown` may name
  std::vector<std::pair<std::string, std::string>> rewards; // animator object, trigger
  const char* playButton;
  std::function<int(Harness&)> copy;
  std::vector<Row> rows;
};

// Plays one visit in a fresh Harness: store the value, open the map, run one step, check
// everything, then let 4.1 seconds pass for the play button. An ASSERT here leaves only this
// function, so the caller's loop still goes on to the next row.
void CheckRow(const MapCase& m, const Row& r) {
  SCOPED_TRACE(std::string(m.scene) + " value " + (r.value == kAbsent ? "absent" : std::to_string(r.value)));
  const zb::PathInfo& path = zb::Path(m.path);
  // Whatever the scene shows at first, the state machine decides the walkers.
  zbtest::SceneEdit edit;
  // With every walker switched on in the edited copy, one that the map does not switch off is
  // noticed below. Find's result is dereferenced at once, so each name in `walkers` has to exist
  // in the scene.
  edit.Copy(m.scene, [&](nlohmann::json& j) {
    for (auto& w : m.walkers) (*zbtest::SceneEdit::Find(j["objects"], w))["active"] = true;
  });
  Harness h(edit.Options(zbtest::MapOptions()));
  if (r.value != kAbsent) h.SetPref(path.progressKey, r.value);
  ASSERT_TRUE(h.Open(m.scene));
  h.Step();

  // An empty `walker` equals none of the names, so such a row expects all of them hidden.
  for (auto& w : m.walkers) EXPECT_EQ(h.Shown(w), w == r.walker) << w;
  for (auto& p : m.pieces) {
    bool expected = std::find(r.shown.begin(), r.shown.end(), p) != r.shown.end();
    EXPECT_EQ(h.Shown(p), expected) << p;
  }
  for (auto& [object, trigger] : m.rewards) {
    eng::Animator* a = h.Get(object).GetAnimator();
    // A fired trigger can be seen in two ways: the animator has already entered the state that
    // bears the trigger's name, or the trigger is still latched. Checking only one would depend on
    // how far the animator has got after a single step.
    bool fired = a->CurrentState() == trigger || a->IsLatched(trigger);
    bool expected = std::find(r.fired.begin(), r.fired.end(), object) != r.fired.end();
    EXPECT_EQ(fired, expected) << object;
  }
  if (r.value == kAbsent && r.stored == kAbsent) EXPECT_FALSE(h.HasPref(path.progressKey));
  else EXPECT_EQ(h.Pref(path.progressKey), r.stored);
  EXPECT_EQ(m.copy(h), r.copy);
  // An ending row stores 2 in the path's finished key and the path number plus one in
  // livelloCompletamento: path 1 gives 2, path 4 gives 5. In all other rows, even those past the
  // end, neither key may appear, as only the progress key was set beforehand.
  if (r.end) {
    EXPECT_EQ(h.Pref(path.finishedKey), 2);
    EXPECT_EQ(h.Pref(zb::key::livelloCompletamento), m.path + 1);
  } else {
    EXPECT_FALSE(h.HasPref(path.finishedKey));
    EXPECT_FALSE(h.HasPref(zb::key::livelloCompletamento));
  }

  // The two advances close in on the four-second delay: at 3.9 seconds a delayed button must still
  // be hidden and at 4.1 it must show. A button that comes at once has to stay, and one that never
  // comes has to be absent at all three looks.
  EXPECT_EQ(h.Shown(m.playButton), r.play == When::Now);
  h.Advance(3.9);
  EXPECT_EQ(h.Shown(m.playButton), r.play == When::Now);
  h.Advance(0.2);
  EXPECT_EQ(h.Shown(m.playButton), r.play != When::Never);

  std::vector<std::string> expectedLog;
  if (r.log) expectedLog.push_back(r.log);
  EXPECT_EQ(h.GameLog(), expectedLog);
}

// Turns a script's int member into the reader that MapCase wants. The script is looked up by
// object name on each call, because each row runs in its own Harness. `object` is held as a bare
// pointer, which suits the string literals passed here.
template <class T>
std::function<int(Harness&)> Copy(const char* object, int T::*field) {
  return [object, field](Harness& h) { return h.Script<T>(object).*field; };
}

const std::vector<std::string> kOk2 = {"_scarponiOK", "_guantoDxOk", "_guantoSnOk", "_cascoOk", "_tutaOk"};
// `n` must lie between 0 and 5. `more` adds names outside that order: Ok2(3, {"_casco"}) gives the
// boots, both gloves and then the animated helmet, four names in all.
std::vector<std::string> Ok2(int n, std::vector<std::string> more = {}) {
  // The gloves come as a pair: n counts boots, the two gloves, helmet, suit in that order.
  std::vector<std::string> v(kOk2.begin(), kOk2.begin() + n);
  v.insert(v.end(), more.begin(), more.end());
  return v;
}
const std::vector<std::string> kShadows3 = {"_obloOmbra", "_aliOmbra", "_corpoNaveOmbra"};
std::vector<std::string> Shadows3(int n) { return {kShadows3.begin(), kShadows3.begin() + n}; }

MapCase CountingMap() {
  // Values 1, 3 and 7 are raised by one in the store, whereas 5 is raised only in the copy. Values
  // 6 and 9 show nothing and log one empty line. The panel and the stars appear in no row's
  // `shown`, so they must be hidden after the first step of each visit.
  return {"MenuMate0.1", "MenuMate01", 1,
          {"bambino1", "bambino2", "bambino3", "bambino4", "bambino5"},
          {"cannoneCompleto", "livelloCompletatoPanel", "effettoStelle"},
          {{"cannone", "cannone"}},
          "buttonAvanti",
          Copy<zb::MenuMate01>("MenuMate01", &zb::MenuMate01::nSequenza0),
          {
              {kAbsent, "bambino1", kAbsent, 0, {}, {}, When::Now},
              {-3, "bambino1", -3, -3, {}, {}, When::Now},
              {0, "bambino1", 0, 0, {}, {}, When::Now},
              {1, "bambino2", 2, 2, {}, {}, When::Now},
              {2, "bambino2", 2, 2, {}, {}, When::Now},
              {3, "bambino3", 4, 4, {}, {}, When::Now},
              {4, "bambino3", 4, 4, {}, {}, When::Now},
              {5, "bambino4", 5, 6, {}, {}, When::Now},
              {6, "", 6, 6, {}, {}, When::Never, false, ""},
              {7, "bambino5", 8, 8, {}, {"cannone"}, When::Never, true},
              {8, "", 8, 8, {"cannoneCompleto"}, {}, When::Never},
              {9, "", 9, 9, {}, {}, When::Never, false, ""},
          }};
}

MapCase AdditionMap() {
  std::vector<std::string> pieces = {"_scarponi", "_guantoDX", "_guantoSN", "_casco", "_tuta",
                                     "livelloCompletatoPanel"};
  pieces.insert(pieces.end(), kOk2.begin(), kOk2.end());
  // An odd value is a step just completed: its piece is shown animated with its trigger fired,
  // beside the finished pictures of the earlier steps, and the store moves to the even value,
  // whose row shows finished pictures only. Value 3, for instance, shows the boots picture, fires
  // both gloves and stores 4; value 4 then shows three pictures. Unlike in the counting map, a
  // negative value shows no walker and logs a line.
  return {"MenuMate1.1", "MenuMate11", 2,
          {"_astronauta", "_astronauta1", "_astronauta2", "_astronauta3", "_astronauta4"},
          pieces,
          {{"_scarponi", "Scarponi"}, {"_guantoDX", "GuantoDX"}, {"_guantoSN", "GuantoSN"}, {"_casco", "Casco"},
           {"_tuta", "Tuta"}},
          "ButtonAvanti",
          Copy<zb::MenuMate11>("MenuMate11", &zb::MenuMate11::nSequenza),
          {
              {kAbsent, "_astronauta", kAbsent, 0, {}, {}, When::Now},
              {-1, "", -1, -1, {}, {}, When::Never, false, "nSequenza: Out of Range"},
              {0, "_astronauta", 0, 0, {}, {}, When::Now},
              {1, "_astronauta1", 2, 2, {"_scarponi"}, {"_scarponi"}, When::After4s},
              {2, "_astronauta1", 2, 2, Ok2(1), {}, When::Now},
              {3, "_astronauta2", 4, 4, Ok2(1, {"_guantoDX", "_guantoSN"}), {"_guantoDX", "_guantoSN"}, When::After4s},
              {4, "_astronauta2", 4, 4, Ok2(3), {}, When::Now},
              {5, "_astronauta3", 6, 6, Ok2(3, {"_casco"}), {"_casco"}, When::After4s},
              {6, "_astronauta3", 6, 6, Ok2(4), {}, When::Now},
              {7, "_astronauta4", 8, 8, Ok2(4, {"_tuta"}), {"_tuta"}, When::Never, true},
              {8, "", 8, 8, Ok2(5), {}, When::Never},
              {9, "", 9, 9, {}, {}, When::Never, false, "nSequenza: Out of Range"},
          }};
}

MapCase SubtractionMap() {
  std::vector<std::string> pieces = kShadows3;
  pieces.push_back("_naveCompleta");
  pieces.push_back("livelloCompletatoPanel");
  // The objects that fire are not listed among `pieces`, so only their triggers are checked. The
  // shadows lag one value behind: 1 fires "_oblo" with no shadow, 2 shows its shadow. At 8 the
  // complete ship replaces all three shadows, and 9 shows nothing without logging.
  return {"MenuMate2.1", "MenuMate21", 3,
          {"_astronauta20", "_astronauta21", "_astronauta22", "_astronauta23", "_astronauta24"},
          pieces,
          {{"_oblo", "Oblo"}, {"_ali", "Ali"}, {"_corpoNave", "CorpoNave"}, {"_punta", "punta"}},
          "ButtonAvanti",
          Copy<zb::MenuMate21>("MenuMate21", &zb::MenuMate21::nSequenza2),
          {
              {kAbsent, "_astronauta20", kAbsent, 0, {}, {}, When::Now},
              {-2, "_astronauta20", -2, -2, {}, {}, When::Now},
              {0, "_astronauta20", 0, 0, {}, {}, When::Now},
              {1, "_astronauta21", 2, 2, {}, {"_oblo"}, When::After4s},
              {2, "_astronauta21", 2, 2, Shadows3(1), {}, When::Now},
              {3, "_astronauta22", 4, 4, Shadows3(1), {"_ali"}, When::After4s},
              {4, "_astronauta22", 4, 4, Shadows3(2), {}, When::Now},
              {5, "_astronauta23", 6, 6, Shadows3(2), {"_corpoNave"}, When::After4s},
              {6, "_astronauta23", 6, 6, Shadows3(3), {}, When::Now},
              {7, "_astronauta24", 8, 8, Shadows3(3), {"_punta"}, When::Never, true},
              {8, "", 8, 8, {"_naveCompleta"}, {}, When::Never},
              {9, "", 9, 9, {}, {}, When::Never},
          }};
}

MapCase MixedMap() {
  // With one step fewer than the others, this path ends at 5, which stores 6 and shows the panel
  // within the first step. `rewards` is empty, so the trigger loop has nothing to check.
  return {"MenuMate3.1", "MenuMate31", 4,
          {"_astronave30", "_astronave31", "_astronave32", "_astronave33"},
          {"livelloCompletatoPanel", "effettoStelle"},
          {},
          "ButtonAvanti",
          Copy<zb::MenuMate31>("MenuMate31", &zb::MenuMate31::nSequenza3),
          {
              {kAbsent, "_astronave30", kAbsent, 0, {}, {}, When::Now},
              {-1, "_astronave30", -1, -1, {}, {}, When::Now},
              {0, "_astronave30", 0, 0, {}, {}, When::Now},
              {1, "_astronave31", 2, 2, {}, {}, When::Now},
              {2, "_astronave31", 2, 2, {}, {}, When::Now},
              {3, "_astronave32", 4, 4, {}, {}, When::Now},
              {4, "_astronave32", 4, 4, {}, {}, When::Now},
              {5, "_astronave33", 6, 6, {"livelloCompletatoPanel"}, {}, When::Never, true},
              {6, "", 6, 6, {}, {}, When::Never},
              {7, "", 7, 7, {}, {}, When::Never, false, ""},
          }};
}

TEST(MapStates, CountingMapRowByRow) {
  MapCase m = CountingMap();
  for (auto& r : m.rows) CheckRow(m, r);
}

TEST(MapStates, AdditionMapRowByRow) {
  MapCase m = AdditionMap();
  for (auto& r : m.rows) CheckRow(m, r);
}

TEST(MapStates, SubtractionMapRowByRow) {
  MapCase m = SubtractionMap();
  for (auto& r : m.rows) CheckRow(m, r);
}

TEST(MapStates, MixedMapRowByRow) {
  MapCase m = MixedMap();
  for (auto& r : m.rows) CheckRow(m, r);
}

// The addition map sets all five animated pieces for values 0 to 8 and leaves them alone
// outside the table.
TEST(MapStates, AdditionMapHidesAnimatedPiecesOnlyInsideItsTable) {
  const std::vector<std::string> animated = {"_scarponi", "_guantoDX", "_guantoSN", "_casco", "_tuta"};
  zbtest::SceneEdit edit;
  edit.Copy("MenuMate1.1", [&](nlohmann::json& j) {
    for (auto& a : animated) (*zbtest::SceneEdit::Find(j["objects"], a))["active"] = true;
  });
  // 2 lies inside the table and 9 outside. Since the edited scene shows all five pieces, those
  // hidden at 2 were switched off by the map, and those visible at 9 were left as the scene had
  // them.
  for (int value : {2, 9}) {
    SCOPED_TRACE(value);
    Harness h(edit.Options(zbtest::MapOptions()));
    h.SetPref(zb::key::sequenza, value);
    ASSERT_TRUE(h.Open("MenuMate1.1"));
    h.Step();
    for (auto& a : animated) EXPECT_EQ(h.Shown(a), value == 9) << a;
  }
}

// A station scene left by Home writes no marker: the next visit shows the same walker and
// the play button at once, with no reward.
TEST(MapStates, ReturningWithoutAMarkerShowsTheSameStationAgain) {
  Harness h(zbtest::MapOptions());
  h.SetPref(zb::key::sequenza, 2);
  ASSERT_TRUE(h.Open("MenuMate1.1"));
  h.Step();
  h.Tap("_rane");  // replay buttons are off on an unfinished path
  h.Tap("ButtonAvanti");
  ASSERT_TRUE(h.WaitForScene("Mate2.2", 7));
  h.Step();
  h.Tap("home");
  ASSERT_TRUE(h.WaitForScene("MenuMate1.1", 1));
  h.Step();
  EXPECT_TRUE(h.Shown("_astronauta1"));
  EXPECT_TRUE(h.Shown("ButtonAvanti"));
  EXPECT_FALSE(h.Shown("_scarponi"));
  EXPECT_EQ(h.Get("_scarponi").GetAnimator()->IsLatched("Scarponi"), false);
  h.Advance(1);
  EXPECT_FALSE(h.Shown("effettoStelle"));
  // A value of 3 would have brought "_astronauta2" and been stored as 4, as the addition rows
  // show.
  EXPECT_EQ(h.Pref(zb::key::sequenza), 2);
}

}  // namespace

namespace {

// Starting the addition path again clears only its progress; no control of the map binds
// it, since on a finished path it would leave the path in replay mode with no way to end.
TEST(MapStates, RicominciaLivelloStartsTheAdditionPathAgainKeepingFlagAndTally) {
  Harness h(zbtest::MapOptions());
  h.SetPref(zb::key::sequenza, 6);
  h.SetPref(zb::key::errori2, 5);
  h.SetPref(zb::key::fineLivello1, 2);
  ASSERT_TRUE(h.Open("MenuMate1.1"));
  h.Step();
  h.Script<zb::MenuMate11>("MenuMate11").RicominciaLivello();
  h.Step();
  EXPECT_EQ(h.Scene(), "MenuMate1.1");
  EXPECT_FALSE(h.HasPref(zb::key::sequenza));
  EXPECT_EQ(h.Pref(zb::key::errori2), 5);
  EXPECT_EQ(h.Pref(zb::key::fineLivello1), 2);
  // A further step lets the reopened map choose its walker; with the key gone this is the one of
  // the absent row.
  h.Step();
  EXPECT_TRUE(h.Shown("_astronauta"));

  std::ifstream scene(std::string(ZB_SOURCE_DIR) + "/scenes/MenuMate1.1.json");
  const std::string data((std::istreambuf_iterator<char>(scene)), std::istreambuf_iterator<char>());
  EXPECT_EQ(data.find("RicominciaLivello"), std::string::npos);
}

}  // namespace
