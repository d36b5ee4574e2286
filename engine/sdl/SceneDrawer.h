#pragma once
// Draws what the world shows onto an SDL renderer: sprites, then UI parts in hierarchy
// order, inside the letterboxed 16:9 view, redrawing only what changed when it can. The
// textures come from the TextureCache; on a software renderer the frame is composed by our
// own drawing (Compositor.h) from the pictures' pixels instead.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "engine/Math.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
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

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;
  /// Clears the screen to black, fills the view and draws every shown part.
  void Draw(World& world, int screenWidth, int screenHeight);
  /// Redraws only the screen areas whose content changed since the last Draw or
  /// DrawChanges, on a target that still holds that frame (falls back to a whole Draw
  /// after a size or scene change, or when textures were dropped). Returns the areas
  /// drawn: empty when nothing changed, so the frame need not be presented.
  const std::vector<SDL_Rect>& DrawChanges(World& world, int screenWidth, int screenHeight);
  /// A digest of everything Draw would show; equal digests draw equal frames.
  static std::uint64_t Digest(World& world, int screenWidth, int screenHeight);
  TextureCache& Cache() { return cache_; }

 private:
  /// A picture and how it is turned, resized and tinted.
  struct LookKey {
    const Pixmap* picture = nullptr;
    int w = 0, h = 0, flip = 0;
    double angle = 0;
    float pivotX = 0, pivotY = 0;
    Uint32 tint = 0;
    bool operator==(const LookKey&) const = default;
  };
  /// One texture copy, with everything that decides its pixels.
  struct Item {
    std::uint64_t key = 0;  ///< object serial and part
    SDL_Texture* texture = nullptr;
    const Pixmap* image = nullptr;  ///< in place of the texture, on the software path
    SDL_FRect dst{};
    SDL_FPoint pivot{};
    double angle = 0;
    int flip = 0;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool opaque = false;  ///< copied without blending
    bool pivoted = false;
    bool fill = false;    ///< a flat colour: drawn as a filled rectangle
    bool scaled = false;  ///< resampled: redrawn whole or not at all, as clipping shifts it
    SDL_Rect box{};  ///< every pixel the copy may touch
    LookKey look{};  ///< on the software path: the picture and look it is drawn with
    bool SameLook(const Item& o) const;
  };
  /// Fills items_ with this frame's copies, in draw order.
  void Collect(World& world, const ViewMapping& m);
  void CollectSprite(Object& o, const ViewMapping& m);
  void CollectUi(Object& o, const ViewMapping& m);
  /// A texture, or on the software path the picture's pixels.
  struct Source {
    SDL_Texture* texture = nullptr;
    const Pixmap* image = nullptr;
  };
  Source PictureSource(const std::string& name, float w, float h, std::uint64_t key, int flip);
  void Add(std::uint64_t key, Source src, Vec2 centre, float w, float h, float rotation, bool flipX, bool flipY,
           Color c, const ViewMapping& m);
  void Issue(const Item& it);
  /// The software path: on whole pixels, and from a picture made ahead when the same look
  /// came in an earlier frame; sets the item's box.
  void Settle(Item& it);
  /// The software path: the items meeting `area` composed into the canvas there.
  void Compose(const SDL_Rect& area);
  bool EnsureCanvas(int w, int h);
  /// The window's own pixels when the frame may be composed straight into them, or nullptr.
  SDL_Surface* WindowFrame(int w, int h);
  void BeginFrame(World& world, int screenWidth, int screenHeight);
  void FullDraw(int screenWidth, int screenHeight);
  /// Boxes of items that appeared, vanished, changed or moved in the order.
  void CollectDirty();
  SDL_Renderer* renderer_;
  TextureCache cache_;
  /// On a software renderer the frame is composed by our own drawing, in the window's
  /// pixels or else in a canvas copied to the target; elsewhere the renderer draws each
  /// texture itself.
  bool software_ = false;
  SDL_Texture* canvasTexture_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  Canvas canvas_{};
  std::vector<SDL_Rect> bare_, pieces_;  ///< parts of an area no opaque part covers
  /// Turned, resized or tinted looks of pictures, by picture and look: seen once they are
  /// drawn directly, seen again they are made once and copied from then on.
  struct LookHash {
    std::size_t operator()(const LookKey& k) const;
  };
  struct Look {
    std::unique_ptr<Pixmap> made;
    SDL_Point at{};  ///< its corner from the placement's
    std::uint64_t used = 0;
  };
  std::unordered_map<LookKey, Look, LookHash> looks_;
  std::size_t lookBytes_ = 0;
  std::uint64_t lookDrops_ = 0, frames_ = 0;
  std::vector<Item> items_, last_;
  std::vector<SDL_Rect> dirty_;
  std::unordered_map<std::uint64_t, std::size_t> lastIndex_;
  std::unordered_map<std::uint64_t, TextureCache::Memo> memos_;
  std::vector<std::size_t> common_;
  std::vector<bool> seenLast_;
  SDL_Rect view_{};
  bool haveLast_ = false;
  int lastW_ = -1, lastH_ = -1;
  std::uint64_t lastDrops_ = 0;
  std::string sceneName_, context_;
  bool contextChanged_ = true;
  const Object* held_ = nullptr;  ///< the button a finger holds down, drawn pressed
};

}  // namespace eng::sdl
