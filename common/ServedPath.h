#pragma once
// Which path a game scene serves on this visit, and so which keys it reads and writes and
// which map it returns to. A shared scene picks one of two paths from the difficulty.
#include "common/Progress.h"

namespace zb {

/// The path a visit serves and the marker its end-of-game save writes. Made by Serve();
/// there is no ServedPath of no path.
struct ServedPath {
  constexpr ServedPath(const PathInfo& served, int marker) : path(&served), stationMarker(marker) {}

  const PathInfo* path;   ///< never null
  int stationMarker = 0;  ///< 2k-1 for station k

  int Number() const { return path->number; }
  const char* ReturnMap() const { return path->mapScene; }
  const char* ProgressKey() const { return path->progressKey; }
  const char* FinishedKey() const { return path->finishedKey; }
  const char* ErrorKey() const { return path->errorKey; }
};

/// One station of one path.
struct Station {
  int path = 1;     ///< 1..4
  int station = 1;  ///< 1..4
};

/// A scene that always serves the same station.
constexpr ServedPath Serve(Station s) { return {Path(s.path), 2 * s.station - 1}; }

/// A shared scene: `belowHard` for difficulties 0 to 2, `hard` from 3 on.
constexpr ServedPath Serve(int livelloGioco, Station belowHard, Station hard) {
  return Serve(BelowHard(livelloGioco) ? belowHard : hard);
}

}  // namespace zb
