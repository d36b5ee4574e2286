#pragma once
// Draws what the world shows onto an SDL renderer: sprites, then UI parts in hierarchy
// order, inside the letterboxed 16:9 view. Textures are made lazily at the size they are
// drawn and dropped when a scene no longer uses them.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Math.h"
#include "engine/PictureCatalogue.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Texture;

namespace eng {
class World;
class Object;
}  // namespace eng

namespace eng::sdl {

class FontSet;

/// The 16:9 view, 10 world units high, centred in a screen of any shape.
struct ViewMapping {
  float pixelsPerUnit = 1;
  float originX = 0, originY = 0;  ///< top-left of the view, pixels
  float viewWidth = 0, viewHeight = 0;  ///< pixels
  static ViewMapping ForScreen(int width, int height);
  Vec2 WorldToScreen(Vec2 world) const;
};

/// Textures for catalogue pictures and text, keyed by name and pixel size.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The picture at about `w` x `h` pixels, or nullptr (unknown name or failed load;
  /// reported once through `report`).
  SDL_Texture* Picture(const std::string& name, float w, float h);
  /// A white text block (lines split at '\n', wrapped at blanks to `boxWidth` pixels,
  /// shrunk when a word is still wider), aligned -1 left, 0 centre, 1 right.
  SDL_Texture* Text(const std::string& text, int lineHeight, int boxWidth, int align, int* outW, int* outH);

  /// Marks the start of a frame; textures untouched since `context` (scene and screen
  /// size) last changed are dropped a few frames later.
  void BeginFrame(const std::string& context);
  /// Drops everything (e.g. after the window changed size).
  void Clear();
  /// Every pixel of the texture is opaque (it may then be copied without blending).
  bool Opaque(SDL_Texture* t) const { return opaque_.count(t) != 0; }
  /// Every pixel of the texture is fully transparent (drawing it changes nothing).
  bool Empty(SDL_Texture* t) const { return clear_.count(t) != 0; }
  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return entries_.size(); }
  std::function<void(const std::string&)> report;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    int w = 0, h = 0;
  };
  Entry* Lookup(const std::string& key);
  Entry& Store(const std::string& key, SDL_Texture* t, int w, int h);
  SDL_Texture* MakePicture(const PictureEntry& e, int w, int h);
  /// Takes `s`; nullptr on failure.
  SDL_Texture* FromSurface(SDL_Surface* s);
  void Evict(std::uint64_t before);

  SDL_Renderer* renderer_;
  const PictureCatalogue& pictures_;
  FontSet& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, bool> reported_;
  std::unordered_set<SDL_Texture*> opaque_, clear_;
  struct Churn {  // how often a picture's drawn size changed lately
    std::uint64_t frame = 0;
    int changes = 0, w = 0, h = 0;
  };
  std::unordered_map<std::string, Churn> churn_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0, sceneStart_ = 0;
  std::string scene_;
  bool sceneTrimDone_ = true;
};

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts);
  /// Clears the screen to black, fills the view and draws every shown part.
  void Draw(World& world, int screenWidth, int screenHeight);
  /// A digest of everything Draw would show; equal digests draw equal frames.
  static std::uint64_t Digest(World& world, int screenWidth, int screenHeight);
  TextureCache& Cache() { return cache_; }

 private:
  void DrawSprite(Object& o, const ViewMapping& m);
  /// `o` is drawn first and its opaque sprite covers the whole view.
  bool CoversView(Object& o, const ViewMapping& m, const SDL_Rect& view);
  void DrawUi(Object& o, const ViewMapping& m);
  void Blit(SDL_Texture* t, Vec2 centre, float w, float h, float rotation, bool flipX, bool flipY, Color c,
            const ViewMapping& m);
  SDL_Renderer* renderer_;
  TextureCache cache_;
};

}  // namespace eng::sdl
