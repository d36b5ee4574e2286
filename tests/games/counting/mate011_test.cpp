// "Mate0.1.1" played as a child plays it: wait for the buttons, read the numbers, press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "games/counting/Mate011.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;
using gioco::Usabile;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

/// The value a number object shows: the index of its picture in the game's number list.
int Valore(zbtest::Harness& h, const std::string& name) {
  return gioco::Indice(h.Script<zb::Mate011>("gioco").numeri, h, name);
}

// The three comparison kinds share their value with the button that answers them, so Minore is
// button 1, Uguale button 2 and Maggiore button 3. Prodotto is 0 because at hard the right button
// varies from round to round.
enum Tipo { Minore = 1, Uguale = 2, Maggiore = 3, Prodotto = 0 };

/// The button a child would press (1 less-than, 2 equals, 3 greater-than; at hard the
/// bubble holding the product) and what kind of round is on screen.
std::pair<int, Tipo> Risposta(zbtest::Harness& h, bool difficile) {
  // At hard the answer is found by searching the three bubbles for the product: factors 3 and 4
  // with bubbles 9, 12 and 16 give button 2. When no bubble matches, the failure is recorded
  // without stopping the test, and button 1 is returned so that the caller still has a valid
  // button to press.
  if (difficile) {
    const int prodotto = Valore(h, "moltiplicazionePrimoNumero") * Valore(h, "moltiplicazioneSecondoNumero");
    for (int k = 1; k <= 3; ++k)
      if (Valore(h, "numero" + std::to_string(k)) == prodotto) return {k, Prodotto};
    ADD_FAILURE() << "no bubble holds " << prodotto;
    return {1, Prodotto};
  }
  const int a = Valore(h, "primoNumero"), b = Valore(h, "secondoNumero");
  if (a < b) return {1, Minore};
  if (a == b) return {2, Uguale};
  return {3, Maggiore};
}

// One visit to the station and what it must leave behind. The "other" keys belong to the path not
// being played and must come through untouched.
struct Partita {
  int livelloGioco;
  bool replay;
  const char* finishedKey;
  const char* progressKey;
  int marker;
  const char* errorKey;
  const char* otherProgressKey;
  const char* otherErrorKey;
  const char* map;
  bool corpo;
  double reveal;  // set-up to usable answers
  int storedTally = 4;  // the path's error key before the visit
};

/// The tally after `errori` more wrong answers: it stops at the top of the int range.
int Tally(const Partita& c, int errori) {
  // The 0LL widens the sum before it can overflow: 2147483647 plus 2 errors is added up as a long
  // long and then cut back to 2147483647, while the usual 4 plus 2 stays 6.
  return static_cast<int>(std::min<long long>(0LL + c.storedTally + errori, 2147483647));
}

// GoogleTest finds this overload by argument lookup and uses it to describe the parameter in
// failure messages, so it has to stay in the namespace of Partita.
void PrintTo(const Partita& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (p.replay ? ", replay" : "") << ", stored tally " << p.storedTally;
}

class Mate011Game : public ::testing::TestWithParam<Partita> {};

TEST_P(Mate011Game, SixRoundsWonThroughTheButtonsSaveTheStation) {
  const Partita& c = GetParam();
  const bool difficile = c.livelloGioco >= 3;
  zbtest::Harness h(Opzioni(40 + c.livelloGioco));
  h.SetPref("livelloGioco", c.livelloGioco);
  h.SetPref(c.errorKey, c.storedTally);
  // A value unlike either stored tally, so a write to the wrong path's error key would show at the
  // end.
  h.SetPref(c.otherErrorKey, 9);
  if (c.replay) h.SetPref(c.finishedKey, 2);
  ASSERT_TRUE(h.Open("Mate0.1.1"));
  h.Step();  // scene start: the first round is set up
  EXPECT_EQ(h.Shown("corpo"), c.corpo);
  EXPECT_EQ(StelleMostrate(h), 0);

  std::map<Tipo, int> tipi;
  std::set<int> prodotti;
  int errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The two advances bracket the moment the buttons come on: with a reveal of 3.2 s they are
    // checked at 3.15 s, still off, and at 3.25 s, on.
    h.Advance(c.reveal - 0.05);
    for (const char* b : {"button1", "button2", "button3"}) EXPECT_FALSE(Usabile(h, b)) << b;
    h.Advance(0.1);
    for (const char* b : {"button1", "button2", "button3"}) EXPECT_TRUE(Usabile(h, b)) << b;

    const auto [giusto, tipo] = Risposta(h, difficile);
    tipi[tipo] += 1;
    if (difficile) {
      const int r = Valore(h, "moltiplicazionePrimoNumero") * Valore(h, "moltiplicazioneSecondoNumero");
      // The set outlives the round, so insert reports false when an earlier round already had the
      // same product, even from other factors such as 2 x 6 and 3 x 4.
      EXPECT_TRUE(prodotti.insert(r).second) << "product " << r << " asked twice";
      std::set<int> bolle;
      for (int k = 1; k <= 3; ++k) {
        const int v = Valore(h, "numero" + std::to_string(k));
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 25);
        bolle.insert(v);
        EXPECT_TRUE(h.Shown("bolla" + std::to_string(k)));
      }
      EXPECT_EQ(bolle.size(), 3u) << "right and wrong products all differ";
    } else {
      const int a = Valore(h, "primoNumero"), b = Valore(h, "secondoNumero");
      // The upper bound of 19 leaves room for a larger second number up to 20. In the greater-than
      // round it is the second number that may go down to 0.
      if (tipo == Minore) {
        EXPECT_TRUE(a >= 1 && a <= 19 && b > a && b <= 20) << a << " < " << b;
      }
      if (tipo == Maggiore) {
        EXPECT_TRUE(a >= 1 && a <= 20 && b >= 0 && b < a) << a << " > " << b;
      }
      if (tipo == Uguale) {
        EXPECT_TRUE(a >= 1 && a <= 20) << a;
      }
      EXPECT_TRUE(h.Shown("bollaVuota"));
      EXPECT_FALSE(h.Shown("segno")) << "the sign waits for the answer";
    }

    // Only the third round is played with mistakes, so the whole game ends with two errors and the
    // other five rounds cover the clean path.
    if (round == 2) {
      // Both wrong buttons first: each switches off on its own and counts one error.
      for (int w = 1; w <= 3; ++w) {
        if (w == giusto) continue;
        const std::string name = "button" + std::to_string(w);
        h.Tap(name);
        errori += 1;
        EXPECT_FALSE(Usabile(h, name));
        EXPECT_TRUE(h.Shown(name)) << "a wrong button stays on screen";
        EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
        EXPECT_TRUE(Usabile(h, "button" + std::to_string(giusto)));
        // The game's own counter starts from the stored tally, also on a replay: from 4 it reads
        // 5, then 6. With the tally already at the top of the range it must not move.
        EXPECT_EQ(h.Script<zb::Mate011>("gioco").errori, Tally(c, errori));
      }
    }

    h.Tap("button" + std::to_string(giusto));
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
    for (const char* b : {"button1", "button2", "button3"}) EXPECT_FALSE(Usabile(h, b)) << b;
    EXPECT_TRUE(h.Shown(difficile ? "risultato" : "segno")) << "the hidden answer is revealed";

    // The star is pinned between 1.25 s and 1.35 s after the right press: the old count must hold
    // at the first check and the new one at the second.
    h.Advance(1.25);
    EXPECT_EQ(StelleMostrate(h), round);
    h.Advance(0.1);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_EQ(Effetti(h).Clip(), "win");
    EXPECT_FALSE(h.Shown("button1")) << "the star step clears the round";

    if (round < 5) {
      // 1.35 s have already gone by since the press, so this lands on the set-up of the next
      // round, and the reveal at the top of the loop is counted from there.
      h.Advance(3.7 - 1.35);  // the next round is set up 3.7 s after the right answer
      EXPECT_FALSE(h.Shown("effettoStelle"));
    }
  }

  // The kinds may come in any order, but the six rounds must hold exactly three less-than, two
  // greater-than and one equals.
  if (!difficile) {
    EXPECT_EQ(tipi, (std::map<Tipo, int>{{Minore, 3}, {Maggiore, 2}, {Uguale, 1}}));
  }

  // The sixth star sequence plays its full restart delay before the save.
  h.Advance(2.4 - 0.05 - 0.1);
  // This is 3.6 s after the last press. The scene must not have changed and the two errors must
  // still be in memory only; 0.1 s later the map is open and the save is done.
  EXPECT_EQ(h.Scene(), "Mate0.1.1");
  EXPECT_FALSE(h.HasPref(c.progressKey));
  EXPECT_EQ(h.Pref(c.errorKey), c.storedTally);
  h.Advance(0.1);
  EXPECT_EQ(h.Scene(), c.map);
  // A replay counts errors during play but drops them at the end: no progress key appears and the
  // stored tally keeps its old value.
  if (c.replay) {
    EXPECT_FALSE(h.HasPref(c.progressKey));
    EXPECT_EQ(h.Pref(c.errorKey), c.storedTally);
  } else {
    EXPECT_EQ(h.Pref(c.progressKey), c.marker);
    EXPECT_EQ(h.Pref(c.errorKey), Tally(c, errori));
  }
  EXPECT_FALSE(h.HasPref(c.otherProgressKey));
  EXPECT_EQ(h.Pref(c.otherErrorKey), 9);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// Levels 0 and 2 expect the same keys, map and timing, while level 3 moves to the keys of path 2
// with marker 5. The body is expected only on the first visit at hard. The last entry replaces the
// default tally of 4 with the largest int.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, Mate011Game,
    ::testing::Values(
        Partita{2, false, "fineLivello0", "sequenza0", 1, "errori1", "sequenza2", "errori3", "MenuMate0.1", false, 3.2},
        Partita{0, false, "fineLivello0", "sequenza0", 1, "errori1", "sequenza2", "errori3", "MenuMate0.1", false, 3.2},
        Partita{3, false, "fineLivello2", "sequenza2", 5, "errori3", "sequenza0", "errori1", "MenuMate2.1", true, 3.1},
        Partita{2, true, "fineLivello0", "sequenza0", 1, "errori1", "sequenza2", "errori3", "MenuMate0.1", false, 3.2},
        Partita{3, true, "fineLivello2", "sequenza2", 5, "errori3", "sequenza0", "errori1", "MenuMate2.1", false, 3.1},
        Partita{2, false, "fineLivello0", "sequenza0", 1, "errori1", "sequenza2", "errori3", "MenuMate0.1", false, 3.2,
                2147483647}),
    [](const auto& info) {
      // GoogleTest needs unique names within the suite. Level 2 occurs three times, so the
      // suffixes tell livello2, livello2Replay and livello2TallyAtTheTop apart.
      return std::string("livello") + std::to_string(info.param.livelloGioco) + (info.param.replay ? "Replay" : "") +
             (info.param.storedTally == 2147483647 ? "TallyAtTheTop" : "");
    });

TEST(Mate011, HomeDuringTheStarSequenceWritesNothingAndResumesTheMusic) {
  for (int livello : {2, 3}) {
    SCOPED_TRACE("livelloGioco " + std::to_string(livello));
    zbtest::Harness h(Opzioni());
    h.SetPref("livelloGioco", livello);
    h.SetPref("errori1", 3);
    h.SetPref("errori3", 3);
    eng::AudioSource& musica = gioco::MusicaAvviata(h);
    ASSERT_TRUE(h.Open("Mate0.1.1"));
    h.Step();
    // Past both reveal times, 3.2 s at medium and 3.1 s at hard, so the buttons are usable at
    // either level.
    h.Advance(3.3);
    const int giusto = Risposta(h, livello >= 3).first;
    // The formula turns 1 into 2, 2 into 3 and 3 into 1, so it never gives the right button. This
    // press has to come first, because the right one switches all three buttons off.
    h.Tap("button" + std::to_string(giusto % 3 + 1));  // one wrong press, kept in memory only
    h.Tap("button" + std::to_string(giusto));
    h.Advance(1.35);
    EXPECT_FALSE(musica.IsPlaying()) << "the star step pauses the music";
    h.Tap("home");
    EXPECT_EQ(h.Scene(), livello >= 3 ? "MenuMate2.1" : "MenuMate0.1");
    EXPECT_TRUE(musica.IsPlaying());
    // Longer than what was left of the star sequence, so a save still pending after leaving the
    // scene would show up in the checks below.
    h.Advance(5);
    for (const char* k : {"sequenza0", "sequenza2"}) EXPECT_FALSE(h.HasPref(k)) << k;
    EXPECT_EQ(h.Pref("errori1"), 3);
    EXPECT_EQ(h.Pref("errori3"), 3);
  }
}

TEST(Mate011, ASeededSourceReplaysTheSameGame) {
  // Each call builds its own harness, so the two runs share nothing but the seed. The two factors
  // and the three bubbles are compared in a fixed order, which also catches the same values
  // landing in other bubbles.
  auto primoRound = [](std::uint64_t seed) {
    zbtest::Harness h(Opzioni(seed));
    h.SetPref("livelloGioco", 3);
    h.Open("Mate0.1.1");
    h.Step();
    h.Advance(3.3);
    std::vector<int> visti;
    for (const char* n : {"moltiplicazionePrimoNumero", "moltiplicazioneSecondoNumero", "numero1", "numero2", "numero3"})
      visti.push_back(Valore(h, n));
    return visti;
  };
  EXPECT_EQ(primoRound(77), primoRound(77));
}

}  // namespace
