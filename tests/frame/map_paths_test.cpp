// Whole paths walked as a child plays them: play, the walk, the station scene for the
// difficulty, the won game's marker, the next station, the end visit with its panel, the
// way back to the hub; then the replay buttons and Home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Progress.h"
#include "tests/frame/MapTestStation.h"

namespace {

using zbtest::Harness;

struct PathCase {
  const char* map;
  int path;
  const char* playButton;
  std::vector<std::string> walkers;  // station walkers, then the end walker
  std::vector<std::string> triggers;
  std::vector<double> walkTimes;
  bool rewardDelaysPlay;              // the play button comes 4 s after a reward
  std::vector<std::vector<std::string>> scenes;  // by difficulty easy, medium, hard
  const char* hubButton;              // the hub button the end of the path opens
};

const PathCase kCounting{"MenuMate0.1", 1, "buttonAvanti",
                         {"bambino1", "bambino2", "bambino3", "bambino4", "bambino5"},
                         {"bambino1", "bambino2", "bambino3", "bambino4"},
                         {3, 3, 3, 3},
                         false,
                         {{"Mate1.0", "Mate0.2", "Mate0.1", "Mate1.3"},
                          {"Mate0.1.1", "Mate0.2.1", "Mate0.3.1", "Mate1.1.0"},
                          {"Mate2.0.1", "Mate2.2", "Mate3.2", "Mate2.4"}},
                         "buttonSomma"};
const PathCase kAddition{"MenuMate1.1", 2, "ButtonAvanti",
                         {"_astronauta", "_astronauta1", "_astronauta2", "_astronauta3", "_astronauta4"},
                         {"Test1", "Test2", "Test3", "Test4"},
                         {3, 5.5, 5.5, 4.5},
                         true,
                         {{"Mate2.0", "Mate2.2", "Mate3.2.0", "Mate2.4"},
                          {"Mate2.0.1", "Mate2.2", "Mate3.2", "Mate2.4"},
                          {"Mate3.0.1", "Mate3.1", "Mate2.1", "Mate3.4"}},
                         "buttonSotrazione"};
const PathCase kSubtraction{"MenuMate2.1", 3, "ButtonAvanti",
                            {"_astronauta20", "_astronauta21", "_astronauta22", "_astronauta23", "_astronauta24"},
                            {"Astronauta20", "Astronauta21", "Astronauta22", "Astronauta23"},
                            {4, 4, 4, 3},
                            true,
                            {{"Mate3.0", "Mate3.1", "Mate2.1", "Mate3.4"},
                             {"Mate3.0.1", "Mate3.1", "Mate2.1", "Mate3.4"},
                             {"Mate1.1.1", "Mate0.3.1", "Mate0.1.1", "Mate0.2"}},
                            "buttonEntrambe"};

// Difficulty stored for each column; 0 (never chosen) plays as easy.
const int kLevels[] = {0, 2, 3};

/// From the map: play, the walk of station k, and the station scene it loads.
void WalkTo(Harness& h, const PathCase& c, int k, const std::string& station) {
  SCOPED_TRACE("walk " + std::to_string(k + 1) + " to " + station);
  eng::Object& walker = h.Get(c.walkers[k]);
  ASSERT_TRUE(walker.ActiveInHierarchy());
  const eng::Vec2 from = walker.Position();
  const eng::Vec2 to = h.Get(c.walkers[k + 1]).Position();  // where the next visit's walker stands
  h.Tap(c.playButton);
  EXPECT_FALSE(h.Shown(c.playButton));
  h.Advance(0.75);
  EXPECT_NE(walker.GetAnimator()->CurrentState(), c.triggers[k]);
  h.Advance(0.1);
  EXPECT_EQ(walker.GetAnimator()->CurrentState(), c.triggers[k]);
  h.Advance(c.walkTimes[k] / 2);
  EXPECT_GT((walker.Position() - from).Length(), 0.5f) << "the walker is on its way";
  h.Advance(c.walkTimes[k] / 2 - 0.2);
  EXPECT_EQ(h.Scene(), c.map);
  EXPECT_LT((walker.Position() - to).Length(), 0.01f) << "the walker has reached the station";
  h.Advance(0.2);
  EXPECT_EQ(h.Scene(), station);
}

/// In the stand-in station: `errors` wrong answers, then the win.
void WinStation(Harness& h, int errors, const char* backTo) {
  h.Step();
  for (int i = 0; i < errors; ++i) h.Tap("sbaglia");
  h.Tap("vinci");
  EXPECT_EQ(h.Scene(), backTo);
  h.Step();
}

void PlayWholePath(const PathCase& c, int column, int lingua, const char* complimenti) {
  const int level = kLevels[column];
  SCOPED_TRACE(std::string(c.map) + " at livelloGioco " + std::to_string(level));
  const zb::PathInfo& path = zb::Path(c.path);
  Harness h(zbtest::MapOptions());
  h.SetPref(zb::key::livelloGioco, level);
  h.SetPref(zb::key::lingua, lingua);
  h.SetPref(zb::key::livelloCompletamento, c.path);
  h.SetPref(path.errorKey, 4);  // errors of an earlier attempt stay in the tally
  zbtest::StartMusic(h);
  ASSERT_TRUE(h.Open(c.map));
  h.Step();

  int errors = 4;
  for (int k = 0; k < 4; ++k) {
    if (k > 0 && c.rewardDelaysPlay) {
      EXPECT_FALSE(h.Shown(c.playButton));
      h.Advance(4.05);
    }
    WalkTo(h, c, k, c.scenes[static_cast<std::size_t>(column)][static_cast<std::size_t>(k)]);
    WinStation(h, k, c.map);
    errors += k;
    EXPECT_EQ(h.Pref(path.errorKey), errors);
    if (k < 3) {
      EXPECT_TRUE(h.Shown(c.walkers[k + 1]));
    }
  }

  // The end visit: stored at once, then the star effect chain and the panel at 5.5 s.
  EXPECT_EQ(h.Pref(path.progressKey), 8);
  EXPECT_EQ(h.Pref(path.finishedKey), 2);
  EXPECT_EQ(h.Pref(zb::key::livelloCompletamento), c.path + 1);
  EXPECT_TRUE(h.Shown(c.walkers[4]));
  EXPECT_FALSE(h.Shown(c.playButton));
  h.Advance(1);
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_FALSE(zbtest::MusicPlaying());
  h.Advance(3);
  EXPECT_FALSE(h.Shown("effettoStelle"));
  EXPECT_TRUE(zbtest::MusicPlaying());
  h.Advance(1.35);
  EXPECT_FALSE(h.Shown("livelloCompletatoPanel"));
  h.Advance(0.2);
  ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
  EXPECT_EQ(h.Get("nErrori").GetText()->text, std::to_string(errors));
  EXPECT_EQ(h.Get("complimenti").GetText()->text, complimenti);
  EXPECT_FALSE(zbtest::MusicPlaying());
  eng::AudioSource* jingle = h.Get("SoundManager").GetAudio();
  EXPECT_TRUE(jingle->IsPlaying());
  EXPECT_EQ(jingle->Clip(), "jingle_bonus");
  // The replay buttons wait for the next visit.
  EXPECT_FALSE(h.Get(c.path == 1 ? "fioriButton" : c.path == 2 ? "_pesci" : "_api").GetButton()->enabled);

  // Kept across the load so that the stop can be seen from the hub.
  h.Get("SoundManager").MarkPersistent();
  h.Tap("livelloSuccessivo");
  ASSERT_EQ(h.Scene(), "MenuMate");
  EXPECT_FALSE(jingle->IsPlaying());
  EXPECT_TRUE(zbtest::MusicPlaying());
  EXPECT_TRUE(h.Get(c.hubButton).GetButton()->interactable);
}

TEST(MapPaths, CountingPathEndToEndAtEveryDifficulty) {
  for (int column = 0; column < 3; ++column) PlayWholePath(kCounting, column, 6, "COMPLIMENTOS !!!");
}

TEST(MapPaths, AdditionPathEndToEndAtEveryDifficulty) {
  for (int column = 0; column < 3; ++column) PlayWholePath(kAddition, column, 1, "CONGRATULATIONS !!!");
}

TEST(MapPaths, SubtractionPathEndToEndAtEveryDifficulty) {
  for (int column = 0; column < 3; ++column) PlayWholePath(kSubtraction, column, 7, "АКСЕССУАРЫ !!!");
}

// The mixed path passes through its story scenes on the walk and ends with the finale.
TEST(MapPaths, MixedPathThroughItsStoryScenesToTheFinalPanel) {
  Harness h(zbtest::MapOptions());
  h.SetPref(zb::key::livelloGioco, 3);
  h.SetPref(zb::key::livelloCompletamento, 4);
  h.SetPref(zb::key::errori1, 3);
  h.SetPref(zb::key::errori3, 5);
  h.SetPref(zb::key::lingua, 2);
  zbtest::StartMusic(h);
  ASSERT_TRUE(h.Open("MenuMate3.1"));
  h.Step();

  struct Leg {
    const char* walker;
    const char* trigger;
    double walk;
    const char* story;  // "" = straight to the game
    const char* game;
  };
  const Leg legs[] = {{"_astronave30", "Astronave30", 4, "", "Mate4.0"},
                      {"_astronave31", "Astronave31", 4.5, "Sequenza10", "Mate4.1"},
                      {"_astronave32", "Astronave32", 5.5, "Sequenza11", "Mate4.2"}};
  for (int k = 0; k < 3; ++k) {
    const Leg& leg = legs[k];
    SCOPED_TRACE(leg.game);
    ASSERT_TRUE(h.Shown(leg.walker));
    EXPECT_TRUE(h.Shown("ButtonAvanti"));
    EXPECT_EQ(h.Get("ButtonAvanti").GetButton()->picture, "play");
    h.Tap("ButtonAvanti");
    EXPECT_FALSE(h.Shown("ButtonAvanti"));
    h.Advance(0.85);
    EXPECT_EQ(h.Get(leg.walker).GetAnimator()->CurrentState(), leg.trigger);
    eng::Object& walker = h.Get(leg.walker);
    const eng::Vec2 next = h.Get(k < 2 ? legs[k + 1].walker : "_astronave33").Position();
    h.Advance(leg.walk - 0.1);
    EXPECT_EQ(h.Scene(), "MenuMate3.1");
    EXPECT_LT((walker.Position() - next).Length(), 0.01f) << "the ship has reached the station";
    h.Advance(0.2);
    if (*leg.story) {
      EXPECT_EQ(h.Scene(), leg.story);
      ASSERT_TRUE(h.WaitForScene(leg.game, 25));
    }
    ASSERT_EQ(h.Scene(), leg.game);
    h.Step();
    h.Tap("sbaglia");
    h.Tap("vinci");
    if (k < 2) {
      EXPECT_EQ(h.Scene(), "MenuMate3.1");
      h.Step();
    }
  }
  // The last game's first win plays the finale, which brings the map back.
  EXPECT_EQ(h.Scene(), "Sequenza12");
  EXPECT_EQ(h.Pref(zb::key::sequenza3), 5);
  ASSERT_TRUE(h.WaitForScene("MenuMate3.1", 25));
  h.Step();
  EXPECT_EQ(h.Pref(zb::key::sequenza3), 6);
  EXPECT_EQ(h.Pref(zb::key::fineLivello3), 2);
  EXPECT_EQ(h.Pref(zb::key::livelloCompletamento), 5);
  EXPECT_EQ(h.Pref(zb::key::errori4), 3);
  ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
  EXPECT_FALSE(h.Shown("effettoStelle"));
  EXPECT_FALSE(h.Shown("ButtonAvanti"));
  EXPECT_EQ(h.Get("nErrori").GetText()->text, "3");
  EXPECT_EQ(h.Get("nTotaleErrori").GetText()->text, "11");
  EXPECT_EQ(h.Get("complimenti").GetText()->text, "MUY BIEN!!!");
  EXPECT_EQ(h.Get("totaleErroriText").GetText()->text, "ERRORES TOTALES :");
  EXPECT_FALSE(zbtest::MusicPlaying());
  EXPECT_TRUE(h.Get("SoundManager").GetAudio()->IsPlaying());
  EXPECT_EQ(h.Get("_dischi").GetButton()->enabled, false);

  h.Tap("livelloSuccessivo");
  ASSERT_EQ(h.Scene(), "MenuMate");
  EXPECT_TRUE(zbtest::MusicPlaying());
}

struct ReplayCase {
  const char* map;
  int path;
  int level;
  std::vector<std::pair<std::string, std::string>> buttons;  // replay button, scene it loads
  std::vector<std::string> icons;
};

const std::vector<ReplayCase> kReplays = {
    {"MenuMate0.1", 1, 3,
     {{"fioriButton", "Mate2.0.1"}, {"interrogativoButton", "Mate2.2"}, {"bambiniButton", "Mate3.2"},
      {"personeButton", "Mate2.4"}},
     {"fioriImage", "interrogativoImage", "bambiniImage", "personeImage"}},
    {"MenuMate1.1", 2, 2,
     {{"_pesci", "Mate2.0.1"}, {"_rane", "Mate2.2"}, {"_cruci", "Mate3.2"}, {"_cactus", "Mate2.4"}},
     {"_pesciImage", "_raneImage", "_cruciImage", "_cactusImage"}},
    {"MenuMate2.1", 3, 1,
     {{"_api", "Mate3.0"}, {"_treno", "Mate3.1"}, {"_camion", "Mate2.1"}, {"_diamante", "Mate3.4"}},
     {"_apiImage", "_trenoImage", "_camionImage", "_diamanteImage"}},
    {"MenuMate3.1", 4, 1,
     {{"_dischi", "Mate4.0"}, {"_asteroidi", "Mate4.1"}, {"_alieni", "Mate4.2"}},
     {"_dischiImage", "_asteroidiImage", "_alieniImage"}},
};

// On a finished path the replay buttons load their stations at once; the replayed game
// writes nothing and the map shows its final state again.
TEST(MapPaths, ReplayButtonsOnAFinishedPathLoadTheirStationsAndSaveNothing) {
  for (const ReplayCase& c : kReplays) {
    SCOPED_TRACE(c.map);
    const zb::PathInfo& path = zb::Path(c.path);
    Harness h(zbtest::MapOptions());
    h.SetPref(zb::key::livelloGioco, c.level);
    h.SetPref(path.progressKey, path.completeValue);
    h.SetPref(path.finishedKey, 2);
    h.SetPref(path.errorKey, 6);
    h.SetPref(zb::key::livelloCompletamento, 5);
    const auto before = h.World().Settings().All();
    for (auto& [button, scene] : c.buttons) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(h.Open(c.map));
      h.Step();
      for (auto& icon : c.icons) EXPECT_TRUE(h.Shown(icon)) << icon;
      EXPECT_FALSE(h.Shown(c.path == 1 ? "buttonAvanti" : "ButtonAvanti"));
      h.Tap(button);
      ASSERT_EQ(h.Scene(), scene);
      h.Step();
      h.Tap("sbaglia");
      h.Tap("vinci");
      EXPECT_EQ(h.Scene(), c.map);
      h.Step();
      EXPECT_EQ(h.World().Settings().All(), before);
      EXPECT_FALSE(h.Shown("livelloCompletatoPanel"));
    }
  }
}

// Below the finished flag the replay buttons stay hidden and off, whatever the state.
TEST(MapPaths, ReplayButtonsStayOffOnAnUnfinishedPath) {
  for (const ReplayCase& c : kReplays) {
    SCOPED_TRACE(c.map);
    const zb::PathInfo& path = zb::Path(c.path);
    Harness h(zbtest::MapOptions());
    h.SetPref(path.progressKey, path.completeValue);
    h.SetPref(path.finishedKey, 1);
    ASSERT_TRUE(h.Open(c.map));
    h.Step();
    for (auto& icon : c.icons) EXPECT_FALSE(h.Shown(icon)) << icon;
    for (auto& [button, scene] : c.buttons) {
      EXPECT_FALSE(h.Get(button).GetButton()->enabled) << button;
      h.Tap(button);
      EXPECT_EQ(h.Scene(), c.map);
    }
  }
}

// The station icons and the background follow the difficulty: hard takes the second half.
TEST(MapPaths, IconsAndBackgroundFollowTheDifficulty) {
  struct Case {
    const char* map;
    int level;
    std::vector<std::string> icons;
    std::vector<std::string> pictures;
    const char* background;
  };
  const std::vector<Case> cases = {
      {"MenuMate0.1", 0, {"fioriImage", "personeImage"}, {"map1_icona1", "map1_icona4"}, "map_prato_facile"},
      {"MenuMate0.1", 2, {"fioriImage", "personeImage"}, {"map1_icona1", "map1_icona4"}, "map_prato_facile"},
      {"MenuMate0.1", 3, {"fioriImage", "personeImage"}, {"map1_icona1_difficile", "map1_icona4_difficile"},
       "map_prato_difficile"},
      {"MenuMate1.1", 3, {"_pesciImage", "_cactusImage"}, {"map2_icona1_difficile", "map2_icona4_difficile"},
       "map_luna_difficile"},
      {"MenuMate2.1", 1, {"_apiImage", "_diamanteImage"}, {"map3_icona1", "map3_icona4"}, "map_pianeta_facile"},
      {"MenuMate2.1", 7, {"_apiImage", "_diamanteImage"}, {"map3_icona1_difficile", "map3_icona4_difficile"},
       "map_pianeta_difficile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " at " + std::to_string(c.level));
    Harness h(zbtest::MapOptions());
    h.SetPref(zb::key::livelloGioco, c.level);
    ASSERT_TRUE(h.Open(c.map));
    h.Step();
    for (std::size_t i = 0; i < c.icons.size(); ++i)
      EXPECT_EQ(h.Get(c.icons[i]).GetSprite()->picture, c.pictures[i]);
    EXPECT_EQ(h.Get("sfondo").GetSprite()->picture, c.background);
  }
}

// Home leads to the hub and writes nothing; the addition and subtraction maps also resume
// the music themselves (seen here with a hub that does not).
TEST(MapPaths, HomeLoadsTheHub) {
  zbtest::SceneEdit quietHub;
  quietHub.Copy("MenuMate", [](nlohmann::json& j) { j["objects"] = nlohmann::json::array(); });
  struct Case {
    const char* map;
    bool resumesMusic;
  };
  for (const Case& c : {Case{"MenuMate0.1", false}, Case{"MenuMate1.1", true}, Case{"MenuMate2.1", true},
                        Case{"MenuMate3.1", false}}) {
    SCOPED_TRACE(c.map);
    Harness h(quietHub.Options(zbtest::MapOptions()));
    h.SetPref(zb::key::sequenza0, 3);
    h.SetPref(zb::key::sequenza, 3);
    h.SetPref(zb::key::sequenza2, 3);
    h.SetPref(zb::key::sequenza3, 3);
    zbtest::StartMusic(h);
    ASSERT_TRUE(h.Open(c.map));
    h.Step();
    const auto before = h.World().Settings().All();
    zb::PauseArithmeticMusic();
    h.Tap("home");
    EXPECT_EQ(h.Scene(), "MenuMate");
    EXPECT_EQ(zbtest::MusicPlaying(), c.resumesMusic);
    EXPECT_EQ(h.World().Settings().All(), before);
  }
}

}  // namespace
