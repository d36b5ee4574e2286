#pragma once
// What the drawing benchmarks share: the game's pictures, and an offscreen target drawn by
// SDL's software renderer, as the window draws by default.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/PictureCatalogue.h"

namespace bench {

/// Every picture of the game, loaded once.
inline eng::PictureCatalogue& GamePictures() {
  static eng::PictureCatalogue c = [] {
    eng::PictureCatalogue p;
    p.LoadFolder(std::filesystem::path(ZB_SOURCE_DIR) / "assets" / "pictures");
    return p;
  }();
  return c;
}

/// A `w` x `h` surface and a software renderer on it (SDL's video started without a display).
struct SoftwareTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftwareTarget(int w, int h) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
};

}  // namespace bench
