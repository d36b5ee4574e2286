/*
 * Turns a catalogue shape into pixels by taking a signed distance, in pixels, from each pixel's
 * centre to the shape's edge: negative inside, positive outside. RasteriseShape picks the distance
 * by kind, with SdBox serving both box kinds and SdPolygon serving polygons and stars, whose
 * points come from StarPoints. That one number then decides coverage, the outline and the
 * highlight, so a new kind needs no more than a distance of its own.
 */
#include "engine/sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::sdl {

namespace {

struct P {
  double x, y;
};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// With `half` (10, 5), a point (13, 9) from the centre is (3, 4) past the corner, so 5 away;
// inside, the nearer side gives a negative result.
double SdBox(P p, P c, P half) {
  double qx = std::abs(p.x - c.x) - half.x, qy = std::abs(p.y - c.y) - half.y;
  double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0);
}

// Signed distance to a closed polygon (negative inside, even-odd rule).
double SdPolygon(P p, const std::vector<P>& v) {
  // Squared, as is each comparison below; the root is taken once at the end. An empty polygon
  // leaves it so, which reads as far outside.
  double d = 1e30;
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    P e{v[j].x - v[i].x, v[j].y - v[i].y}, w{p.x - v[i].x, p.y - v[i].y};
    double len2 = e.x * e.x + e.y * e.y;
    // Two equal neighbouring points make an edge of no length, which is measured as a point
    // instead of dividing by zero.
    double t = len2 > 0 ? Clamp01((w.x * e.x + w.y * e.y) / len2) : 0;
    double bx = w.x - e.x * t, by = w.y - e.y * t;
    d = std::min(d, bx * bx + by * by);
    // The first test also guards the division: the two ends differ in y whenever it passes.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

// A star's points in a 0..1 box, one point straight up, fitted to the box.
std::vector<P> StarPoints(int spikes, double inner) {
  std::vector<P> pts;
  double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
  for (int i = 0; i < spikes * 2; ++i) {
    double a = -std::numbers::pi / 2 + i * std::numbers::pi / spikes;
    double r = i % 2 == 0 ? 1.0 : inner;
    P q{r * std::cos(a), r * std::sin(a)};
    minx = std::min(minx, q.x), maxx = std::max(maxx, q.x), miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
    pts.push_back(q);
  }
  // One scale for both axes keeps the star's proportions: five spikes span about 1.90 by 1.81, so
  // the width fills the box and the height is centred in it.
  double s = std::min(1 / (maxx - minx), 1 / (maxy - miny));
  double cx = (minx + maxx) / 2, cy = (miny + maxy) / 2;
  for (auto& q : pts) q = {0.5 + (q.x - cx) * s, 0.5 + (q.y - cy) * s};
  return pts;
}

}  // namespace

void RasteriseShape(const PictureEntry& e, int width, int height, RgbaImage* out) {
  const int w = std::max(width, 1), h = std::max(height, 1);
  out->width = w;
  out->height = h;
  out->pixels.assign(std::size_t(w) * std::size_t(h) * 4, 0);
  if (e.kind == PictureKind::Svg) return;

  const double minSide = std::min(w, h);
  const P centre{w / 2.0, h / 2.0}, half{w / 2.0, h / 2.0};
  std::vector<P> poly;
  if (e.kind == PictureKind::Polygon || e.kind == PictureKind::Star) {
    auto unit = e.kind == PictureKind::Star ? StarPoints(e.spikes, e.innerRatio) : std::vector<P>{};
    if (e.kind == PictureKind::Polygon)
      for (auto& v : e.points) unit.push_back({v.x, v.y});
    for (auto& q : unit) poly.push_back({q.x * w, q.y * h});
  }
  auto sd = [&](P p) -> double {
    switch (e.kind) {
      case PictureKind::Rect: return SdBox(p, centre, half);
      case PictureKind::RoundRect: {
        // A corner of 0.25 on 200 x 80 gives r = 20; the box shrinks by r and the distance then
        // grows it back, rounded.
        double r = std::min(double(e.corner) * minSide, minSide / 2);
        return SdBox(p, centre, {half.x - r, half.y - r}) - r;
      }
      case PictureKind::Circle: {
        // An ellipse when the box is not square; close enough for a flat outline.
        double nx = (p.x - centre.x) / half.x, ny = (p.y - centre.y) / half.y;
        return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(half.x, half.y);
      }
      case PictureKind::Star:
      case PictureKind::Polygon: return SdPolygon(p, poly);
      case PictureKind::Svg: return 1;
    }
    return 1;
  };

  const double ow = e.hasOutline && e.outlineWidth > 0 ? std::max(1.0, e.outlineWidth * minSide) : 0;
  const double bandInset = ow + 0.05 * minSide, bandBottom = 0.36 * h;
  const Color fill = e.color, line = e.outline;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      P p{x + 0.5, y + 0.5};
      double d = sd(p);
      // An edge through the pixel's centre gives 0.5; half a pixel further in is full cover, half
      // a pixel out is none.
      double cover = Clamp01(0.5 - d);
      if (cover <= 0) continue;
      double inner = ow > 0 ? Clamp01(0.5 - (d + ow)) : 1;  // 1 = fill, 0 = outline
      double r = fill.r, g = fill.g, b = fill.b, a = fill.a;
      if (e.highlight) {
        // The larger of two distances is their overlap: the inset shape and the strip above
        // bandBottom.
        double band = Clamp01(0.5 - std::max(d + bandInset, p.y - bandBottom));
        r += (1 - r) * 0.35 * band, g += (1 - g) * 0.35 * band, b += (1 - b) * 0.35 * band;
      }
      r = line.r + (r - line.r) * inner;
      g = line.g + (g - line.g) * inner;
      b = line.b + (b - line.b) * inner;
      // Coverage goes into alpha alone, since the colours are not premultiplied.
      a = (line.a + (a - line.a) * inner) * cover;
      std::uint8_t* px = &out->pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
      px[0] = std::uint8_t(std::lround(Clamp01(r) * 255));
      px[1] = std::uint8_t(std::lround(Clamp01(g) * 255));
      px[2] = std::uint8_t(std::lround(Clamp01(b) * 255));
      px[3] = std::uint8_t(std::lround(Clamp01(a) * 255));
    }
  }
}

}  // namespace eng::sdl
