/*
 * Opens an SDL window around a world that is already started, then repeats one cycle: take events,
 * advance the world, mirror its sound, draw, present and wait. A scripted run has a loop of its
 * own with fixed 1/60 s steps, while a normal run measures real time and skips drawing as long as
 * the scene's digest stays the same. Both loops share the event handler, the output's pixel size
 * and the drawer. The renderer must exist before the drawer and outlive it, which the inner block
 * in RunDesktop ensures.
 */
#include "engine/sdl/Desktop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "engine/sdl/AudioOut.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/TouchMapper.h"

namespace eng::sdl {

namespace fs = std::filesystem;

namespace {

// The handler just sets this flag, because very little may be done inside a signal handler; the
// main loop sees it on a later pass and does the saving there.
volatile std::sig_atomic_t screenshotAsked = 0;
void OnScreenshotSignal(int) { screenshotAsked = 1; }

// Milliseconds since this process started, from the kernel's own start stamp.
double MillisSinceProcessStart() {
  // The second field is the program's name in brackets and may itself hold spaces or brackets, so
  // counting starts after the last closing one, at field 3. Field 22 is the start time in clock
  // ticks since boot: with 100 ticks a second, a start of 5000 is 50000 ms, and at 50320 ms since
  // boot the result is 320. Without a closing bracket the result is -1.
  std::ifstream stat("/proc/self/stat");
  std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  auto close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::size_t pos = close + 2;
  unsigned long long start = 0;
  for (int field = 3; field <= 22 && pos < all.size(); ++field) {
    std::size_t end = all.find(' ', pos);
    if (field == 22) start = std::strtoull(all.c_str() + pos, nullptr, 10);
    pos = end == std::string::npos ? all.size() : end + 1;
  }
  timespec ts{};
  // The start stamp includes time spent suspended, so it is compared with the boot clock, not the
  // monotonic one.
  clock_gettime(CLOCK_BOOTTIME, &ts);
  double now = double(ts.tv_sec) * 1000 + double(ts.tv_nsec) / 1e6;
  return now - double(start) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Reads back what the renderer has drawn, so it must be called after drawing and before the
// present, which may leave the back buffer undefined.
bool SaveScreen(SDL_Renderer* r, int w, int h, const fs::path& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  // Written beside its destination and renamed over it, so a program waiting for the file never
  // opens a half-written PNG.
  fs::path tmp = path;
  tmp += ".tmp";
  ok = ok && IMG_SavePNG(s, tmp.c_str()) == 0;
  SDL_FreeSurface(s);
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  return ok && !ec;
}

}  // namespace

int RunDesktop(World& world, const DesktopOptions& options) {
  auto report = [&world](const std::string& line) {
    world.GetLog().Engine(line);
    if (!world.GetLog().echo) std::fprintf(stderr, "engine: %s\n", line.c_str());
  };
  const char* shotEnv = std::getenv("ZIBRONDO_SCREENSHOT");
  const fs::path screenshot = shotEnv && *shotEnv ? fs::path(shotEnv) : fs::path();
  // Without a path the handler is not installed and SIGUSR1 keeps the action it had.
  if (!screenshot.empty()) std::signal(SIGUSR1, OnScreenshotSignal);

  // One touch model for mouse and fingers: no synthesised duplicates either way.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The pictures are made at the size they are drawn, so a software renderer keeps up and
  // spares the GL stack (tens of MiB); ZIBRONDO_RENDERER=accelerated asks for the GPU.
  const char* rendererEnv = std::getenv("ZIBRONDO_RENDERER");
  const bool software = !(rendererEnv && std::string(rendererEnv) == "accelerated");
  if (software) {
    // Both hints are read when the renderer and the window's surface are made, so they have to be
    // set before either exists.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "engine: cannot open the display: %s\n", SDL_GetError());
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow("ZIBRONDO", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 160), std::max(options.height, 90), flags);
  if (!window) {
    std::fprintf(stderr, "engine: cannot open the window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  SDL_Renderer* renderer =
      software ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Reached in software mode and also when no accelerated renderer could be made. That is why
  // keepsFrame below asks the renderer itself instead of relying on the requested mode.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "engine: cannot draw into the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // The software renderer draws straight into the window's pixels, which keep the last
  // frame, so only what changed is redrawn; a GPU's back buffer is undefined after a present.
  const bool keepsFrame = (info.flags & SDL_RENDERER_SOFTWARE) != 0;

  // The block ends before the renderer is destroyed and SDL shut down, so everything inside that
  // uses them is destructed first, in reverse order: the drawer goes before the fonts and pictures
  // it refers to.
  int code = 0;
  {
    FontSet fonts;
    std::string fontErr = fonts.Load(options.assetsDir / "fonts.json");
    PictureCatalogue pictures;
    std::string picErr = pictures.LoadFolder(options.assetsDir / "pictures");
    if (!picErr.empty()) report(picErr);
    if (!fonts.Ready()) {
      std::fprintf(stderr, "engine: %s\n", fontErr.c_str());
      code = 1;
    } else {
      if (!fontErr.empty()) report(fontErr);
      AudioOut audio(options.assetsDir / "sounds", report, options.assetsDir / "soundfont.json");
      SceneDrawer drawer(renderer, pictures, fonts);
      drawer.Cache().report = report;
      TouchMapper touches(world.GetInput());

      int pixelW = 0, pixelH = 0;
      // Events arrive in window units but drawing is in pixels, and the two differ on a
      // high-density display: a window 1280 wide with 2560 pixels of output gives a scale of 2.
      // The lower bound of 1 avoids dividing by zero.
      auto resized = [&] {
        SDL_GetRendererOutputSize(renderer, &pixelW, &pixelH);
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        touches.SetScale(float(pixelW) / float(std::max(ww, 1)), float(pixelH) / float(std::max(wh, 1)));
        world.GetCamera().SetScreen(pixelW, pixelH);
      };
      resized();

      const double frequency = double(SDL_GetPerformanceFrequency());
      Uint64 last = SDL_GetPerformanceCounter();
      std::uint64_t shown = 0;
      // force starts true because no digest has been shown yet. input stays set from the moment an
      // event is handled, even during a sleep, until the next frame has counted it as activity.
      bool force = true, running = true, firstFrame = true, input = false;
      double quiet = 0;
      constexpr double kFrame = 1.0 / 60.0;
      const bool scripted = bool(options.beforeFrame);
      SDL_Event e;
      auto handle = [&](const SDL_Event& ev) {
        if (ev.type == SDL_QUIT) running = false;
        if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) {
          drawer.Cache().Clear();  // the GPU dropped our textures
          force = true;
        }
        if (ev.type == SDL_WINDOWEVENT) {
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
              ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED)
            force = true;
        }
        if (!scripted && touches.Handle(ev, pixelW, pixelH)) input = true;
      };

      // Sleeps until `deadline` (a performance counter value), handling the events that
      // come meanwhile; with `wakeOnEvent` the first one ends the sleep.
      auto sleepUntil = [&](Uint64 deadline, bool wakeOnEvent) {
        while (running) {
          // The comparison comes before the subtraction because the counters are unsigned and a
          // passed deadline would wrap round. Waits are in whole milliseconds, so less than half
          // of one left counts as done: 12.4 ms left waits 12 and then returns.
          const Uint64 t = SDL_GetPerformanceCounter();
          const double left = t >= deadline ? 0 : double(deadline - t) / frequency;
          if (left < 0.0005) return;
          if (SDL_WaitEventTimeout(&e, std::max(1, int(std::lround(left * 1000))))) {
            handle(e);
            if (wakeOnEvent) return;
          }
        }
      };

      std::int64_t frame = 0;
      Uint64 lastDrawn = 0;
      std::vector<fs::path> shots;
      while (running && scripted) {
        while (SDL_PollEvent(&e)) handle(e);
        if (!running) break;
        shots.clear();
        if (!options.beforeFrame(frame++, shots)) break;
        world.Frame(kFrame);
        if (options.afterFrame) options.afterFrame();
        audio.Mirror(world);
        if (world.QuitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // Frames between draws still advance the world, so skipping them changes nothing in the
        // run's outcome. A frame with a file to save is drawn however soon it comes.
        if (shots.empty() && double(now - lastDrawn) / frequency < 1.0 / 30.0) continue;
        lastDrawn = now;
        drawer.Draw(world, pixelW, pixelH);
        for (const fs::path& shot : shots)
          if (!SaveScreen(renderer, pixelW, pixelH, shot))
            report("cannot save the screenshot to " + shot.string() + ": " + SDL_GetError());
        SDL_RenderPresent(renderer);
      }

      while (running && !scripted) {
        while (SDL_PollEvent(&e)) handle(e);
        if (!running) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / frequency;
        last = now;
        world.Frame(dt);
        audio.Mirror(world);
        if (world.QuitRequested()) break;

        // A still screen would not be drawn, so a pending request forces a whole frame to save.
        if (screenshotAsked) force = true;
        std::uint64_t digest = SceneDrawer::Digest(world, pixelW, pixelH);
        bool changed = force || digest != shown;
        bool drawn = false, part = false;
        if (changed) {
          if (!force && keepsFrame) {
            const std::vector<SDL_Rect>& areas = drawer.DrawChanges(world, pixelW, pixelH);
            drawn = !areas.empty();
            // A single area covering the whole window counts as a full frame and takes the
            // ordinary present. The list can also be empty, when the digest changed but no pixels
            // need redrawing; then nothing is presented.
            part = drawn && !(areas.size() == 1 && areas[0].w >= pixelW && areas[0].h >= pixelH);
            if (part) {
              // Only the redrawn areas go to the screen.
              SDL_RenderFlush(renderer);
              if (SDL_UpdateWindowSurfaceRects(window, areas.data(), int(areas.size())) != 0)
                SDL_RenderPresent(renderer);
            }
          } else {
            drawer.Draw(world, pixelW, pixelH);
            drawn = true;
          }
          shown = digest;
          force = false;
        }
        if (drawn) {
          if (screenshotAsked && !screenshot.empty()) {
            screenshotAsked = 0;
            if (!SaveScreen(renderer, pixelW, pixelH, screenshot))
              report("cannot save the screenshot to " + screenshot.string() + ": " + SDL_GetError());
          }
          if (!part) SDL_RenderPresent(renderer);
          if (firstFrame && !screenshot.empty()) {
            std::ofstream(screenshot.string() + ".first-frame") << MillisSinceProcessStart() << "\n";
          }
          firstFrame = false;
        }
        // A change, input, sound or running animation resets the quiet time. It takes a quarter of
        // a second without any, about fifteen frames, before the loop slows down, so short pauses
        // do not make movement uneven.
        bool busy = changed || input || audio.Changed() || world.AnimationsRunning() || world.LoadPending();
        input = false;
        quiet = busy ? 0 : quiet + dt;

        // One frame per 1/60 s while things move, sleeping the rest of it (a present that
        // waited for the display's refresh has used it up already; the software renderer
        // says it waits but never does, so the clock decides). When the screen is still,
        // sleep until input, the next due routine, or a tenth of a second for per-frame
        // scripts; never more than sixty frames a second either way.
        if (quiet < 0.25) {
          // Counted from the start of the frame, so the work is part of it: after 5 ms of work
          // about 11.7 ms are slept.
          sleepUntil(now + Uint64(kFrame * frequency), false);
        } else {
          // A routine due in 0.03 s gives a wait of 0.03, one due in 2 s gives 0.1, and one due in
          // 0.005 s is held to 1/60.
          const double wait = std::max(kFrame, std::min(world.SecondsUntilNextDue(), 0.1));
          sleepUntil(now + Uint64(wait * frequency), true);
        }
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace eng::sdl
