// The four counting games played as a child plays them: count the pictures, wait for the
// three numbers, tap the one that says how many.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/games/counting/ContaTestSupport.h"

namespace {

using namespace conta;

// Plays whole games through the harness and checks timing, sounds, stars, saved values and the
// scene that follows. What differs between the four games is held as data in Gioco, so the same
// test bodies run for each of them, and Controllo reaches the controller whatever its class. Most
// tests lean on one clock: numbers appear 0.6, 1.2 and 1.8 s after a round's set-up, and the next
// round is set up 1 s after a right tap. The later tests cover draws from the bag, early and late
// taps, the tally along the chain and scene data refused at load.
struct Gioco {
  const char* nome;
  const char* scena;
  Controllo di;
  const char* fine;           // the scene its end loads
  bool stessoTally;           // the tally starts from the stored errori1
  bool guardia;               // writes nothing in replay mode
  std::vector<std::string> extra;  // written before errori1, in this order
  bool soloPremuto;           // a right tap leaves the other two numbers usable
  const char* riga;           // the star display's line
  const char* casa;           // Home's scene
  // Whether the paused music plays again when Home is tapped during the end. It is false for the
  // two games whose Home leads to MenuMate.
  bool casaRiprendeMusica;
};

const Gioco kFiori{"Fiori", "Mate1.0", Di<zb::Mate1GameManager>(), "MenuMate0.1", false, true, {"sequenza0=1"},
                   false, "contatore: Out of Range", "MenuMate0.1", true};
const Gioco kPersone{"Persone", "Mate1.3", Di<zb::Mate14GameManager>(), "MenuMate0.1", true, true,
                     {"livelloCompletamento=2", "sequenza0=7"}, true, "contatore: Out of Range", "MenuMate0.1", true};
const Gioco kCatena1{"Catena1", "Mate1.1", Di<zb::Mate12GameManager>(), "Mate1.2", true, false, {},
                     false, "contatore: Out of Range", "MenuMate", false};
// This game's line ends in a small "range" where the other three write "Range". The log checks
// tell the two spellings apart, so the difference must stay.
const Gioco kCatena2{"Catena2", "Mate1.2", Di<zb::Mate13GameManager>(), "Mate1.3", true, false, {},
                     false, "contatore: Out of range", "MenuMate", false};
const Gioco* const kGiochi[] = {&kFiori, &kPersone, &kCatena1, &kCatena2};

// Gives the spelling the game under test does not use, so a test can show that this line was not
// written.
std::string Altra(const std::string& riga) {
  return riga == "contatore: Out of Range" ? "contatore: Out of range" : "contatore: Out of Range";
}

struct Visita {
  const Gioco* gioco;
  bool replay;
};

void PrintTo(const Visita& v, std::ostream* os) { *os << v.gioco->scena << (v.replay ? ", replay" : ""); }

class ContaPartita : public ::testing::TestWithParam<Visita> {};

TEST_P(ContaPartita, SixRightTapsWinWithTheRevealTimingsAndSaveAsTheGameDoes) {
  const Gioco& g = *GetParam().gioco;
  const bool replay = GetParam().replay;
  zbtest::Harness h(Opzioni(21));
  // With 4 stored and one wrong tap in round 2, a game that continues the tally saves 5 and one
  // that starts afresh saves 1, so the two cannot be confused.
  h.SetPref("errori1", 4);
  if (replay) h.SetPref("fineLivello0", 2);
  h.ClearWrites();
  eng::AudioSource& musica = ApriConMusica(h, g.scena);
  const int righe = h.CountLog(g.riga);
  h.Advance(0.05);  // every round below starts 0.05 s after its set-up
  // 0.05 s is three frames at 60 a second, hence three more lines. The same rate gives the 63
  // lines expected for 1.05 s after the win.
  EXPECT_EQ(h.CountLog(g.riga), righe + 3) << "written on every frame while no star is won";

  std::set<int> chiesti;
  int righeDopoLaPrima = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int n = Contati(h);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 10);
    EXPECT_TRUE(chiesti.insert(n).second) << n << " asked twice";

    // Three numbers pop up 0.6 s apart; the buttons come on with the third.
    const unsigned pop = Effetti(h).PlayCount();
    // The round is 0.05 s old here, so the checks fall at 0.55 and 0.65 s, 1.15 and 1.25 s, 1.75
    // and 1.85 s, one on each side of every reveal step. Changing the 0.05 s start would move them
    // all.
    for (int k = 1; k <= 3; ++k) {
      h.Advance(0.5);
      EXPECT_FALSE(h.Shown(Numero(k))) << k;
      h.Advance(0.1);
      EXPECT_TRUE(h.Shown(Numero(k))) << k;
      EXPECT_EQ(h.Get(Numero(k)).LocalScale(), (eng::Vec3{0.12f, 0.12f, 1})) << k;
      if (k < 3) {
        EXPECT_FALSE(h.Shown(Numero(k + 1)));
      }
      for (int b = 1; b <= 3; ++b) EXPECT_EQ(Usabile(h, b), k == 3) << "button " << b << " at step " << k;
    }
    EXPECT_EQ(Effetti(h).PlayCount(), pop + 3);
    EXPECT_EQ(Effetti(h).Clip(), "pop");
    std::set<int> valori{Valore(h, 1), Valore(h, 2), Valore(h, 3)};
    EXPECT_EQ(valori.size(), 3u);
    EXPECT_TRUE(valori.count(n));

    // 0 stands for no button, so in rounds without a wrong tap the check on the other buttons
    // below skips only the right one.
    int sbagliato = 0;
    if (round == 2) {  // one wrong tap
      sbagliato = SlotSbagliato(h);
      h.Tap(Bottone(sbagliato));
      EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
      EXPECT_FALSE(Usabile(h, sbagliato));
      EXPECT_EQ(h.Get(Numero(sbagliato)).LocalScale(), (eng::Vec3{0.07f, 0.07f, 1}));
      EXPECT_EQ(StelleMostrate(h), 1);
    }
    if (round == 6) {
      EXPECT_EQ(h.CountLog(g.riga), righeDopoLaPrima) << "no line while stars 1 to 5 show";
    }

    const int giusto = SlotGiusto(h);
    h.Tap(Bottone(giusto));
    // Taken just after the first star appears. Comparing it in round 6 shows that no line was
    // written through all the frames between.
    if (round == 1) righeDopoLaPrima = h.CountLog(g.riga);
    EXPECT_EQ(StelleMostrate(h), round) << "the star comes with the tap";
    EXPECT_FALSE(Usabile(h, giusto));
    // The button tapped by mistake in round 2 is left out because it is already off in every game.
    // The remaining ones stay usable only where soloPremuto is set.
    for (int b = 1; b <= 3; ++b)
      if (b != giusto && b != sbagliato) {
        EXPECT_EQ(Usabile(h, b), g.soloPremuto) << "button " << b;
      }

    if (round < 6) {
      EXPECT_EQ(Effetti(h).Clip(), "bene");
      EXPECT_TRUE(h.Shown(Numero(giusto))) << "the numbers stay until the next round";
      h.Advance(0.9);
      EXPECT_EQ(Contati(h), n);
      // 0.9 + 0.15 s passes the 1 s mark by 0.05 s, which is the round age the top of the loop
      // counts on.
      h.Advance(0.15);
      for (int k = 1; k <= 3; ++k) EXPECT_FALSE(h.Shown(Numero(k))) << "a new round, numbers not out yet";
      continue;
    }
    // The sixth: star 6 and the effect, the numbers and pictures gone, the music paused.
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_EQ(Effetti(h).Clip(), "win");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(h.Shown(Numero(k)));
    EXPECT_EQ(Contati(h), 0);
    EXPECT_FALSE(musica.IsPlaying());
  }
  const int righeAllaFine = h.CountLog(g.riga);
  // Goes past the moment when Next would have set up another round after an ordinary right tap.
  h.Advance(1.05);
  EXPECT_EQ(Contati(h), 0) << "no seventh round";
  EXPECT_EQ(h.CountLog(g.riga), righeAllaFine + 63) << "written again on every frame after the sixth";
  EXPECT_FALSE(h.Shown("numero1"));
  // Brings the time since the sixth tap to 2.85 s, with nothing saved yet. The 0.2 s after it
  // reaches 3.05 s, so the save and the scene change must both fall between the two.
  h.Advance(1.8);
  EXPECT_EQ(h.Scene(), g.scena);
  EXPECT_TRUE(h.Writes().empty());
  EXPECT_EQ(h.CountLog(Altra(g.riga)), 0);
  h.Advance(0.2);
  EXPECT_EQ(h.Scene(), g.fine);
  EXPECT_TRUE(musica.IsPlaying());

  std::vector<std::string> attese;
  // Only a game with the guard skips its writes in replay mode; the two chained games save their
  // tally in both modes. The order of the list matters too: the extra values come before errori1.
  if (!(replay && g.guardia)) {
    attese = g.extra;
    attese.push_back("errori1=" + std::to_string(g.stessoTally ? 5 : 1));
  }
  EXPECT_EQ(h.Writes(), attese);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// Pairs every game with a first visit and a replay, eight visits in all.
std::vector<Visita> Visite() {
  std::vector<Visita> v;
  for (const Gioco* g : kGiochi)
    for (bool replay : {false, true}) v.push_back({g, replay});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Conta, ContaPartita, ::testing::ValuesIn(Visite()), [](const auto& info) {
  return std::string(info.param.gioco->nome) + (info.param.replay ? "Replay" : "");
});

void PrintTo(const Gioco* g, std::ostream* os) { *os << g->scena; }

class ContaCasa : public ::testing::TestWithParam<const Gioco*> {};

TEST_P(ContaCasa, HomeDuringTheEndLeavesWithoutSavingAndResumesTheMusicOutsideTheChain) {
  const Gioco& g = *GetParam();
  zbtest::Harness h(Opzioni());
  h.SetPref("errori1", 3);
  eng::AudioSource& musica = ApriConMusica(h, g.scena);
  // test() returns a reference into the controller, so this sets its own flag. The flag is acted
  // on in the step that follows, not by the assignment.
  g.di.test(h) = true;  // the debug switch: the end begins now
  h.Step();
  EXPECT_EQ(StelleMostrate(h), 1) << "the switch shows star 6";
  EXPECT_TRUE(h.Shown("stella6"));
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_FALSE(musica.IsPlaying());
  h.Advance(2.0);
  h.ClearWrites();
  h.Tap("home");
  EXPECT_EQ(h.Scene(), g.casa);
  EXPECT_EQ(musica.IsPlaying(), g.casaRiprendeMusica);
  // Home was tapped about 2 s into an end that takes about 3 s. Waiting 3 s more passes the point
  // where the end would have saved, so a timer surviving the scene change would show up as a
  // write.
  h.Advance(3);
  EXPECT_TRUE(h.Writes().empty());
}

TEST_P(ContaCasa, HomeInARoundLoadsItsSceneAndWritesNothing) {
  const Gioco& g = *GetParam();
  zbtest::Harness h(Opzioni());
  h.SetPref("errori1", 3);
  ApriConMusica(h, g.scena);
  AttendiNumeri(h);
  // Raises the tally first, so there is an unsaved error that leaving could have written.
  h.Tap(Bottone(SlotSbagliato(h)));
  h.ClearWrites();
  h.Tap("home");
  EXPECT_EQ(h.Scene(), g.casa);
  h.Advance(2);
  EXPECT_TRUE(h.Writes().empty());
}

INSTANTIATE_TEST_SUITE_P(Conta, ContaCasa, ::testing::ValuesIn(kGiochi),
                         [](const auto& info) { return std::string(info.param->nome); });

// --- rounds ------------------------------------------------------------------------------

TEST(ContaRound, ABagOfSixAsksEachCountOnceAndTheWrongNumbersDifferFromItAndEachOther) {
  // Must be in ascending order, since the counts asked are sorted before the comparison. Six
  // entries for six rounds mean that equality proves each was drawn once.
  const std::vector<int> sacco{2, 3, 5, 7, 9, 10};
  for (const Gioco* g : kGiochi)
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(g->scena) + " seed " + std::to_string(seed));
      const CopiaScena copia = ConConteggi(g->scena, sacco);
      zbtest::Harness h(Opzioni(copia, seed));
      ASSERT_TRUE(h.Open(g->scena));
      h.Step();
      std::vector<int> chiesti;
      for (int round = 0; round < 6; ++round) {
        AttendiNumeri(h);
        const int n = Contati(h);
        chiesti.push_back(n);
        std::set<int> valori;
        for (int k = 1; k <= 3; ++k) {
          const int v = Valore(h, k);
          EXPECT_GE(v, 1);
          EXPECT_LE(v, 10);
          valori.insert(v);
        }
        EXPECT_EQ(valori.size(), 3u) << "N and two different wrong numbers";
        EXPECT_TRUE(valori.count(n));
        Tocca(h);
        h.Advance(1.05);
      }
      std::sort(chiesti.begin(), chiesti.end());
      EXPECT_EQ(chiesti, sacco);
    }
}

TEST(ContaRound, ATapDuringTheRevealDoesNothing) {
  for (const Gioco* g : kGiochi) {
    SCOPED_TRACE(g->scena);
    zbtest::Harness h(Opzioni());
    h.SetPref("errori1", 2);
    ASSERT_TRUE(h.Open(g->scena));
    h.Step();
    h.Advance(1.3);  // two numbers out
    const unsigned suoni = Effetti(h).PlayCount();
    // Button 3 is tapped as well, though its number is not out yet. A tap lasts two frames, so the
    // three end about 0.1 s later, well before the buttons come on at 1.8 s.
    for (int k = 1; k <= 3; ++k) h.Tap(Bottone(k));
    EXPECT_EQ(Effetti(h).PlayCount(), suoni);
    EXPECT_EQ(StelleMostrate(h), 0);
    // The tally is still at its starting value, the stored 2 or a fresh 0, so the early taps were
    // not counted as errors.
    EXPECT_EQ(g->di.errori(h), g->stessoTally ? 2 : 0);
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(h.Get(Numero(k)).LocalScale().x, 0.12f);
  }
}

TEST(ContaRound, BothWrongNumbersCountStayShrunkUntilNextAndComeBackAtTheirOwnSteps) {
  for (const Gioco* g : kGiochi) {
    SCOPED_TRACE(g->scena);
    zbtest::Harness h(Opzioni(5));
    h.SetPref("errori1", 1);
    ASSERT_TRUE(h.Open(g->scena));
    h.Step();
    AttendiNumeri(h);
    const int giusto = SlotGiusto(h);
    std::vector<int> sbagliati;
    for (int k = 1; k <= 3; ++k)
      if (k != giusto) sbagliati.push_back(k);
    const unsigned suoni = Effetti(h).PlayCount();
    for (int k : sbagliati) h.Tap(Bottone(k));
    EXPECT_EQ(Effetti(h).PlayCount(), suoni + 2);
    // Both wrong taps count: from the stored 1 the tally reaches 3, or 2 where the game starts
    // from zero.
    EXPECT_EQ(g->di.errori(h), (g->stessoTally ? 1 : 0) + 2);
    for (int k : sbagliati) {
      EXPECT_FALSE(Usabile(h, k));
      EXPECT_EQ(h.Get(Numero(k)).LocalScale(), (eng::Vec3{0.07f, 0.07f, 1}));
    }
    EXPECT_TRUE(Usabile(h, giusto));
    h.Tap(Bottone(giusto));
    EXPECT_EQ(StelleMostrate(h), 1);
    h.Advance(0.9);
    for (int k : sbagliati) {
      EXPECT_TRUE(h.Shown(Numero(k))) << "shrunk until Next";
      EXPECT_EQ(h.Get(Numero(k)).LocalScale().x, 0.07f);
    }
    h.Advance(0.15);  // Next: the next round, 0.05 s in
    for (int k = 1; k <= 3; ++k) {
      // The shrunk numbers are followed through a whole new reveal, since full size must return at
      // each number's own step and not all at once.
      h.Advance(0.5);
      EXPECT_FALSE(h.Shown(Numero(k)));
      h.Advance(0.1);
      EXPECT_EQ(h.Get(Numero(k)).LocalScale(), (eng::Vec3{0.12f, 0.12f, 1})) << k;
      for (int b = 1; b <= 3; ++b) EXPECT_EQ(Usabile(h, b), k == 3) << "button " << b << " at step " << k;
    }
  }
}

TEST(ContaRound, ACountOutsideOneToTenAtRunTimeWritesOneLineAndSetsUpNoRound) {
  const std::vector<std::vector<int>> sacchi{{}, {11}, {0}};
  for (const auto& sacco : sacchi) {
    SCOPED_TRACE(sacco.empty() ? std::string("empty bag") : "count " + std::to_string(sacco[0]));
    zbtest::Harness h(Opzioni());
    ASSERT_TRUE(h.Open("Mate1.0"));
    AttendiNumeri(h);
    Tocca(h);
    // The scene loads with its shipped bag and plays one good round, and the bag is spoiled only
    // then. A bad list in the scene file would be refused at load and would not reach the draw.
    kFiori.di.conteggi(h) = sacco;
    // Long enough for Next at 1 s and for a full reveal 1.8 s later, so a round set up in spite of
    // the bad count would be seen. It also shows that the line is not repeated on each frame.
    h.Advance(4);
    EXPECT_EQ(h.CountLog("nInt: Out of Range"), 1);
    EXPECT_EQ(Contati(h), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(h.Shown(Numero(k)));
    EXPECT_TRUE(h.EngineLog().empty());
  }
}

// --- the people game ---------------------------------------------------------------------

TEST(ContaPersone, AnotherNumberTappedInTheSecondAfterTheRightOneCountsAlsoAfterTheSixth) {
  zbtest::Harness h(Opzioni(8));
  h.SetPref("errori1", 2);
  ASSERT_TRUE(h.Open("Mate1.3"));
  h.Step();
  AttendiNumeri(h);
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Chosen before the right tap because it needs the pictures on screen: the sixth right tap
    // hides them, and the count read from them would then be 0.
    const int altro = SlotSbagliato(h);
    h.Tap(Bottone(SlotGiusto(h)));
    h.Advance(0.4);
    if (round == 1 || round == 6) {
      ASSERT_TRUE(Usabile(h, altro));
      h.Tap(Bottone(altro));
      EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
      EXPECT_FALSE(Usabile(h, altro));
    } else {
      // Keeps the rounds without a late tap on the same clock: 0.4 s, two frames and 0.65 s make
      // about 1.08 s in either case.
      h.Steps(2);  // as long as a tap
    }
    h.Advance(0.65);  // Next, 0.08 s ago
    for (int b = 1; b <= 3; ++b) EXPECT_FALSE(Usabile(h, b)) << "after Next, button " << b;
    if (round == 6) break;
    // Next is 0.08 s back, so this stops at about 1.73 s of the new round, and the 0.1 s after it
    // crosses the 1.8 s step. A late tap must not bring the buttons on sooner.
    h.Advance(1.65);
    for (int b = 1; b <= 3; ++b) EXPECT_FALSE(Usabile(h, b)) << "before the third step, button " << b;
    h.Advance(0.1);
    for (int b = 1; b <= 3; ++b) EXPECT_TRUE(Usabile(h, b)) << "at the third step, button " << b;
  }
  ASSERT_TRUE(h.WaitForScene("MenuMate0.1", 4));
  // The stored 2 plus one late tap in round 1 and one in round 6. The last one counts because the
  // save comes at the end of the closing sequence, not with the sixth right tap.
  EXPECT_EQ(h.Pref("errori1"), 4) << "both late taps count";
}

// --- the chain ---------------------------------------------------------------------------

TEST(ContaCatena, TheTallyRunsThroughTheChainAndThePeopleGameClosesThePathAtItsEnd) {
  zbtest::Harness h(Opzioni(31));
  h.SetPref("errori1", 2);
  h.ClearWrites();
  ASSERT_TRUE(h.Open("Mate1.1"));
  struct Tappa {
    const char* scena;
    int sbagli;
    std::vector<std::string> scritture;
  };
  // The tally runs from the stored 2: one error makes 3, two more make 5, one more makes 6. Each
  // game reads what the one before it saved, so changing one sbagli value shifts every later
  // errori1.
  const Tappa tappe[] = {
      {"Mate1.1", 1, {"errori1=3"}},
      {"Mate1.2", 2, {"errori1=5"}},
      {"Mate1.3", 1, {"livelloCompletamento=2", "sequenza0=7", "errori1=6"}},
  };
  const char* dopo[] = {"Mate1.2", "Mate1.3", "MenuMate0.1"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(tappe[i].scena);
    // Only the first scene is opened by the test; the others must be loaded by the end of the game
    // before them.
    ASSERT_EQ(h.Scene(), tappe[i].scena);
    h.ClearWrites();
    GiocaPartita(h, tappe[i].sbagli);
    // GiocaPartita returns about 1 s after the sixth tap, so roughly 2 s of the end remain.
    ASSERT_TRUE(h.WaitForScene(dopo[i], 2.1));
    EXPECT_EQ(h.Writes(), tappe[i].scritture);
  }
}

// --- scene data --------------------------------------------------------------------------

TEST(ContaScene, AListThatADrawCouldOverrunIsALoadErrorNamingTheFileAndTheField) {
  nlohmann::json numeriCorti = nlohmann::json::array();
  // Ten names, num0 to num9, fill the indexes 0 to 9, so a lookup for the number 10 would run one
  // past the end.
  for (int v = 0; v <= 9; ++v) numeriCorti.push_back("num" + std::to_string(v));
  struct Caso {
    const char* scena;
    const char* campo;
    nlohmann::json valore;
  };
  const Caso casi[] = {
      {"Mate1.0", "nInt", {1, 2, 3, 4, 5}},  // five counts for six rounds
      {"Mate1.3", "nInt", {1, 2, 3, 4, 5, 11}},
      {"Mate1.1", "nInt", {0, 2, 3, 4, 5, 6}},
      {"Mate1.2", "immaginiNumeri", numeriCorti},  // no picture for 10
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.scena) + " " + c.campo);
    const CopiaScena copia(c.scena, [&](nlohmann::json& doc) { Campi(doc)[c.campo] = c.valore; });
    zbtest::Harness h(Opzioni(copia));
    // Asks for the check's message without opening the scene. An accepted scene would give a text
    // without the field's name, and the two searches below would fail.
    const std::string perche = h.World().ValidateScene(c.scena);
    EXPECT_NE(perche.find(c.campo), std::string::npos) << perche;
    EXPECT_NE(perche.find(std::string(c.scena) + ".json"), std::string::npos) << perche;
  }
}

}  // namespace
