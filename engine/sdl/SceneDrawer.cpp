#include "engine/sdl/SceneDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <numbers>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"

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

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts)
    : renderer_(renderer), cache_(renderer, pictures, fonts) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SceneDrawer::~SceneDrawer() {
  if (canvasTexture_) SDL_DestroyTexture(canvasTexture_);
}

namespace {

Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Item keys: the object's serial and which of its parts is drawn.
enum Part : std::uint64_t { kSprite, kButton, kImage, kText };
std::uint64_t KeyOf(const Object& o, Part p) { return std::uint64_t(o.Serial()) * 4 + p; }

bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The pixels a copy of `dst` turned by `angle` degrees about `pivot` may reach, with a
// margin for filtering and the rotator's rounding.
SDL_Rect BoxOf(const SDL_FRect& dst, double angle, SDL_FPoint pivot) {
  float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  int margin = 1;
  if (angle != 0) {
    const double rad = angle * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    const float px = dst.x + pivot.x, py = dst.y + pivot.y;
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
    x0 = y0 = 1e30f;
    x1 = y1 = -1e30f;
    for (float x : xs)
      for (float y : ys) {
        float rx = px + float((x - px) * c - (y - py) * s), ry = py + float((x - px) * s + (y - py) * c);
        x0 = std::min(x0, rx), x1 = std::max(x1, rx), y0 = std::min(y0, ry), y1 = std::max(y1, ry);
      }
    margin = 3;
  }
  constexpr float kFar = 1 << 20;  // keeps huge scales within int range
  auto lo = [&](float v) { return int(std::floor(std::clamp(v, -kFar, kFar))) - margin; };
  auto hi = [&](float v) { return int(std::ceil(std::clamp(v, -kFar, kFar))) + margin; };
  return {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
}

bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long long Area(const SDL_Rect& r) { return (long long)r.w * r.h; }

}  // namespace

bool SceneDrawer::Item::SameLook(const Item& o) const {
  // A look made ahead draws what drawing it directly would.
  if (look.picture || o.look.picture)
    return look == o.look && box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h;
  return texture == o.texture && image == o.image && Same(dst, o.dst) && angle == o.angle && flip == o.flip && r == o.r && g == o.g &&
         b == o.b && a == o.a && opaque == o.opaque && fill == o.fill && pivoted == o.pivoted &&
         (!pivoted || (pivot.x == o.pivot.x && pivot.y == o.pivot.y));
}

SceneDrawer::Source SceneDrawer::PictureSource(const std::string& name, float w, float h, std::uint64_t key,
                                                int flip) {
  TextureCache::Memo* memo = &memos_[key];
  if (software_) return {nullptr, cache_.PictureImage(name, w, h, memo, flip)};
  return {cache_.Picture(name, w, h, memo, flip), nullptr};
}

void SceneDrawer::Add(std::uint64_t key, Source src, Vec2 centre, float w, float h, float rotation, bool flipX,
                      bool flipY, Color c, const ViewMapping& m) {
  SDL_Texture* t = src.texture;
  const Pixmap* image = src.image;
  if ((!t && !image) || c.a <= 0 || (t ? cache_.Empty(t) : image->empty)) return;
  Item it;
  it.key = key;
  it.texture = t;
  it.image = image;
  Vec2 s = m.WorldToScreen(centre);
  it.dst = {s.x - w / 2, s.y - h / 2, w, h};
  int tw = 0, th = 0;
  if (image) tw = image->w, th = image->h;
  else SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  if (std::abs(float(tw) - w) < 1.5f && std::abs(float(th) - h) < 1.5f) {
    // Whole pixels at the texture's own size: a plain copy, no resampling.
    it.dst = {std::round(it.dst.x), std::round(it.dst.y), float(tw), float(th)};
  }
  it.r = Byte(c.r), it.g = Byte(c.g), it.b = Byte(c.b), it.a = Byte(c.a);
  it.opaque = c.a >= 1 && (image ? image->opaque : cache_.Opaque(t));
  it.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // World rotation is counter-clockwise with y up; the screen's is clockwise.
  it.angle = -double(rotation);
  if (it.angle != 0) {
    // Turned in steps that move what shows less than half a pixel, so a slow turn is
    // redrawn only when it shows: the corners, or nearer where they are clear.
    double radius = 0.5 * std::hypot(double(it.dst.w), double(it.dst.h));
    if (image && image->w > 0 && image->h > 0)
      radius = std::min(radius, double(image->reach) *
                                    std::max(double(it.dst.w) / image->w, double(it.dst.h) / image->h));
    if (radius > 1) {
      const double step = 0.9 / radius * 180 / std::numbers::pi;
      it.angle = std::round(it.angle / step) * step;
    }
  }
  std::array<Uint8, 4> flatImage{};
  const std::array<Uint8, 4>* flat = t ? cache_.Flat(t) : nullptr;
  if (image && image->flat) {
    const Uint32 f = image->flatColour;
    flatImage = {Uint8(f >> 16), Uint8(f >> 8), Uint8(f), Uint8(f >> 24)};
    flat = &flatImage;
  }
  if (flat && it.angle == 0) {
    // One colour stretched: a filled rectangle draws the same, and stays exact when
    // only part of it is redrawn.
    auto mod = [](Uint8 a, Uint8 b) { return Uint8(unsigned(a) * unsigned(b) / 255); };
    it.fill = true;
    it.r = mod((*flat)[0], it.r), it.g = mod((*flat)[1], it.g), it.b = mod((*flat)[2], it.b);
    it.a = mod((*flat)[3], it.a);
    if (it.a == 0) return;
    it.opaque = it.a == 255;
    it.texture = nullptr;
    it.image = nullptr;
    // Whole pixels: those whose centres it covers.
    float x0 = std::round(it.dst.x), y0 = std::round(it.dst.y);
    it.dst = {x0, y0, std::round(it.dst.x + it.dst.w) - x0, std::round(it.dst.y + it.dst.h) - y0};
    if (it.dst.w < 1 || it.dst.h < 1) return;
    it.box = BoxOf(it.dst, 0, {});
  } else if (software_) {
    Settle(it);
    if (it.box.w <= 0) return;
  } else {
    it.scaled = float(tw) != it.dst.w || float(th) != it.dst.h;
    it.box = BoxOf(it.dst, it.angle, {it.dst.w / 2, it.dst.h / 2});
  }
  items_.push_back(it);
}

std::size_t SceneDrawer::LookHash::operator()(const LookKey& k) const {
  std::size_t h = std::hash<const void*>()(k.picture);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::size_t(k.w) << 32 | std::size_t(k.h)), mix(std::hash<double>()(k.angle)), mix(k.tint);
  mix(std::hash<float>()(k.pivotX) ^ std::hash<float>()(k.pivotY) << 1), mix(std::size_t(k.flip));
  return h;
}

void SceneDrawer::Settle(Item& it) {
  const Pixmap& picture = *it.image;
  const bool tinted = (it.r & it.g & it.b & it.a) != 255;
  const bool ownSize = it.dst.w == float(picture.w) && it.dst.h == float(picture.h);
  // Whole pixels, as the renderer placed its copies: an unturned copy at its own size is
  // copied; a changed size is drawn a whole number of pixels wide and high.
  const float x0 = std::round(it.dst.x), y0 = std::round(it.dst.y);
  if (ownSize) it.dst.x = x0, it.dst.y = y0;
  else it.dst = {x0, y0, std::max(1.0f, std::round(it.dst.w)), std::max(1.0f, std::round(it.dst.h))};
  const SDL_FPoint pivot = it.pivoted ? it.pivot : SDL_FPoint{it.dst.w / 2, it.dst.h / 2};
  // What it may touch, from its corner: a resampled picture's edge blends half a picture
  // pixel beyond it.
  const float ex = 0.5f * it.dst.w / float(picture.w), ey = 0.5f * it.dst.h / float(picture.h);
  const SDL_FRect reach{-ex, -ey, it.dst.w + 2 * ex, it.dst.h + 2 * ey};
  SDL_Rect local = BoxOf(reach, it.angle, {pivot.x + ex, pivot.y + ey});
  if (it.angle != 0 && !it.pivoted) {
    // Turned about its centre, what shows stays within a circle: a picture with clear
    // corners touches less than its turned square.
    // A sample blends up to a picture pixel beyond.
    const float r = (picture.reach + 1) * std::max(it.dst.w / float(picture.w), it.dst.h / float(picture.h)) + 2;
    const SDL_Rect circle{int(std::floor(pivot.x - r)), int(std::floor(pivot.y - r)), int(std::ceil(2 * r)) + 1,
                          int(std::ceil(2 * r)) + 1};
    SDL_Rect both;
    if (SDL_IntersectRect(&local, &circle, &both)) local = both;
  }
  it.box = {local.x + int(it.dst.x), local.y + int(it.dst.y), local.w, local.h};
  const LookKey key{&picture, int(it.dst.w), int(it.dst.h), it.flip, it.angle, pivot.x, pivot.y,
                    Uint32(it.r) << 24 | Uint32(it.g) << 16 | Uint32(it.b) << 8 | it.a};
  it.look = key;
  const bool plain = ownSize && it.angle == 0 && it.flip == 0;
  if (plain && !tinted) return;
  if (cache_.Drops() != lookDrops_) {  // pictures may have gone
    looks_.clear();
    lookBytes_ = 0;
    lookDrops_ = cache_.Drops();
  }
  auto [found, fresh] = looks_.try_emplace(key);
  Look& look = found->second;
  if (fresh || (!look.made && look.used == frames_)) {
    look.used = frames_;  // drawn directly this time
    return;
  }
  if (!look.made) {
    Placement place;
    place.dst = {0, 0, it.dst.w, it.dst.h};
    place.angle = it.angle, place.pivot = pivot, place.flip = it.flip;
    place.r = it.r, place.g = it.g, place.b = it.b, place.a = it.a;
    look.made = std::make_unique<Pixmap>(Render(picture, place, local));
    look.at = {local.x, local.y};
    lookBytes_ += look.made->Bytes();
    // Bound the memory: the looks unused longest go first.
    constexpr std::size_t kBudget = 24u << 20;
    if (lookBytes_ > kBudget) {
      std::vector<std::pair<std::uint64_t, LookKey>> order;
      for (auto& [k, v] : looks_)
        if (v.made && v.used < frames_) order.emplace_back(v.used, k);
      std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
      for (auto& [used, k] : order) {
        if (lookBytes_ <= kBudget * 3 / 4) break;
        lookBytes_ -= looks_[k].made->Bytes();
        looks_.erase(k);
      }
    }
  }
  look.used = frames_;
  it.image = look.made.get();
  it.dst = {it.dst.x + float(look.at.x), it.dst.y + float(look.at.y), float(it.image->w), float(it.image->h)};
  it.angle = 0, it.flip = 0, it.pivoted = false;
  it.r = it.g = it.b = it.a = 255;
  it.opaque = it.image->opaque;
}

void SceneDrawer::Issue(const Item& it) {
  if (software_) {
    Canvas c = canvas_;
    if (!SDL_IntersectRect(&canvas_.clip, &it.box, &c.clip)) return;
    if (it.fill) {
      const SDL_Rect r{int(it.dst.x), int(it.dst.y), int(it.dst.w), int(it.dst.h)};
      FillRect(c, r, it.r, it.g, it.b, it.a);
      return;
    }
    Placement p;
    p.dst = it.dst;
    p.angle = it.angle;
    p.pivot = it.pivoted ? it.pivot : SDL_FPoint{it.dst.w / 2, it.dst.h / 2};
    p.flip = it.flip;
    p.r = it.r, p.g = it.g, p.b = it.b, p.a = it.a;
    DrawImage(c, *it.image, p);
    return;
  }
  if (it.fill) {
    SDL_SetRenderDrawBlendMode(renderer_, it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, it.r, it.g, it.b, it.a);
    SDL_RenderFillRectF(renderer_, &it.dst);
    return;
  }
  SDL_SetTextureColorMod(it.texture, it.r, it.g, it.b);
  SDL_SetTextureAlphaMod(it.texture, it.a);
  SDL_SetTextureBlendMode(it.texture, it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, it.texture, nullptr, &it.dst, it.angle, it.pivoted ? &it.pivot : nullptr,
                    SDL_RendererFlip(it.flip));
}

void SceneDrawer::Compose(const SDL_Rect& area) {
  // An opaque, unturned part sets every pixel it covers whatever lay there: what lies under
  // the last one that covers the whole area is hidden, and the black under them all is
  // needed only where none of them reaches.
  std::size_t from = 0;
  std::vector<SDL_Rect>& bare = bare_;
  bare.assign(1, area);
  for (std::size_t i = items_.size(); i-- > 0 && !bare.empty();) {
    const Item& it = items_[i];
    if (!it.opaque || it.angle != 0 || !Meet(it.box, area)) continue;
    // In whole pixels; a resampled one only a pixel inside its edge.
    const bool exact = it.fill || (it.image && it.dst.w == float(it.image->w) && it.dst.h == float(it.image->h) &&
                                   it.dst.x == std::floor(it.dst.x) && it.dst.y == std::floor(it.dst.y));
    const int in = exact ? 0 : 1;
    const SDL_Rect solid{int(std::ceil(it.dst.x)) + in, int(std::ceil(it.dst.y)) + in,
                         int(std::floor(it.dst.x + it.dst.w)) - int(std::ceil(it.dst.x)) - 2 * in,
                         int(std::floor(it.dst.y + it.dst.h)) - int(std::ceil(it.dst.y)) - 2 * in};
    if (solid.w <= 0 || solid.h <= 0) continue;
    if (solid.x <= area.x && solid.y <= area.y && solid.x + solid.w >= area.x + area.w &&
        solid.y + solid.h >= area.y + area.h) {
      from = i;
      bare.clear();
      break;
    }
    // What is left bare: each piece less the solid rectangle, in up to four bands.
    pieces_.clear();
    for (const SDL_Rect& p : bare) {
      SDL_Rect cut;
      if (!SDL_IntersectRect(&p, &solid, &cut)) {
        pieces_.push_back(p);
        continue;
      }
      const SDL_Rect bands[4] = {{p.x, p.y, p.w, cut.y - p.y},
                                 {p.x, cut.y + cut.h, p.w, p.y + p.h - cut.y - cut.h},
                                 {p.x, cut.y, cut.x - p.x, cut.h},
                                 {cut.x + cut.w, cut.y, p.x + p.w - cut.x - cut.w, cut.h}};
      for (const SDL_Rect& b : bands)
        if (b.w > 0 && b.h > 0) pieces_.push_back(b);
    }
    bare.swap(pieces_);
  }
  canvas_.clip = area;
  for (const SDL_Rect& b : bare) FillRect(canvas_, b, 0, 0, 0, 255);
  for (std::size_t i = from; i < items_.size(); ++i)
    if (Meet(items_[i].box, area)) Issue(items_[i]);
}

SDL_Surface* SceneDrawer::WindowFrame(int w, int h) {
  // A software renderer on a window draws into the window's own pixels: composed there
  // directly, the frame needs no copy. Drawing into a texture, it goes through the canvas.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (!window || SDL_GetRenderTarget(renderer_)) return nullptr;
  SDL_Surface* frame = SDL_GetWindowSurface(window);
  if (!frame || frame->w != w || frame->h != h || SDL_MUSTLOCK(frame) || frame->format->BytesPerPixel != 4 ||
      (frame->format->format != SDL_PIXELFORMAT_RGB888 && frame->format->format != SDL_PIXELFORMAT_ARGB8888))
    return nullptr;
  SDL_RenderFlush(renderer_);  // nothing the renderer still holds may land on top later
  return frame;
}

bool SceneDrawer::EnsureCanvas(int w, int h) {
  if (canvasTexture_ && canvasW_ == w && canvasH_ == h) return true;
  if (canvasTexture_) SDL_DestroyTexture(canvasTexture_);
  // The window's own format, so the frame goes to it as a plain memory copy.
  const Uint32 format = cache_.SolidFormat() ? cache_.SolidFormat() : Uint32(SDL_PIXELFORMAT_ARGB8888);
  canvasTexture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, std::max(w, 1), std::max(h, 1));
  canvasW_ = w, canvasH_ = h;
  if (!canvasTexture_) {
    // Without a frame of our own, the renderer draws the textures itself.
    if (cache_.report) cache_.report(std::string("cannot make the frame to draw in: ") + SDL_GetError());
    software_ = false;
    cache_.Clear();
    memos_.clear();
    return false;
  }
  SDL_SetTextureBlendMode(canvasTexture_, SDL_BLENDMODE_NONE);
  return true;
}

void SceneDrawer::CollectSprite(Object& o, const ViewMapping& m) {
  SpriteRenderer* sp = o.GetSprite();
  if (!sp || !sp->enabled || !sp->visible || sp->picture.empty()) return;
  Vec2 scale = o.WorldScale();
  float w = std::abs(sp->size.x * scale.x) * m.pixelsPerUnit, h = std::abs(sp->size.y * scale.y) * m.pixelsPerUnit;
  if (w < 0.5f || h < 0.5f) return;  // zero scale draws nothing
  const std::uint64_t key = KeyOf(o, kSprite);
  const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  Add(key, PictureSource(sp->picture, w, h, key, flip), o.Position(), w, h, o.Rotation(), false, false, sp->color, m);
}

void SceneDrawer::CollectUi(Object& o, const ViewMapping& m) {
  Vec2 scale = o.WorldScale();
  Vec2 pos = o.Position();
  float rot = o.Rotation();
  Button* button = o.GetButton();
  float dim = button && !button->interactable ? 0.4f : 1.0f;
  // A finger holding a button down darkens it, as a pressed key looks.
  const float shade = &o == held_ ? 0.8f : 1.0f;
  auto picture = [&](Part part, const std::string& pic, Vec2 size, Color c) {
    if (pic.empty()) return;
    float w = std::abs(size.x * scale.x) * m.pixelsPerUnit, h = std::abs(size.y * scale.y) * m.pixelsPerUnit;
    if (w < 0.5f || h < 0.5f) return;
    c.a *= dim;
    c.r *= shade, c.g *= shade, c.b *= shade;
    const std::uint64_t key = KeyOf(o, part);
    const int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    Add(key, PictureSource(pic, w, h, key, flip), pos, w, h, rot, false, false, c, m);
  };
  if (button) picture(kButton, button->picture, button->size, button->color);
  if (Image* img = o.GetImage(); img && img->enabled) picture(kImage, img->picture, img->size, img->color);
  if (Text* text = o.GetText(); text && text->enabled && !text->text.empty()) {
    float sx = std::abs(scale.x), sy = std::abs(scale.y);
    // Beyond a screen's height a line shows nothing more, only costs memory.
    int line = int(std::lround(std::min(text->fontSize * sy * m.pixelsPerUnit, 2 * m.viewHeight)));
    float boxW = std::min(text->size.x * sx * m.pixelsPerUnit, 4 * m.viewWidth);
    if (line <= 0 || boxW < 0.5f) return;
    int align = text->align == TextAlign::Left ? -1 : text->align == TextAlign::Right ? 1 : 0;
    int tw = 0, th = 0;
    SDL_Texture* t = nullptr;
    const Pixmap* image = nullptr;
    if (software_) {
      image = cache_.TextImage(text->text, line, int(std::ceil(boxW)), align, &memos_[KeyOf(o, kText)]);
      if (!image) return;
      tw = image->w, th = image->h;
    } else {
      t = cache_.Text(text->text, line, int(std::ceil(boxW)), align, &tw, &th, &memos_[KeyOf(o, kText)]);
      if (!t) return;
    }
    Color col = text->color;
    col.a *= dim;
    col.r *= shade, col.g *= shade, col.b *= shade;
    if (col.a <= 0) return;
    // Place the block inside the box by its alignment, rotating about the box centre.
    Vec2 c = m.WorldToScreen(pos);
    float left = align < 0 ? c.x - boxW / 2 : align > 0 ? c.x + boxW / 2 - float(tw) : c.x - float(tw) / 2;
    Item it;
    it.key = KeyOf(o, kText);
    it.texture = t;
    it.image = image;
    it.dst = {left, c.y - float(th) / 2, float(tw), float(th)};
    it.pivot = {c.x - it.dst.x, c.y - it.dst.y};
    it.pivoted = true;
    it.angle = -double(rot);
    it.r = Byte(col.r), it.g = Byte(col.g), it.b = Byte(col.b), it.a = Byte(col.a);
    if (software_) {
      Settle(it);
      if (it.box.w <= 0) return;
    } else {
      it.box = BoxOf(it.dst, it.angle, it.pivot);
    }
    items_.push_back(it);
  }
}

void SceneDrawer::Collect(World& world, const ViewMapping& m) {
  held_ = world.HeldButton();
  items_.clear();
  // An object with a sprite and UI parts is in both lists: its sprite goes with the
  // sprites, its UI parts over every sprite.
  for (Object* o : world.SpriteDrawList()) CollectSprite(*o, m);
  for (Object* o : world.UiDrawList())
    if (o->GetButton() || o->GetImage() || o->GetText()) CollectUi(*o, m);
}

void SceneDrawer::BeginFrame(World& world, int screenWidth, int screenHeight) {
  // A new scene or a new window size: what is not drawn again soon is dropped.
  contextChanged_ = world.SceneName() != sceneName_ || screenWidth != lastW_ || screenHeight != lastH_;
  // Parts of objects gone leave their memos behind; start afresh now and then.
  if (contextChanged_ || memos_.size() > 2 * last_.size() + 64) memos_.clear();
  if (contextChanged_) {
    sceneName_ = world.SceneName();
    context_ = sceneName_ + "@" + std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
  }
  cache_.BeginFrame(context_);
  ++frames_;
  if (contextChanged_ || looks_.size() > 4096) {
    // Looks of another scene or size, or a turn that never comes back.
    std::erase_if(looks_, [this](const auto& kv) { return contextChanged_ || !kv.second.made; });
    lookBytes_ = 0;
    for (auto& [k, v] : looks_) lookBytes_ += v.made->Bytes();
  }
  ViewMapping m = ViewMapping::ForScreen(screenWidth, screenHeight);
  view_ = {int(std::floor(m.originX)), int(std::floor(m.originY)), int(std::ceil(m.viewWidth)),
           int(std::ceil(m.viewHeight))};
  Collect(world, m);
  lastW_ = screenWidth, lastH_ = screenHeight;
}

void SceneDrawer::FullDraw(int screenWidth, int screenHeight) {
  const SDL_Rect& view = view_;
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Surface* direct = software_ ? WindowFrame(screenWidth, screenHeight) : nullptr;
  if (direct) pixels = direct->pixels, pitch = direct->pitch;
  if (direct || (software_ && EnsureCanvas(screenWidth, screenHeight) &&
                 SDL_LockTexture(canvasTexture_, nullptr, &pixels, &pitch) == 0)) {
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    canvas_ = {static_cast<std::uint32_t*>(pixels), pitch / 4, 0, 0, screen};
    // The letterbox, then the view.
    SDL_Rect bars[4] = {{0, 0, screenWidth, view.y},
                        {0, view.y + view.h, screenWidth, screenHeight - view.y - view.h},
                        {0, view.y, view.x, view.h},
                        {view.x + view.w, view.y, screenWidth - view.x - view.w, view.h}};
    for (auto& b : bars)
      if (b.w > 0 && b.h > 0) FillRect(canvas_, b, 0, 0, 0, 255);
    SDL_Rect inside;
    if (SDL_IntersectRect(&view, &screen, &inside)) Compose(inside);
    if (!direct) {
      SDL_UnlockTexture(canvasTexture_);
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, canvasTexture_, nullptr, nullptr);
    }
    last_.swap(items_);
    haveLast_ = true;
    lastDrops_ = cache_.Drops();
    return;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const Item* first = items_.empty() ? nullptr : &items_.front();
  bool covers = false;
  if (first && (first->key & 3) == kSprite && first->opaque && first->angle == 0) {
    // In whole pixels, as the renderer places it.
    int x0 = int(first->dst.x), y0 = int(first->dst.y);
    covers = x0 <= view.x && y0 <= view.y && x0 + int(first->dst.w) >= view.x + view.w &&
             y0 + int(first->dst.h) >= view.y + view.h;
  }
  if (covers) {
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
  for (const Item& it : items_) Issue(it);
  SDL_RenderSetClipRect(renderer_, nullptr);
  last_.swap(items_);
  haveLast_ = true;
  lastDrops_ = cache_.Drops();
}

void SceneDrawer::Draw(World& world, int screenWidth, int screenHeight) {
  BeginFrame(world, screenWidth, screenHeight);
  FullDraw(screenWidth, screenHeight);
}

void SceneDrawer::CollectDirty() {
  dirty_.clear();
  auto mark = [&](const SDL_Rect& r) {
    SDL_Rect c;
    if (SDL_IntersectRect(&r, &view_, &c)) dirty_.push_back(c);
  };
  bool sameKeys = items_.size() == last_.size();
  for (std::size_t i = 0; sameKeys && i < items_.size(); ++i) sameKeys = items_[i].key == last_[i].key;
  if (sameKeys) {  // the usual case: the same parts in the same order
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (!items_[i].SameLook(last_[i])) mark(last_[i].box), mark(items_[i].box);
    return;
  }
  // Parts came, went or changed places. A part whose rank among the parts of both frames
  // moved is redrawn whole, so wherever two parts swapped, the overlap is redrawn.
  lastIndex_.clear();
  for (std::size_t i = 0; i < last_.size(); ++i) lastIndex_[last_[i].key] = i;
  common_.assign(last_.size(), 0);
  std::vector<bool>& seen = seenLast_;
  seen.assign(last_.size(), false);
  std::size_t rank = 0;
  for (const Item& it : items_)
    if (auto f = lastIndex_.find(it.key); f != lastIndex_.end()) seen[f->second] = true;
  std::size_t oldRank = 0;
  for (std::size_t i = 0; i < last_.size(); ++i)
    if (seen[i]) common_[i] = oldRank++;
    else mark(last_[i].box);
  for (const Item& it : items_) {
    auto f = lastIndex_.find(it.key);
    if (f == lastIndex_.end()) {
      mark(it.box);
      continue;
    }
    const Item& was = last_[f->second];
    if (common_[f->second] != rank++ || !it.SameLook(was)) mark(was.box), mark(it.box);
  }
}

const std::vector<SDL_Rect>& SceneDrawer::DrawChanges(World& world, int screenWidth, int screenHeight) {
  BeginFrame(world, screenWidth, screenHeight);
  if (!haveLast_ || contextChanged_ || cache_.Drops() != lastDrops_) {
    FullDraw(screenWidth, screenHeight);
    dirty_.assign(1, SDL_Rect{0, 0, screenWidth, screenHeight});
    return dirty_;
  }
  CollectDirty();
  // Overlapping or nearby areas become one, so no pixel is drawn twice (on the software
  // path: where that costs no more).
  auto merge = [this] {
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t i = 0; i < dirty_.size() && !merged; ++i)
        for (std::size_t j = i + 1; j < dirty_.size(); ++j) {
          SDL_Rect u = Union(dirty_[i], dirty_[j]);
          // Our own drawing may draw a pixel twice at no harm, so only the renderer's
          // areas are merged where they merely overlap.
          if ((!software_ && Meet(dirty_[i], dirty_[j])) || Area(u) <= Area(dirty_[i]) + Area(dirty_[j])) {
            dirty_[i] = u;
            dirty_.erase(dirty_.begin() + std::ptrdiff_t(j));
            merged = true;
            break;
          }
        }
    }
  };
  // A resampled copy cut by an area's edge comes out a pixel off from the whole copy, so
  // an area takes in every such copy it touches.
  for (bool grown = true; grown;) {
    grown = false;
    merge();
    for (SDL_Rect& r : dirty_)
      for (const Item& it : items_) {
        SDL_Rect b;
        if (!it.scaled || !Meet(it.box, r) || !SDL_IntersectRect(&it.box, &view_, &b)) continue;
        SDL_Rect u = Union(r, b);
        if (u.x != r.x || u.y != r.y || u.w != r.w || u.h != r.h) r = u, grown = true;
      }
  }
  long long total = 0;
  for (const SDL_Rect& r : dirty_) total += Area(r);
  // Most of it: one sweep is cheaper for the renderer; our own drawing costs by the pixel.
  if (total * (software_ ? 10 : 2) > Area(view_) * (software_ ? 9 : 1)) dirty_.assign(1, view_);
  if (software_) {
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    SDL_Surface* direct = WindowFrame(screenWidth, screenHeight);
    const bool canvas = !direct && EnsureCanvas(screenWidth, screenHeight);
    for (SDL_Rect& r : dirty_) {
      SDL_Rect c{};
      void* pixels = nullptr;
      int pitch = 0;
      if (!SDL_IntersectRect(&r, &screen, &c) || (!direct && (!canvas || SDL_LockTexture(canvasTexture_, &c, &pixels, &pitch) != 0))) {
        r = {0, 0, 0, 0};
        continue;
      }
      if (direct) canvas_ = {static_cast<std::uint32_t*>(direct->pixels), direct->pitch / 4, 0, 0, c};
      else canvas_ = {static_cast<std::uint32_t*>(pixels), pitch / 4, c.x, c.y, c};
      Compose(c);
      if (!direct) {
        SDL_UnlockTexture(canvasTexture_);
        SDL_RenderCopy(renderer_, canvasTexture_, &c, &c);
      }
      r = c;
    }
    std::erase_if(dirty_, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    last_.swap(items_);
    return dirty_;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& r : dirty_) {
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_RenderFillRect(renderer_, &r);
    for (const Item& it : items_)
      if (Meet(it.box, r)) Issue(it);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  last_.swap(items_);
  return dirty_;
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
  const Object* held = world.HeldButton();
  h.Add(held ? held->Serial() : 0u);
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
