// The counting path at easy and at medium walked end to end with its real map and its four
// real station games, played as a child plays them: each station won with one wrong answer
// on the way, its marker turned into the next station, then the end visit and the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"
#include "tests/support/Strada.h"

namespace {

using zbtest::Harness;

/// A station of the path and the first writes its game's save makes (the map's follow).
struct Stazione {
  const char* scene;
  std::vector<std::string> salvato;
};

/// The path walked at `livelloGioco` with three errors of an earlier attempt stored: the
/// four stations in turn, then the end visit showing `nErrori` and the hub opening path 2.
void PercorsoIntero(int livelloGioco, const Stazione (&stazioni)[4], const char* nErrori) {
  Harness h;
  zbtest::Giocatore bambino(h, 1);  // one wrong answer in each game
  zbtest::Strada strada(h, bambino);
  h.SetPref("livelloGioco", livelloGioco);
  h.SetPref("livelloCompletamento", 1);
  h.SetPref("errori1", 3);
  ASSERT_TRUE(h.Open("Menu0"));  // starts the arithmetic music and goes on to the menu
  h.Steps(3);
  ASSERT_TRUE(h.Open("MenuMate0.1"));
  h.Step();

  for (int k = 1; k <= 4; ++k) {
    const Stazione& s = stazioni[k - 1];
    SCOPED_TRACE(std::string("station ") + std::to_string(k) + ", " + s.scene);
    ASSERT_EQ(zbtest::ScenaDellaStazione(1, k, livelloGioco), s.scene);
    h.ClearWrites();
    ASSERT_EQ(strada.Stazione(1, k, livelloGioco), zbtest::Strada::Esito::Giocata)
        << "the game ends and returns to the map";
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
  EXPECT_EQ(h.Get("nErrori").GetText()->text, nErrori);
  h.Tap("livelloSuccessivo");
  ASSERT_EQ(h.Scene(), "MenuMate");
  h.Step();
  EXPECT_TRUE(h.Get("buttonSomma").GetButton()->interactable) << "the hub opens path 2";
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

TEST(CountingPathEasy, TheFourStationsAreWonInTurnAndThePeopleGameOpensTheAdditionPath) {
  // The flowers start the tally afresh: the earlier attempt's errors are dropped.
  PercorsoIntero(1,
                 {
                     {"Mate1.0", {"sequenza0=1", "errori1=1"}},
                     {"Mate0.2", {"sequenza0=3", "errori1=2"}},
                     {"Mate0.1", {"sequenza0=5", "errori1=3"}},
                     {"Mate1.3", {"livelloCompletamento=2", "sequenza0=7", "errori1=4"}},
                 },
                 "4");
}

TEST(CountingPath, AtMediumTheFourRealStationsAreWonInTurnAndTheHubOpensTheAdditionPath) {
  // The earlier attempt's errors stay in the tally; the last station opens the addition path.
  PercorsoIntero(2,
                 {
                     {"Mate0.1.1", {"sequenza0=1", "errori1=4"}},
                     {"Mate0.2.1", {"sequenza0=3", "errori1=5"}},
                     {"Mate0.3.1", {"sequenza0=5", "errori1=6"}},
                     {"Mate1.1.0", {"sequenza0=7", "errori1=7", "livelloCompletamento=2"}},
                 },
                 "7");
}

}  // namespace
