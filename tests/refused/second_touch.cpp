// refused with: a game sees touch 0 only
// A game reads touch 0 only; asking for another finger does not compile.
#include "engine/Services.h"

eng::Touch Second(const eng::Input& in) { return in.GetTouch(1); }
