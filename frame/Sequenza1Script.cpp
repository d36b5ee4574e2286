/*
 * Swaps the alien for its shadow halfway through the scene and then loads "Sequenza2", both on
 * timers started in Start.
 */
#include "frame/Sequenza1Script.h"

namespace zb {

ZB_SCRIPT(Sequenza1Script, c) {
  c.Field(ZB_MEMBER(Alieno))
      .Field(ZB_MEMBER(AlienoOmbra))
      .Routine("CambioScena", 19.2, &Sequenza1Script::CambioScena)
      .Routine("CambioAlieno", 9.5, &Sequenza1Script::CambioAlieno)
      .Handler("HomeButton", &Sequenza1Script::HomeButton);
}

void Sequenza1Script::Start() {
  StartRoutine("CambioScena");
  StartRoutine("CambioAlieno");
}

void Sequenza1Script::CambioScena() { LoadScene("Sequenza2"); }

void Sequenza1Script::CambioAlieno() {
  // The two objects are checked separately, so a missing one does not stop the other from
  // changing.
  if (auto* a = Alieno.get()) a->SetActive(false);
  if (auto* o = AlienoOmbra.get()) o->SetActive(true);
}

void Sequenza1Script::HomeButton() { LoadScene("MenuMate"); }

}  // namespace zb
