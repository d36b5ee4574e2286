// The mixed path walked end to end through its real map, story scenes and the three real
// shooting games: in each game the child hits one false carrier, then the parts are
// finished through the scene's test switch. The finale brings the final panel with the
// sum of the four paths' errors; a replay afterwards saves nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/games/space/Spazio.h"

namespace {

using zbtest::Harness;

/// Finishes the running shooting game's two parts through its test switch.
void FinisciLeParti(Harness& h) {
  const std::string scena = h.Scene();
  for (int parte = 0; parte < 2 && h.Scene() == scena; ++parte) {
    h.Script<zb::SparoManager>("gioco").test = true;
    h.Step();
    for (int i = 0; i < 60 * 6 && h.Scene() == scena && !h.Shown("numero"); ++i) h.Step();
  }
}

struct Difficolta {
  int livello;
  const char* nome;
};

class SentieroMisto : public ::testing::TestWithParam<Difficolta> {};

TEST_P(SentieroMisto, FromTheMapThroughTheGamesAndStoriesToTheFinaleAndTheFinalPanel) {
  Harness h(spazio::Opzioni(21));
  h.SetPref("livelloGioco", GetParam().livello);
  h.SetPref("livelloCompletamento", 4);
  h.SetPref("lingua", 1);
  h.SetPref("errori1", 3);
  h.SetPref("errori2", 4);
  h.SetPref("errori3", 5);
  spazio::AvviaMusica(h);
  ASSERT_TRUE(h.Open("MenuMate3.1"));
  h.Step();

  struct Tappa {
    const char* storia;  // "" = the walk opens the game itself
    const char* gioco;
    const char* dopo;    // what the game's first win opens
  };
  const Tappa tappe[] = {{"", "Mate4.0", "MenuMate3.1"},
                         {"Sequenza10", "Mate4.1", "MenuMate3.1"},
                         {"Sequenza11", "Mate4.2", "Sequenza12"}};
  for (int k = 0; k < 3; ++k) {
    const Tappa& t = tappe[k];
    SCOPED_TRACE(t.gioco);
    ASSERT_TRUE(h.WaitForScene("MenuMate3.1", 1));
    for (int i = 0; i < 60 && !h.Shown("ButtonAvanti"); ++i) h.Step();
    h.Tap("ButtonAvanti");
    if (*t.storia) {
      ASSERT_TRUE(h.WaitForScene(t.storia, 10)) << "the walk passes through the story";
    }
    ASSERT_TRUE(h.WaitForScene(t.gioco, 30));
    h.Step();
    h.ClearWrites();
    ASSERT_TRUE(spazio::ColpisciUnFalso(h)) << "no false carrier came within reach";
    FinisciLeParti(h);
    ASSERT_EQ(h.Scene(), t.dopo);
    ASSERT_GE(h.Writes().size(), 2u);
    EXPECT_EQ(h.Writes()[0], "sequenza3=" + std::to_string(2 * k + 1));
    EXPECT_EQ(h.Writes()[1], "errori4=" + std::to_string(k + 1)) << "one error in each game";
  }

  // The finale, then the map's final panel with this path's errors and all four together.
  ASSERT_TRUE(h.WaitForScene("MenuMate3.1", 30));
  h.Step();
  EXPECT_EQ(h.Pref("sequenza3"), 6);
  EXPECT_EQ(h.Pref("fineLivello3"), 2);
  EXPECT_EQ(h.Pref("liberaTutto"), 1);
  ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
  EXPECT_EQ(h.Get("nErrori").GetText()->text, "3");
  EXPECT_EQ(h.Get("nTotaleErrori").GetText()->text, std::to_string(3 + 4 + 5 + 3));
  EXPECT_EQ(h.World().GetTime().TimeScale(), 1.0f);

  // Back from the hub, the finished path replays the balloon game, which saves nothing
  // and returns to the map instead of the finale.
  h.Tap("livelloSuccessivo");
  ASSERT_EQ(h.Scene(), "MenuMate");
  h.Step();
  h.Tap("buttonEntrambe");
  ASSERT_TRUE(h.WaitForScene("MenuMate3.1", 2));
  h.Step();
  const auto prima = h.World().Settings().All();
  h.Tap("_alieni");
  ASSERT_EQ(h.Scene(), "Mate4.2");
  h.Step();
  h.ClearWrites();
  FinisciLeParti(h);
  EXPECT_EQ(h.Scene(), "MenuMate3.1");
  EXPECT_TRUE(h.Writes().empty()) << h.Writes().front();
  h.Step();
  EXPECT_EQ(h.World().Settings().All(), prima);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Livelli, SentieroMisto, ::testing::Values(Difficolta{1, "facile"}, Difficolta{3, "difficile"}),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
