#include "engine/sdl/Compositor.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::sdl {

namespace {

using u32 = std::uint32_t;

// Two 8-bit channels a lane apart (red and blue, or alpha and green shifted down), each
// multiplied by up to 255 and divided by 255 with rounding, in one go.
inline u32 ScaleLanes(u32 lanes, u32 k) {
  u32 x = lanes * k + 0x00800080u;
  return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline u32 Div255(u32 x) {
  x += 0x80;
  return (x + (x >> 8)) >> 8;
}

u32 Premultiply(u32 p) {
  const u32 a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  return (a << 24) | ScaleLanes(p & 0x00ff00ffu, a) | (ScaleLanes((p >> 8) & 0xffu, a) << 8);
}

// A premultiplied pixel over an opaque one.
inline u32 Over(u32 s, u32 d) {
  const u32 keep = 255 - (s >> 24);
  if (keep == 0) return s;
  return (s + (ScaleLanes(d & 0x00ff00ffu, keep) | (ScaleLanes((d >> 8) & 0xffu, keep) << 8))) | 0xff000000u;
}

// Between two premultiplied pixels, `f` 256ths of the way to `b`.
inline u32 Lerp(u32 a, u32 b, u32 f) {
  if (a == b) return a;
  const u32 g = 256 - f;
  const u32 rb = (((a & 0x00ff00ffu) * g + (b & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
  const u32 ag = (((a >> 8) & 0x00ff00ffu) * g + ((b >> 8) & 0x00ff00ffu) * f) & 0xff00ff00u;
  return rb | ag;
}

// A sample between four premultiplied pixels (top left, top right, bottom left, bottom
// right), fx and fy 256ths of the way right and down: down first, then across.
#if defined(__SSE2__)
inline u32 Bilinear(__m128i top, __m128i bottom, u32 fx, u32 fy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi8(top, zero), b = _mm_unpacklo_epi8(bottom, zero);
  const __m128i down = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(256 - fy))),
                                                    _mm_mullo_epi16(b, _mm_set1_epi16(short(fy)))),
                                      8);
  __m128i m = _mm_mullo_epi16(down, _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fx)), _mm_set1_epi16(short(fx))));
  m = _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_si128(m, 8)), 8);
  return u32(_mm_cvtsi128_si32(_mm_packus_epi16(m, zero)));
}
inline u32 Bilinear(const u32* q, int pitch, u32 fx, u32 fy) {
  return Bilinear(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(q)),
                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + pitch)), fx, fy);
}
inline u32 Bilinear(u32 p00, u32 p01, u32 p10, u32 p11, u32 fx, u32 fy) {
  return Bilinear(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p00)), _mm_cvtsi32_si128(int(p01))),
                  _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p10)), _mm_cvtsi32_si128(int(p11))), fx, fy);
}
#else
inline u32 Bilinear(u32 p00, u32 p01, u32 p10, u32 p11, u32 fx, u32 fy) {
  return Lerp(Lerp(p00, p10, fy), Lerp(p01, p11, fy), fx);
}
inline u32 Bilinear(const u32* q, int pitch, u32 fx, u32 fy) { return Bilinear(q[0], q[1], q[pitch], q[pitch + 1], fx, fy); }
#endif

// The tint and fade of a placement, as factors on premultiplied channels.
struct Tint {
  u32 kr = 255, kg = 255, kb = 255, ka = 255;
  bool none = true, grey = true;
  explicit Tint(const Placement& p) {
    ka = p.a;
    kr = Div255(u32(p.r) * p.a), kg = Div255(u32(p.g) * p.a), kb = Div255(u32(p.b) * p.a);
    none = kr == 255 && kg == 255 && kb == 255 && ka == 255;
    grey = kr == kg && kg == kb;
  }
  u32 Apply(u32 s) const {
    if (grey)
      return (Div255((s >> 24) * ka) << 24) | ScaleLanes(s & 0x00ff00ffu, kr) | (ScaleLanes((s >> 8) & 0xffu, kr) << 8);
    return (Div255((s >> 24) * ka) << 24) | (Div255(((s >> 16) & 255) * kr) << 16) |
           (Div255(((s >> 8) & 255) * kg) << 8) | Div255((s & 255) * kb);
  }
};

#if defined(__SSE2__)
// Four pixels at once, each channel as the one-pixel forms above work it out.
inline __m128i Div255x8(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
inline __m128i OverX4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  const __m128i full = _mm_set1_epi16(255);
  // Each pixel's alpha over its four channels.
  const __m128i keepLo = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLo, 0xff), 0xff));
  const __m128i keepHi = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHi, 0xff), 0xff));
  const __m128i dLo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keepLo));
  const __m128i dHi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keepHi));
  return _mm_or_si128(_mm_add_epi8(_mm_packus_epi16(dLo, dHi), s), _mm_set1_epi32(int(0xff000000u)));
}
#endif

// A row of premultiplied pixels, tinted, over an opaque row.
void OverRow(u32* d, const u32* s, int n, const Tint& t);

// One premultiplied colour over `n` opaque pixels.
void OverFill(u32* d, int n, u32 s) {
  if ((s >> 24) == 255) {
    std::fill(d, d + n, s);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i sv = _mm_set1_epi32(int(s));
  for (; i + 4 <= n; i += 4) {
    __m128i* out = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(out, OverX4(sv, _mm_loadu_si128(out)));
  }
#endif
  for (; i < n; ++i) d[i] = Over(s, d[i]);
}

inline u32* Row(Canvas& cv, int y) { return cv.px + std::ptrdiff_t(y - cv.y0) * cv.pitch - cv.x0; }

void Blit(Canvas& cv, const Pixmap& im, int x, int y, const Tint& t) {
  SDL_Rect r{x, y, im.w, im.h}, c;
  if (!SDL_IntersectRect(&r, &cv.clip, &c)) return;
  const bool copy = im.opaque && t.none;
  const int from = c.x - x, to = c.x + c.w - x;  // the picture's columns drawn
  for (int row = c.y; row < c.y + c.h; ++row) {
    const u32* s = im.px.data() + std::ptrdiff_t(row - y) * im.w;
    u32* d = Row(cv, row) + x;
    if (!copy) {
      OverRow(d + from, s + from, to - from, t);
      continue;
    }
    if (im.cells.empty()) {
      std::memcpy(d + from, s + from, std::size_t(to - from) * 4);
      continue;
    }
    // Opaque, as backgrounds are: its one-colour runs of squares are filled without reading
    // the picture (a frame's worth of it rarely stays in the cache from one frame to the
    // next), the rest copied.
    const std::ptrdiff_t band = std::ptrdiff_t((row - y) >> Pixmap::kCellShift) * im.cellsWide;
    const std::uint8_t* cells = im.cells.data() + band;
    const u32* colours = im.cellColours.data() + band;
    for (int a = from; a < to;) {
      const std::uint8_t kind = cells[a >> Pixmap::kCellShift];
      const u32 colour = colours[a >> Pixmap::kCellShift];
      int b = a;
      do b = (b | (Pixmap::kCell - 1)) + 1;
      while (b < to && cells[b >> Pixmap::kCellShift] == kind &&
             (kind != Pixmap::kSame || colours[b >> Pixmap::kCellShift] == colour));
      b = std::min(b, to);
      if (kind == Pixmap::kSame) std::fill(d + a, d + b, colour);
      else std::memcpy(d + a, s + a, std::size_t(b - a) * 4);
      a = b;
    }
  }
}

void OverRow(u32* d, const u32* s, int n, const Tint& t) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_set_epi16(short(t.ka), short(t.kr), short(t.kg), short(t.kb), short(t.ka), short(t.kr),
                                     short(t.kg), short(t.kb));
  for (; i + 4 <= n; i += 4) {
    __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xffff) continue;  // clear
    if (!t.none) {
      const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), tint));
      const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), tint));
      sv = _mm_packus_epi16(lo, hi);
    }
    __m128i* out = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(out, OverX4(sv, _mm_loadu_si128(out)));
  }
#endif
  for (; i < n; ++i) {
    u32 v = s[i];
    if (v == 0) continue;
    if (!t.none) v = t.Apply(v);
    d[i] = Over(v, d[i]);
  }
}

// The columns of a row where `a + d * x` lies strictly between lo and hi, narrowed into
// [x0, x1).
void Narrow(double a, double d, double lo, double hi, double& x0, double& x1) {
  if (d == 0) {
    if (!(a > lo && a < hi)) x1 = x0;
    return;
  }
  double t0 = (lo - a) / d, t1 = (hi - a) / d;
  if (t0 > t1) std::swap(t0, t1);
  x0 = std::max(x0, t0), x1 = std::min(x1, t1);
}

// One row of a turned or resized picture, columns [x0, x1), with U, V the picture position
// of column x0 in 16.16 fixed point.
template <bool kNearest, bool kStore, bool kCells = true>
void SampleRow(u32* d, int x0, int x1, std::int64_t U, std::int64_t V, std::int64_t dU, std::int64_t dV,
               double perU, double perV, const Pixmap& im, const Tint& t) {
  const int w = im.w, h = im.h;
  const u32* src = im.px.data();
  const std::uint8_t* cells = im.cells.data();
  const int cellsWide = im.cellsWide;
  auto at = [&](int x, int y) -> u32 {
    return unsigned(x) < unsigned(w) && unsigned(y) < unsigned(h) ? src[std::ptrdiff_t(y) * w + x] : 0;
  };
  // Steps a fixed-point coordinate moving by `d` a column stays inside [lo, lo + one cell).
  constexpr std::int64_t kCellFixed = std::int64_t(Pixmap::kCell) << 16;
  auto stay = [&](std::int64_t P, std::int64_t d, double per, int i) {
    if (d == 0) return double(x1);
    const std::int64_t lo = std::int64_t(unsigned(i) >> Pixmap::kCellShift) * kCellFixed;
    return double(d > 0 ? lo + kCellFixed - P : lo - P) * per;
  };
  for (int x = x0; x < x1; ++x, U += dU, V += dV) {
    const int ix = int(U >> 16), iy = int(V >> 16);
    u32 v;
    if constexpr (kNearest) {
      v = at(ix, iy);
    } else if (!kCells && unsigned(ix) < unsigned(w - 1) && unsigned(iy) < unsigned(h - 1)) {
      // Inside a square known to hold edges: blend, unless all four are clear.
      const u32* q = src + std::ptrdiff_t(iy) * w + ix;
#if defined(__SSE2__)
      const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q));
      const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(q + w));
      if (_mm_cvtsi128_si64(_mm_or_si128(top, bottom)) == 0) continue;
      v = Bilinear(top, bottom, u32(U >> 8) & 255, u32(V >> 8) & 255);
#else
      if ((q[0] | q[1] | q[w] | q[w + 1]) == 0) continue;
      v = Bilinear(q, w, u32(U >> 8) & 255, u32(V >> 8) & 255);
#endif
    } else if (unsigned(ix) < unsigned(w - 1) && unsigned(iy) < unsigned(h - 1)) {
      const std::uint8_t kind = cells[(unsigned(iy) >> Pixmap::kCellShift) * unsigned(cellsWide) +
                                      (unsigned(ix) >> Pixmap::kCellShift)];
      if (kind == Pixmap::kClear) {
        // The whole square is clear: go on to where the row leaves it (a column early,
        // against rounding).
        const int skip = int(std::min(stay(U, dU, perU, ix), stay(V, dV, perV, iy))) - 2;
        if (skip > 0) x += skip, U += skip * dU, V += skip * dV;
        continue;
      }
      const u32* q = src + std::ptrdiff_t(iy) * w + ix;
      if (kind == Pixmap::kSame) {
        v = q[0];
      } else {
        v = Bilinear(q, w, u32(U >> 8) & 255, u32(V >> 8) & 255);
      }
    } else {
      // Along the edge, half of what is blended lies outside: clear.
      if (ix < -1 || ix >= w || iy < -1 || iy >= h) continue;
      v = Bilinear(at(ix, iy), at(ix + 1, iy), at(ix, iy + 1), at(ix + 1, iy + 1), u32(U >> 8) & 255, u32(V >> 8) & 255);
    }
    if (v == 0) continue;
    if (!t.none) v = t.Apply(v);
    if constexpr (kStore) d[x] = v;
    else d[x] = Over(v, d[x]);
  }
}

// Draws over the canvas, or with `store` keeps the pixels as they come (into clear ones).
void Transform(Canvas& cv, const Pixmap& im, const Placement& p, const Tint& t, bool store) {
  // Worked out from the whole pixel at the placement's corner, so that the same placement
  // anywhere on whole pixels gives the same pixels, drawn or made ahead.
  const int ax = int(std::floor(p.dst.x)), ay = int(std::floor(p.dst.y));
  // The picture position (in its pixels) of point (X, Y) from there: turned back about the
  // pivot, then scaled from the drawn size to the picture's.
  const double rad = p.angle * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
  const double sx = double(im.w) / p.dst.w, sy = double(im.h) / p.dst.h;
  const double cx = double(p.dst.x - float(ax)) + p.pivot.x, cy = double(p.dst.y - float(ay)) + p.pivot.y;
  double ux = c * sx, uy = s * sx, u0 = (p.pivot.x - c * cx - s * cy) * sx;
  double vx = -s * sy, vy = c * sy, v0 = (p.pivot.y + s * cx - c * cy) * sy;
  if (p.flip & SDL_FLIP_HORIZONTAL) ux = -ux, uy = -uy, u0 = im.w - u0;
  if (p.flip & SDL_FLIP_VERTICAL) vx = -vx, vy = -vy, v0 = im.h - v0;
  // Blended between pixel centres, so half a pixel back; a repeated picture is not.
  const double shift = im.nearest ? 0 : 0.5;
  const double lo = im.nearest ? 0 : -1;
  constexpr double kOne = 65536;
  const std::int64_t dU = std::llround(ux * kOne), dV = std::llround(vx * kOne);
  // How many columns a coordinate takes to cross a picture pixel, for passing over clear
  // squares.
  const double perU = dU ? 1.0 / double(dU) : 0, perV = dV ? 1.0 / double(dV) : 0;
  auto sampleRow = [&](u32* d, int x0, int x1, std::int64_t U, std::int64_t V) {
    if (im.nearest) {
      if (store) SampleRow<true, true>(d, x0, x1, U, V, dU, dV, perU, perV, im, t);
      else SampleRow<true, false>(d, x0, x1, U, V, dU, dV, perU, perV, im, t);
    } else {
      if (store) SampleRow<false, true>(d, x0, x1, U, V, dU, dV, perU, perV, im, t);
      else SampleRow<false, false>(d, x0, x1, U, V, dU, dV, perU, perV, im, t);
    }
  };
  // Rows go in bands of a square's height, and each band in squares: a square whose
  // pixels all sample clear squares of the picture is passed over, one whose pixels all
  // sample one colour is filled with it, and the rest are sampled pixel by pixel.
  constexpr int kSquare = 8;
  struct Start {
    std::int64_t U = 0, V = 0;  // at the corner's column
    int x0 = 0, x1 = 0;         // the columns worth visiting, from the corner's
  } starts[kSquare];
  const bool squares = !im.nearest && !im.cells.empty();
  for (int band = cv.clip.y; band < cv.clip.y + cv.clip.h; band += kSquare) {
    const int rows = std::min(kSquare, cv.clip.y + cv.clip.h - band);
    int lo0 = INT32_MAX, hi1 = INT32_MIN;
    for (int r = 0; r < rows; ++r) {
      // Where the row starts, at the corner's column: each pixel is found from there
      // alone, whatever part of the row is drawn, so a part redrawn matches the whole.
      const int ly = band + r - ay;
      const double a = ux * 0.5 + uy * (ly + 0.5) + u0 - shift, b = vx * 0.5 + vy * (ly + 0.5) + v0 - shift;
      double xa = cv.clip.x - ax, xb = cv.clip.x + cv.clip.w - ax;
      Narrow(a, ux, lo, im.w, xa, xb);
      Narrow(b, vx, lo, im.h, xa, xb);
      Start& st = starts[r];
      st.U = std::llround(a * kOne), st.V = std::llround(b * kOne);
      st.x0 = st.x1 = 0;
      if (!(xa < xb)) continue;
      st.x0 = std::max(cv.clip.x - ax, int(std::floor(xa)) - 1);
      st.x1 = std::min(cv.clip.x + cv.clip.w - ax, int(std::ceil(xb)) + 1);
      if (st.x0 < st.x1) lo0 = std::min(lo0, st.x0), hi1 = std::max(hi1, st.x1);
    }
    if (lo0 >= hi1) continue;
    if (!squares) {
      for (int r = 0; r < rows; ++r)
        if (starts[r].x0 < starts[r].x1)
          sampleRow(Row(cv, band + r) + ax, starts[r].x0, starts[r].x1, starts[r].U + starts[r].x0 * dU,
                    starts[r].V + starts[r].x0 * dV);
      continue;
    }
    for (int sx0 = lo0; sx0 < hi1; sx0 += kSquare) {
      const int sx1 = std::min(sx0 + kSquare, hi1);
      // The picture pixels the square's corners sample, a pixel wider against rounding:
      // where it samples is flat in between.
      std::int64_t minU = INT64_MAX, maxU = INT64_MIN, minV = INT64_MAX, maxV = INT64_MIN;
      for (int r : {0, rows - 1})
        for (int x : {sx0, sx1 - 1}) {
          const std::int64_t U = starts[r].U + x * dU, V = starts[r].V + x * dV;
          minU = std::min(minU, U), maxU = std::max(maxU, U), minV = std::min(minV, V), maxV = std::max(maxV, V);
        }
      const int ix0 = int(minU >> 16) - 1, ix1 = int(maxU >> 16) + 1, iy0 = int(minV >> 16) - 1, iy1 = int(maxV >> 16) + 1;
      const int cx0 = std::max(ix0, 0) >> Pixmap::kCellShift, cx1 = std::min(ix1, im.w - 1) >> Pixmap::kCellShift;
      const int cy0 = std::max(iy0, 0) >> Pixmap::kCellShift, cy1 = std::min(iy1, im.h - 1) >> Pixmap::kCellShift;
      bool clear = ix1 < 0 || iy1 < 0 || ix0 >= im.w || iy0 >= im.h;
      bool same = !clear && ix0 >= 0 && iy0 >= 0 && ix1 < im.w - 1 && iy1 < im.h - 1;
      u32 colour = 0;
      if (!clear) {
        clear = true;
        for (int cy = cy0; cy <= cy1 && (clear || same); ++cy)
          for (int cx = cx0; cx <= cx1 && (clear || same); ++cx) {
            const std::uint8_t kind = im.cells[std::size_t(cy * im.cellsWide + cx)];
            clear = clear && kind == Pixmap::kClear;
            if (same) {
              const u32 seed = im.cellColours[std::size_t(cy * im.cellsWide + cx)];
              same = kind == Pixmap::kSame && (cy == cy0 && cx == cx0 ? (colour = seed, true) : seed == colour);
            }
          }
      }
      if (clear) continue;
      for (int r = 0; r < rows; ++r) {
        const Start& st = starts[r];
        const int x0 = std::max(sx0, st.x0), x1 = std::min(sx1, st.x1);
        if (x0 >= x1) continue;
        u32* d = Row(cv, band + r) + ax;
        if (same) {
          const u32 v = t.none ? colour : t.Apply(colour);
          if (v == 0) continue;
          if (store) std::fill(d + x0, d + x1, v);
          else OverFill(d + x0, x1 - x0, v);
        } else if (store) {
          SampleRow<false, true, false>(d, x0, x1, st.U + x0 * dU, st.V + x0 * dV, dU, dV, perU, perV, im, t);
        } else {
          SampleRow<false, false, false>(d, x0, x1, st.U + x0 * dU, st.V + x0 * dV, dU, dV, perU, perV, im, t);
        }
      }
    }
  }
}

}  // namespace

void Pixmap::Survey() {
  cellsWide = (w + kCell - 1) >> kCellShift;
  const int cellsHigh = (h + kCell - 1) >> kCellShift;
  cells.assign(std::size_t(cellsWide) * std::size_t(cellsHigh), kMixed);
  cellColours.assign(cells.size(), 0);
  for (int cy = 0; cy < cellsHigh; ++cy)
    for (int cx = 0; cx < cellsWide; ++cx) {
      const u32 seed = px[std::size_t(cy * kCell) * std::size_t(w) + std::size_t(cx * kCell)];
      cellColours[std::size_t(cy * cellsWide + cx)] = seed;
      bool one = true;
      for (int y = cy * kCell; one && y <= std::min(cy * kCell + kCell, h - 1); ++y)
        for (int x = cx * kCell; one && x <= std::min(cx * kCell + kCell, w - 1); ++x)
          one = px[std::size_t(y) * std::size_t(w) + std::size_t(x)] == seed;
      if (one) cells[std::size_t(cy * cellsWide + cx)] = seed == 0 ? kClear : kSame;
    }
  // The farthest corner of a pixel that shows.
  double far = 0;
  for (int y = 0; y < h; ++y) {
    const u32* row = px.data() + std::ptrdiff_t(y) * w;
    int first = 0, last = w - 1;
    while (first <= last && row[first] == 0) ++first;
    while (last >= first && row[last] == 0) --last;
    if (first > last) continue;
    const double dy = std::max(std::abs(y - h / 2.0), std::abs(y + 1 - h / 2.0));
    const double dx = std::max({std::abs(first - w / 2.0), std::abs(last + 1 - w / 2.0)});
    far = std::max(far, std::hypot(dx, dy));
  }
  reach = float(far);
}

Pixmap Pixmap::FromStraight(const void* pixels, int w, int h, int pitch) {
  Pixmap im;
  im.w = std::max(w, 0), im.h = std::max(h, 0);
  im.px.resize(std::size_t(im.w) * std::size_t(im.h));
  bool opaque = true, empty = true, same = true;
  const u32 first = im.w && im.h ? Premultiply(*static_cast<const u32*>(pixels)) : 0;
  for (int y = 0; y < im.h; ++y) {
    const u32* row = reinterpret_cast<const u32*>(static_cast<const std::uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch);
    u32* out = im.px.data() + std::ptrdiff_t(y) * im.w;
    for (int x = 0; x < im.w; ++x) {
      const u32 v = Premultiply(row[x]);
      out[x] = v;
      opaque = opaque && (v >> 24) == 255;
      empty = empty && v == 0;
      same = same && v == first;
    }
  }
  im.Survey();
  im.opaque = opaque && !im.px.empty();
  im.empty = empty;
  // Like the stretched plain rectangles the catalogue makes tiny.
  im.flat = same && !im.px.empty() && im.w * im.h <= 64;
  if (im.flat) im.flatColour = *static_cast<const u32*>(pixels);
  return im;
}

void FillRect(Canvas& cv, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  SDL_Rect c;
  if (a == 0 || !SDL_IntersectRect(&rect, &cv.clip, &c)) return;
  const u32 s = Premultiply((u32(a) << 24) | (u32(r) << 16) | (u32(g) << 8) | b);
  for (int y = c.y; y < c.y + c.h; ++y) OverFill(Row(cv, y) + c.x, c.w, s);
}

void DrawImage(Canvas& cv, const Pixmap& im, const Placement& p) {
  if (im.w <= 0 || im.h <= 0 || im.empty || p.a == 0 || !(p.dst.w > 0) || !(p.dst.h > 0)) return;
  const Tint t(p);
  const bool turned = std::fmod(p.angle, 360.0) != 0;
  if (!turned && p.flip == 0 && p.dst.w == float(im.w) && p.dst.h == float(im.h) &&
      p.dst.x == std::floor(p.dst.x) && p.dst.y == std::floor(p.dst.y)) {
    Blit(cv, im, int(p.dst.x), int(p.dst.y), t);
    return;
  }
  Placement q = p;
  if (!turned) q.angle = 0;
  Transform(cv, im, q, t, false);
}

Pixmap Render(const Pixmap& im, const Placement& p, const SDL_Rect& box) {
  Pixmap out;
  out.w = std::max(box.w, 0), out.h = std::max(box.h, 0);
  out.px.assign(std::size_t(out.w) * std::size_t(out.h), 0);
  if (out.px.empty() || im.w <= 0 || im.h <= 0 || im.empty || p.a == 0) {
    out.empty = true;
    return out;
  }
  Canvas cv{out.px.data(), out.w, box.x, box.y, box};
  Placement q = p;
  if (std::fmod(p.angle, 360.0) == 0) q.angle = 0;
  Transform(cv, im, q, Tint(p), true);
  out.opaque = std::all_of(out.px.begin(), out.px.end(), [](u32 v) { return (v >> 24) == 255; });
  out.empty = std::all_of(out.px.begin(), out.px.end(), [](u32 v) { return v == 0; });
  out.Survey();
  return out;
}

}  // namespace eng::sdl
