#pragma once
// The program's command line and its headless runner (timed scripts and dumps).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace zb::app {

struct Options {
  bool headless = false, fullscreen = false, help = false;
  std::string scene = "Logo";
  double seconds = 10;
  std::filesystem::path settings;  ///< empty: environment, then the user's data folder
  std::optional<std::uint64_t> seed;
  std::filesystem::path script;
  bool secondsGiven = false;  ///< --seconds was on the command line
};

/// Parses the arguments (without the program name); false with a message on bad ones.
bool ParseArgs(const std::vector<std::string>& args, Options& out, std::string& error);
const char* Usage();

/// The folder holding scenes/ and assets/: $ZIBRONDO_DATA, else the source tree.
bool FindData(std::filesystem::path& out, std::string& error);
/// The settings file: --settings, else $ZIBRONDO_SETTINGS, else the user's data folder.
std::filesystem::path SettingsPath(const Options& opt);

std::unique_ptr<eng::World> MakeWorld(const Options& opt, const std::filesystem::path& data, bool headless);

/// One timed command of a --script file.
struct Command {
  double at = 0;
  int line = 0;
  enum Kind { Tap, Touch, SecondTouch, Space, Dump, Shot } kind = Dump;
  std::string name;  ///< the button of a tap, the file of a shot
  float x = 0, y = 0;
  eng::TouchPhase phase = eng::TouchPhase::Began;
};
/// Parses a script; false with "line N: ..." on the first bad line.
bool ParseScript(const std::string& text, std::vector<Command>& out, std::string& error);

/// The dump lines (without the "dump: " prefix) of what is shown and stored.
std::vector<std::string> Dump(eng::World& world);

/// Plays a script into a world frame by frame, the same way in both shells: the commands
/// due at a frame are fed before it, a tap's finger lifts after it.
class ScriptPlayer {
 public:
  /// Reads and parses `file`; false with a message on stderr (exit code 2) when it cannot.
  bool Load(const std::filesystem::path& file);
  /// Feeds the commands due before frame `i` (dumps print at once; shot files are added to
  /// `shots`); false, with a message on stderr, when a command cannot be played.
  bool BeforeFrame(eng::World& world, std::int64_t i, std::vector<std::filesystem::path>* shots = nullptr);
  void AfterFrame(eng::World& world);
  /// The frame after which no command is left.
  std::int64_t LastFrame() const;
  /// Says on stderr which commands were never played.
  void ReportUnplayed() const;
  static constexpr double kFrame = 1.0 / 60.0;

 private:
  std::filesystem::path file_;
  std::vector<Command> script_;
  std::size_t next_ = 0;
  std::optional<eng::Vec2> tapUp_;
};

int RunHeadless(const Options& opt, const std::filesystem::path& data);

}  // namespace zb::app
