// The counting path at medium walked end to end with its real map and its four real
// station games, played as a child plays them: each station won with one wrong answer on
// the way, its marker turned into the next station, then the end visit and the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/counting/Mate011.h"
#include "games/counting/Mate021.h"
#include "games/counting/Mate031.h"
#include "games/counting/Mate110.h"
#include "tests/support/Harness.h"

namespace {

using zbtest::Harness;

int Indice(const std::vector<eng::Picture>& list, Harness& h, const std::string& name) {
  const eng::Picture& pic = h.Get(name).GetSprite()->picture;
  auto it = std::find(list.begin(), list.end(), pic);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool Usabile(Harness& h, const std::string& name) {
  auto* o = h.Find(name);
  return o && o->ActiveInHierarchy() && o->GetButton()->enabled && o->GetButton()->interactable;
}

/// Taps the right button, after trying a wrong one the first time. `giusto` is the right
/// button as read off the screen; false while that button cannot be pressed yet (the round
/// is still being shown).
bool RispondiConBottoni(Harness& h, int bottoni, int giusto, bool& sbagliato) {
  if (!Usabile(h, "button" + std::to_string(giusto))) return false;
  if (!sbagliato) {
    const int altro = giusto % bottoni + 1;
    h.Tap("button" + std::to_string(altro));
    sbagliato = true;
    return true;
  }
  h.Tap("button" + std::to_string(giusto));
  return true;
}

/// One frame of a child at each station: look, and answer once the round allows it.
using Bambino = std::function<bool(Harness&, bool&)>;

bool Confronta(Harness& h, bool& sbagliato) {  // "Mate0.1.1": <, = or >
  const auto& numeri = h.Script<zb::Mate011>("gioco").numeri;
  const int a = Indice(numeri, h, "primoNumero"), b = Indice(numeri, h, "secondoNumero");
  return RispondiConBottoni(h, 3, a < b ? 1 : a == b ? 2 : 3, sbagliato);
}

bool TrascinaIlMaggioreOMinore(Harness& h, bool& sbagliato) {  // "Mate0.2.1"
  if (!h.Shown("risultato5") || h.Get("secondoNumero").GetSprite()->picture != "question") return false;
  const auto& numeri = h.Script<zb::Mate021>("gioco").elencoNumeri;
  const int n = Indice(numeri, h, "primoNumero");
  const bool maggiore = h.Get("segno").GetSprite()->picture == "sign_gt";
  for (int k = 1; k <= 5; ++k) {
    const std::string t = "risultato" + std::to_string(k);
    if (!h.Shown(t)) continue;
    const int v = Indice(numeri, h, t);
    const bool vero = maggiore ? n > v : n < v;
    if (vero == sbagliato) {
      const eng::Vec2 casa = h.Get(t).Position();
      h.Drag(casa, {4, 1.2f}, 20);
      sbagliato = true;
      return true;
    }
  }
  return false;
}

bool ScegliIlSegno(Harness& h, bool& sbagliato) {  // "Mate0.3.1": + or -
  const auto& numeri = h.Script<zb::Mate031>("gioco").numeri;
  const int a = Indice(numeri, h, "primoNumero"), b = Indice(numeri, h, "secondoNumero");
  return RispondiConBottoni(h, 2, a + b == Indice(numeri, h, "risultato") ? 1 : 2, sbagliato);
}

bool MettiIlSegno(Harness& h, bool& sbagliato) {  // "Mate1.1.0": + or -, < or >
  const auto& numeri = h.Script<zb::Mate110>("gioco").numeri;
  const int a = Indice(numeri, h, "primoNumero"), b = Indice(numeri, h, "secondoNumero");
  const int giusto = h.Shown("risultato") ? (a + b == Indice(numeri, h, "risultato") ? 1 : 2) : (a < b ? 1 : 2);
  return RispondiConBottoni(h, 2, giusto, sbagliato);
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

TEST(CountingPath, AtMediumTheFourRealStationsAreWonInTurnAndTheHubOpensTheAdditionPath) {
  Harness h;
  h.SetPref("livelloGioco", 2);
  h.SetPref("livelloCompletamento", 1);
  h.SetPref("errori1", 3);  // errors of an earlier attempt stay in the tally
  ASSERT_TRUE(h.Open("Menu0"));  // starts the arithmetic music and goes on to the menu
  h.Steps(3);
  ASSERT_TRUE(h.Open("MenuMate0.1"));
  h.Step();

  struct Stazione {
    const char* scene;
    Bambino bambino;
  };
  const Stazione stazioni[] = {{"Mate0.1.1", Confronta},
                               {"Mate0.2.1", TrascinaIlMaggioreOMinore},
                               {"Mate0.3.1", ScegliIlSegno},
                               {"Mate1.1.0", MettiIlSegno}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(std::string("station ") + std::to_string(k + 1) + ", " + stazioni[k].scene);
    ASSERT_TRUE(h.WaitForScene("MenuMate0.1", 2));
    h.Steps(2);
    ASSERT_TRUE(h.Shown("buttonAvanti"));
    h.Tap("buttonAvanti");
    ASSERT_TRUE(h.WaitForScene(stazioni[k].scene, 5)) << "the walk loads the medium station";
    h.ClearWrites();
    ASSERT_TRUE(Gioca(h, stazioni[k].bambino, "MenuMate0.1")) << "the game ends and returns to the map";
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
