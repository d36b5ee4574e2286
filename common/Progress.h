#pragma once
// The progress keys of the settings store and the tables built on them.
#include <array>
#include <string_view>
#include <type_traits>

namespace zb {

namespace key {
inline constexpr const char* inizio = "inizio";
inline constexpr const char* lingua = "lingua";
inline constexpr const char* livelloGioco = "livelloGioco";
inline constexpr const char* liberaTutto = "liberaTutto";
inline constexpr const char* livelloCompletamento = "livelloCompletamento";
inline constexpr const char* sequenza0 = "sequenza0";
inline constexpr const char* sequenza = "sequenza";
inline constexpr const char* sequenza2 = "sequenza2";
inline constexpr const char* sequenza3 = "sequenza3";
inline constexpr const char* fineLivello0 = "fineLivello0";
inline constexpr const char* fineLivello1 = "fineLivello1";
inline constexpr const char* fineLivello2 = "fineLivello2";
inline constexpr const char* fineLivello3 = "fineLivello3";
inline constexpr const char* errori1 = "errori1";
inline constexpr const char* errori2 = "errori2";
inline constexpr const char* errori3 = "errori3";
inline constexpr const char* errori4 = "errori4";
inline constexpr const char* demoOn = "demoOn";
}  // namespace key

/// One of the four paths reached from the hub.
struct PathInfo {
  int number;               ///< 1..4
  const char* mapScene;     ///< "MenuMate0.1" ...
  const char* progressKey;  ///< sequenza0, sequenza, sequenza2, sequenza3
  const char* finishedKey;  ///< fineLivello0..3
  const char* errorKey;     ///< errori1..4
  int stations;             ///< 4, or 3 on the mixed path
  int completeValue;        ///< 8, or 6 on the mixed path
};

inline constexpr std::array<PathInfo, 4> kPaths{{
    {1, "MenuMate0.1", key::sequenza0, key::fineLivello0, key::errori1, 4, 8},
    {2, "MenuMate1.1", key::sequenza, key::fineLivello1, key::errori2, 4, 8},
    {3, "MenuMate2.1", key::sequenza2, key::fineLivello2, key::errori3, 4, 8},
    {4, "MenuMate3.1", key::sequenza3, key::fineLivello3, key::errori4, 3, 6},
}};

/// What a path number outside 1..4 gives at run time: no keys, no map (so nothing is
/// written or loaded), after one engine diagnostic naming the number.
const PathInfo& NoPath(int p);

/// Path p (1..4). Another number does not compile where the call is a constant; at run
/// time it gives NoPath(p).
inline constexpr const PathInfo& Path(int p) {
  if (p >= 1 && p <= static_cast<int>(kPaths.size())) return kPaths[static_cast<std::size_t>(p - 1)];
  if (std::is_constant_evaluated()) throw "no such path: the paths are 1 to 4";
  return NoPath(p);
}

/// The path finished flag value.
inline constexpr int kPathFinished = 2;

enum class Difficulty { Easy, Medium, Hard };

/// 1 or less easy (0 = never chosen), 2 medium, otherwise hard.
inline constexpr Difficulty DifficultyOf(int livelloGioco) {
  return livelloGioco <= 1 ? Difficulty::Easy : livelloGioco == 2 ? Difficulty::Medium : Difficulty::Hard;
}
/// The test shared scenes use: below 3 serves the lower path.
inline constexpr bool BelowHard(int livelloGioco) { return livelloGioco < 3; }

}  // namespace zb
