#include "engine/sdl/SceneDrawer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/ShapeRaster.h"

namespace eng::sdl {

ViewMapping ViewMapping::ForScreen(int width, int height) {
  ViewMapping m;
  float w = float(std::max(width, 1)), h = float(std::max(height, 1));
  m.pixelsPerUnit = std::min(w / Camera::kViewWidth, h / Camera::kViewHeight);
  m.viewWidth = Camera::kViewWidth * m.pixelsPerUnit;
  m.viewHeight = Camera::kViewHeight * m.pixelsPerUnit;
  m.originX = (w - m.viewWidth) / 2;
  m.originY = (h - m.viewHeight) / 2;
  return m;
}

Vec2 ViewMapping::WorldToScreen(Vec2 world) const {
  return {originX + (world.x + Camera::kViewWidth / 2) * pixelsPerUnit,
          originY + (Camera::kViewHeight / 2 - world.y) * pixelsPerUnit};
}

namespace {

// Texture sizes in coarse steps, so a scale animation reuses a handful of textures.
int Bucket(float n) {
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
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (pixels[y * pitch + x * 4 + alphaByte] != 255) return false;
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

Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [k, e] : entries_) SDL_DestroyTexture(e.texture);
  entries_.clear();
  opaque_.clear(); clear_.clear();
  bytes_ = 0;
}

TextureCache::Entry* TextureCache::Lookup(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second;
}

TextureCache::Entry& TextureCache::Store(const std::string& key, SDL_Texture* t, int w, int h) {
  Entry& e = entries_[key];
  e.texture = t;
  e.w = w;
  e.h = h;
  e.bytes = std::size_t(w) * std::size_t(h) * 4;
  e.lastUsed = frame_;
  bytes_ += e.bytes;
  // Bound the memory on scenes that keep resizing things.
  constexpr std::size_t kBudget = 40u << 20;
  if (bytes_ > kBudget) {
    std::vector<std::pair<std::uint64_t, std::string>> order;
    for (auto& [k, v] : entries_)
      if (v.lastUsed < frame_) order.emplace_back(v.lastUsed, k);
    std::sort(order.begin(), order.end());
    for (auto& [used, k] : order) {
      if (bytes_ <= kBudget * 3 / 4) break;
      bytes_ -= entries_[k].bytes;
      opaque_.erase(entries_[k].texture); clear_.erase(entries_[k].texture);
      SDL_DestroyTexture(entries_[k].texture);
      entries_.erase(k);
    }
  }
  return entries_[key];
}

void TextureCache::Evict(std::uint64_t before) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastUsed < before) {
      bytes_ -= it->second.bytes;
      opaque_.erase(it->second.texture); clear_.erase(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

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

SDL_Texture* TextureCache::FromSurface(SDL_Surface* s) {
  if (!s) return nullptr;
  // The target's own format: copies and blends then take SDL's fast paths.
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* t = argb ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h)
                        : nullptr;
  if (t) {
    const int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
    if (AllClear(static_cast<const Uint8*>(argb->pixels), argb->w, argb->h, argb->pitch, alphaByte)) clear_.insert(t);
    bool opaque = MakeOpaqueIfFull(static_cast<Uint8*>(argb->pixels), argb->w, argb->h, argb->pitch, alphaByte);
    SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (opaque) opaque_.insert(t);
  }
  if (argb && argb != s) SDL_FreeSurface(argb);
  SDL_FreeSurface(s);
  return t;
}

SDL_Texture* TextureCache::MakePicture(const PictureEntry& e, int w, int h) {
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
        SDL_SetSurfaceBlendMode(conv, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(conv, nullptr, exact, nullptr);
        SDL_FreeSurface(conv);
        SDL_FreeSurface(s);
        s = exact;
      } else if (exact) {
        SDL_FreeSurface(exact);
      }
    }
    return FromSurface(s);
  }
  RgbaImage img;
  RasteriseShape(e, w, h, &img);
  SDL_Surface* shape = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shape) return nullptr;
  for (int y = 0; y < img.height; ++y)
    std::memcpy(static_cast<Uint8*>(shape->pixels) + y * shape->pitch, &img.pixels[std::size_t(y * img.width * 4)],
                std::size_t(img.width) * 4);
  int px = std::max(1, int(std::lround(e.labelSize * float(h))));
  SDL_Surface* label = fonts_.RenderLine(e.label, px);
  const float maxW = 0.8f * float(w);
  if (label && float(label->w) > maxW) {  // "100" on a round badge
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
  return FromSurface(shape);
}

SDL_Texture* TextureCache::Picture(const std::string& name, float w, float h) {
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
  if (exact(w) != churn.w || exact(h) != churn.h) {
    churn.changes = frame_ - churn.frame < 30 ? churn.changes + 1 : 1;
    churn.frame = frame_;
    churn.w = exact(w), churn.h = exact(h);
  }
  bool changing = churn.changes >= 3 && frame_ - churn.frame < 30;
  int bw = plain ? 4 : changing ? Bucket(w) : exact(w), bh = plain ? 4 : changing ? Bucket(h) : exact(h);
  std::string key = name + "@" + std::to_string(bw) + "x" + std::to_string(bh);
  if (Entry* hit = Lookup(key)) return hit->texture;
  if (reported_[key]) return nullptr;
  SDL_Texture* t = MakePicture(*e, bw, bh);
  if (!t) {
    reported_[key] = true;
    return nullptr;
  }
  if (plain) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  int tw = bw, th = bh;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  return Store(key, t, tw, th).texture;
}

SDL_Texture* TextureCache::Text(const std::string& text, int lineHeight, int boxWidth, int align, int* outW,
                                int* outH) {
  *outW = *outH = 0;
  if (text.empty() || lineHeight <= 0) return nullptr;
  std::string key = "T" + std::to_string(lineHeight) + "/" + std::to_string(boxWidth) + "/" +
                    std::to_string(align) + "/" + text;
  if (Entry* hit = Lookup(key)) {
    *outW = hit->w, *outH = hit->h;
    return hit->texture;
  }
  // Lay out: paragraphs at '\n', greedy wrap at blanks to the box width.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (boxWidth > 0 && fonts_.LineWidth(para, lineHeight) > boxWidth && para.find(' ') != std::string::npos) {
      std::string cur;
      std::size_t p = 0;
      while (p <= para.size()) {
        std::size_t sp = para.find(' ', p);
        std::string word = para.substr(p, sp == std::string::npos ? std::string::npos : sp - p);
        std::string trial = cur.empty() ? word : cur + " " + word;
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
  if (boxWidth > 0 && widest > boxWidth) px = std::max(1, int(float(lineHeight) * float(boxWidth) / float(widest)));
  std::vector<SDL_Surface*> rendered;
  int W = 0;
  for (auto& l : lines) {
    rendered.push_back(fonts_.RenderLine(l, px));
    if (rendered.back()) W = std::max(W, rendered.back()->w);
  }
  int H = px * int(lines.size());
  SDL_Texture* t = nullptr;
  if (W > 0 && H > 0) {
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block) {
      SDL_FillRect(block, nullptr, 0);
      for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        int x = align < 0 ? 0 : align > 0 ? W - s->w : (W - s->w) / 2;
        SDL_Rect dst{x, int(i) * px + (px - s->h) / 2, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, block, &dst);
      }
      t = FromSurface(block);
    }
  }
  for (auto* s : rendered) SDL_FreeSurface(s);
  if (!t) return nullptr;
  *outW = W, *outH = H;
  return Store(key, t, W, H).texture;
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts)
    : renderer_(renderer), cache_(renderer, pictures, fonts) {}

void SceneDrawer::Blit(SDL_Texture* t, Vec2 centre, float w, float h, float rotation, bool flipX, bool flipY, Color c,
                       const ViewMapping& m) {
  if (!t || c.a <= 0 || cache_.Empty(t)) return;
  Vec2 s = m.WorldToScreen(centre);
  SDL_FRect dst{s.x - w / 2, s.y - h / 2, w, h};
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  if (std::abs(float(tw) - w) < 1.5f && std::abs(float(th) - h) < 1.5f) {
    // Whole pixels at the texture's own size: a plain copy, no resampling.
    dst = {std::round(dst.x), std::round(dst.y), float(tw), float(th)};
  }
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
  SDL_SetTextureBlendMode(t, c.a >= 1 && cache_.Opaque(t) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // World rotation is counter-clockwise with y up; the screen's is clockwise.
  SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -double(rotation), nullptr, SDL_RendererFlip(flip));
}

bool SceneDrawer::CoversView(Object& o, const ViewMapping& m, const SDL_Rect& view) {
  SpriteRenderer* sp = o.GetSprite();
  if (!sp || !sp->enabled || !sp->visible || sp->picture.empty() || sp->color.a < 1 || o.Rotation() != 0) return false;
  Vec2 scale = o.WorldScale();
  float w = std::abs(sp->size.x * scale.x) * m.pixelsPerUnit, h = std::abs(sp->size.y * scale.y) * m.pixelsPerUnit;
  if (w < 0.5f || h < 0.5f) return false;
  SDL_Texture* t = cache_.Picture(sp->picture, w, h);
  if (!t || !cache_.Opaque(t)) return false;
  Vec2 c = m.WorldToScreen(o.Position());
  return c.x - w / 2 <= float(view.x) + 0.5f && c.y - h / 2 <= float(view.y) + 0.5f &&
         c.x + w / 2 >= float(view.x + view.w) - 0.5f && c.y + h / 2 >= float(view.y + view.h) - 0.5f;
}

void SceneDrawer::DrawSprite(Object& o, const ViewMapping& m) {
  SpriteRenderer* sp = o.GetSprite();
  if (!sp || !sp->enabled || !sp->visible || sp->picture.empty()) return;
  Vec2 scale = o.WorldScale();
  float w = std::abs(sp->size.x * scale.x) * m.pixelsPerUnit, h = std::abs(sp->size.y * scale.y) * m.pixelsPerUnit;
  if (w < 0.5f || h < 0.5f) return;  // zero scale draws nothing
  Blit(cache_.Picture(sp->picture, w, h), o.Position(), w, h, o.Rotation(), scale.x < 0, scale.y < 0, sp->color, m);
}

void SceneDrawer::DrawUi(Object& o, const ViewMapping& m) {
  Vec2 scale = o.WorldScale();
  Vec2 pos = o.Position();
  float rot = o.Rotation();
  Button* button = o.GetButton();
  float dim = button && !button->interactable ? 0.4f : 1.0f;
  auto picture = [&](const std::string& pic, Vec2 size, Color c) {
    if (pic.empty()) return;
    float w = std::abs(size.x * scale.x) * m.pixelsPerUnit, h = std::abs(size.y * scale.y) * m.pixelsPerUnit;
    if (w < 0.5f || h < 0.5f) return;
    c.a *= dim;
    Blit(cache_.Picture(pic, w, h), pos, w, h, rot, scale.x < 0, scale.y < 0, c, m);
  };
  if (button) picture(button->picture, button->size, button->color);
  if (Image* img = o.GetImage(); img && img->enabled) picture(img->picture, img->size, img->color);
  if (Text* text = o.GetText(); text && text->enabled && !text->text.empty()) {
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    // Beyond a screen's height a line shows nothing more, only costs memory.
    int line = int(std::lround(std::min(text->fontSize * sy * m.pixelsPerUnit, 2 * m.viewHeight)));
    float boxW = std::min(text->size.x * sx * m.pixelsPerUnit, 4 * m.viewWidth);
    if (line <= 0 || boxW < 0.5f) return;
    int align = text->align == TextAlign::Left ? -1 : text->align == TextAlign::Right ? 1 : 0;
    int tw = 0, th = 0;
    SDL_Texture* t = cache_.Text(text->text, line, int(std::ceil(boxW)), align, &tw, &th);
    if (!t) return;
    // Place the block inside the box by its alignment, rotating about the box centre.
    Vec2 c = m.WorldToScreen(pos);
    float left = align < 0 ? c.x - boxW / 2 : align > 0 ? c.x + boxW / 2 - float(tw) : c.x - float(tw) / 2;
    SDL_FRect dst{left, c.y - float(th) / 2, float(tw), float(th)};
    SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
    Color col = text->color;
    col.a *= dim;
    if (col.a <= 0) return;
    SDL_SetTextureColorMod(t, Byte(col.r), Byte(col.g), Byte(col.b));
    SDL_SetTextureAlphaMod(t, Byte(col.a));
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -double(rot), &pivot, SDL_FLIP_NONE);
  }
}

void SceneDrawer::Draw(World& world, int screenWidth, int screenHeight) {
  ViewMapping m = ViewMapping::ForScreen(screenWidth, screenHeight);
  // A new scene or a new window size: what is not drawn again soon is dropped.
  cache_.BeginFrame(world.SceneName() + "@" + std::to_string(screenWidth) + "x" + std::to_string(screenHeight));
  SDL_Rect view{int(std::floor(m.originX)), int(std::floor(m.originY)), int(std::ceil(m.viewWidth)),
                int(std::ceil(m.viewHeight))};
  std::vector<Object*> list = world.DrawList();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (!list.empty() && CoversView(*list.front(), m, view)) {
    // Only the letterbox needs clearing; the background paints the rest.
    SDL_Rect bars[4] = {{0, 0, screenWidth, view.y},
                        {0, view.y + view.h, screenWidth, screenHeight - view.y - view.h},
                        {0, view.y, view.x, view.h},
                        {view.x + view.w, view.y, screenWidth - view.x - view.w, view.h}};
    for (auto& b : bars)
      if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_RenderSetClipRect(renderer_, &view);
  std::unordered_set<Object*> seen;
  for (Object* o : list)
    if (o->GetSprite() && seen.insert(o).second) DrawSprite(*o, m);
  seen.clear();
  for (Object* o : list)
    if ((o->GetButton() || o->GetImage() || o->GetText()) && seen.insert(o).second) DrawUi(*o, m);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

namespace {
struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
  void Add(Vec2 v) { Add(v.x), Add(v.y); }
};
}  // namespace

std::uint64_t SceneDrawer::Digest(World& world, int screenWidth, int screenHeight) {
  Hasher h;
  h.Add(screenWidth), h.Add(screenHeight);
  for (Object* o : world.DrawList()) {
    h.Add(o->Serial());
    h.Add(o->Position()), h.Add(o->WorldScale()), h.Add(o->Rotation());
    if (auto* s = o->GetSprite()) {
      h.Add(s->picture), h.Add(s->color), h.Add(s->sortingOrder), h.Add(s->visible), h.Add(s->enabled), h.Add(s->size);
    }
    if (auto* b = o->GetButton()) h.Add(b->picture), h.Add(b->color), h.Add(b->interactable), h.Add(b->size);
    if (auto* i = o->GetImage()) h.Add(i->picture), h.Add(i->color), h.Add(i->enabled), h.Add(i->size);
    if (auto* t = o->GetText()) {
      h.Add(t->text), h.Add(t->color), h.Add(t->fontSize), h.Add(t->size), h.Add(int(t->align)), h.Add(t->enabled);
    }
  }
  return h.h;
}

}  // namespace eng::sdl
