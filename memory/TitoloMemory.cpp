/*
 * Loads a scene for each menu button; the memory music starts with this scene and is stopped only
 * by the home button, so choosing a level does not stop it here.
 */
#include "memory/TitoloMemory.h"

#include "memory/MemoryAudio.h"

namespace zb {

void TitoloMemory::Start() { SuonaMusicaMemory(); }

void TitoloMemory::Livello1() { LoadScene("Memory1.0"); }
void TitoloMemory::Livello2() { LoadScene("Memory2.0"); }
void TitoloMemory::Livello3() { LoadScene("Memory3.0"); }

void TitoloMemory::HomeButton() {
  LoadScene("Menu");
  FermaMusicaMemory();
}

ZB_SCRIPT(TitoloMemory, c) {
  c.Handler("Livello1", &TitoloMemory::Livello1)
      .Handler("Livello2", &TitoloMemory::Livello2)
      .Handler("Livello3", &TitoloMemory::Livello3)
      .Handler("HomeButton", &TitoloMemory::HomeButton);
}

}  // namespace zb
