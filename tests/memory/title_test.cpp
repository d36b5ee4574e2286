// "MenuMemory": three level doors that always open, the memory music at every entry, and
// Home back to the main menu with the music stopped.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "tests/memory/MemoryPlay.h"

namespace {

// Walks through the doors of the title scene by tapping them and waiting for the scene behind. The
// music tests look at one music object, which goes along from scene to scene, so it can still be
// asked about after the title is left. The last test leaves the harness aside and gives the loader
// shortened copies of real scenes.
TEST(TitoloMemory, EachLevelButtonOpensItsPairsGameOnEveryVisit) {
  zbtest::Harness h;
  ASSERT_TRUE(h.Open("MenuMemory"));
  h.Step();
  for (int giro = 0; giro < 2; ++giro) {
    // Level 3 is opened first, so no door can depend on an earlier level having been played.
    for (auto [pulsante, scena] : {std::pair{"livello3", "Memory3.0"}, {"livello1", "Memory1.0"}, {"livello2", "Memory2.0"}}) {
      h.Tap(pulsante);
      ASSERT_TRUE(h.WaitForScene(scena, 1)) << pulsante;
      h.Step();
      h.Tap("home");
      ASSERT_TRUE(h.WaitForScene("MenuMemory", 1));
      h.Step();
    }
  }
}

TEST(TitoloMemory, TheMusicPlaysAtEveryEntryAndHomeStopsIt) {
  zbtest::Harness h;
  ASSERT_TRUE(h.Open("MenuMemory"));
  h.Step();
  ASSERT_NE(zbmem::Musica(h), nullptr);
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying());
  EXPECT_EQ(zbmem::Musica(h)->Clip(), "music_memory");
  h.Tap("home");
  EXPECT_TRUE(h.WaitForScene("Menu", 1));
  EXPECT_FALSE(zbmem::Musica(h)->IsPlaying());
  ASSERT_TRUE(h.Open("MenuMemory"));
  h.Step();
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying());
  h.Tap("livello1");
  ASSERT_TRUE(h.WaitForScene("Memory1.0", 1));
  h.Step();
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying()) << "the music goes on into the game";
}

TEST(TitoloMemory, TheMainMenuDoorLeadsHere) {
  zbtest::Harness h;
  // Stored before the scene opens, so the value is there when the menu starts.
  h.SetPref("inizio", 1);
  ASSERT_TRUE(h.Open("Menu"));
  h.Advance(0.5);
  h.Tap("memoriaButton");
  EXPECT_TRUE(h.WaitForScene("MenuMemory", 1));
}

// The picture lists must hold every index a pool can give.
TEST(MemoryScenes, AShortPictureListIsRefusedAtLoad) {
  const std::filesystem::path repo = ZB_SOURCE_DIR;
  auto dir = std::filesystem::temp_directory_path() / "zb_memory_short";
  std::filesystem::create_directories(dir);
  for (auto [scena, minimo] : {std::pair{"Memory1.0", 54}, {"Memory2.0", 50}, {"Memory1.1", 54}}) {
    std::ifstream in(repo / "scenes" / (std::string(scena) + ".json"));
    auto j = nlohmann::json::parse(in);
    for (auto& o : j["objects"])
      if (o.value("name", "") == "gioco") {
        auto& lista = o["scripts"][0]["fields"]["allImages"];
        // Leaves one picture fewer than the minimum: 53 of 54, or 49 of 50.
        lista.erase(lista.begin() + (minimo - 1), lista.end());
      }
    // The stream is a temporary, so the file is written and closed before the World below reads
    // it.
    std::ofstream(dir / (std::string(scena) + ".json")) << j.dump();
    eng::WorldOptions wo;
    // Only the copy's folder is given, so the repository's scene stays untouched and is not the
    // one validated.
    wo.scenesDir = dir;
    eng::World w(std::move(wo));
    const std::string errore = w.ValidateScene(scena);
    // The message has to name the field; a failure for some other reason would not pass.
    EXPECT_NE(errore.find("allImages"), std::string::npos) << scena << ": " << errore;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
