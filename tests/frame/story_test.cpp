// The intro story from New game to the hub, the two mixed-path interludes and the finale:
// their timings, their music and sounds, and the Home buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "frame/audio/AudioPlayers.h"
#include "tests/support/SceneEdit.h"
#include "tests/support/Harness.h"

namespace {

using zbtest::Harness;

constexpr int kFps = 60;  // the harness's frame, 1/60 s

// Frames stepped until the scene is no longer the current one; -1 if it stays `maxSeconds`.
int FramesToNextScene(Harness& h, double maxSeconds = 60) {
  // A copy of the name, so it still holds the old scene after a step loads another.
  const std::string from = h.Scene();
  // The count starts at 1 because the check follows the step: a scene that changes in the very
  // first frame gives 1.
  for (int i = 1; i <= int(maxSeconds * kFps); ++i) {
    h.Step();
    if (h.Scene() != from) return i;
  }
  return -1;
}

// Frames from a scene's start until `done` holds; -1 if it never does within `maxSeconds`.
int FramesUntil(Harness& h, const std::function<bool()>& done, double maxSeconds = 30) {
  // `done` is not tested before the first step, so a condition that already holds gives 1, not 0.
  // Callers that need a real change check beforehand that it is false. The count starts at this
  // call, not at the scene's start, so consecutive waits have to be added up.
  for (int i = 1; i <= int(maxSeconds * kFps); ++i) {
    h.Step();
    if (done()) return i;
  }
  return -1;
}

// Whole frames for a wait of `seconds` (the clock counts microseconds, 16667 per frame).
int Frames(double seconds) {
  // Rounding to whole microseconds first keeps floating-point error from adding a frame. The
  // division then rounds up, since a wait ends in the first frame that reaches it: 9.17 s is
  // 9170000 us, 550 frames give only 9166850, so the result is 551.
  const long long us = std::llround(seconds * 1e6);
  return int((us + 16666) / 16667);
}

// Returns a reference, so a missing player throws and fails the test instead of being dereferenced
// as null.
eng::AudioSource& ArithmeticMusic() {
  auto* player = zb::BGSoundScript3::Instance().get();
  if (!player) throw std::runtime_error("no arithmetic music player");
  return *player->Source();
}

// Null is a normal answer here: the story player exists only from the scene that brings it until
// the hub ends it.
eng::AudioSource* StoryMusic() {
  auto* player = zb::AudioManager::Instance().get();
  return player ? player->Source() : nullptr;
}

eng::AudioSource* Effects() {
  auto* player = zb::AudioEffectManager::current.get();
  return player ? player->Source() : nullptr;
}

// The real start-up chain up to the main menu's buttons, music playing.
void ToMainMenu(Harness& h) {
  // Opening the transit scene directly skips the logo's wait. The logo still has to come first,
  // because the music player arrives with it.
  h.Open("Logo");
  h.Open("Menu0");
  ASSERT_EQ(h.Scene(), "Menu");
  h.Advance(8.6);  // the title card of the first entry
}

bool SceneFileExists(const std::string& scene) {
  return std::filesystem::exists(std::filesystem::path(ZB_SOURCE_DIR) / "scenes" / (scene + ".json"));
}

// A game scene not built yet gets the engine's missing-scene line; a built one loads.
void ExpectLoadedOrReportedMissing(Harness& h, const std::string& scene, const std::string& from) {
  // Lets the same test pass with or without the game scene, while still checking that the load was
  // attempted.
  if (SceneFileExists(scene)) {
    EXPECT_EQ(h.Scene(), scene);
    return;
  }
  EXPECT_EQ(h.Scene(), from) << "a missing scene keeps the current one";
  bool reported = false;
  // The name is searched with its quotes, so a longer scene name that merely starts the same does
  // not match. Both parts must be in one line.
  for (const auto& line : h.EngineLog())
    if (line.find("\"" + scene + "\"") != std::string::npos && line.find("not loaded") != std::string::npos)
      reported = true;
  EXPECT_TRUE(reported) << "no engine line names the missing scene " << scene;
}

// ---- intro story --------------------------------------------------------------------

TEST(IntroStory, NewGamePlaysTheFiveScenesInOrderAndWaitsInTheLast) {
  Harness h;
  ToMainMenu(h);
  h.Tap("_nuovaPartita");
  ASSERT_EQ(h.Scene(), "Sequenza0");

  struct Leg {
    const char* scene;
    double seconds;
    const char* next;
  };
  const Leg legs[] = {{"Sequenza0", 14.5, "Sequenza1"},
                      {"Sequenza1", 19.2, "Sequenza2"},
                      {"Sequenza2", 5.0, "Sequenza3"},
                      {"Sequenza3", 8.0, "Sequenza4"}};
  int total = 0;
  for (const Leg& leg : legs) {
    ASSERT_EQ(h.Scene(), leg.scene);
    // Each leg is counted from the frame in which its scene was loaded, so an early or late change
    // shows up in its own leg and does not shift the next.
    const int frames = FramesToNextScene(h);
    EXPECT_EQ(frames, Frames(leg.seconds)) << leg.scene;
    EXPECT_EQ(h.Scene(), leg.next);
    total += frames;
  }
  // The legs come to 870 + 1152 + 300 + 480 = 2802 frames, which is 46.7 s at 60 frames per
  // second.
  EXPECT_NEAR(total / double(kFps), 46.7, 1.5 / kFps);

  EXPECT_EQ(FramesToNextScene(h, 60), -1) << "the last scene waits for its Home button";
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate");
}

TEST(IntroStory, MusicFollowsTheStoryAndTheHubEndsIt) {
  Harness h;
  ToMainMenu(h);
  eng::AudioSource& arith = ArithmeticMusic();
  h.Tap("_nuovaPartita");
  ASSERT_EQ(h.Scene(), "Sequenza0");
  // Taken once the story has begun and the arithmetic music is paused. It is compared after Home
  // to show that the position did not move meanwhile.
  const double pausedAt = arith.Position();

  struct Expect {
    const char* scene;
    const char* clip;
    bool loop;
  };
  // The story player keeps one music from Sequenza0 through Sequenza1, switches to the
  // night sky in Sequenza2 (loop flag kept), and to the looping rhythm in Sequenza4.
  const Expect along[] = {{"Sequenza0", "music_story", true},
                          {"Sequenza1", "music_story", true},
                          {"Sequenza2", "story_night", true},
                          {"Sequenza3", "story_night", true},
                          {"Sequenza4", "story_rhythm", true}};
  const eng::AudioSource* story = StoryMusic();
  ASSERT_NE(story, nullptr);
  for (const Expect& e : along) {
    ASSERT_EQ(h.Scene(), e.scene);
    // One frame is played in each scene before its music is checked.
    h.Step();
    EXPECT_EQ(StoryMusic(), story) << "one story player lives through the story";
    EXPECT_EQ(story->Clip(), e.clip) << e.scene;
    EXPECT_EQ(story->loop, e.loop) << e.scene;
    EXPECT_TRUE(story->IsPlaying()) << e.scene;
    EXPECT_TRUE(arith.IsPaused()) << e.scene;
    // The last scene does not move on by itself, so waiting for it would only step through the
    // full 60 s limit.
    if (std::string(e.scene) != "Sequenza4") FramesToNextScene(h);
  }

  h.Advance(4);
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate");
  EXPECT_FALSE(zb::AudioManager::Instance()) << "the hub ends the story music";
  EXPECT_TRUE(arith.IsPlaying());
  // The tolerance covers the moment played since the resume. Music that had run on during the
  // story would be more than 46 s away.
  EXPECT_NEAR(arith.Position(), pausedAt, 0.1) << "the arithmetic music resumes where it was paused";
}

TEST(IntroStory, HomeInTheLastSceneStopsTheRhythmAndResumesTheMusicItself) {
  // A bare stand-in hub, so what the Home button does is not covered up by the real
  // hub's own start.
  zbtest::SceneEdit edit;
  edit.Write("MenuMate", nlohmann::json::parse(R"({"objects": [{"name": "vuoto"}]})"));
  zbtest::HarnessOptions options;
  options.extraSceneDirs = {edit.Dir()};
  Harness h(options);
  ToMainMenu(h);
  eng::AudioSource& arith = ArithmeticMusic();
  // Sequenza0 brings the story player and pauses the arithmetic music. Jumping to Sequenza4 from
  // there reaches the rhythm without playing the scenes between.
  h.Open("Sequenza0");
  h.Open("Sequenza4");
  h.Advance(2);
  ASSERT_TRUE(StoryMusic()->IsPlaying());
  ASSERT_TRUE(arith.IsPaused());

  h.Tap("home");
  ASSERT_EQ(h.Scene(), "MenuMate");
  ASSERT_NE(StoryMusic(), nullptr);
  EXPECT_FALSE(StoryMusic()->IsPlaying());
  EXPECT_FALSE(StoryMusic()->IsPaused()) << "stopped, not paused";
  EXPECT_TRUE(arith.IsPlaying());
}

TEST(IntroStory, HomeFromEveryIntroSceneGoesStraightToTheHub) {
  for (const char* scene : {"Sequenza0", "Sequenza1", "Sequenza2", "Sequenza3", "Sequenza4"}) {
    // A new harness for each scene, so no player, preference or running routine carries over from
    // the previous round.
    Harness h;
    ToMainMenu(h);
    h.Open("Sequenza0");  // brings the story player the later scenes expect
    h.Open(scene);
    h.Advance(1);
    h.Tap("home");
    EXPECT_EQ(h.Scene(), "MenuMate") << scene;
    EXPECT_FALSE(zb::AudioManager::Instance()) << scene;
    EXPECT_TRUE(ArithmeticMusic().IsPlaying()) << scene;
    // 25 s is longer than the longest intro wait, 19.2 s, so a routine that survived Home would
    // have changed the scene within this time.
    EXPECT_EQ(FramesToNextScene(h, 25), -1) << "a routine of " << scene << " ran after Home";
  }
}

TEST(IntroStory, HomeInTheAlienSceneAtFiveSecondsCancelsTheShadow) {
  Harness h;
  ToMainMenu(h);
  h.Open("Sequenza0");
  FramesToNextScene(h);
  ASSERT_EQ(h.Scene(), "Sequenza1");
  // Well before 9.5 s, when the alien gives way to its shadow, so that step is still pending when
  // Home is tapped.
  h.Advance(5);
  EXPECT_TRUE(h.Shown("Alieno"));
  EXPECT_FALSE(h.Shown("AlienoOmbra"));
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate");
  EXPECT_EQ(h.Find("AlienoOmbra"), nullptr);
  EXPECT_FALSE(zb::AudioManager::Instance());
  EXPECT_TRUE(ArithmeticMusic().IsPlaying());
}

TEST(IntroStory, TimedStepsInsideTheScenes) {
  struct Step {
    const char* scene;
    double seconds;
    std::function<bool(Harness&)> happened;
  };
  const Step steps[] = {
      {"Sequenza0", 12.0,
       [](Harness& h) { return h.Get("scenaGalassia").GetAnimator()->CurrentState() == "Oscura"; }},
      {"Sequenza1", 9.5, [](Harness& h) { return !h.Shown("Alieno") && h.Shown("AlienoOmbra"); }},
      {"Sequenza2", 4.15,
       [](Harness&) { return Effects() && Effects()->Clip() == "story_ah" && Effects()->IsPlaying(); }},
      {"Sequenza3", 2.5,
       [](Harness&) { return Effects() && Effects()->Clip() == "story_ohno" && Effects()->IsPlaying(); }},
  };
  for (const Step& s : steps) {
    Harness h;
    h.Open(s.scene);
    // Must be false at the start. Otherwise FramesUntil would return 1 for a state that was there
    // from the beginning.
    EXPECT_FALSE(s.happened(h)) << s.scene;
    // A routine's step runs in the frame its wait ends; the animator takes the trigger in
    // that same frame's animation phase.
    EXPECT_EQ(FramesUntil(h, [&] { return s.happened(h); }), Frames(s.seconds)) << s.scene;
  }
}

TEST(IntroStory, MissionTextInEveryLanguage) {
  const char* const texts[] = {
      "FIND THE CANNON, THE SPACE SUIT AND THE SPACE SHIP TO DEFEND THE EARTH",
      "ENCUENTRE EL CAÑÓN, EL TRAJE ESPACIAL Y LA NAVE ESPACIAL PARA DEFENDER LA TIERRA",
      "TROUVEZ LE CANON, LE COMBINAISON SPATIALE ET LE BATEAU SPATIAL POUR DÉFENDRE LA TERRE",
      "Finden Sie die Kanone, den Raumanzug und das Raumschiff, um die Erde zu verteidigen",
      "TROVA IL CANNONE, LA TUTA SPAZIALE E L'ASTRONAVE PER DIFENDERE LA TERRA",
      "ENCONTRE O CANHÃO, O TRAJE ESPAZIAL E O NAVIO ESPAÇO PARA DEFENDER A TERRA",
      "НАЙТИ ПУШКУ, КОСМИЧЕСКИЙ КОСТЮМ И ПРОСТРАНСТВО ДЛЯ ЗАЩИТЫ ЗЕМЛИ",
      "HITTA PÅ KANONEN, RUMDRAPPET OCH RUMMET FÖR ATT Försvara Jorden",
      "寻找大炮，太空服和太空飞船保卫地球",
      "地球を守るためにキャノン、宇宙服、宇宙船を見つけよう",
  };
  // The text the scene shows with no language chosen, used below as the expected fallback.
  std::string sceneText;
  {
    Harness h;
    h.Open("Sequenza4");
    sceneText = h.Get("testoMissione").GetText()->text;
  }
  // Runs past both ends of the valid range 1 to 10. Language 1 expects texts[0] and 4 expects
  // texts[3], while -1, 0 and 11 must leave the scene's own text and not index outside the table.
  for (int lingua = -1; lingua <= 11; ++lingua) {
    Harness h;
    // Set before the scene is opened, so the choice is in place when the scene starts.
    h.SetPref("lingua", lingua);
    h.Open("Sequenza4");
    const std::string expected = lingua >= 1 && lingua <= 10 ? texts[lingua - 1] : sceneText;
    EXPECT_EQ(h.Get("testoMissione").GetText()->text, expected) << "lingua " << lingua;
  }
}

TEST(IntroStory, ScenesRunOnWithoutAStoryPlayer) {
  Harness h;
  // Opened without Sequenza0, so no story player was ever created. The timing and the Home button
  // must work the same without one.
  h.Open("Sequenza2");
  EXPECT_FALSE(zb::AudioManager::Instance());
  EXPECT_EQ(FramesToNextScene(h), Frames(5.0));
  EXPECT_EQ(h.Scene(), "Sequenza3");
  h.Open("Sequenza4");
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate");
}

// ---- mixed-path interludes ------------------------------------------------------------

TEST(MixedPathStory, MeteoriteInterludeLeadsToTheCometGameWithTheMusicBackOn) {
  Harness h;
  ToMainMenu(h);
  eng::AudioSource& arith = ArithmeticMusic();
  h.Open("Sequenza10");
  EXPECT_TRUE(arith.IsPaused());
  ASSERT_NE(Effects(), nullptr);
  EXPECT_EQ(Effects()->Clip(), "story_meteorite");
  EXPECT_TRUE(Effects()->IsPlaying());

  // Stops one frame short: Frames(14.7) is 882, so 881 frames pass here and the single Step below
  // is the one that ends the wait. That pins the resume and the load to one frame.
  h.Advance((Frames(14.7) - 1) / double(kFps));
  EXPECT_EQ(h.Scene(), "Sequenza10");
  EXPECT_TRUE(arith.IsPaused()) << "silent until just before the load";
  h.Step();
  EXPECT_TRUE(arith.IsPlaying());
  ExpectLoadedOrReportedMissing(h, "Mate4.1", "Sequenza10");
}

TEST(MixedPathStory, BalloonInterludeShowsTheBalloonsThenLeadsToTheBalloonGame) {
  Harness h;
  ToMainMenu(h);
  eng::AudioSource& arith = ArithmeticMusic();
  h.Open("Sequenza11");
  EXPECT_TRUE(arith.IsPaused());
  EXPECT_EQ(Effects()->Clip(), "story_meteors");
  EXPECT_FALSE(h.Shown("mongolfiera1"));
  EXPECT_FALSE(h.Shown("mongolfiera2"));

  const int first = FramesUntil(h, [&] { return h.Shown("mongolfiera1"); });
  EXPECT_EQ(first, Frames(9.17));
  EXPECT_FALSE(h.Shown("mongolfiera2"));
  const int second = FramesUntil(h, [&] { return h.Shown("mongolfiera2"); });
  // The second count starts where the first ended, so the sum is the time since the scene opened:
  // 551 + 7 = 558 frames for 9.3 s.
  EXPECT_EQ(first + second, Frames(9.3));
  // Whole frames cannot hit 0.13 s exactly: 7 frames are about 0.117 s, hence the tolerance of one
  // frame.
  EXPECT_NEAR(second / double(kFps), 0.13, 1.0 / kFps);

  // Subtracts what has already been played and one frame more: 1200 - 551 - 7 - 1 = 641. The Step
  // below is then frame 1200, in which the wait ends.
  h.Advance((Frames(20.0) - first - second - 1) / double(kFps));
  EXPECT_EQ(h.Scene(), "Sequenza11");
  EXPECT_TRUE(arith.IsPaused());
  h.Step();
  EXPECT_TRUE(arith.IsPlaying());
  ExpectLoadedOrReportedMissing(h, "Mate4.2", "Sequenza11");
}

// ---- finale ---------------------------------------------------------------------------

TEST(Finale, TimeLineFromTheMeteorsToTheMap) {
  // A bare stand-in map: the real one pauses the music again for its final panel.
  zbtest::SceneEdit edit;
  edit.Write("MenuMate3.1", nlohmann::json::parse(R"({"objects": [{"name": "vuoto"}]})"));
  zbtest::HarnessOptions options;
  options.extraSceneDirs = {edit.Dir()};
  Harness h(options);
  ToMainMenu(h);
  eng::AudioSource& arith = ArithmeticMusic();
  h.Open("MenuMate");  // the hub has ended any story player before the finale
  h.SetPref("sequenza3", 5);
  h.Open("Sequenza12");
  EXPECT_TRUE(arith.IsPaused());
  EXPECT_EQ(Effects()->Clip(), "story_meteors");
  EXPECT_TRUE(Effects()->IsPlaying());
  ASSERT_NE(StoryMusic(), nullptr) << "the finale brings its own story player";
  EXPECT_FALSE(StoryMusic()->IsPlaying()) << "and it does not play by itself";

  const char* const effects[] = {"effetti", "effetti2", "effetti3", "effetti4", "effetti5"};
  const double at[] = {8.0, 8.5, 9.0, 9.5, 10.0};
  for (const char* e : effects) EXPECT_FALSE(h.Shown(e)) << e;
  // Running total since the scene opened. Every wait below adds to it, so each moment is compared
  // with an absolute time and errors cannot hide between steps.
  int frames = 0;
  for (int i = 0; i < 5; ++i) {
    frames += FramesUntil(h, [&] { return h.Shown(effects[i]); });
    EXPECT_EQ(frames, Frames(at[i])) << effects[i];
    // Everything later in the list must still be hidden, which proves the order and that no two
    // effects appear together.
    for (int j = i + 1; j < 5; ++j) EXPECT_FALSE(h.Shown(effects[j])) << effects[j] << " early";
  }

  frames += FramesUntil(h, [&] { return StoryMusic()->IsPlaying(); });
  EXPECT_EQ(frames, Frames(12.0));
  EXPECT_EQ(StoryMusic()->Clip(), "folla");
  EXPECT_FALSE(StoryMusic()->loop);
  h.Advance(3);  // the crowd clip is 2.5 s long
  EXPECT_FALSE(StoryMusic()->IsPlaying()) << "the crowd is heard once";
  // Advance does not report frames, so its 180 are added by hand, taking the total from 720 to
  // 900.
  frames += 3 * kFps;

  // 1260 - 900 - 1 = 359 frames, which leaves the final frame to the Step below.
  h.Advance((Frames(21.0) - frames - 1) / double(kFps));
  EXPECT_EQ(h.Scene(), "Sequenza12");
  // Checks that the key is absent, not merely 0, up to the last frame. Unlocking, music and scene
  // change are then all seen after one Step.
  EXPECT_FALSE(h.HasPref("liberaTutto"));
  EXPECT_TRUE(arith.IsPaused());
  h.Step();
  EXPECT_EQ(h.Pref("liberaTutto"), 1);
  EXPECT_TRUE(arith.IsPlaying());
  EXPECT_EQ(h.Scene(), "MenuMate3.1");
  EXPECT_TRUE(zb::AudioManager::Instance()) << "the finale's player lives on until the hub";
}

TEST(Finale, ItsStoryPlayerRegistersAfterTheIntroOneWasEnded) {
  Harness h;
  ToMainMenu(h);
  h.Open("Sequenza0");
  // Valid only until the hub is opened, which ends this player. It is checked for null and not
  // compared with the later one, as a new object may get the same address.
  auto* intro = zb::AudioManager::Instance().get();
  ASSERT_NE(intro, nullptr);
  h.Open("MenuMate");
  ASSERT_FALSE(zb::AudioManager::Instance());
  h.Open("Sequenza12");
  auto* finale = zb::AudioManager::Instance().get();
  ASSERT_NE(finale, nullptr);
  // Just past the start of the crowd at 12 s and well inside its 2.5 s clip, so it must still be
  // playing.
  h.Advance(12.1);
  EXPECT_EQ(StoryMusic()->Clip(), "folla");
  EXPECT_TRUE(StoryMusic()->IsPlaying());
}

}  // namespace
