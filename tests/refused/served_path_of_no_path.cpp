// refused with: no matching function for call to .*ServedPath::ServedPath\(\)
// A served path always names a path: there is no default one.
#include "common/ServedPath.h"

zb::ServedPath None() {
  zb::ServedPath s;
  return s;
}
