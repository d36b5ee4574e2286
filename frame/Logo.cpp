/*
 * Start arms the timed routine Next, whose step loads Menu0.
 */
#include "frame/Logo.h"

namespace zb {

ZB_SCRIPT(Logo, c) { c.Routine("Next", 5.5, &Logo::Next); }

void Logo::Start() { StartRoutine("Next"); }

void Logo::Next() { LoadScene("Menu0"); }

}  // namespace zb
