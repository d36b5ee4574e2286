#pragma once
// The desktop program's window and main loop around an already started world.
#include <filesystem>

namespace eng {
class World;
}

namespace eng::sdl {

struct DesktopOptions {
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::filesystem::path assetsDir;  ///< holds pictures/, sounds/, fonts.json, palette.json
};

/// Opens the window and runs frames of real time until the window closes or the world
/// asks to quit. Draws only when something shown changed (on the software renderer, only
/// the areas that changed) and sleeps in between. Returns the process exit code
/// (non-zero when the window or the fonts cannot be set up).
///
/// For tests: with ZIBRONDO_SCREENSHOT=PATH set, SIGUSR1 saves the next frame to PATH
/// (PNG), and the first drawn frame writes its time since process start, in
/// milliseconds, to PATH.first-frame.
int RunDesktop(eng::World& world, const DesktopOptions& options);

}  // namespace eng::sdl
