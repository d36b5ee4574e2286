/*
 * Turns catalogue pictures and text into textures, or into pixmaps for software drawing, and keeps
 * them in a map keyed by name or text plus size and options. A request first tries the caller's
 * memo, then the map, and on a miss draws an SDL surface that FromSurface converts and Store
 * files. BeginFrame advances the frame number that lookups stamp on entries, and eviction by age
 * relies on those stamps. Destroying an entry raises a shared counter, which makes memos holding
 * entry pointers stale. The renderer, catalogue and fonts are held by pointer or reference, so
 * they must outlive the cache.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/Fonts.h"
#include "engine/sdl/ShapeRaster.h"

namespace eng::sdl {

namespace {

// Texture sizes in coarse steps, so a scale animation reuses a handful of textures.
int Bucket(float n) {
  // Rounds up to a multiple of an eighth of the next power of two, but at least 4. For n = 100, p
  // is 128 and step 16, giving 112; for n = 300, p is 512 and step 64, giving 320. Results stay
  // within 8 to 2048.
  int v = std::max(1, int(std::ceil(n)));
  if (v <= 8) return 8;
  int p = 1;
  while (p < v) p <<= 1;
  int step = std::max(4, p / 8);
  return std::min(2048, (v + step - 1) / step * step);
}

// Opaque inside: a full-bleed picture whose outermost pixels are only partly covered
// (rasteriser rounding) gets them filled, so the whole thing can be copied unblended.
bool AllClear(const Uint8* pixels, int w, int h, int pitch, int alphaByte) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixels[y * pitch + x * 4 + alphaByte] != 0) return false;
  return true;
}

bool MakeOpaqueIfFull(Uint8* pixels, int w, int h, int pitch, int alphaByte) {
  // Checks the interior before writing anything, so a picture that fails is left untouched.
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (pixels[y * pitch + x * 4 + alphaByte] != 255) return false;
  // With fewer than three pixels on a side there is no interior to judge by, so the edge pixels
  // themselves must already be opaque.
  if (w < 3 || h < 3) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (pixels[y * pitch + x * 4 + alphaByte] != 255) return false;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y == 0 || y == h - 1 || x == 0 || x == w - 1) pixels[y * pitch + x * 4 + alphaByte] = 255;
  return true;
}

// Clamps before scaling, so an out-of-range colour cannot wrap around in the byte; 0.5 becomes
// 128.
Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts) {
  SDL_RendererInfo info{};
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
  // RGB888 has the same byte layout as ARGB8888 with the alpha byte unused, which lets FromSurface
  // upload the same pixels in either format. For other renderers or window formats solidFormat_
  // stays 0 and textures are ARGB8888.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
      windowFormat == SDL_PIXELFORMAT_RGB888)
    solidFormat_ = windowFormat;
}

TextureCache::~TextureCache() { Clear(); }

// Releases what an entry holds but leaves it in entries_; the caller erases it. The pointer must
// leave the three side tables too, because SDL may give a later texture the same address and it
// would inherit the old properties. The counter also rises for pixmap entries, since memos point
// at those as well.
void TextureCache::Drop(Entry& e) {
  bytes_ -= e.bytes;
  if (e.texture) {
    opaque_.erase(e.texture); clear_.erase(e.texture); plain_.erase(e.texture);
    SDL_DestroyTexture(e.texture);
  }
  ++drops_;
}

void TextureCache::Clear() {
  for (auto& [k, e] : entries_) Drop(e);
  entries_.clear();
  opaque_.clear(); clear_.clear(); plain_.clear();
  bytes_ = 0;
}

// A hit is stamped with the current frame, which protects the entry from Evict and from the budget
// trim for the rest of the frame.
TextureCache::Entry* TextureCache::Lookup(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second;
}

// Expects a key that Lookup has just missed: assigning over a live entry would lose its texture
// and count its bytes twice. Sizes are counted at four bytes a pixel, so 1024 x 1024 takes 4 MiB.
TextureCache::Entry& TextureCache::Store(const std::string& key, Entry&& made) {
  Entry& e = entries_[key];
  e = std::move(made);
  e.bytes = std::size_t(e.w) * std::size_t(e.h) * 4;
  e.lastUsed = frame_;
  bytes_ += e.bytes;
  // Bound the memory on scenes that keep resizing things.
  constexpr std::size_t kBudget = 40u << 20;
  // Past 40 MiB the least recently used entries go until 30 MiB or less remains, so that the trim
  // does not run again at the next store. Entries used in this frame are spared, even if the total
  // then stays over budget, because the caller may still be drawing them.
  if (bytes_ > kBudget) {
    std::vector<std::pair<std::uint64_t, std::string>> order;
    for (auto& [k, v] : entries_)
      if (v.lastUsed < frame_) order.emplace_back(v.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
      if (bytes_ <= kBudget * 3 / 4) break;
      Drop(entries_[k]);
      entries_.erase(k);
    }
  }
  return entries_[key];
}

void TextureCache::Evict(std::uint64_t before) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed < before) {
      Drop(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// The trim waits so that the new context has drawn its pictures and stamped the ones it shares
// with the old. If the context changes at frame 10, frame 14 drops entries last used before frame
// 10, once for that context.
void TextureCache::BeginFrame(const std::string& context) {
  ++frame_;
  if (context != scene_) {
    scene_ = context;
    sceneStart_ = frame_;
    sceneTrimDone_ = false;
  } else if (!sceneTrimDone_ && frame_ > sceneStart_ + 3) {
    Evict(sceneStart_);
    sceneTrimDone_ = true;
  }
}

// Takes ownership of `s` and frees it on each path, along with any converted copy. Mirroring and
// edge filling change the pixels in place, so both must come before the pixmap or texture is made.
TextureCache::Entry TextureCache::FromSurface(SDL_Surface* s, int flip, bool image) {
  Entry made;
  if (!s) return made;
  // The target's own format: copies and blends then take SDL's fast paths.
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // Mirrored once here: a mirrored copy would take the software renderer's slow path on
  // every frame.
  if (argb && (flip & SDL_FLIP_HORIZONTAL))
    for (int y = 0; y < argb->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
      std::reverse(row, row + argb->w);
    }
  if (argb && (flip & SDL_FLIP_VERTICAL))
    for (int y = 0; y < argb->h / 2; ++y) {
      auto* a = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
      auto* b = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + (argb->h - 1 - y) * argb->pitch);
      std::swap_ranges(a, a + argb->w, b);
    }
  // ARGB8888 is a packed 32-bit value, so the position of its alpha byte in memory depends on the
  // machine's byte order.
  const int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
  const bool opaque = argb && MakeOpaqueIfFull(static_cast<Uint8*>(argb->pixels), argb->w, argb->h, argb->pitch, alphaByte);
  if (argb && image) {
    made.image = std::make_unique<Pixmap>(Pixmap::FromStraight(argb->pixels, argb->w, argb->h, argb->pitch));
    made.w = argb->w, made.h = argb->h;
  }
  // An opaque picture in the window's own alpha-less format (same bytes) is copied with a
  // plain memory copy; in ours each pixel would be converted on every frame.
  const Uint32 format = opaque && solidFormat_ ? solidFormat_ : Uint32(SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = argb && !image ? SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h) : nullptr;
  if (t) {
    if (AllClear(static_cast<const Uint8*>(argb->pixels), argb->w, argb->h, argb->pitch, alphaByte)) clear_.insert(t);
    // The limit admits the 4 x 4 textures used for plain rectangles and the smallest 8 x 8 bucket,
    // and keeps the scan short.
    if (argb->w * argb->h <= 64) {  // a stretched flat rectangle
      const Uint32 first = *static_cast<const Uint32*>(argb->pixels);
      bool flat = true;
      for (int y = 0; y < argb->h && flat; ++y)
        for (int x = 0; x < argb->w && flat; ++x)
          flat = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] == first;
      if (flat) plain_[t] = {Uint8(first >> 16), Uint8(first >> 8), Uint8(first), Uint8(first >> 24)};
    }
    SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (opaque) opaque_.insert(t);
    made.texture = t;
    SDL_QueryTexture(t, nullptr, nullptr, &made.w, &made.h);
  }
  if (argb && argb != s) SDL_FreeSurface(argb);
  SDL_FreeSurface(s);
  return made;
}

// The returned surface belongs to the caller. An SVG that cannot be loaded gives nullptr and a
// report; a label that cannot be rendered just leaves the shape without one.
SDL_Surface* TextureCache::MakePicture(const PictureEntry& e, int w, int h) {
  if (e.kind == PictureKind::Svg) {
    SDL_RWops* rw = SDL_RWFromFile(e.svg.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
      if (report) report("picture \"" + e.name + "\" (" + e.svg.string() + ") cannot be drawn: " + IMG_GetError());
      return nullptr;
    }
    if (s->w != w || s->h != h) {
      // Keeping the SVG's own proportions can leave a pixel or two short of the box;
      // stretch once here rather than resample on every frame.
      SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Surface* conv = exact ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      if (conv) {
        SDL_FillRect(exact, nullptr, 0);
        // Without blending, the stretched pixels replace the cleared ones, alpha included.
        // Blending would mix partly covered edges with the transparent background.
        SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(conv, nullptr, exact, nullptr);
        SDL_FreeSurface(conv);
        SDL_FreeSurface(s);
        s = exact;
      } else if (exact) {
        SDL_FreeSurface(exact);
      }
    }
    return s;
  }
  RgbaImage img;
  RasteriseShape(e, w, h, &img);
  SDL_Surface* shape = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shape) return nullptr;
  // Copied row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < img.height; ++y)
    std::memcpy(static_cast<Uint8*>(shape->pixels) + y * shape->pitch, &img.pixels[std::size_t(y * img.width * 4)],
                std::size_t(img.width) * 4);
  // labelSize is a fraction of the height: 0.5 on a 100 pixel shape gives 50 pixel text.
  int px = std::max(1, int(std::lround(e.labelSize * float(h))));
  SDL_Surface* label = fonts_.RenderLine(e.label, px);
  const float maxW = 0.8f * float(w);
  if (label && float(label->w) > maxW) {  // "100" on a round badge
    // Scales by the measured overshoot: text at 50 pixels that came out 120 wide where 80 is
    // allowed is rendered again at 33.
    int smaller = std::max(1, int(float(px) * maxW / float(label->w)));
    SDL_FreeSurface(label);
    label = fonts_.RenderLine(e.label, smaller);
  }
  if (label) {
    SDL_SetSurfaceColorMod(label, Byte(e.labelColor.r), Byte(e.labelColor.g), Byte(e.labelColor.b));
    SDL_SetSurfaceAlphaMod(label, Byte(e.labelColor.a));
    SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
    SDL_BlitSurface(label, nullptr, shape, &dst);
    SDL_FreeSurface(label);
  }
  return shape;
}

SDL_Texture* TextureCache::Picture(const std::string& name, float w, float h, Memo* memo, int flip) {
  Entry* e = FindPicture(name, w, h, memo, flip, false);
  return e ? e->texture : nullptr;
}

const Pixmap* TextureCache::PictureImage(const std::string& name, float w, float h, Memo* memo, int flip) {
  Entry* e = FindPicture(name, w, h, memo, flip, true);
  return e ? e->image.get() : nullptr;
}

TextureCache::Entry* TextureCache::FindPicture(const std::string& name, float w, float h, Memo* memo, int flip,
                                               bool image) {
  // The entry pointer may be followed only while drops_ is unchanged, so that test comes before
  // any use of it. The stamp below is still needed, or an entry reached through memos alone would
  // look unused and be evicted.
  if (memo && memo->entry && memo->drops == drops_ && frame_ <= memo->until && memo->w == w && memo->h == h &&
      memo->flip == flip && memo->image == image && memo->name == name) {
    memo->entry->lastUsed = frame_;
    return memo->entry;
  }
  const PictureEntry* e = pictures_.Find(name);
  if (!e) {
    if (report && !reported_[name]) report("picture \"" + name + "\" is not in the catalogue");
    reported_[name] = true;
    return nullptr;
  }
  // A plain rectangle stays sharp stretched from a tiny texture.
  bool plain = e->kind == PictureKind::Rect && !e->hasOutline && e->label.empty();
  // Made at the drawn size, so it is copied without scaling; a picture whose size keeps
  // changing (a scale animation) goes to coarse sizes instead of a new texture a frame.
  auto exact = [](float v) { return std::clamp(int(std::lround(v)), 1, 2048); };
  Churn& churn = churn_[name];
  // Shifts the sizes by one frame. If the picture did not get this far in the previous frame, the
  // older sizes are discarded, so a size that returns after a pause is not counted as a change.
  if (churn.nowFrame != frame_) {
    churn.before = churn.now;
    churn.nBefore = churn.nowFrame + 1 == frame_ ? churn.nNow : 0;
    churn.nNow = 0;
    churn.nowFrame = frame_;
  }
  const Churn::Size size{exact(w), exact(h)};
  auto has = [&size](const std::array<Churn::Size, 8>& sizes, int n) {
    return std::find(sizes.begin(), sizes.begin() + n, size) != sizes.begin() + n;
  };
  if (!has(churn.now, churn.nNow)) {
    // Counted once a frame, and only against a frame that showed it: a picture first
    // shown at three sizes at once is not resizing.
    if (!has(churn.before, churn.nBefore) && churn.nBefore > 0 && churn.frame != frame_) {
      churn.changes = frame_ - churn.frame < 30 ? churn.changes + 1 : 1;
      churn.frame = frame_;
    }
    if (churn.nNow < int(churn.now.size())) churn.now[std::size_t(churn.nNow++)] = size;
  }
  // Three counted changes, less than 30 frames apart, switch to coarse sizes. A picture with a new
  // size on frames 10, 11, 12 and 13 counts changes on the last three, so frame 13 is the first to
  // use a bucket.
  bool changing = churn.changes >= 3 && frame_ - churn.frame < 30;
  int bw = plain ? 4 : changing ? Bucket(w) : exact(w), bh = plain ? 4 : changing ? Bucket(h) : exact(h);
  std::string key = name + "@" + std::to_string(bw) + "x" + std::to_string(bh);
  if (flip) key += "~" + std::to_string(flip);
  if (image) key += "#";
  Entry* got = Lookup(key);
  if (!got) {
    // Failures are remembered by full key, so a picture that cannot be made at this size is not
    // attempted again on later frames.
    if (reported_[key]) return nullptr;
    Entry made = FromSurface(MakePicture(*e, bw, bh), flip, image);
    if (!made.texture && !made.image) {
      reported_[key] = true;
      return nullptr;
    }
    if (plain && made.texture) SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
    if (plain && made.image) made.image->nearest = true;
    got = &Store(key, std::move(made));
  }
  if (memo) {
    memo->name = name, memo->w = w, memo->h = h, memo->flip = flip, memo->image = image;
    // drops_ is read after Store, whose budget trim may have raised it; an earlier reading would
    // make the new memo stale at once.
    memo->entry = got, memo->drops = drops_;
    // A coarse size is kept only while the picture keeps changing size.
    memo->until = changing ? churn.frame + 29 : ~std::uint64_t(0);
  }
  return got;
}

SDL_Texture* TextureCache::Text(const std::string& text, int lineHeight, int boxWidth, int align, int* outW,
                                int* outH, Memo* memo) {
  // Both sizes are written even on failure, as 0, so the output pointers must not be null.
  Entry* e = FindText(text, lineHeight, boxWidth, align, memo, false);
  *outW = e ? e->w : 0, *outH = e ? e->h : 0;
  return e ? e->texture : nullptr;
}

const Pixmap* TextureCache::TextImage(const std::string& text, int lineHeight, int boxWidth, int align, Memo* memo) {
  Entry* e = FindText(text, lineHeight, boxWidth, align, memo, true);
  return e ? e->image.get() : nullptr;
}

TextureCache::Entry* TextureCache::FindText(const std::string& text, int lineHeight, int boxWidth, int align,
                                            Memo* memo, bool image) {
  if (text.empty() || lineHeight <= 0) return nullptr;
  if (memo && memo->entry && memo->drops == drops_ && memo->line == lineHeight && memo->box == boxWidth &&
      memo->align == align && memo->image == image && memo->name == text) {
    memo->entry->lastUsed = frame_;
    return memo->entry;
  }
  auto remember = [&](Entry& got) {
    if (!memo) return;
    memo->name = text, memo->line = lineHeight, memo->box = boxWidth, memo->align = align, memo->image = image;
    memo->entry = &got, memo->drops = drops_;
  };
  // The text goes last, so whatever characters it contains cannot be confused with the numbers
  // before it. The key holds the requested line height, not the shrunk one.
  std::string key = "T" + std::to_string(lineHeight) + "/" + std::to_string(boxWidth) + "/" +
                    std::to_string(align) + (image ? "#/" : "/") + text;
  if (Entry* hit = Lookup(key)) {
    remember(*hit);
    return hit;
  }
  // Lay out: paragraphs at '\n', greedy wrap at blanks to the box width.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // A paragraph that fits, or has no blank to break at, stays whole.
    if (boxWidth > 0 && fonts_.LineWidth(para, lineHeight) > boxWidth && para.find(' ') != std::string::npos) {
      std::string cur;
      std::size_t p = 0;
      while (p <= para.size()) {
        std::size_t sp = para.find(' ', p);
        std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
        std::string trial = cur.empty() ? word : cur + " " + word;
        // The line is closed before the word that would overflow it. If "one two" fits the box and
        // "one two three" does not, the lines are "one two" and "three". A word too wide by itself
        // still gets its line and is dealt with by shrinking.
        if (!cur.empty() && fonts_.LineWidth(trial, lineHeight) > boxWidth) {
          lines.push_back(cur);
          cur = word;
        } else {
          cur = trial;
        }
        if (sp == std::string::npos) break;
        p = sp + 1;
      }
      lines.push_back(cur);
    } else {
      lines.push_back(para);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  int widest = 0;
  for (auto& l : lines) widest = std::max(widest, fonts_.LineWidth(l, lineHeight));
  int px = lineHeight;
  // One size serves the whole block: at line height 40, a widest line of 250 in a box of 200
  // brings all lines to 32.
  if (boxWidth > 0 && widest > boxWidth) px = std::max(1, int(float(lineHeight) * float(boxWidth) / float(widest)));
  std::vector<SDL_Surface*> rendered;
  int W = 0;
  for (auto& l : lines) {
    // Null results are kept in the list, so that an index remains a line number and a line with
    // nothing to draw still takes up its height.
    rendered.push_back(fonts_.RenderLine(l, px));
    if (rendered.back()) W = std::max(W, rendered.back()->w);
  }
  int H = px * int(lines.size());
  Entry made;
  if (W > 0 && H > 0) {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) {
      SDL_FillRect(block, nullptr, 0);
      for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        int x = align < 0 ? 0 : align > 0 ? W - s->w : (W - s->w) / 2;
        // Centres the line in its px-high row; a surface taller than the row starts above it, 3
        // pixels higher for 38 in a row of 32.
        SDL_Rect dst{x, int(i) * px + (px - s->h) / 2, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, block, &dst);
      }
      made = FromSurface(block, 0, image);
    }
  }
  for (auto* s : rendered) SDL_FreeSurface(s);
  // Unlike pictures, a failed text is not recorded, so the next call tries it again.
  if (!made.texture && !made.image) return nullptr;
  Entry& got = Store(key, std::move(made));
  remember(got);
  return &got;
}

}  // namespace eng::sdl
