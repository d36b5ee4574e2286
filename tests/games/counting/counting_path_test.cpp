// The counting path at medium walked end to end with its real map and its four real
// station games, played as a child plays them: each station won with one wrong answer on
// the way, its marker turned into the next station, then the end visit and the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"
#include "tests/support/Strada.h"

namespace {

using zbtest::Harness;

TEST(CountingPath, AtMediumTheFourRealStationsAreWonInTurnAndTheHubOpensTheAdditionPath) {
  Harness h;
  zbtest::Giocatore bambino(h, 1);  // one wrong answer in each game
  zbtest::Strada strada(h, bambino);
  h.SetPref("livelloGioco", 2);
  h.SetPref("livelloCompletamento", 1);
  h.SetPref("errori1", 3);  // errors of an earlier attempt stay in the tally
  ASSERT_TRUE(h.Open("Menu0"));  // starts the arithmetic music and goes on to the menu
  h.Steps(3);
  ASSERT_TRUE(h.Open("MenuMate0.1"));
  h.Step();

  const char* const stazioni[] = {"Mate0.1.1", "Mate0.2.1", "Mate0.3.1", "Mate1.1.0"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(std::string("station ") + std::to_string(k + 1) + ", " + stazioni[k]);
    ASSERT_EQ(zbtest::ScenaDellaStazione(1, k + 1, 2), stazioni[k]);
    h.ClearWrites();
    ASSERT_EQ(strada.Stazione(1, k + 1, 2), zbtest::Strada::Esito::Giocata) << "the game ends and returns to the map";
    const std::vector<std::string> salvato = h.Writes();
    ASSERT_GE(salvato.size(), 2u);
    EXPECT_EQ(salvato[0], "sequenza0=" + std::to_string(2 * k + 1)) << "the station marker";
    EXPECT_EQ(salvato[1], "errori1=" + std::to_string(3 + k + 1)) << "one wrong answer at each station";
    if (k == 3) {
      EXPECT_EQ(salvato[2], "livelloCompletamento=2") << "the last station opens the addition path";
    }
  }

  // The end visit: the path complete, its panel with the tally, then the hub.
  h.Step();
  EXPECT_EQ(h.Pref("sequenza0"), 8);
  EXPECT_EQ(h.Pref("fineLivello0"), 2);
  EXPECT_EQ(h.Pref("livelloCompletamento"), 2);
  h.Advance(5.6);
  ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
  EXPECT_EQ(h.Get("nErrori").GetText()->text, "7");
  h.Tap("livelloSuccessivo");
  ASSERT_EQ(h.Scene(), "MenuMate");
  h.Step();
  EXPECT_TRUE(h.Get("buttonSomma").GetButton()->interactable) << "the hub opens path 2";
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

}  // namespace
