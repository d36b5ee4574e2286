#pragma once
// The desktop program's window and main loop around an already started world.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace eng {
class World;
}

namespace eng::sdl {

struct DesktopOptions {
  bool fullscreen = false;
  int width = 1280, height = 720;
  std::filesystem::path assetsDir;  ///< holds pictures/, sounds/, fonts.json, palette.json
  /// A scripted run: called before each frame with its number, it feeds the frame's input
  /// and may name files to save that frame in (PNG); false ends the run. Every frame then
  /// lasts 1/60 s of game time whatever the wall clock says, so the run repeats a headless
  /// one, and the window's own mouse and touches are not fed. Frames are drawn as fast as
  /// they come, at most 30 a second of wall time, and every frame that is saved.
  std::function<bool(std::int64_t frame, std::vector<std::filesystem::path>& shots)> beforeFrame;
  /// Called after each frame of a scripted run.
  std::function<void()> afterFrame;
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
