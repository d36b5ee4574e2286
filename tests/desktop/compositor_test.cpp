// The software window's own drawing: each pixel blended, tinted and faded as the
// arithmetic says, wherever the row is cut, and a look made ahead giving exactly the pixels
// drawing it directly gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/sdl/Compositor.h"

namespace {

using eng::sdl::Canvas;
using eng::sdl::Placement;
using eng::sdl::Pixmap;

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
  return std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}
int Channel(std::uint32_t p, int shift) { return int(p >> shift) & 255; }

// A frame of `w` x `h` opaque pixels of one colour.
struct Frame {
  int w, h;
  std::vector<std::uint32_t> px;
  Frame(int w_, int h_, std::uint32_t colour) : w(w_), h(h_), px(std::size_t(w_ * h_), colour) {}
  Canvas Whole() { return {px.data(), w, 0, 0, {0, 0, w, h}}; }
  std::uint32_t At(int x, int y) const { return px[std::size_t(y * w + x)]; }
  // The picture drawn one strip of the frame at a time, as a redraw of changed areas does.
  void DrawInStrips(const Pixmap& picture, const Placement& place, std::initializer_list<SDL_Rect> strips) {
    for (SDL_Rect strip : strips) {
      Canvas c{px.data(), w, 0, 0, strip};
      eng::sdl::DrawImage(c, picture, place);
    }
  }
  // Where this frame first differs from `o`, or "" where they agree.
  std::string FirstDifference(const Frame& o) const {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (At(x, y) != o.At(x, y)) return "at " + std::to_string(x) + "," + std::to_string(y);
    return "";
  }
};

// A picture whose pixels vary in colour and alpha, with clear and solid parts.
Pixmap Patterned(int w, int h) {
  std::vector<std::uint32_t> straight(std::size_t(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int a = (x + y) % 5 == 0 ? 0 : x < w / 2 ? 255 : (37 * x + 11 * y) % 256;
      straight[std::size_t(y * w + x)] = Argb(a, (13 * x) % 256, (29 * y) % 256, (7 * x * y) % 256);
    }
  return Pixmap::FromStraight(straight.data(), w, h, w * 4);
}

TEST(Compositor, EachPixelIsBlendedTintedAndFadedAsTheArithmeticSays) {
  struct Case {
    const char* what;
    std::uint32_t picture, under;
    std::uint8_t r, g, b, a;  // tint and fade
  } cases[] = {
      {"opaque", Argb(255, 200, 100, 50), Argb(255, 0, 0, 0), 255, 255, 255, 255},
      {"half see-through", Argb(128, 255, 0, 0), Argb(255, 0, 0, 255), 255, 255, 255, 255},
      {"clear", Argb(0, 255, 255, 255), Argb(255, 10, 20, 30), 255, 255, 255, 255},
      {"faded", Argb(255, 255, 255, 255), Argb(255, 0, 0, 0), 255, 255, 255, 100},
      {"tinted", Argb(255, 255, 255, 255), Argb(255, 40, 40, 40), 255, 128, 0, 255},
      {"tinted, faded and see-through", Argb(200, 90, 180, 250), Argb(255, 250, 120, 10), 60, 200, 255, 170},
      {"darkened as a pressed button", Argb(255, 255, 204, 0), Argb(255, 0, 0, 0), 204, 204, 204, 255},
  };
  for (const Case& c : cases) {
    // Seven pixels a row: four at a time and the rest one by one must agree.
    std::vector<std::uint32_t> straight(7 * 2, c.picture);
    const Pixmap picture = Pixmap::FromStraight(straight.data(), 7, 2, 7 * 4);
    Frame frame(9, 4, c.under);
    Canvas canvas = frame.Whole();
    Placement place;
    place.dst = {1, 1, 7, 2};
    place.r = c.r, place.g = c.g, place.b = c.b, place.a = c.a;
    eng::sdl::DrawImage(canvas, picture, place);
    // Straight alpha: the tinted colour over what was there, by alpha times fade.
    const double alpha = Channel(c.picture, 24) / 255.0 * c.a / 255.0;
    const std::uint8_t tint[3] = {c.r, c.g, c.b};
    for (int y = 1; y <= 2; ++y)
      for (int x = 1; x <= 7; ++x)
        for (int k = 0; k < 3; ++k) {
          const int shift = 16 - 8 * k;
          const double want = Channel(c.picture, shift) * tint[k] / 255.0 * alpha + Channel(c.under, shift) * (1 - alpha);
          EXPECT_NEAR(Channel(frame.At(x, y), shift), want, 1.01) << c.what << " at " << x << "," << y << " channel " << k;
        }
    EXPECT_EQ(frame.At(0, 0), c.under) << c.what << ": drawn outside its place";
    EXPECT_EQ(frame.At(8, 3), c.under) << c.what << ": drawn outside its place";
  }
}

// One-colour and clear squares are filled or passed over without reading the picture; cut
// anywhere, tinted or not, they give what blending every pixel gives.
TEST(Compositor, APictureCopiedByItsSquaresGivesWhatBlendingEachPixelGives) {
  // Flat on the left, clear in a band, varied on the right; a solid one for the copy.
  std::vector<std::uint32_t> mixed(40 * 30), solid(40 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const std::size_t i = std::size_t(y * 40 + x);
      mixed[i] = x < 17   ? Argb(180, 200, 40, 90)
                 : x < 33 ? 0
                          : Argb((5 * x + 3 * y) % 256, 9 * x % 256, 7 * y % 256, 77);
      solid[i] = x < 20 || y < 9 ? Argb(255, 20, 160, 240) : Argb(255, 11 * x % 256, 13 * y % 256, 5);
    }
  for (const auto* straight : {&mixed, &solid}) {
    const Pixmap picture = Pixmap::FromStraight(straight->data(), 40, 30, 40 * 4);
    Pixmap pixelByPixel = picture;
    pixelByPixel.cells.clear();
    for (std::uint8_t fade : {std::uint8_t(255), std::uint8_t(130)}) {
      Placement place;
      place.dst = {5, 3, 40, 30};
      place.g = fade, place.a = fade;
      Frame want(52, 38, Argb(255, 30, 60, 90)), got(52, 38, Argb(255, 30, 60, 90));
      Canvas w = want.Whole();
      eng::sdl::DrawImage(w, pixelByPixel, place);
      got.DrawInStrips(picture, place,
                       {{0, 0, 9, 38}, {9, 0, 1, 38}, {10, 0, 17, 20}, {10, 20, 17, 18}, {27, 0, 25, 38}});
      EXPECT_EQ(got.FirstDifference(want), "") << "fade " << int(fade);
    }
  }
}

TEST(Compositor, ALookMadeAheadGivesExactlyThePixelsOfDrawingItDirectly) {
  const Pixmap picture = Patterned(23, 17);
  struct Case {
    const char* what;
    float w, h;
    double angle;
    int flip;
    std::uint8_t r, g, b, a;
  } cases[] = {
      {"at its own size", 23, 17, 0, 0, 255, 255, 255, 255},
      {"tinted", 23, 17, 0, 0, 255, 90, 30, 255},
      {"grown", 31, 22, 0, 0, 255, 255, 255, 255},
      {"shrunk and faded", 16, 12, 0, 0, 255, 255, 255, 140},
      {"turned", 23, 17, 33.7, 0, 255, 255, 255, 255},
      {"turned back, grown and tinted", 29, 21, -71.2, 0, 200, 255, 120, 220},
      {"mirrored and turned", 23, 17, 12.5, 1, 255, 255, 255, 255},
  };
  for (const Case& c : cases) {
    Placement place;
    place.dst = {20, 14, c.w, c.h};
    place.angle = c.angle;
    place.pivot = {c.w / 2, c.h / 2};
    place.flip = c.flip;
    place.r = c.r, place.g = c.g, place.b = c.b, place.a = c.a;
    Frame direct(64, 48, Argb(255, 30, 60, 90)), ahead(64, 48, Argb(255, 30, 60, 90));
    Canvas d = direct.Whole(), a = ahead.Whole();
    eng::sdl::DrawImage(d, picture, place);
    // Made relative to the placement's corner, over a box that takes in every turn.
    const SDL_Rect box{-14, -14, int(c.w) + 28, int(c.h) + 28};
    Placement local = place;
    local.dst.x = local.dst.y = 0;
    const Pixmap made = eng::sdl::Render(picture, local, box);
    Placement copy;
    copy.dst = {20.0f + float(box.x), 14.0f + float(box.y), float(made.w), float(made.h)};
    eng::sdl::DrawImage(a, made, copy);
    int differ = 0;
    for (std::size_t i = 0; i < direct.px.size(); ++i) differ += direct.px[i] != ahead.px[i];
    EXPECT_EQ(differ, 0) << c.what;
    int changed = 0;
    for (std::uint32_t p : direct.px) changed += p != Argb(255, 30, 60, 90);
    EXPECT_GT(changed, 100) << c.what << ": drew (almost) nothing";
  }
}

TEST(Compositor, APartOfTheFrameRedrawnAloneMatchesTheWholeDrawing) {
  const Pixmap picture = Patterned(40, 30);
  Placement place;
  place.dst = {10.3f, 7.6f, 47, 35};
  place.angle = 21;
  place.pivot = {23.5f, 17.5f};
  place.a = 200;
  Frame whole(80, 60, Argb(255, 5, 5, 5)), parts(80, 60, Argb(255, 5, 5, 5));
  Canvas w = whole.Whole();
  eng::sdl::DrawImage(w, picture, place);
  // Strips cut anywhere, some a single column wide.
  parts.DrawInStrips(picture, place,
                     {{0, 0, 13, 60}, {13, 0, 1, 60}, {14, 0, 29, 31}, {14, 31, 29, 29}, {43, 0, 37, 60}});
  EXPECT_EQ(parts.FirstDifference(whole), "");
}

}  // namespace
