// Every scene the game ships loads and validates: classes, fields, handlers, triggers,
// clip names against the sound catalogue and picture names against the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/World.h"

#if __has_include("engine/PictureCatalogue.h")
#include "engine/PictureCatalogue.h"
// Defined where the picture catalogue header exists. Without it MakeWorld sets no pictureExists
// check, and this test still builds.
#define ZB_CHECK_PICTURES 1
#endif

namespace {

const std::filesystem::path kRepo = ZB_SOURCE_DIR;

// A missing scenes folder gives an empty list through ec instead of an exception. Directory order
// is unspecified, so sorting keeps the order of the tests stable.
std::vector<std::string> SceneNames() {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(kRepo / "scenes", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::unique_ptr<eng::World> MakeWorld(std::string& problems) {
  eng::WorldOptions o;
  o.scenesDir = kRepo / "scenes";
  o.soundCatalogue = kRepo / "assets" / "sounds";
#ifdef ZB_CHECK_PICTURES
  auto pictures = std::make_shared<eng::PictureCatalogue>();
  problems = pictures->LoadFolder(kRepo / "assets" / "pictures");
  // The lambda holds its own shared_ptr, so the catalogue lives as long as the world's copy of
  // this function, after the local one is gone.
  o.pictureExists = [pictures](const std::string& name) { return pictures->Has(name); };
#endif
  auto w = std::make_unique<eng::World>(std::move(o));
  // Engine lines join whatever the picture folder reported, split by "; ". An empty string means
  // that both are in order.
  for (auto& l : w->GetLog().EngineLines()) problems += (problems.empty() ? "" : "; ") + l;
  return w;
}

// Scenes a button may name before they are built (none today).
const std::vector<std::string> kNotBuiltYet = {};

// Every {"loadScene": X} a button binds must name a scene that exists.
void LoadTargets(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    if (j.contains("loadScene") && j["loadScene"].is_string()) out.push_back(j["loadScene"].get<std::string>());
    for (auto& [k, v] : j.items()) {
      (void)k;
      // Goes into every value, so a binding is found at whatever depth it is nested.
      LoadTargets(v, out);
    }
  } else if (j.is_array()) {
    for (auto& v : j) LoadTargets(v, out);
  }
}

class AllScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(AllScenes, LoadsWithoutError) {
  std::string problems;
  auto w = MakeWorld(problems);
  EXPECT_EQ(problems, "") << "the catalogues themselves have problems";
  EXPECT_EQ(w->ValidateScene(GetParam()), "");

  std::ifstream in(kRepo / "scenes" / (GetParam() + ".json"));
  std::vector<std::string> targets;
  // With exceptions off, an unreadable file parses to a discarded value, which yields no targets.
  LoadTargets(nlohmann::json::parse(in, nullptr, false), targets);
  for (auto& t : targets) {
    if (std::find(kNotBuiltYet.begin(), kNotBuiltYet.end(), t) != kNotBuiltYet.end()) {
      EXPECT_FALSE(w->SceneExists(t)) << "\"" << t << "\" exists now: take it off the not-built list";
      continue;
    }
    EXPECT_TRUE(w->SceneExists(t)) << "a button loads \"" << t << "\", which has no scene file";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, AllScenes, ::testing::ValuesIn(SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           // GoogleTest wants letters, digits and underscores here: "Mate3.0"
                           // becomes "Mate3_0".
                           std::string n = i.param;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });
// Without this, an empty scene list would itself be reported as a failing test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AllScenes);

}  // namespace
