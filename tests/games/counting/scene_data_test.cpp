// The two counting scenes as data: every name resolves, and lists the games index by a
// drawn value are checked when the scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

using zbtest::SceneEdit;

TEST(CountingScenes, LoadWithEveryPictureAndClipResolved) {
  eng::PictureCatalogue pictures;
  EXPECT_EQ(pictures.LoadFolder(fs::path(ZB_SOURCE_DIR) / "assets" / "pictures"), "");
  eng::WorldOptions wo;
  wo.scenesDir = fs::path(ZB_SOURCE_DIR) / "scenes";
  wo.soundCatalogue = fs::path(ZB_SOURCE_DIR) / "assets" / "sounds";
  wo.pictureExists = [&](const std::string& name) { return pictures.Has(name); };
  eng::World world(std::move(wo));
  for (const char* scene : {"Mate0.1.1", "Mate0.2"}) EXPECT_EQ(world.ValidateScene(scene), "") << scene;
}

TEST(CountingScenes, ListsTooShortForTheDrawnValuesAreLoadErrors) {
  struct Caso {
    const char* scene;
    const char* cls;
    const char* field;
    std::size_t keep;
  };
  const Caso casi[] = {
      {"Mate0.1.1", "Mate011", "numeri", 21},      // products reach 25
      {"Mate0.1.1", "Mate011", "segni", 2},        // three signs
      {"Mate0.2", "Mate02", "elencoNumeri", 26},   // products reach 30
      {"Mate0.2", "Mate02", "elencoCornici", 5},   // six frame styles
      {"Mate0.2", "Mate02", "elencoColori", 5},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.field);
    const std::string why = gioco::PercheRifiutata(c.scene, [&](nlohmann::json& doc) {
      auto& list = SceneEdit::Fields(doc, c.cls)[c.field];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(c.keep), list.end());
    });
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find(c.scene), std::string::npos) << why;
  }
}

TEST(CountingScenes, ListsOutsideWhatTheDrawsNeedAreLoadErrors) {
  struct Caso {
    const char* scene;
    const char* cls;
    const char* field;
    nlohmann::json value;  // the list put in the field; null: the scene's own list resized
    int size = -1;         // to this many entries (cut, or its last entry repeated)
  };
  const Caso casi[] = {
      // A game asks up to four rounds of one kind; each n must leave a right value and four
      // wrong ones within 0..20.
      {"Mate0.2.1", "Mate021", "listaNumeriMaggiore", {1, 2, 3}},
      {"Mate0.2.1", "Mate021", "listaNumeriMaggiore", {0, 5, 6, 7}},
      {"Mate0.2.1", "Mate021", "listaNumeriMaggiore", {1, 2, 3, 17}},
      {"Mate0.2.1", "Mate021", "listaNumeriMinore", {4, 5, 6}},
      {"Mate0.2.1", "Mate021", "listaNumeriMinore", {3, 5, 6, 7}},
      {"Mate0.2.1", "Mate021", "listaNumeriMinore", {4, 5, 6, 20}},
      {"Mate0.2.1", "Mate021", "risultatiErrati", {7}},
      {"Mate0.2.1", "Mate021", "elencoNumeri", nullptr, 20},
      {"Mate0.2.1", "Mate021", "elencoSegni", nullptr, 1},
      {"Mate0.2.1", "Mate021", "elencoColori", nullptr, 4},
      // Three groups of five child looks; the row and the carried numbers run 0..10.
      {"Mate0.1", "Mate01", "elencoBambini", nullptr, 14},
      {"Mate0.1", "Mate01", "elencoBambini", nullptr, 16},
      {"Mate0.1", "Mate01", "elencoNumeriBianchi", nullptr, 10},
      {"Mate0.1", "Mate01", "elencoNumeriColorati", nullptr, 12},
      // Numbers up to the false product 26; signs and marks indexed 0..3; the work lists
      // of a sign round start empty.
      {"Mate0.3.1", "Mate031", "numeri", nullptr, 26},
      {"Mate0.3.1", "Mate031", "segni", nullptr, 3},
      {"Mate0.3.1", "Mate031", "segniPulsanti", nullptr, 5},
      {"Mate0.3.1", "Mate031", "elencoBambini", nullptr, 14},
      {"Mate0.3.1", "Mate031", "primoValore", {0}},
      {"Mate0.3.1", "Mate031", "secondoValore", {3, 2}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.field + " = " + c.value.dump() + " / " + std::to_string(c.size));
    const std::string why = gioco::PercheRifiutata(c.scene, [&](nlohmann::json& doc) {
      auto& list = SceneEdit::Fields(doc, c.cls)[c.field];
      if (c.size < 0) list = c.value;
      while (c.size >= 0 && list.size() > static_cast<std::size_t>(c.size)) list.erase(list.end() - 1);
      while (c.size >= 0 && list.size() < static_cast<std::size_t>(c.size)) list.push_back(list.back());
    });
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find(c.scene), std::string::npos) << why;
  }
}

}  // namespace
