// Scenery components: the looping and drifting backgrounds, the smoke and plane spawners,
// and how bad scene values for them are met.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/Scenery.h"
#include "tests/support/SceneEdit.h"
#include "tests/support/Harness.h"

namespace {

using nlohmann::json;
using zbtest::Harness;
using zbtest::SceneEdit;

constexpr int kFps = 60;

// Rounds up to whole frames, counting in microseconds with a frame of 16667: Frames(1.0) is
// (1000000 + 16666) / 16667 = 60 and Frames(1.5) is 90. Integer division keeps a time that falls
// right on a frame from tipping into the next through floating-point error.
int Frames(double seconds) { return int((std::llround(seconds * 1e6) + 16666) / 16667); }

json Puff(const std::string& name) {
  return {{"name", name},
          {"sprite", {{"picture", "story_smoke1"}, {"size", {1, 1}}}},
          {"scripts", json::array({{{"class", "Fumo"}}})}};
}

// One of each component, with values easy to check by hand.
json SceneryScene() {
  // The plane moves itself at -2 units a second and lasts 4 seconds, numbers the spawner test
  // relies on.
  json templates = {{"Aereo",
                     {{"name", "Aereo"},
                      {"body", {{"type", "kinematic"}}},
                      {"sprite", {{"picture", "story_plane"}, {"size", {2.4, 1}}}},
                      {"scripts", json::array({{{"class", "Aereo"}, {"fields", {{"velocita", {-2, 0}}, {"durata", 4}}}}})}}}};
  json lista = json::array();
  for (int i = 0; i < 5; ++i) {
    templates["F" + std::to_string(i)] = Puff("F" + std::to_string(i));
    lista.push_back("F" + std::to_string(i));
  }
  // The loop covers 2 units at 0.1 a second, 20 seconds in all. Smoke comes from "camino" at (2,
  // -1), while planes start at their spawner's own place, (9, 2).
  json objects = json::array({
      {{"name", "scorre"},
       {"position", {1, 3}},
       {"sprite", {{"picture", "story_starfield"}, {"size", {17.8, 10}}}},
       {"scripts", json::array({{{"class", "BG"}, {"fields", {{"speed", 0.1}, {"clamppos", 2}}}}})}},
      {{"name", "deriva"},
       {"position", {-2, 0.5}},
       {"body", {{"type", "kinematic"}}},
       {"scripts", json::array({{{"class", "Sfondo"}}})}},
      {{"name", "camino"}, {"position", {2, -1}}},
      {{"name", "generatoreFumo"},
       {"scripts", json::array({{{"class", "GeneratoreFumoScript"},
                                 {"fields", {{"puntoOrigineFumo", "camino"}, {"listaFumo", lista}}}}})}},
      {{"name", "generatoreAerei"},
       {"position", {9, 2}},
       {"scripts", json::array({{{"class", "GeneratoreAereo"}, {"fields", {{"spawTime", 3}, {"aereo", "Aereo"}}}}})}},
  });
  return {{"objects", objects}, {"templates", templates}};
}

// Live objects whose name is one of `names`, in creation order.
std::vector<eng::Object*> Named(Harness& h, const std::vector<std::string>& names) {
  std::vector<eng::Object*> out;
  for (eng::Object* o : h.World().Objects())
    for (const auto& n : names)
      if (o->Name() == n) out.push_back(o);
  return out;
}

// Births and deaths (in frames since the scene opened) of the objects named `names`.
struct Life {
  std::string name;
  // A `gone` of -1 means still alive when the watch ended.
  int born = -1, gone = -1;
  eng::Vec2 at;
};
// Runs the scene frame by frame and notes when each named object first appears and when it is
// gone. Frame 1 is the first step after the call, so births count from the opening only if Watch
// directly follows Open. An object created and destroyed within one step is not seen.
std::vector<Life> Watch(Harness& h, const std::vector<std::string>& names, double seconds) {
  std::vector<Life> lives;
  std::map<std::uint64_t, std::size_t> seen;
  // These references turn false when their objects die, which a raw pointer cannot tell. `seen`
  // maps a serial to its index in `lives`.
  std::map<std::uint64_t, eng::Ref<eng::Object>> refs;
  for (int f = 1; f <= int(seconds * kFps); ++f) {
    h.Step();
    for (eng::Object* o : Named(h, names))
      if (!seen.count(o->Serial())) {
        seen[o->Serial()] = lives.size();
        refs[o->Serial()] = o->Self();
        lives.push_back({o->Name(), f, -1, o->Position()});
      }
    // The first frame without the object is kept; the test on `gone` stops later frames from
    // overwriting it.
    for (auto& [serial, ref] : refs)
      if (!ref && lives[seen[serial]].gone < 0) lives[seen[serial]].gone = f;
  }
  return lives;
}

class Scenery : public ::testing::Test {
 protected:
  // Writes both scenes, then starts a Harness that looks in their folder, with `scripted` as its
  // random draws. A second call replaces the Harness, so a reference from the first must no longer
  // be used.
  Harness& Open(std::vector<double> scripted = {}) {
    edit_.Write("ProvaScenari", SceneryScene());
    edit_.Write("ProvaVuota", json::parse(R"({"objects": [{"name": "vuoto"}]})"));
    zbtest::HarnessOptions options;
    options.extraSceneDirs = {edit_.Dir()};
    options.scriptedRandom = std::move(scripted);
    h_ = std::make_unique<Harness>(options);
    return *h_;
  }
  SceneEdit edit_;
  // Declared after edit_, so it is destroyed first, while the folder it reads scenes from still
  // has its owner.
  std::unique_ptr<Harness> h_;
};

TEST_F(Scenery, BackgroundLoopFollowsTheProgramClockNotTheScene) {
  Harness& h = Open();
  h.Open("ProvaVuota");
  h.Advance(7);  // the program has run 7 s before the scene opens
  h.Open("ProvaScenari");
  h.Steps(3);  // it moves in the fixed steps (0.02 s), not every frame
  // At 7 seconds the offset is 7 * 0.1 = 0.7, so the picture stands at 2.3 rather than at its
  // starting 3. The remainder by 2 restarts it every 20 seconds.
  auto expected = [&] { return 3.0 - std::fmod(h.World().GetTime().Now() * 0.1, 2.0); };
  eng::Object& bg = h.Get("scorre");
  EXPECT_NEAR(bg.Position().y, 3.0 - 0.7, 0.01) << "entered part-way through its loop";
  EXPECT_EQ(bg.Position().x, 1.0f);

  // Down by clamppos, then back to the start: one loop every 20 s at speed 0.1.
  float lowest = 10, highest = -10;
  // 25 seconds cover more than one loop, so both ends of the range are met whatever the phase at
  // the start.
  for (int f = 0; f < 25 * kFps; ++f) {
    h.Step();
    // Compared around the loop: in a frame without a fixed step the picture waits for it.
    const double off = std::fmod(std::fabs(bg.Position().y - expected()), 2.0);
    EXPECT_LT(std::min(off, 2.0 - off), 0.003);
    lowest = std::min(lowest, bg.Position().y);
    highest = std::max(highest, bg.Position().y);
  }
  EXPECT_NEAR(lowest, 1.0, 0.01);
  EXPECT_NEAR(highest, 3.0, 0.01);
  const float y = bg.Position().y;
  // 20 seconds are one full loop, which ends where it began.
  h.Advance(20);
  EXPECT_NEAR(bg.Position().y, y, 0.002);

  h.World().GetTime().SetTimeScale(0);
  h.Advance(2);
  EXPECT_NEAR(bg.Position().y, y, 0.002) << "game time stands still while paused";
  h.World().GetTime().SetTimeScale(1);
}

TEST_F(Scenery, DriftingBackgroundMovesDownAtAFifthOfAUnitPerSecond) {
  Harness& h = Open();
  h.Open("ProvaScenari");
  h.Advance(5);
  eng::Object& drift = h.Get("deriva");
  EXPECT_NEAR(drift.Position().y, 0.5 - 1.0, 0.03);
  EXPECT_NEAR(drift.Position().x, -2.0, 1e-4);
  EXPECT_NEAR(drift.GetBody()->Velocity().y, -0.2, 1e-5);
  // In total 25 seconds at 0.2 a second give 5 units, from 0.5 down to -4.5.
  h.Advance(20);
  EXPECT_NEAR(drift.Position().y, 0.5 - 5.0, 0.05) << "it never wraps";
}

TEST_F(Scenery, SmokePuffsComeEveryHalfSecondFromOneSecondAndLastTwo) {
  // Draws of 0..4 over five templates: the fourth and fifth draw both pick entry 3.
  std::vector<double> draws;
  // The draws go 0.01, 0.21, 0.41, 0.61, 0.81 and start over. The added 0.01 keeps them off the
  // exact fifths, where rounding could decide the pick.
  for (int i = 0; i < 40; ++i) draws.push_back((i % 5) / 5.0 + 0.01);
  Harness& h = Open(draws);
  h.Open("ProvaScenari");
  const auto lives = Watch(h, {"F0", "F1", "F2", "F3", "F4"}, 6);

  ASSERT_GE(lives.size(), 8u);
  const char* const picked[] = {"F0", "F1", "F2", "F3", "F3", "F0", "F1", "F2"};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(lives[i].born, Frames(1.0 + 0.5 * double(i))) << "puff " << i;
    EXPECT_EQ(lives[i].name, picked[i]) << "puff " << i;
    EXPECT_EQ(lives[i].at, (eng::Vec2{2, -1})) << "puff " << i;
    // Puffs born late are still alive when the 6 seconds end: the eighth comes at 4.5 and lasts to
    // 6.5. A life is therefore measured only if its end was seen, and the check after the loop
    // makes sure that the first one's was.
    if (lives[i].gone > 0) {
      EXPECT_GE(lives[i].gone - lives[i].born, 2 * kFps) << "puff " << i;
      EXPECT_LE(lives[i].gone - lives[i].born, 2 * kFps + 2) << "puff " << i;
    }
  }
  EXPECT_GT(lives[0].gone, 0);
  // One puff every half second, each living two seconds, makes four, with room for a fifth where a
  // birth and a death fall close together.
  EXPECT_LE(Named(h, {"F0", "F1", "F2", "F3", "F4"}).size(), 5u) << "old puffs are gone";
}

TEST_F(Scenery, PlanesComeAtTwoSecondsThenEverySpawnTimeAndFlyOff) {
  Harness& h = Open();
  h.Open("ProvaScenari");
  const auto lives = Watch(h, {"Aereo"}, 12);
  ASSERT_GE(lives.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Planes are due at 2, 5, 8 and 11 seconds, which are frames 120, 300, 480 and 660.
    EXPECT_EQ(lives[i].born, Frames(2.0 + 3.0 * double(i))) << "plane " << i;
    EXPECT_EQ(lives[i].at, (eng::Vec2{9, 2})) << "plane " << i;
  }
  // Its own template moves it and ends it.
  EXPECT_NEAR(lives[0].gone - lives[0].born, 4 * kFps, 2);
  std::vector<eng::Object*> flying = Named(h, {"Aereo"});
  ASSERT_FALSE(flying.empty());
  // The last in creation order is the youngest, born at 11 seconds, so it has most of its 4
  // seconds left for the half second measured here.
  const float x = flying.back()->Position().x;
  h.Advance(0.5);
  EXPECT_NEAR(flying.back()->Position().x, x - 1.0f, 0.05);
}

TEST(SceneryInStoryScenes, RealScenesSpawnTheirSmokeAndPlanes) {
  {
    zbtest::HarnessOptions options;
    // The first four draws pick the four templates in turn; the rest serve the puffs that follow
    // within the 4.2 seconds.
    options.scriptedRandom = {0.0, 0.3, 0.6, 0.9, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
    Harness h(options);
    h.Open("Sequenza3");
    const auto lives = Watch(h, {"Fumo1", "Fumo2", "Fumo3", "Fumo4"}, 4.2);
    ASSERT_GE(lives.size(), 4u);
    EXPECT_EQ(lives[0].name, "Fumo1");
    EXPECT_EQ(lives[1].name, "Fumo2");
    EXPECT_EQ(lives[2].name, "Fumo3");
    EXPECT_EQ(lives[3].name, "Fumo4");
    EXPECT_EQ(lives[0].born, Frames(1.0));
    EXPECT_GT(lives[0].gone, 0) << "the scene's puffs carry Fumo";
  }
  {
    Harness h;
    h.Open("Sequenza1");
    const auto lives = Watch(h, {"Aereo"}, 9);
    ASSERT_EQ(lives.size(), 2u);
    EXPECT_EQ(lives[0].born, Frames(2.0));
    eng::Object* plane = Named(h, {"Aereo"}).front();
    const float x = plane->Position().x;
    h.Advance(1);
    EXPECT_LT(plane->Position().x, x - 1.0f) << "the plane flies by itself";
  }
}

struct BadValue {
  const char* what;
  const char* cls;
  const char* field;
  json value;  // null = remove the field
};

TEST(SceneryData, ValuesThatWouldBreakTheComponentsAreRefusedAtLoad) {
  const BadValue cases[] = {
      {"no loop length", "BG", "clamppos", json(0)},
      {"negative loop length", "BG", "clamppos", json(-2)},
      {"loop length left out", "BG", "clamppos", json()},
      {"no plane period", "GeneratoreAereo", "spawTime", json(0)},
      {"negative plane period", "GeneratoreAereo", "spawTime", json(-1.5)},
      {"no smoke templates", "GeneratoreFumoScript", "listaFumo", json::array()},
      {"a drift speed from the scene", "Sfondo", "speed", json(1)},
  };
  // Each case starts from the valid scene and changes one value, so a refusal can be put down to
  // that value.
  for (const BadValue& c : cases) {
    SceneEdit edit;
    json scene = SceneryScene();
    for (auto& o : scene["objects"])
      if (o.contains("scripts"))
        for (auto& s : o["scripts"])
          if (s["class"] == c.cls) {
            // The erase needs a script that has fields. The assignment does not: Sfondo has none
            // in this scene and gains them here.
            if (c.value.is_null()) s["fields"].erase(c.field);
            else s["fields"][c.field] = c.value;
          }
    edit.Write("ProvaDifettosa", scene);
    zbtest::HarnessOptions options;
    options.extraSceneDirs = {edit.Dir()};
    Harness h(options);
    EXPECT_FALSE(h.World().OpenScene("ProvaDifettosa")) << c.what;
    ASSERT_FALSE(h.EngineLog().empty()) << c.what;
    const std::string& why = h.EngineLog().back();
    EXPECT_NE(why.find("ProvaDifettosa.json"), std::string::npos) << why;
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
  }
}

TEST_F(Scenery, ADriftingBackgroundWithoutABodySaysSoOnTheEngineChannelOnly) {
  Harness& h = Open();
  h.Open("ProvaScenari");
  h.Step();
  eng::Object& senzaCorpo = h.World().CreateObject("senzaCorpo");
  h.World().AddScript(senzaCorpo, "Sfondo");
  const std::size_t before = h.EngineLog().size();
  // Two steps but one line: the complaint comes once and not on every step.
  h.Steps(2);
  ASSERT_EQ(h.EngineLog().size(), before + 1);
  EXPECT_EQ(h.EngineLog().back(), "Sfondo on \"senzaCorpo\": no body, so it does not drift");
  EXPECT_TRUE(h.GameLog().empty());
}

TEST_F(Scenery, ValuesBrokenAfterLoadSkipTheirStepWithOneLine) {
  Harness& h = Open();
  h.Open("ProvaScenari");
  h.Step();
  eng::Object& bg = h.Get("scorre");
  const eng::Vec2 at = bg.Position();
  // A remainder by 0 has no usable result, so the component must leave the picture exactly where
  // it is, and log once although the two seconds hold many steps.
  h.Script<zb::BG>("scorre").clamppos = 0;
  h.Advance(2);
  EXPECT_EQ(h.CountLog("clamppos: Out of Range"), 1);
  EXPECT_EQ(bg.Position(), at);

  auto& aerei = h.Script<zb::GeneratoreAereo>("generatoreAerei");
  aerei.spawTime = 0;
  aerei.IniziaGenerareAerei();
  EXPECT_EQ(h.CountLog("spawTime: Out of Range"), 1);

  auto& fumo = h.Script<zb::GeneratoreFumoScript>("generatoreFumo");
  fumo.listaFumo.clear();
  fumo.IniziaGenerareFumo();
  EXPECT_EQ(h.CountLog("listaFumo: Out of Range"), 1);
  h.Advance(3);  // the repeat already running draws from the empty list: it skips quietly
  EXPECT_TRUE(h.World().Find("scorre"));
}

}  // namespace
