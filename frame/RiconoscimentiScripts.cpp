/*
 * Binds the credits scene's Home button to loading the "Menu" scene.
 */
#include "frame/RiconoscimentiScripts.h"

namespace zb {

ZB_SCRIPT(RiconoscimentiScripts, c) { c.Handler("HomeButton", &RiconoscimentiScripts::HomeButton); }

void RiconoscimentiScripts::HomeButton() { LoadScene("Menu"); }

}  // namespace zb
