/*
 * Reports a bad path number and returns a reference to one static entry, which stays valid after
 * the call.
 */
#include "common/Progress.h"

#include <string>

#include "engine/World.h"

namespace zb {

const PathInfo& NoPath(int p) {
  static constexpr PathInfo kNone{0, "", "", "", "", 0, 0};
  eng::World::Diagnose("no path " + std::to_string(p) + " (the paths are 1 to 4): nothing is read, written or loaded for it");
  return kNone;
}

}  // namespace zb
