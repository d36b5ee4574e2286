#pragma once
// The software window's own drawing: pictures kept as plain pixels and put on a frame in
// one pass each, turned, resized and tinted on the way. SDL's software renderer would
// make a turned or resized copy of the picture on every frame and blend tinted pixels
// one channel at a time; here every pixel is worked out once, from the picture, and the
// same way whatever part of the frame is being redrawn.
#include <cstdint>
#include <vector>

#include <SDL_rect.h>

namespace eng::sdl {

/// A picture's pixels: premultiplied ARGB (alpha in the top byte), row after row.
struct Pixmap {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  bool opaque = false;   ///< every pixel's alpha is 255
  bool empty = false;    ///< every pixel's alpha is 0
  bool flat = false;     ///< one colour all over (it may be drawn as a filled rectangle)
  std::uint32_t flatColour = 0;  ///< that colour, straight-alpha ARGB
  /// How far from the centre anything shows, in pixels: turned, it stays inside that circle.
  float reach = 0;
  bool nearest = false;  ///< resized by repeating pixels, not blending them (a stretched flat rectangle)
  /// What each square of kCell x kCell pixels holds, with the row and column after it (the
  /// four pixels a sample blends start inside it): kClear, kSame (one colour) or kMixed.
  /// Turning a picture mostly crosses clear and one-colour squares, which need no blending.
  static constexpr int kCellShift = 3, kCell = 1 << kCellShift;
  enum : std::uint8_t { kClear, kSame, kMixed };
  std::vector<std::uint8_t> cells;
  std::vector<std::uint32_t> cellColours;  ///< each square's top left pixel: its colour where kSame
  int cellsWide = 0;
  /// Works out cells, cellColours and reach from the pixels.
  void Survey();
  /// From straight-alpha ARGB8888 pixels, `pitch` bytes a row.
  static Pixmap FromStraight(const void* pixels, int w, int h, int pitch);
  std::size_t Bytes() const { return px.size() * sizeof(std::uint32_t); }
};

/// Where a frame is drawn: opaque pixels (ARGB or RGB888, alpha byte 255), `pitch` pixels
/// a row, px[0] at screen position (x0, y0). Nothing outside `clip` is touched.
struct Canvas {
  std::uint32_t* px = nullptr;
  int pitch = 0;
  int x0 = 0, y0 = 0;
  SDL_Rect clip{};
};

/// How a picture is placed: SDL_RenderCopyEx's terms (degrees clockwise about `pivot`,
/// which is relative to `dst`; mirrored first by `flip`, SDL_RendererFlip bits), tinted by
/// r, g, b and faded by a.
struct Placement {
  SDL_FRect dst{};
  double angle = 0;
  SDL_FPoint pivot{};
  int flip = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// Fills `rect` (screen pixels) with a straight-alpha colour, blending unless it is opaque.
void FillRect(Canvas& canvas, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b,
              std::uint8_t a);

/// Draws `image` as `place` says, blending it over what is there. Unturned at its own size
/// on whole pixels it is copied; otherwise each pixel is sampled from the picture between
/// its four nearest pixels.
void DrawImage(Canvas& canvas, const Pixmap& image, const Placement& place);

/// The picture as DrawImage draws it at `place` (on whole pixels: its corner at a whole
/// pixel), tinted, kept as a picture of its own covering `box`, in pixels from that corner.
/// Copied by DrawImage with its corner at the placement's plus box's, it gives exactly the
/// pixels DrawImage(place) gives, so a look that comes back is made once.
Pixmap Render(const Pixmap& image, const Placement& place, const SDL_Rect& box);

}  // namespace eng::sdl
