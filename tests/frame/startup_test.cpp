// The launch: logo, the transit scene that starts the music, the title card of the main
// menu once per run, and the credits scene.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"
#include "tests/support/Harness.h"

namespace {

// Names of the scene objects behind the main menu. The card hides them all together, so
// ExpectTitleCard loops over both arrays.
const char* const kMainButtons[] = {"_nuovaPartita", "_continuaPartita", "_menuOpzioni", "_esci"};
const char* const kMainLabels[] = {"nuovaPartita", "continuaPartita", "menuOpzioni", "esci"};

// The card and the menu exclude each other: with `shown` true, the title must be visible and every
// button and label hidden, and with false the reverse. A half-switched menu therefore fails either
// way, and the streamed name tells which object was wrong.
void ExpectTitleCard(zbtest::Harness& h, bool shown) {
  EXPECT_EQ(h.Shown("titoloText"), shown);
  for (const char* b : kMainButtons) EXPECT_EQ(h.Shown(b), !shown) << b;
  for (const char* l : kMainLabels) EXPECT_EQ(h.Shown(l), !shown) << l;
}

// Gives null when no player is registered, so callers check it before use. The launch that skips
// the logo expects exactly that null.
eng::AudioSource* ArithmeticMusic() {
  auto* player = zb::BGSoundScript3::Instance().get();
  return player ? player->Source() : nullptr;
}

// Launches at "Logo" and plays on until the main menu is entered.
void LaunchToMenu(zbtest::Harness& h) {
  ASSERT_TRUE(h.Open("Logo"));
  // The limit of 7 s leaves room for the 5.5 s logo wait. A failed ASSERT here returns from this
  // helper only, not from the calling test.
  ASSERT_TRUE(h.WaitForScene("Menu", 7));
}

TEST(Startup, LogoWaitsFiveAndAHalfSecondsThenMenu0StartsTheMusicAndGoesOnToTheMenu) {
  zbtest::Harness h;
  h.SetPref(zb::key::inizio, 1);  // left over from an earlier run
  ASSERT_TRUE(h.Open("Logo"));
  auto* music = ArithmeticMusic();
  ASSERT_NE(music, nullptr) << "the arithmetic music player rides on the logo scene";
  EXPECT_FALSE(music->IsPlaying()) << "nothing plays before the transit scene";

  // Together with the 0.2 s limit below, this brackets the change: still on the logo at 5.4 s, in
  // the menu by 5.6 s.
  h.Advance(5.4);
  EXPECT_EQ(h.Scene(), "Logo");
  EXPECT_FALSE(music->IsPlaying());
  // The transit scene moves on as soon as it starts, within the same frame.
  ASSERT_TRUE(h.WaitForScene("Menu", 0.2));

  ASSERT_EQ(ArithmeticMusic(), music) << "the same player survived both loads";
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->Clip(), "music_arith");
  EXPECT_TRUE(music->loop);

  // The earlier run's 1 was cleared by the transit scene, so the card shows again.
  EXPECT_EQ(h.Pref(zb::key::inizio), 1) << "the menu marks the card as shown from its first frame";
  ExpectTitleCard(h, true);
}

TEST(Startup, TitleCardStaysEightAndAHalfSecondsThenTheButtonsAndLabelsShow) {
  zbtest::Harness h;
  LaunchToMenu(h);
  // The checks at 8.3 s and 8.6 s enclose the 8.5 s switch.
  h.Advance(8.3);
  ExpectTitleCard(h, true);
  h.Advance(0.3);
  ExpectTitleCard(h, false);
}

TEST(Startup, CreditsHomeReturnsToTheMenuWithoutTheTitleCardAndTheMusicPlaysOn) {
  zbtest::Harness h;
  LaunchToMenu(h);
  h.Advance(8.6);
  auto* music = ArithmeticMusic();
  ASSERT_NE(music, nullptr);
  // IsPlaying alone could not tell a restart from music that ran on, so the count is taken before
  // leaving the menu and compared after coming back.
  const unsigned plays = music->PlayCount();

  h.Tap("_esci");
  ASSERT_EQ(h.Scene(), "Riconoscimenti");
  h.Tap("homeButton");
  ASSERT_EQ(h.Scene(), "Menu");
  h.Step();
  ExpectTitleCard(h, false);

  EXPECT_EQ(ArithmeticMusic(), music);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(music->PlayCount(), plays) << "never restarted after the transit scene";
}

TEST(Startup, TransitSceneWithoutAMusicPlayerStillResetsTheCardAndOpensTheMenu) {
  zbtest::Harness h;
  h.SetPref(zb::key::inizio, 1);
  ASSERT_TRUE(h.Open("Menu0"));
  EXPECT_EQ(h.Scene(), "Menu");
  EXPECT_EQ(ArithmeticMusic(), nullptr);
  // The preference is 1 before and after, so this line alone does not show the reset. The visible
  // card does: a 1 left uncleared would have hidden it.
  EXPECT_EQ(h.Pref(zb::key::inizio), 1);
  ExpectTitleCard(h, true);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(h.EngineLog().empty()) << h.EngineLog().front();
}

TEST(Startup, SettingsChosenInOneLaunchAreThereInTheNextAndTheTitleCardShowsAgain) {
  // The process id keeps test processes running at the same time from sharing a settings file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("zb_startup_" + std::to_string(::getpid()) + ".settings");
  std::filesystem::remove(file);
  zbtest::HarnessOptions options;
  options.settingsFile = file;
  {
    // The inner scope destroys the first harness before the second one opens the same file.
    zbtest::Harness first(options);
    LaunchToMenu(first);
    first.Advance(8.6);
    first.Tap("bandieraButton");
    first.Tap("bandiera4");  // German
    first.Tap("_menuOpzioni");
    first.Tap("medioButton");
    EXPECT_EQ(first.Pref(zb::key::inizio), 1);
  }
  {
    zbtest::Harness second(options);
    // Read before the launch, so these values can only come from the file.
    EXPECT_EQ(second.Pref(zb::key::lingua), 4);
    EXPECT_EQ(second.Pref(zb::key::livelloGioco), 2);
    EXPECT_EQ(second.Pref(zb::key::livelloCompletamento), 1);
    LaunchToMenu(second);
    ExpectTitleCard(second, true);
    EXPECT_EQ(second.Get("continuaPartita").GetText()->text, "WEITER ZUSAMMENPASSEN");
  }
  std::filesystem::remove(file);
}

}  // namespace
