// zibrondo: the window by default; --headless runs the same engine without one.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Headless.h"

#if defined(ZB_HAVE_SDL) && __has_include("engine/sdl/Desktop.h")
#include "engine/sdl/Desktop.h"
#define ZB_DESKTOP_SHELL 1
#endif

namespace {

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  zb::app::Options opt;
  std::string error;
  if (!zb::app::ParseArgs(args, opt, error)) {
    std::fprintf(stderr, "zibrondo: %s\n%s", error.c_str(), zb::app::Usage());
    return 2;
  }
  if (opt.help) {
    std::fputs(zb::app::Usage(), stdout);
    return 0;
  }
  std::filesystem::path data;
  if (!zb::app::FindData(data, error)) {
    std::fprintf(stderr, "zibrondo: %s\n", error.c_str());
    return 2;
  }
  if (opt.headless) return zb::app::RunHeadless(opt, data);
#ifdef ZB_DESKTOP_SHELL
  auto world = zb::app::MakeWorld(opt, data, false);
  if (!world->SceneExists(opt.scene)) {
    std::fprintf(stderr, "zibrondo: scene \"%s\" does not exist (no %s)\n", opt.scene.c_str(),
                 (data / "scenes" / (opt.scene + ".json")).c_str());
    return 2;
  }
  if (!world->OpenScene(opt.scene)) {
    std::fprintf(stderr, "zibrondo: scene \"%s\" could not be loaded (see the engine line above)\n", opt.scene.c_str());
    return 1;
  }
  eng::sdl::DesktopOptions d;
  d.fullscreen = opt.fullscreen;
  d.assetsDir = data / "assets";
  zb::app::ScriptPlayer script;
  bool played = true;
  if (!opt.script.empty()) {
    if (!script.Load(opt.script)) return 2;
    // A script runs until --seconds, or until a second after its last command.
    const std::int64_t last = opt.secondsGiven ? std::llround(opt.seconds / zb::app::ScriptPlayer::kFrame)
                                               : script.LastFrame() + 60;
    // `last` by value: the window calls this after the block that holds it has closed.
    d.beforeFrame = [&, last](std::int64_t i, std::vector<std::filesystem::path>& shots) {
      if (i > last) return false;
      played = script.BeforeFrame(*world, i, &shots);
      return played;
    };
    d.afterFrame = [&] { script.AfterFrame(*world); };
  }
  const int code = eng::sdl::RunDesktop(*world, d);
  if (!opt.script.empty()) script.ReportUnplayed();
  return code != 0 ? code : played ? 0 : 1;
#else
  std::fprintf(stderr,
               "zibrondo: this build has no desktop window (SDL2 was not found when it was built); "
               "run it with --headless\n");
  return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // A fault in game code must end with a message, not a bare abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "zibrondo: stopped by an internal error: %s\n", e.what());
  } catch (...) {
    std::fflush(stdout);
    std::fprintf(stderr, "zibrondo: stopped by an internal error\n");
  }
  return 3;
}
