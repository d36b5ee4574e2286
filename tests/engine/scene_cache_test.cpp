// Scene files are parsed once and kept: every load still builds a scene of its own, an
// edited file is parsed afresh, and worlds that share the parsed files share nothing else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>

#include "tests/engine/Probes.h"

using probes::Count;
using probes::Events;

namespace {

/// Holds a template of its file.
class Soffiatore : public eng::Behaviour {
 public:
  eng::Template puff;
};

}  // namespace

ZB_SCRIPT(Soffiatore, c) { c.Field("puff", &Soffiatore::puff); }

namespace {

struct SceneCacheTest : probes::SceneFolderTest {
  // A box with a probe, a hidden lamp; `x` places the box.
  void WriteRoom(int x) {
    Write("Stanza", R"({"objects": [
      {"name": "box", "position": [)" + std::to_string(x) + R"(, 2], "scripts": [{"class": "Probe", "fields": {"id": "a"}}]},
      {"name": "lamp", "active": false}]})");
  }
};

TEST_F(SceneCacheTest, LoadingASceneAgainBuildsItAfreshFromTheFile) {
  WriteRoom(1);
  zbtest::Harness h(Options());
  ASSERT_TRUE(h.Open("Stanza"));
  eng::Ref<eng::Object> first = h.Get("box").Self();
  // What play changes belongs to that scene only.
  first.get()->SetPosition({7, 7});
  first.get()->GetScript<Probe>()->id = "changed";
  h.Get("lamp").SetActive(true);
  h.World().Destroy(*h.Find("lamp"));
  h.Step();

  ASSERT_TRUE(h.Open("Stanza"));
  EXPECT_FALSE(first);
  eng::Object& box = h.Get("box");
  EXPECT_EQ(box.Position(), (eng::Vec2{1, 2}));
  EXPECT_EQ(box.GetScript<Probe>()->id, "a");
  ASSERT_NE(h.Find("lamp"), nullptr);
  EXPECT_FALSE(h.Shown("lamp"));
  EXPECT_EQ(Count("awake a"), 2);
  h.Step();
  EXPECT_EQ(Count("start a"), 2);
  EXPECT_TRUE(h.EngineLog().empty()) << h.EngineLog().front();
}

TEST_F(SceneCacheTest, AnEditedFileIsParsedAfreshEvenAtTheSameSize) {
  WriteRoom(1);
  zbtest::Harness h(Options());
  ASSERT_TRUE(h.Open("Stanza"));
  WriteRoom(3);
  ASSERT_TRUE(h.Open("Stanza"));
  EXPECT_EQ(h.Get("box").Position(), (eng::Vec2{3, 2}));
  // Broken, then mended: the error is met, and the mended file loads.
  Write("Stanza", R"({"objects": [{"name": "box", "position": [1, )");
  EXPECT_FALSE(h.World().OpenScene("Stanza"));
  EXPECT_NE(h.World().ValidateScene("Stanza").find("is not valid JSON"), std::string::npos);
  WriteRoom(5);
  EXPECT_EQ(h.World().ValidateScene("Stanza"), "");
  ASSERT_TRUE(h.Open("Stanza"));
  EXPECT_EQ(h.Get("box").Position(), (eng::Vec2{5, 2}));
}

TEST_F(SceneCacheTest, ATemplateStillBuildsAfterItsFileWasEditedAndLoadedAgain) {
  const std::string scene = R"({"objects": [{"name": "holder", "scripts": [{"class": "Soffiatore", "fields": {"puff": "Puff"}}]}],
    "templates": {"Puff": {"position": [0, 0], "scripts": [{"class": "Probe", "fields": {"id": "%"}}]}}})";
  auto withId = [&](const std::string& id) { return std::string(scene).replace(scene.find('%'), 1, id); };
  Write("Soffi", withId("old"));
  zbtest::Harness h(Options());
  ASSERT_TRUE(h.Open("Soffi"));
  const eng::Template kept = h.Script<Soffiatore>("holder").puff;
  Write("Soffi", withId("new"));
  ASSERT_TRUE(h.Open("Soffi"));  // the kept file is replaced by the edited one

  eng::Ref<eng::Object> made = h.World().Instantiate(kept, {1, 1});
  ASSERT_TRUE(made);
  EXPECT_EQ(made.get()->GetScript<Probe>()->id, "old");
  eng::Ref<eng::Object> fresh = h.World().Instantiate(h.Script<Soffiatore>("holder").puff, {2, 2});
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh.get()->GetScript<Probe>()->id, "new");
}

TEST_F(SceneCacheTest, EachWorldChecksTheTemplatesOfAFileItLoadsAndAnEditedFileIsCheckedAgain) {
  auto scene = [](const std::string& picture) {
    return R"({"objects": [{"name": "holder", "scripts": [{"class": "Soffiatore", "fields": {"puff": "Puff"}}]}],
      "templates": {"Puff": {"sprite": {"picture": ")" + picture + R"("}}}})";
  };
  Write("Soffi", scene("star"));
  auto cache = std::make_shared<eng::SceneCache>();
  auto make = [&](std::function<bool(const std::string&)> pictures) {
    eng::WorldOptions o;
    o.scenesDir = dir;
    o.sceneCache = cache;
    o.pictureExists = std::move(pictures);
    return std::make_unique<eng::World>(std::move(o));
  };
  auto lenient = make(nullptr);
  ASSERT_TRUE(lenient->OpenScene("Soffi"));
  ASSERT_TRUE(lenient->OpenScene("Soffi"));
  // Another world, whose pictures do not hold the template's, refuses the same parsed file.
  auto strict = make([](const std::string& p) { return p == "moon"; });
  EXPECT_FALSE(strict->OpenScene("Soffi"));
  EXPECT_NE(strict->ValidateScene("Soffi").find("(template \"Puff\")"), std::string::npos);
  // Edited to a template that cannot be built, the file is refused by the world that took it.
  Write("Soffi", scene("star").replace(scene("star").find("\"sprite\""), 8, "\"sprit\""));
  EXPECT_FALSE(lenient->OpenScene("Soffi"));
  EXPECT_NE(lenient->ValidateScene("Soffi").find("unknown key \"sprit\""), std::string::npos);
  Write("Soffi", scene("moon"));
  EXPECT_TRUE(strict->OpenScene("Soffi"));
}

TEST_F(SceneCacheTest, WorldsSharingTheParsedFilesHaveScenesOfTheirOwn) {
  WriteRoom(1);
  auto cache = std::make_shared<eng::SceneCache>();
  auto make = [&] {
    eng::WorldOptions o;
    o.scenesDir = dir;
    o.sceneCache = cache;
    return std::make_unique<eng::World>(std::move(o));
  };
  auto one = make(), two = make();
  ASSERT_TRUE(one->OpenScene("Stanza"));
  one->Find("box")->SetPosition({9, 9});
  ASSERT_TRUE(two->OpenScene("Stanza"));
  EXPECT_EQ(cache->Size(), 1u);
  EXPECT_EQ(two->Find("box")->Position(), (eng::Vec2{1, 2}));
  EXPECT_EQ(one->Find("box")->Position(), (eng::Vec2{9, 9}));
  one.reset();
  ASSERT_TRUE(two->OpenScene("Stanza"));
  EXPECT_EQ(two->Find("box")->Position(), (eng::Vec2{1, 2}));
  EXPECT_EQ(Count("awake a"), 3);
}

}  // namespace
