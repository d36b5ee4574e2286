#pragma once
// What the tests of the subtraction games that serve two paths share: the stand-in maps, and
// a visit prepared with both paths' tallies and, in replay mode, both paths finished.
#include <cstdint>

#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace sottrazione {

/// Stand-in maps, so that what a game saved is seen before any map turns it into progress.
inline zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) {
  return gioco::Opzioni(seed, {"games/subtraction/scenes/mappe"});
}

/// A visit at `livelloGioco` with both paths' tallies (errori2, errori3) stored at 4 and, when
/// `replay`, both paths (fineLivello1, fineLivello2) finished; the arithmetic music playing and
/// nothing written yet. The game's scene is opened next.
inline eng::AudioSource& PreparaVisita(zbtest::Harness& h, int livelloGioco, bool replay) {
  h.SetPref("livelloGioco", livelloGioco);
  h.SetPref("errori2", 4);
  h.SetPref("errori3", 4);
  if (replay) {
    h.SetPref("fineLivello1", 2);
    h.SetPref("fineLivello2", 2);
  }
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  h.ClearWrites();
  return musica;
}

}  // namespace sottrazione
