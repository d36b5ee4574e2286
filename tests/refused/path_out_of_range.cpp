// refused with: no such path: the paths are 1 to 4
// A constant path number outside 1..4 does not compile.
#include "common/Progress.h"

constexpr const zb::PathInfo& kQuinto = zb::Path(5);
