// The hub: which paths open, which button hints, the pictures by difficulty, where each
// button leads, and the music on entry.
#include <gtest/gtest.h>

#include <optional>

#include "frame/MenuMate.h"
#include "frame/audio/AudioPlayers.h"
#include "tests/support/SceneEdit.h"
#include "tests/support/Harness.h"

namespace {

using zbtest::Harness;

// Spelled as the scene names its objects, buttonSotrazione with one t included; a corrected
// spelling would no longer be found.
const char* const kPathButtons[] = {"buttonContare", "buttonSomma", "buttonSotrazione", "buttonEntrambe"};

// Reads interactable, not visibility: a closed path stays on screen. The object must have a
// button, as the pointer is not checked.
bool Usable(Harness& h, const std::string& button) { return h.Get(button).GetButton()->interactable; }

std::string Picture(Harness& h, const std::string& button) { return h.Get(button).GetButton()->picture; }

// A hint is an animator state, not a flag, so the tests run at least one frame after opening the
// hub before they ask.
bool Hinting(Harness& h, const std::string& button) {
  return h.Get(button).GetAnimator()->CurrentState() == "Suggerimento";
}

// The start-up chain's arithmetic music, playing, as on every real entry to the hub.
eng::AudioSource& StartArithmeticMusic(Harness& h) {
  // The results of the two Open calls are not checked; a failed chain shows up as a missing player
  // below.
  h.Open("Logo");
  h.Open("Menu0");
  auto* player = zb::BGSoundScript3::Instance().get();
  // Throws because ASSERT macros work only in functions returning void, and this one has to return
  // a reference.
  if (!player) throw std::runtime_error("no arithmetic music player after the start-up chain");
  return *player->Source();
}

// One stored progress value and what the hub must show for it. Counting has no field because it is
// open in every row.
struct OpenCase {
  std::optional<int> livelloCompletamento;  // nullopt = never written
  bool somma, sottrazione, entrambe;
  const char* hinted;  // nullptr = no hint
};

class HubOpensPaths : public ::testing::TestWithParam<OpenCase> {};

// Progress 3, for example, opens addition and subtraction, keeps the mixed path closed and hints
// buttonSotrazione alone. At 5 all are open and none is hinted.
TEST_P(HubOpensPaths, OpensTheAllowedPathsAndHintsTheNewest) {
  const OpenCase& c = GetParam();
  Harness h;
  // With nullopt the key stays unwritten, which is a different start from a stored 0 but must give
  // the same hub.
  if (c.livelloCompletamento) h.SetPref("livelloCompletamento", *c.livelloCompletamento);
  h.Open("MenuMate");
  h.Step();

  EXPECT_TRUE(Usable(h, "buttonContare"));
  EXPECT_EQ(Usable(h, "buttonSomma"), c.somma);
  EXPECT_EQ(Usable(h, "buttonSotrazione"), c.sottrazione);
  EXPECT_EQ(Usable(h, "buttonEntrambe"), c.entrambe);
  for (const char* b : kPathButtons) {
    EXPECT_TRUE(h.Shown(b)) << b << " is made unusable, never hidden";
    // The check on c.hinted comes first because comparing a std::string with a null pointer is
    // undefined.
    EXPECT_EQ(Hinting(h, b), c.hinted && std::string(b) == c.hinted) << b;
  }
  EXPECT_EQ(h.CountLog("OutOfRange"), 0);
  // An unwritten key reads as 0, hence value_or(0).
  EXPECT_EQ(h.Pref("livelloCompletamento"), c.livelloCompletamento.value_or(0)) << "the hub writes no key";
}

INSTANTIATE_TEST_SUITE_P(Progress, HubOpensPaths,
                         ::testing::Values(OpenCase{std::nullopt, false, false, false, "buttonContare"},
                                           OpenCase{0, false, false, false, "buttonContare"},
                                           OpenCase{-2, false, false, false, "buttonContare"},
                                           OpenCase{1, false, false, false, "buttonContare"},
                                           OpenCase{2, true, false, false, "buttonSomma"},
                                           OpenCase{3, true, true, false, "buttonSotrazione"},
                                           OpenCase{4, true, true, true, "buttonEntrambe"},
                                           OpenCase{5, true, true, true, nullptr}));

TEST(Hub, ProgressAboveFiveLogsOnceAndLeavesTheButtonsAsTheSceneSetsThem) {
  // 6 is the first value past the table, 9 lies well beyond it.
  for (int value : {6, 9}) {
    Harness h;
    h.SetPref("livelloCompletamento", value);
    h.Open("MenuMate");
    // A whole second of frames, so a count of 1 also shows that the line is not repeated every
    // frame.
    h.Advance(1);
    EXPECT_EQ(h.CountLog("OutOfRange"), 1) << value;
    // The scene data ships the three later paths closed.
    EXPECT_TRUE(Usable(h, "buttonContare"));
    EXPECT_FALSE(Usable(h, "buttonSomma"));
    EXPECT_FALSE(Usable(h, "buttonSotrazione"));
    EXPECT_FALSE(Usable(h, "buttonEntrambe"));
    for (const char* b : kPathButtons) EXPECT_FALSE(Hinting(h, b)) << b;
  }
}

// Expected pictures for one difficulty, one field per button in the order of kPathButtons.
struct PictureCase {
  int livelloGioco;
  const char* contare;
  const char* somma;
  const char* sottrazione;
  const char* entrambe;
};

class HubPictures : public ::testing::TestWithParam<PictureCase> {};

// No frame is run: the pictures must be in place when Open returns. Level 2 differs from 1 only in
// the counting button, hub_path1 instead of hub_path0, and 7 is dressed like 3.
TEST_P(HubPictures, DressTheButtonsByDifficulty) {
  const PictureCase& c = GetParam();
  Harness h;
  h.SetPref("livelloGioco", c.livelloGioco);
  h.Open("MenuMate");
  EXPECT_EQ(Picture(h, "buttonContare"), c.contare);
  EXPECT_EQ(Picture(h, "buttonSomma"), c.somma);
  EXPECT_EQ(Picture(h, "buttonSotrazione"), c.sottrazione);
  EXPECT_EQ(Picture(h, "buttonEntrambe"), c.entrambe);
}

// The scene's immagineButton is hub_path0 ... hub_path6.
INSTANTIATE_TEST_SUITE_P(Difficulty, HubPictures,
                         ::testing::Values(PictureCase{0, "hub_path0", "hub_path5", "hub_path6", "hub_path3"},
                                           PictureCase{1, "hub_path0", "hub_path5", "hub_path6", "hub_path3"},
                                           PictureCase{2, "hub_path1", "hub_path5", "hub_path6", "hub_path3"},
                                           PictureCase{3, "hub_path5", "hub_path6", "hub_path2", "hub_path4"},
                                           PictureCase{7, "hub_path5", "hub_path6", "hub_path2", "hub_path4"}));

TEST(Hub, ADifficultyChangeShowsAtTheNextEntry) {
  Harness h;
  h.SetPref("livelloGioco", 1);
  h.Open("MenuMate");
  EXPECT_EQ(Picture(h, "buttonContare"), "hub_path0");
  h.SetPref("livelloGioco", 3);
  EXPECT_EQ(Picture(h, "buttonContare"), "hub_path0") << "read once, when the scene starts";
  h.Open("MenuMate");
  EXPECT_EQ(Picture(h, "buttonContare"), "hub_path5");
}

TEST(Hub, EachButtonLoadsItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"buttonContare", "MenuMate0.1"}, {"buttonSomma", "MenuMate1.1"}, {"buttonSotrazione", "MenuMate2.1"},
      {"buttonEntrambe", "MenuMate3.1"}, {"home", "Menu"}};
  for (auto [button, scene] : cases) {
    Harness h;
    // Progress 5 opens all four paths, so no tap is swallowed by a locked button.
    h.SetPref("livelloCompletamento", 5);
    h.Open("MenuMate");
    h.Tap(button);
    EXPECT_EQ(h.Scene(), scene) << button;
  }
}

// With no progress stored, only counting is open.
TEST(Hub, ALockedPathDoesNothingWhenTapped) {
  Harness h;
  h.Open("MenuMate");
  for (const char* b : {"buttonSomma", "buttonSotrazione", "buttonEntrambe"}) {
    h.Tap(b);
    EXPECT_EQ(h.Scene(), "MenuMate") << b;
  }
  // Shows that taps do work in this scene, so the three before it were stopped by the lock.
  h.Tap("buttonContare");
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
}

TEST(Hub, EndsTheStoryMusicAndResumesTheArithmeticMusicWhereItWas) {
  Harness h;
  eng::AudioSource& music = StartArithmeticMusic(h);
  h.Advance(1);
  h.Open("Sequenza0");  // pauses the arithmetic music, starts the story music
  ASSERT_TRUE(zb::AudioManager::Instance());
  // Taken while paused. The three seconds that follow would carry the music far past the 0.1
  // tolerance if it were still running.
  const double pausedAt = music.Position();
  EXPECT_TRUE(music.IsPaused());
  h.Advance(3);

  h.Open("MenuMate");
  h.Step();
  EXPECT_FALSE(zb::AudioManager::Instance());
  // The object itself must be gone, not just the handle empty.
  EXPECT_EQ(h.Find("musicaStoria"), nullptr);
  EXPECT_TRUE(music.IsPlaying());
  // Not an exact match, because the music is already playing again during the frames after the hub
  // opens.
  EXPECT_NEAR(music.Position(), pausedAt, 0.1);
}

TEST(Hub, WithoutAStoryPlayerStartsAsUsualAndLeavesPlayingMusicAlone) {
  Harness h;
  eng::AudioSource& music = StartArithmeticMusic(h);
  h.Advance(2);
  // Compared with the count before entry rather than a fixed number, so the test does not depend
  // on how often the start-up chain calls Play.
  const unsigned plays = music.PlayCount();
  h.Open("MenuMate");
  h.Step();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.PlayCount(), plays) << "resuming music that is not paused must not restart it";
  EXPECT_TRUE(Hinting(h, "buttonContare"));
}

// Bad scene data is refused at load, naming the file and the field.
TEST(Hub, ASceneWithTooFewButtonPicturesIsRefused) {
  zbtest::SceneEdit edit;
  nlohmann::json scene = zbtest::SceneEdit::Read("MenuMate");
  // Has to be a reference: erasing from a copy would leave `scene` whole and the written file
  // valid.
  auto& pictures = zbtest::SceneEdit::Fields(scene, "MenuMate")["immagineButton"];
  // Seven pictures become six; one missing entry is enough for a refusal.
  pictures.erase(pictures.size() - 1);
  edit.Write("HubCorto", scene);

  zbtest::HarnessOptions options;
  options.extraSceneDirs = {edit.Dir()};
  Harness h(options);
  EXPECT_FALSE(h.World().OpenScene("HubCorto"));
  ASSERT_FALSE(h.EngineLog().empty());
  const std::string& why = h.EngineLog().back();
  EXPECT_NE(why.find("HubCorto.json"), std::string::npos) << why;
  EXPECT_NE(why.find("immagineButton"), std::string::npos) << why;
}

// At difficulty 3 the buttons want entries 5, 6, 2 and 4. Cut to four, the list ends at entry 3,
// so the second call logs one line and buttonContare keeps the hub_path5 it got on opening.
TEST(Hub, AListShortenedAfterLoadSkipsThePicturesWithOneLine) {
  Harness h;
  h.SetPref("livelloGioco", 3);
  h.Open("MenuMate");
  auto& hub = h.Script<zb::MenuMate>("MenuMate");
  // Shortens the list in the live script, past the check made at load, so that the method's own
  // range check is reached.
  hub.immagineButton.resize(4);
  hub.ControlloLivelloGioco();
  EXPECT_EQ(h.CountLog("immagineButton: Out of Range"), 1);
  EXPECT_EQ(Picture(h, "buttonContare"), "hub_path5") << "pictures already set stay";
}

}  // namespace
