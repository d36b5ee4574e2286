#pragma once
// Draws a catalogue shape entry (without its label) into an RGBA pixel buffer, anti-aliased,
// with the house outline and the lighter top edge of buttons.
#include <cstdint>
#include <vector>

#include "engine/PictureCatalogue.h"

namespace eng::sdl {

/// Straight-alpha RGBA, 4 bytes a pixel, rows top to bottom.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Fills `out` with the shape at `width` x `height` pixels (each at least 1). Svg entries
/// give a transparent image: those are rasterised by the picture loader.
void RasteriseShape(const PictureEntry& e, int width, int height, RgbaImage* out);

}  // namespace eng::sdl
