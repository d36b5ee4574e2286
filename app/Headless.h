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
  enum Kind { Tap, Touch, SecondTouch, Space, Dump } kind = Dump;
  std::string name;
  float x = 0, y = 0;
  eng::TouchPhase phase = eng::TouchPhase::Began;
};
/// Parses a script; false with "line N: ..." on the first bad line.
bool ParseScript(const std::string& text, std::vector<Command>& out, std::string& error);

/// The dump lines (without the "dump: " prefix) of what is shown and stored.
std::vector<std::string> Dump(eng::World& world);

int RunHeadless(const Options& opt, const std::filesystem::path& data);

}  // namespace zb::app
