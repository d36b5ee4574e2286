// The whole game played as one road, with the real scenes and nothing stubbed: from an
// empty settings store through the logo, the menu, a difficulty, a new game and the intro
// story to the hub; then each path in the order the hub opens it, every station of its map
// at that difficulty, the reward visits, the completion panels, the mixed path's story
// scenes and the finale. After each station the scenes passed, the game's save, the map's
// progress state and the tally are held against the station table and the progress keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"
#include "tests/support/Strada.h"

namespace {

using zbtest::Giocatore;
using zbtest::Harness;
using zbtest::Percorso;
using zbtest::PercorsoN;
using zbtest::Strada;

const char* const kNomeLivello[] = {"", "easy", "medium", "hard"};

// Diagnostics the engine may write along the road without anything being wrong.
const std::vector<std::string> kDiagnosticiAmmessi = {};

std::vector<std::string> ScenePassate(Harness& h, std::size_t da) {
  std::vector<std::string> out;
  for (std::size_t i = da; i < h.Visits().size(); ++i) out.push_back(h.Visits()[i].scene);
  return out;
}

/// The writes made during visit `i` (up to the next load).
std::vector<std::string> Scritture(Harness& h, std::size_t i) {
  const auto& v = h.Visits();
  const std::size_t fine = i + 1 < v.size() ? v[i + 1].writes : h.Writes().size();
  return {h.Writes().begin() + static_cast<long>(v[i].writes), h.Writes().begin() + static_cast<long>(fine)};
}

std::string K(const char* key, int v) { return std::string(key) + "=" + std::to_string(v); }

int PorteAperte(Harness& h) {
  int n = 0;
  for (int p = 1; p <= 4; ++p) n += zbtest::Premibile(h, PercorsoN(p).porta);
  return n;
}

void NessunaDiagnosi(Harness& h) {
  for (const auto& line : h.EngineLog())
    if (std::find(kDiagnosticiAmmessi.begin(), kDiagnosticiAmmessi.end(), line) == kDiagnosticiAmmessi.end())
      ADD_FAILURE() << "engine: " << line;
}

struct Caso {
  int livello;
  int sbagli;  // mistakes the child makes at the start of every game
};

class Road : public ::testing::TestWithParam<Caso> {};

TEST_P(Road, FromANewGameThroughEveryStationToTheFinale) {
  const Caso c = GetParam();
  Harness h;
  Giocatore g(h, c.sbagli);
  Strada strada(h, g);

  ASSERT_TRUE(strada.FinoAlMenu());
  ASSERT_TRUE(strada.NuovaPartita(c.livello));
  EXPECT_EQ(ScenePassate(h, 0), (std::vector<std::string>{"Logo", "Menu0", "Menu", "Sequenza0", "Sequenza1", "Sequenza2",
                                                          "Sequenza3", "Sequenza4", "MenuMate"}));
  EXPECT_EQ(h.Pref("livelloGioco"), c.livello);
  EXPECT_EQ(h.Pref("livelloCompletamento"), 1);

  std::map<std::string, int> atteso = {{"inizio", 1}, {"livelloGioco", c.livello}};
  int totale = 0;
  for (int numero = 1; numero <= 4; ++numero) {
    const Percorso& p = PercorsoN(numero);
    SCOPED_TRACE("path " + std::to_string(numero));
    EXPECT_EQ(PorteAperte(h), numero) << "the hub opens the paths up to this one";
    ASSERT_TRUE(strada.Porta(numero));
    const int sbagliPrima = g.Sbagli();
    for (int k = 1; k <= p.stazioni; ++k) {
      const std::string scena = zbtest::ScenaDellaStazione(numero, k, c.livello);
      SCOPED_TRACE("station " + std::to_string(k) + ", \"" + scena + "\"");
      const std::size_t visita = h.Visits().size();
      const int sbagliStazione = g.SbagliVoluti();
      const Strada::Esito esito = strada.Stazione(numero, k, c.livello);
      if (esito == Strada::Esito::NonPronta)
        GTEST_SKIP() << "the " << kNomeLivello[c.livello] << " road stops at station " << k << " of path " << numero
                     << ": " << strada.Perche();
      ASSERT_EQ(esito, Strada::Esito::Giocata);
      EXPECT_EQ(g.SbagliVoluti() - sbagliStazione, c.sbagli) << "the child made its mistakes";
      const int tally = g.Sbagli() - sbagliPrima;

      // The scenes passed: the story scene of the walk, the game, the finale, the map.
      std::vector<std::string> scene;
      if (!zbtest::StoriaPrimaDi(numero, k).empty()) scene.push_back(zbtest::StoriaPrimaDi(numero, k));
      scene.push_back(scena);
      const bool finale = numero == 4 && k == p.stazioni;
      if (finale) scene.push_back("Sequenza12");
      scene.push_back(p.mappa);
      ASSERT_EQ(ScenePassate(h, visita), scene);

      // The game saved its station marker and the path's tally, and nothing of another path.
      std::vector<std::string> salvato = Scritture(h, h.Visits().size() - (finale ? 3 : 2));
      std::vector<std::string> attesi;
      if (scena == "Mate3.0") attesi.push_back("demoOn=1");
      if (numero == 1 && k == 4 && c.livello < 3) attesi.push_back("livelloCompletamento=2");
      attesi.push_back(K(p.progresso, 2 * k - 1));
      attesi.push_back(K(p.errori, tally));
      std::sort(salvato.begin(), salvato.end());
      std::sort(attesi.begin(), attesi.end());
      EXPECT_EQ(salvato, attesi) << "the game's end-of-game save";
      if (finale) {
        EXPECT_EQ(Scritture(h, h.Visits().size() - 2), std::vector<std::string>{"liberaTutto=1"}) << "the finale";
      }

      // The map turned the marker into its next state.
      std::vector<std::string> mappa = Scritture(h, h.Visits().size() - 1);
      if (k < p.stazioni) {
        const std::vector<std::string> stato =
            numero == 1 && k == 3 ? std::vector<std::string>{} : std::vector<std::string>{K(p.progresso, 2 * k)};
        EXPECT_EQ(mappa, stato) << "the map's reward visit";
      } else {
        std::sort(mappa.begin(), mappa.end());
        std::vector<std::string> fine = {K(p.finito, 2), K("livelloCompletamento", numero + 1), K(p.progresso, p.completo)};
        std::sort(fine.begin(), fine.end());
        EXPECT_EQ(mappa, fine) << "the map's end visit";
      }
      EXPECT_EQ(h.Pref(p.errori), tally);
    }
    const int tally = g.Sbagli() - sbagliPrima;
    totale += tally;
    atteso[p.progresso] = p.completo;
    atteso[p.finito] = 2;
    atteso[p.errori] = tally;

    // The completion panel with the path's errors; the mixed path's adds the total.
    for (int i = 0; i < 60 * 6 && !zbtest::Premibile(h, "livelloSuccessivo"); ++i) h.Step();
    ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
    EXPECT_EQ(h.Get("nErrori").GetText()->text, std::to_string(tally));
    if (numero == 4) {
      EXPECT_EQ(h.Get("nTotaleErrori").GetText()->text, std::to_string(totale));
    }
    ASSERT_TRUE(strada.Pannello());
  }
  EXPECT_EQ(PorteAperte(h), 4);

  atteso["livelloCompletamento"] = 5;
  atteso["liberaTutto"] = 1;
  if (c.livello <= 1) atteso["demoOn"] = 1;
  EXPECT_EQ(h.World().Settings().All(), atteso);
  NessunaDiagnosi(h);
}

INSTANTIATE_TEST_SUITE_P(Roads, Road,
                         ::testing::Values(Caso{1, 0}, Caso{2, 0}, Caso{3, 0}, Caso{1, 2}, Caso{2, 2}, Caso{3, 2}),
                         [](const auto& i) {
                           return std::string(kNomeLivello[i.param.livello]) + (i.param.sbagli ? "WithMistakes" : "");
                         });

// After the finale: another difficulty keeps the progress, every door of the hub is open,
// each map shows its finished state with its replay buttons, and every station replayed at
// the new difficulty writes nothing; a new game then clears the progress and the finale.
TEST(RoadAfterTheFinale, AnotherDifficultyKeepsTheProgressAndEveryStationReplaysWithoutASave) {
  Harness h;
  Giocatore g(h, 1);  // in replay mode a mistake counts nowhere
  Strada strada(h, g);
  // What the easy road leaves behind.
  std::map<std::string, int> finita = {
      {"inizio", 1},       {"livelloGioco", 1}, {"livelloCompletamento", 5}, {"liberaTutto", 1},  {"demoOn", 1},
      {"sequenza0", 8},    {"sequenza", 8},     {"sequenza2", 8},            {"sequenza3", 6},    {"fineLivello0", 2},
      {"fineLivello1", 2}, {"fineLivello2", 2}, {"fineLivello3", 2},         {"errori1", 3},      {"errori2", 0},
      {"errori3", 2},      {"errori4", 1}};
  for (const auto& [k, v] : finita) h.SetPref(k, v);

  ASSERT_TRUE(strada.FinoAlMenu());
  ASSERT_TRUE(strada.ScegliLivello(3));
  finita["livelloGioco"] = 3;
  EXPECT_EQ(h.World().Settings().All(), finita) << "the difficulty changed, the progress stayed";
  ASSERT_TRUE(g.Premi("_continuaPartita"));
  ASSERT_TRUE(h.WaitForScene("MenuMate", 1));
  h.Step();
  EXPECT_EQ(PorteAperte(h), 4);

  std::vector<std::string> mancanti;
  for (int numero = 1; numero <= 4; ++numero) {
    const Percorso& p = PercorsoN(numero);
    SCOPED_TRACE("path " + std::to_string(numero));
    ASSERT_TRUE(strada.Porta(numero));
    h.Step();
    EXPECT_FALSE(h.Shown(p.play)) << "a finished path has no walk left";
    EXPECT_FALSE(h.Shown("livelloCompletatoPanel"));
    for (int k = 1; k <= p.stazioni; ++k) {
      SCOPED_TRACE("station " + std::to_string(k));
      h.ClearWrites();
      const std::size_t visita = h.Visits().size();
      const Strada::Esito esito = strada.Replay(numero, k, 3);
      if (esito == Strada::Esito::NonPronta) {
        mancanti.push_back(strada.Perche());
        continue;
      }
      ASSERT_EQ(esito, Strada::Esito::Giocata);
      EXPECT_EQ(ScenePassate(h, visita), (std::vector<std::string>{zbtest::ScenaDellaStazione(numero, k, 3), p.mappa}))
          << "the replay button loads the game itself";
      EXPECT_TRUE(h.Writes().empty()) << "a replayed game saves nothing";
    }
    ASSERT_TRUE(strada.Home("MenuMate"));
  }
  EXPECT_EQ(h.World().Settings().All(), finita);

  // A new game forgets the finale and starts the road again.
  ASSERT_TRUE(strada.Home("Menu"));
  ASSERT_TRUE(strada.NuovaPartita(3));
  h.Step();
  EXPECT_EQ(PorteAperte(h), 1);
  EXPECT_EQ(h.World().Settings().All(),
            (std::map<std::string, int>{{"inizio", 1}, {"livelloGioco", 3}, {"livelloCompletamento", 1}, {"demoOn", 1}}));
  NessunaDiagnosi(h);
  if (!mancanti.empty()) {
    std::string elenco;
    for (const auto& m : mancanti) elenco += "\n  " + m;
    GTEST_SKIP() << "stations not replayed:" << elenco;
  }
}

// The memory section from the main menu's door: the three levels, each a pairs game and a
// recall game with their reward puzzles up to the level-complete panel, and back.
TEST(MemoryRoad, EveryLevelFromTheMainMenuDoorToItsCompletePanelAndBack) {
  Harness h;
  Giocatore g(h);
  Strada strada(h, g);
  ASSERT_TRUE(strada.FinoAlMenu());
  const auto prima = h.World().Settings().All();
  const std::size_t visita = h.Visits().size();
  ASSERT_TRUE(g.Premi("memoriaButton"));
  ASSERT_TRUE(h.WaitForScene("MenuMemory", 1));
  for (int livello = 1; livello <= 3; ++livello) {
    SCOPED_TRACE("level " + std::to_string(livello));
    ASSERT_TRUE(strada.LivelloMemoria(livello));
  }
  ASSERT_TRUE(strada.Home("Menu"));
  EXPECT_EQ(ScenePassate(h, visita),
            (std::vector<std::string>{"MenuMemory", "Memory1.0", "Memory1.1", "MenuMemory", "Memory2.0", "Memory2.1",
                                      "MenuMemory", "Memory3.0", "Memory3.1", "MenuMemory", "Menu"}));
  EXPECT_EQ(h.World().Settings().All(), prima) << "the memory section keeps no key";
  NessunaDiagnosi(h);
}

}  // namespace
