#pragma once
// The game's fonts (assets/fonts.json): a Latin/Cyrillic face first, a CJK face after it,
// chosen per character. Found by path at run time; a missing face names its Debian package.
// Every face draws bold (one that is not is emboldened), and a face may be sized so that
// one of its glyphs ("sizedBy") stands as tall as the first face's capitals.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontSet {
 public:
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// Reads the font list and checks the files exist (initialises SDL_ttf). Returns "" or
  /// one line per missing face, naming the Debian package that provides it. Faces that
  /// are found are usable either way.
  std::string Load(const std::filesystem::path& fontsJson);
  /// At least one face is usable.
  bool Ready() const;
  /// True when every character of `utf8` has a glyph in some face; otherwise lists the
  /// missing characters (as "U+XXXX 'c'") in `missing`. Control characters need none.
  bool AllGlyphsProvided(const std::string& utf8, std::string* missing = nullptr);
  /// One line of text, white on transparent, about `pixelHeight` high; nullptr for empty
  /// text. The caller frees the surface.
  SDL_Surface* RenderLine(const std::string& utf8, int pixelHeight);
  /// Width in pixels of `utf8` rendered at `pixelHeight`.
  int LineWidth(const std::string& utf8, int pixelHeight);

 private:
  struct Face {
    std::string role, package;
    std::filesystem::path file;
    TTF_Font* probe = nullptr;  ///< opened once for glyph checks and size ratio
    double heightPerPoint = 1.17;
    double pointsPerPixel = 1 / 1.17;  ///< point size per pixel of line height
    bool embolden = false;             ///< a regular face, drawn bold
    std::map<int, TTF_Font*> sized;
  };
  Face* FaceFor(char32_t c);
  TTF_Font* Sized(Face& f, int pixelHeight);
  std::vector<Face> faces_;
  bool ttfInit_ = false;
};

/// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& s);

/// The process-wide font set loaded from the repository's assets/fonts.json.
FontSet& DefaultFonts();

/// DefaultFonts().AllGlyphsProvided(utf8, missing).
bool AllGlyphsProvided(const std::string& utf8, std::string* missing);

}  // namespace eng::sdl
