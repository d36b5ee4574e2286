// Created, start, per-frame calls and scene loads, as the game relies on them.
#include <gtest/gtest.h>

#include "tests/engine/Probes.h"

using probes::Count;
using probes::Events;
using probes::IndexOf;

namespace {

/// Opens a scene straight from a per-frame call, which must not pull objects from under the frame.
class Opener : public eng::Behaviour {
 public:
  void Update() override { GetWorld().OpenScene("Third"); }
};

/// At its start, makes an object with a probe and gives probes to two objects made before
/// it, one before it in creation order and one after.
class Maker : public eng::Behaviour {
 public:
  void Start() override {
    Events().push_back("start maker");
    eng::World& w = GetWorld();
    auto probe = [&](eng::Object& o, const std::string& id) { static_cast<Probe*>(w.AddScript(o, "Probe"))->id = id; };
    probe(w.CreateObject("made"), "made");
    probe(*w.Find("later"), "later");
    probe(*w.Find("first"), "first");
  }
};

}  // namespace

ZB_SCRIPT(Opener, c) { (void)c; }
ZB_SCRIPT(Maker, c) { (void)c; }

namespace {

struct Lifecycle : ::testing::Test {
  void SetUp() override { Events().clear(); }
};

TEST_F(Lifecycle, EveryObjectIsCreatedBeforeAnyStartAndHiddenOnesAreCreatedToo) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  for (const char* id : {"a", "hidden", "kid", "b"}) EXPECT_EQ(Count(std::string("awake ") + id), 1) << id;
  int lastAwake = IndexOf("awake b"), firstStart = IndexOf("start single");
  EXPECT_LT(lastAwake, firstStart);
  EXPECT_LT(IndexOf("awake hidden"), IndexOf("awake kid"));  // parents first
  EXPECT_EQ(Count("start hidden"), 0);
  EXPECT_EQ(Count("start kid"), 0);
  EXPECT_EQ(h.Script<Probe>("a").updates, 0);  // per-frame calls begin in the next frame
  h.Step();
  EXPECT_EQ(h.Script<Probe>("a").updates, 1);
  EXPECT_EQ(h.Script<Probe>("hidden").updates, 0);
}

TEST_F(Lifecycle, WhatAStartMakesOrGivesScriptsStartsInTheSameFrameInCreationOrder) {
  zbtest::Harness h(probes::EngineScenes());
  eng::World& w = h.World();
  w.CreateObject("first");
  w.AddScript(w.CreateObject("maker"), "Maker");
  static_cast<Probe*>(w.AddScript(w.CreateObject("b"), "Probe"))->id = "b";
  w.CreateObject("later");
  h.Step();
  std::vector<std::string> starts;
  for (const auto& e : Events())
    if (e.rfind("start ", 0) == 0) starts.push_back(e);
  // One pass meets what comes after the maker; a next pass the one before it.
  EXPECT_EQ(starts, (std::vector<std::string>{"start maker", "start b", "start later", "start made", "start first"}));
  for (const char* id : {"b", "later", "made", "first"}) EXPECT_EQ(h.Script<Probe>(id).updates, 1) << id;
}

TEST_F(Lifecycle, StartWaitsForTheNextStartPointAfterAShowAndSeesTheFinalPosition) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  eng::Object& hidden = h.Get("hidden");
  hidden.SetActive(true);
  EXPECT_EQ(Count("start hidden"), 0);  // never inside the show call
  hidden.SetPosition({3, 4});           // a reveal step moves it after showing it
  h.Step();
  EXPECT_EQ(Count("start hidden"), 1);
  EXPECT_EQ(Count("start kid"), 1);
  EXPECT_EQ(h.Script<Probe>("hidden").positionAtStart, (eng::Vec2{3, 4}));
  EXPECT_EQ(h.Script<Probe>("kid").positionAtStart, (eng::Vec2{3, 4}));
  hidden.SetActive(false);
  hidden.SetActive(true);
  h.Step();
  EXPECT_EQ(Count("start hidden"), 1);  // once only
}

TEST_F(Lifecycle, ADisabledScriptGetsNoUpdateAndAHiddenObjectNone) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  h.Step();
  h.Script<Probe>("a").enabled = false;
  h.Get("b").SetActive(false);
  h.Steps(3);
  EXPECT_EQ(h.Script<Probe>("a").updates, 1);
  EXPECT_EQ(h.Script<Probe>("b").updates, 1);
  h.Get("b").SetActive(true);
  h.Steps(2);
  EXPECT_EQ(h.Script<Probe>("b").updates, 3);  // no second start; per-frame calls resume
  EXPECT_EQ(Count("start b"), 1);
}

TEST_F(Lifecycle, APersistentSingleSurvivesALoadAndItsDuplicateGoesBeforeAnyStart) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  eng::Ref<eng::Object> music = h.Get("music").Self();
  h.Steps(2);
  int updatesBefore = h.Script<Single>("music").updates;
  Events().clear();
  ASSERT_TRUE(h.Open("Second"));
  EXPECT_EQ(Count("duplicate Second"), 1);
  EXPECT_EQ(Count("awake single"), 0);
  EXPECT_EQ(Count("start single"), 0);  // neither the survivor nor the duplicate starts again
  EXPECT_EQ(Count("start c"), 1);
  ASSERT_TRUE(music);
  EXPECT_EQ(h.World().Find("music"), music.get());  // only the survivor is left
  int musics = 0;
  for (eng::Object* o : h.World().Objects()) musics += o->Name() == "music";
  EXPECT_EQ(musics, 1);
  EXPECT_EQ(h.Find("a"), nullptr);
  h.Step();
  EXPECT_EQ(h.Script<Single>("music").updates, updatesBefore + 1);
}

TEST_F(Lifecycle, TheFirstLoadRequestWinsAndTheOldSceneHaltsForTheRestOfTheFrame) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  h.Step();
  h.Script<Probe>("a").loadOnUpdate = "Third";
  h.Script<Probe>("b").loadOnUpdate = "Second";
  h.Step();
  EXPECT_EQ(h.Scene(), "Third");
  // b comes after a in the frame: it was never called once the request was made.
  EXPECT_EQ(Count("start d"), 1);
  EXPECT_EQ(Count("start c"), 0);
  bool sawIgnored = false;
  for (auto& l : h.EngineLog()) sawIgnored = sawIgnored || l.find("ignored") != std::string::npos;
  EXPECT_FALSE(sawIgnored);  // b never ran, so it never asked
}

TEST_F(Lifecycle, ALaterRequestInTheSameFrameIsIgnoredWithADiagnostic) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  h.World().LoadScene("Third");
  h.World().LoadScene("Second");
  h.Step();
  EXPECT_EQ(h.Scene(), "Third");
  ASSERT_FALSE(h.EngineLog().empty());
  EXPECT_NE(h.EngineLog().back().find("\"Second\" ignored"), std::string::npos) << h.EngineLog().back();
}

TEST_F(Lifecycle, ALoadAskedForDuringTheStartPassRunsAtOnceChained) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Chain1"));
  EXPECT_EQ(h.Scene(), "Third");
  EXPECT_EQ(Count("start c1"), 1);
  EXPECT_EQ(Count("start c2"), 1);
  EXPECT_EQ(Count("start d"), 1);
  // A load observer hears each of the chained loads, in order.
  std::vector<std::string> heard;
  for (const auto& v : h.Visits()) heard.push_back(v.scene);
  EXPECT_EQ(heard, (std::vector<std::string>{"Chain1", "Chain2", "Third"}));
}

TEST_F(Lifecycle, ASceneThatKeepsReloadingItselfStopsAtTheChainCap) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Loop"));
  EXPECT_EQ(Count("start loop"), 1 + eng::World::kMaxChainedLoads);
  EXPECT_FALSE(h.World().LoadPending());
  h.Step();  // the program goes on
  EXPECT_EQ(h.Scene(), "Loop");
}

TEST_F(Lifecycle, AMissingSceneGivesOneDiagnosticAndKeepsTheCurrentScene) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  h.Step();
  std::size_t before = h.EngineLog().size();
  h.World().LoadScene("NoSuchScene");
  h.Step();
  EXPECT_EQ(h.Scene(), "Lifecycle");
  ASSERT_EQ(h.EngineLog().size(), before + 1);
  EXPECT_NE(h.EngineLog().back().find("\"NoSuchScene\""), std::string::npos);
  EXPECT_NE(h.EngineLog().back().find("NoSuchScene.json"), std::string::npos);
  ASSERT_NE(h.Find("a"), nullptr);
  int updates = h.Script<Probe>("a").updates;
  h.Step();
  EXPECT_EQ(h.Script<Probe>("a").updates, updates + 1);
}

TEST_F(Lifecycle, OpeningASceneInsideAFrameWaitsForTheFramesEnd) {
  zbtest::Harness h(probes::EngineScenes());
  ASSERT_TRUE(h.Open("Lifecycle"));
  h.World().AddScript(h.Get("a"), "Opener");
  h.Step();  // the opener starts
  h.Step();  // and opens "Third" from its Update
  EXPECT_EQ(h.Scene(), "Third");
  EXPECT_EQ(Count("start d"), 1);
}

}  // namespace
