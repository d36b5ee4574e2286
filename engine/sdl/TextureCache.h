#pragma once
// Textures for the pictures and texts a frame draws: made lazily at the size they are drawn
// (in coarse steps while a size keeps changing), kept while the scene uses them, dropped a
// few frames after it stops.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <SDL_stdinc.h>

#include "engine/PictureCatalogue.h"
#include "engine/sdl/Compositor.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng::sdl {

class FontSet;

/// Textures for catalogue pictures and text, keyed by name and pixel size.
class TextureCache {
  struct Entry;

 public:
  /// What one drawn part looked up last time, so that while the part stays the same the
  /// lookup (names, keys, size steps) is skipped.
  struct Memo {
    std::string name;
    float w = -1, h = -1;
    int line = 0, box = 0, align = 0, flip = 0;
    Entry* entry = nullptr;
    bool image = false;
    std::uint64_t drops = 0, until = 0;
  };

  TextureCache(SDL_Renderer* renderer, const PictureCatalogue& pictures, FontSet& fonts);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The picture at about `w` x `h` pixels, mirrored by `flip` (SDL_RendererFlip bits),
  /// or nullptr (unknown name or failed load; reported once through `report`).
  SDL_Texture* Picture(const std::string& name, float w, float h, Memo* memo = nullptr, int flip = 0);
  /// A white text block (lines split at '\n', wrapped at blanks to `boxWidth` pixels,
  /// shrunk when a word is still wider), aligned -1 left, 0 centre, 1 right.
  SDL_Texture* Text(const std::string& text, int lineHeight, int boxWidth, int align, int* outW, int* outH,
                    Memo* memo = nullptr);
  /// The same as Picture and Text, as pixels for the software window's own drawing.
  const Pixmap* PictureImage(const std::string& name, float w, float h, Memo* memo = nullptr, int flip = 0);
  const Pixmap* TextImage(const std::string& text, int lineHeight, int boxWidth, int align, Memo* memo = nullptr);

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
  /// The software window's format for opaque pixels (RGB888), or 0 when it has none.
  Uint32 SolidFormat() const { return solidFormat_; }
  std::function<void(const std::string&)> report;

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::unique_ptr<Pixmap> image;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    int w = 0, h = 0;
  };
  /// What Picture and Text look up, as a texture or as pixels.
  Entry* FindPicture(const std::string& name, float w, float h, Memo* memo, int flip, bool image);
  Entry* FindText(const std::string& text, int lineHeight, int boxWidth, int align, Memo* memo, bool image);
  Entry* Lookup(const std::string& key);
  Entry& Store(const std::string& key, Entry&& made);
  void Drop(Entry& e);
  SDL_Surface* MakePicture(const PictureEntry& e, int w, int h);
  /// Takes `s`, mirrored by `flip` (SDL_RendererFlip bits), as a texture or as pixels;
  /// an empty entry on failure.
  Entry FromSurface(SDL_Surface* s, int flip, bool image);
  void Evict(std::uint64_t before);

  SDL_Renderer* renderer_;
  Uint32 solidFormat_ = 0;  ///< the software window's format for opaque pictures, or 0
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

}  // namespace eng::sdl
