// The counting path at easy walked end to end with its real map and its four real station
// games, played as a child plays them: the flowers, the neighbours, the missing number and
// the people, each won with one wrong answer on the way; then the end visit and the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/counting/Mate01.h"
#include "games/counting/Mate02.h"
#include "tests/games/counting/ContaTestSupport.h"

namespace {

using zbtest::Harness;

int Indice(const std::vector<eng::Picture>& list, Harness& h, const std::string& name) {
  const eng::Picture& pic = h.Get(name).GetSprite()->picture;
  auto it = std::find(list.begin(), list.end(), pic);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

/// Taps button `giusto`, after a wrong one the first time; false while it is still off.
bool Rispondi(Harness& h, int giusto, bool& sbagliato) {
  if (giusto == 0 || !conta::Usabile(h, giusto)) return false;
  if (!sbagliato) {
    const int altro = giusto % 3 + 1;
    h.Tap(conta::Bottone(altro));
    sbagliato = true;
    return true;
  }
  h.Tap(conta::Bottone(giusto));
  return true;
}

/// One frame of a child at a station: look, and answer once the round allows it.
using Bambino = std::function<bool(Harness&, bool&)>;

bool Conta(Harness& h, bool& sbagliato) {  // "Mate1.0", "Mate1.3": how many pictures
  return Rispondi(h, conta::SlotGiusto(h), sbagliato);
}

bool Vicini(Harness& h, bool& sbagliato) {  // "Mate0.2" below hard: drag both neighbours
  if (!h.Shown("numero") || !h.Shown("numeroPrecedente")) return false;
  const auto& numeri = h.Script<zb::Mate02>("gioco").elencoNumeri;
  const bool precedente = h.Get("numeroPrecedente").GetSprite()->picture == "question";
  const bool successivo = h.Get("numeroSuccessivo").GetSprite()->picture == "question";
  if (!precedente && !successivo) return false;
  const int n = Indice(numeri, h, "numero");
  for (int k = 1; k <= 5; ++k) {
    const std::string t = "risultato" + std::to_string(k);
    if (!h.Shown(t)) continue;
    const int v = Indice(numeri, h, t);
    const bool vicino = sbagliato ? v == (precedente ? n - 1 : n + 1) : std::abs(v - n) != 1;
    if (!vicino) continue;
    // A wrong number goes onto the next-number slot; a neighbour onto its own.
    const eng::Vec2 casella = sbagliato && precedente ? eng::Vec2{-4, 1.2f} : eng::Vec2{4, 1.2f};
    h.Drag(h.Get(t).Position(), casella, 20);
    sbagliato = true;
    return true;
  }
  return false;
}

bool Mancante(Harness& h, bool& sbagliato) {  // "Mate0.1": the child carrying the missing number
  if (!conta::Usabile(h, 1) && !conta::Usabile(h, 2) && !conta::Usabile(h, 3)) return false;
  const auto& g = h.Script<zb::Mate01>("gioco");
  int posto = 0, primo = -1;
  for (int k = 1; k <= 4; ++k) {
    const std::string p = "numero" + std::to_string(k);
    if (h.Get(p).GetSprite()->picture == "question") posto = k;
    else if (primo < 0) primo = Indice(g.elencoNumeriBianchi, h, p) - (k - 1);
  }
  const int mancante = primo + (posto - 1);
  for (int k = 1; k <= 3; ++k)
    if (Indice(g.elencoNumeriColorati, h, "numeroBambino" + std::to_string(k)) == mancante)
      return Rispondi(h, k, sbagliato);
  return false;
}

/// Plays the station until it loads the map again; false when it never does.
bool Gioca(Harness& h, const Bambino& bambino, const std::string& mappa) {
  bool sbagliato = false;
  for (int frame = 0; frame < 60 * 120; ++frame) {
    if (h.Scene() == mappa) return true;
    if (!bambino(h, sbagliato)) h.Step();
  }
  return false;
}

TEST(CountingPathEasy, TheFourStationsAreWonInTurnAndThePeopleGameOpensTheAdditionPath) {
  Harness h;
  h.SetPref("livelloGioco", 1);
  h.SetPref("livelloCompletamento", 1);
  h.SetPref("errori1", 3);  // errors of an earlier attempt: the flowers start the tally afresh
  ASSERT_TRUE(h.Open("Menu0"));  // starts the arithmetic music and goes on to the menu
  h.Steps(3);
  ASSERT_TRUE(h.Open("MenuMate0.1"));
  h.Step();

  struct Stazione {
    const char* scene;
    Bambino bambino;
    std::vector<std::string> salvato;
  };
  const Stazione stazioni[] = {
      {"Mate1.0", Conta, {"sequenza0=1", "errori1=1"}},
      {"Mate0.2", Vicini, {"sequenza0=3", "errori1=2"}},
      {"Mate0.1", Mancante, {"sequenza0=5", "errori1=3"}},
      {"Mate1.3", Conta, {"livelloCompletamento=2", "sequenza0=7", "errori1=4"}},
  };
  for (const Stazione& s : stazioni) {
    SCOPED_TRACE(s.scene);
    ASSERT_TRUE(h.WaitForScene("MenuMate0.1", 2));
    h.Steps(2);
    ASSERT_TRUE(h.Shown("buttonAvanti"));
    h.Tap("buttonAvanti");
    ASSERT_TRUE(h.WaitForScene(s.scene, 5)) << "the walk loads the easy station";
    h.ClearWrites();
    ASSERT_TRUE(Gioca(h, s.bambino, "MenuMate0.1")) << "the game ends and returns to the map";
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
