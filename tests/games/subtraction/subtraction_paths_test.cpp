// The section's served-path table as its games use it: which story object a visit shows
// and which tally it starts from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/World.h"
#include "games/subtraction/SubtractionPaths.h"
#include "tests/support/Harness.h"

namespace {

class Probe : public eng::Behaviour {};

TEST(SubtractionPaths, TheServedStoryObjectShowsWhileItsPathIsOpen) {
  struct Caso {
    const char* controller;
    int livelloGioco;
    int livelloFinito;
    const char* primo;    // the two story objects' fields, subtraction path's first
    const char* secondo;  // "" for a scene with one
    bool primoPrima, secondoPrima;
    bool primoDopo, secondoDopo;
  };
  const Caso casi[] = {
      // The unserved object keeps what the scene gives it while the path is open.
      {"Mate301", 2, 0, "obloAstronave", "scarponeTuta", false, true, true, true},
      {"Mate301", 3, 0, "obloAstronave", "scarponeTuta", false, false, false, true},
      {"Mate34", 3, 0, "puntaAstronave", "tuta", true, false, true, true},
      // A finished path hides them both.
      {"Mate32GameManager", 1, 2, "aliAstronave", "guanti", true, true, false, false},
      {"Mate34", 3, 2, "puntaAstronave", "tuta", true, true, false, false},
      // One object: shown while open, hidden on a finished path, never at hard for Mate32.
      {"Mate3GameManager", 1, 0, "oggetto", "", false, false, true, false},
      {"Mate3GameManager", 1, 2, "oggetto", "", true, false, false, false},
      {"Mate32", 2, 0, "oggetto", "", false, false, true, false},
      {"Mate32", 3, 0, "oggetto", "", true, false, false, false},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.controller) + " at " + std::to_string(c.livelloGioco) + ", finished flag " +
                 std::to_string(c.livelloFinito));
    zbtest::Harness h;
    auto& primo = h.World().CreateObject(c.primo);
    auto& secondo = h.World().CreateObject("secondo");
    primo.SetActive(c.primoPrima);
    secondo.SetActive(c.secondoPrima);
    const auto& served = zb::SubtractionPaths(c.controller).For(c.livelloGioco);
    if (*c.secondo)
      zb::ShowStoryObjects(served, c.livelloFinito, {{c.primo, primo.Self()}, {c.secondo, secondo.Self()}});
    else
      zb::ShowStoryObjects(served, c.livelloFinito, {{c.primo, primo.Self()}});
    EXPECT_EQ(primo.ActiveSelf(), c.primoDopo);
    EXPECT_EQ(secondo.ActiveSelf(), c.secondoDopo);
  }
}

TEST(SubtractionPaths, AFreshTallyStartsFromZeroAndAStoredOneFromItsKey) {
  struct Caso {
    const char* controller;
    int livelloGioco;
    int atteso;
  };
  const Caso casi[] = {
      {"Mate3GameManager", 1, 0}, {"Mate301", 2, 3}, {"Mate301", 3, 2}, {"Mate32", 3, 1}, {"Mate34", 1, 3},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.controller);
    zbtest::Harness h;
    h.SetPref("errori1", 1);
    h.SetPref("errori2", 2);
    h.SetPref("errori3", 3);
    auto& probe = h.World().CreateObject("probe").AddScript(std::make_unique<Probe>());
    EXPECT_EQ(zb::StartingTally(probe, zb::SubtractionPaths(c.controller).For(c.livelloGioco)), c.atteso);
  }
}

}  // namespace
