#pragma once
// Shared bits of the desktop tests: headless SDL, an offscreen software target, and
// reading its pixels back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace zbtest {

inline std::filesystem::path RepoDir() { return std::filesystem::path(ZB_SOURCE_DIR); }

/// SDL with no display and no sound device; once per test program.
inline void StartHeadlessSdl() {
  static bool started = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }();
  ASSERT_TRUE(started) << SDL_GetError();
}

/// A software renderer drawing into a surface of its own.
class Offscreen {
 public:
  Offscreen(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  ~Offscreen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  void Clear(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0, Uint8 a = 0) {
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderClear(renderer);
  }
  struct Px {
    int r, g, b, a;
  };
  Px At(int x, int y) const {
    std::uint32_t v = static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255), int(v >> 24)};
  }
  /// Pixels whose alpha is above zero.
  int Covered() const {
    int n = 0;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) n += At(x, y).a > 0;
    return n;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace zbtest
