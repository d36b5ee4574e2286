#pragma once
// Draws what the world shows onto an SDL renderer: sprites, then UI parts in hierarchy
// order, inside the letterboxed 16:9 view. Textures are made lazily at the size they are
// drawn and dropped when a scene no longer uses them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL_rect.h>

#include "engine/Math.h"
#include "engine/PictureCatalogue.h"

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

/// Textures for catalogue pictures and text, keyed by name and pixel size.
class TextureCache {
  struct Entry;

 public:
  /// What one drawn part looked up last time, so that while the part stays the same the
  /// lookup (names, keys, size steps) is skipped.
  struct Memo {
    std::string name;
    float w = -1, h = -1;
    int line = 0, box = 0, align = 0, outW = 0, outH = 0;
    SDL_Texture* texture = nullptr;
    Entry* entry = nullptr;
    std::uint64_t drops = 0, until = 0;
  };

  TextureCache(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The picture at about `w` x `h` pixels, or nullptr (unknown name or failed load;
  /// reported once through `report`).
  SDL_Texture* Picture(const std::string& name, float w, float h, Memo* memo = nullptr);
  /// A white text block (lines split at '\n', wrapped at blanks to `boxWidth` pixels,
  /// shrunk when a word is still wider), aligned -1 left, 0 centre, 1 right.
  SDL_Texture* Text(const std::string& text, int lineHeight, int boxWidth, int align, int* outW, int* outH,
                    Memo* memo = nullptr);

  /// Marks the start of a frame; textures untouched since `context` (scene and screen
  /// size) last changed are dropped a few frames later.
  void BeginFrame(const std::string& context);
  /// Drops everything (e.g. after the window changed size).
  void Clear();
  /// Every pixel of the texture is opaque (it may then be copied without blending).
  bool Opaque(SDL_Texture* t) const { return opaque_.count(t) != 0; }
  /// Every pixel of the texture is fully transparent (drawing it changes nothing).
  bool Empty(SDL_Texture* t) const { return clear_.count(t) != 0; }
  /// The colour (r, g, b, a bytes) of a small texture that is one colour all over (it
  /// may then be drawn as a filled rectangle), or nullptr.
  const std::array<Uint8, 4>* Flat(SDL_Texture* t) const {
    auto it = plain_.find(t);
    return it == plain_.end() ? nullptr : &it->second;
  }
  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return entries_.size(); }
  /// Counts the textures destroyed so far; while it stays the same, a texture pointer
  /// seen earlier still names the same pixels.
  std::uint64_t Drops() const { return drops_; }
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
  std::unordered_map<SDL_Texture*, std::array<Uint8, 4>> plain_;
  struct Churn {  // how often a picture's drawn size changed lately
    std::uint64_t frame = 0;
    int changes = 0;
    // Sizes drawn this frame and the one before: a picture shown at two sizes at once
    // is not being resized.
    using Size = std::pair<int, int>;
    std::array<Size, 8> now{}, before{};
    int nNow = 0, nBefore = 0;
    std::uint64_t nowFrame = 0;
  };
  std::unordered_map<std::string, Churn> churn_;
  std::size_t bytes_ = 0;
  std::uint64_t drops_ = 0;
  std::uint64_t frame_ = 0, sceneStart_ = 0;
  std::string scene_;
  bool sceneTrimDone_ = true;
};

class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts);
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
  /// One texture copy, with everything that decides its pixels.
  struct Item {
    std::uint64_t key = 0;  ///< object serial and part
    SDL_Texture* texture = nullptr;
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
    bool SameLook(const Item& o) const;
  };
  /// Fills items_ with this frame's copies, in draw order.
  void Collect(World& world, const ViewMapping& m);
  void CollectSprite(Object& o, const ViewMapping& m);
  void CollectUi(Object& o, const ViewMapping& m);
  void Add(std::uint64_t key, SDL_Texture* t, Vec2 centre, float w, float h, float rotation, bool flipX, bool flipY,
           Color c, const ViewMapping& m);
  void Issue(const Item& it);
  void BeginFrame(World& world, int screenWidth, int screenHeight);
  void FullDraw(int screenWidth, int screenHeight);
  /// Boxes of items that appeared, vanished, changed or moved in the order.
  void CollectDirty();
  SDL_Renderer* renderer_;
  TextureCache cache_;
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
};

}  // namespace eng::sdl
