// The counting path at easy walked end to end with its real map and its four real station
// games, played as a child plays them: the flowers, the neighbours, the missing number and
// the people, each won with one wrong answer on the way; then the end visit and the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"
#include "tests/support/Strada.h"

namespace {

using zbtest::Harness;

TEST(CountingPathEasy, TheFourStationsAreWonInTurnAndThePeopleGameOpensTheAdditionPath) {
  Harness h;
  zbtest::Giocatore bambino(h, 1);  // one wrong answer in each game
  zbtest::Strada strada(h, bambino);
  h.SetPref("livelloGioco", 1);
  h.SetPref("livelloCompletamento", 1);
  h.SetPref("errori1", 3);  // errors of an earlier attempt: the flowers start the tally afresh
  ASSERT_TRUE(h.Open("Menu0"));  // starts the arithmetic music and goes on to the menu
  h.Steps(3);
  ASSERT_TRUE(h.Open("MenuMate0.1"));
  h.Step();

  struct Stazione {
    const char* scene;
    std::vector<std::string> salvato;
  };
  const Stazione stazioni[] = {
      {"Mate1.0", {"sequenza0=1", "errori1=1"}},
      {"Mate0.2", {"sequenza0=3", "errori1=2"}},
      {"Mate0.1", {"sequenza0=5", "errori1=3"}},
      {"Mate1.3", {"livelloCompletamento=2", "sequenza0=7", "errori1=4"}},
  };
  for (int k = 1; k <= 4; ++k) {
    const Stazione& s = stazioni[k - 1];
    SCOPED_TRACE(s.scene);
    ASSERT_EQ(zbtest::ScenaDellaStazione(1, k, 1), s.scene);
    h.ClearWrites();
    ASSERT_EQ(strada.Stazione(1, k, 1), zbtest::Strada::Esito::Giocata) << "the game ends and returns to the map";
    // The game's save comes first; the map's own writes follow.
    std::vector<std::string> salvato = h.Writes();
    salvato.resize(std::min(salvato.size(), s.salvato.size()));
    EXPECT_EQ(salvato, s.salvato);
  }

  // The end visit: the path complete, its panel with the tally, then the hub.
  h.Step();
  EXPECT_EQ(h.Pref("sequenza0"), 8);
  EXPECT_EQ(h.Pref("fineLivello0"), 2);
  EXPECT_EQ(h.Pref("livelloCompletamento"), 2);
  h.Advance(5.6);
  ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
  EXPECT_EQ(h.Get("nErrori").GetText()->text, "4");
  h.Tap("livelloSuccessivo");
  ASSERT_EQ(h.Scene(), "MenuMate");
  h.Step();
  EXPECT_TRUE(h.Get("buttonSomma").GetButton()->interactable) << "the hub opens path 2";
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

}  // namespace
