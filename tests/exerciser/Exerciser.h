#pragma once
// The random-input exerciser: plays the real scenes headless with random touches, drags,
// keys, second fingers and waits, or as a player who tries what it sees and keeps to what
// works, and checks after every frame what must always hold. One run is one seed; its input
// is written as it goes as a --script file (and its settings as a settings file) the game
// binary replays.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zbx {

enum class Mode { Random, Player };
const char* ModeName(Mode m);

/// One run: a scene to start in, how to play, a seed, and how many inputs to feed.
struct RunPlan {
  std::string scene;
  Mode mode = Mode::Random;
  std::uint64_t seed = 1;
  int inputs = 500;
};

/// What a run did.
struct RunStats {
  long inputs = 0;   ///< touch phases, second-finger moves and key presses fed
  long frames = 0;   ///< 1/60 s frames run
  long progressWrites = 0;  ///< writes of the paths' progress states (end-of-game saves, maps)
  std::set<std::string> missingScenes;  ///< scene names a load asked for that have no file
  std::vector<std::string> finalDump;   ///< what is shown and stored at the end (with replay files)
};

/// Where a run writes its replay as it goes (either may be null): one --script line per
/// input, and the settings it started from as a settings file.
struct ReplayOut {
  std::FILE* script = nullptr;
  std::FILE* settings = nullptr;
};

/// Every scene of the whole game. Until each has a file, a load of a missing scene is
/// listed rather than failed.
const std::vector<std::string>& WholeGame();

/// The scenes under `<data>/scenes/`, found when asked, so scenes added later are covered.
std::vector<std::string> SceneNames(const std::filesystem::path& data);

/// Reads what every run reads alike (pictures, sounds, scene files) once for the process;
/// workers forked after share it. PlayRun does it when not done.
void Preload(const std::filesystem::path& data);

/// Plays one run in this process, in a world of its own. Returns "" or what went wrong (the
/// run stops there). With `replay` set, the run's input and settings are written there as
/// it goes. Runs may follow one another in a process: the game's static handles may then
/// still name objects of an earlier run's world, which act as empty handles.
std::string PlayRun(const RunPlan& plan, const std::filesystem::path& data, RunStats& stats,
                    const ReplayOut* replay);

/// Simulated seconds of one frame.
inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace zbx
