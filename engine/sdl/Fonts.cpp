/*
 * Turns UTF-8 text into one-line pictures, using for each character the first listed face that has
 * its glyph. Loading opens every face once as a probe, which answers glyph questions and gives the
 * ratio from pixel height to point size; the fonts that draw are opened later, at the size asked
 * for. A line is split into runs of one face, each run is rendered, and the results are joined on
 * a common baseline. Loading must come first, since without faces no text is rendered.
 */
#include "engine/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

namespace eng::sdl {

namespace fs = std::filesystem;

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    // The lead byte's top bits tell how many bytes follow, and each of those adds six bits. D0 9F
    // gives 0x10 from the lead, then 0x10 << 6 | 0x1F, which is U+041F.
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t cp = c;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c >> 5) == 6) {
      extra = 1, cp = c & 0x1F;
    } else if ((c >> 4) == 14) {
      extra = 2, cp = c & 0x0F;
    } else if ((c >> 3) == 30) {
      extra = 3, cp = c & 0x07;
    }
    // Stray continuation bytes have no length and a sequence cut off by the end of the text does
    // not fit; both fail here. After a failure just one byte is skipped, so a good character right
    // behind the bad byte is still read.
    bool ok = extra > 0 && i + extra < s.size();
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

// The reverse of DecodeUtf8 for one character: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Characters that draw nothing and need no glyph: controls, joiners, variation selectors.
bool NeedsNoGlyph(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F);
}

// Blanks show no ink, so RenderLine may draw them with whichever face is already in use.
bool IsBlank(char32_t c) { return c == ' ' || c == 0xA0 || c == 0x3000 || NeedsNoGlyph(c); }

}  // namespace

// Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last, and only if this
// set started it.
FontSet::~FontSet() {
  for (auto& f : faces_) {
    for (auto& [px, font] : f.sized) TTF_CloseFont(font);
    if (f.probe) TTF_CloseFont(f.probe);
  }
  if (ttfInit_) TTF_Quit();
}

namespace {
// Rows one glyph inks, drawn as the game draws it (bold or emboldened); 0 when the face
// lacks it.
int GlyphHeight(TTF_Font* font, char32_t c, bool embolden) {
  // The font passed in is a face's shared probe, so its style is put back to normal after
  // rendering. A row counts once one pixel is more than half opaque, which leaves out faint
  // smoothed edges: first row 12 and last row 57 give 46.
  if (!TTF_GlyphIsProvided32(font, Uint32(c))) return 0;
  TTF_SetFontStyle(font, embolden ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, Uint32(c), SDL_Color{255, 255, 255, 255});
  TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
  SDL_Surface* argb = glyph ? SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  int top = -1, bottom = -1;
  for (int y = 0; argb && y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x)
      if ((static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x] >> 24) > 127) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  SDL_FreeSurface(argb);
  SDL_FreeSurface(glyph);
  return top < 0 ? 0 : bottom - top + 1;
}
}  // namespace

std::string FontSet::Load(const fs::path& fontsJson) {
  std::ifstream in(fontsJson);
  if (!in) return fontsJson.string() + ": font list not found";
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    return fontsJson.string() + ": not valid JSON: " + e.what();
  }
  if (!j.is_object() || !j.contains("fonts") || !j["fonts"].is_array())
    return fontsJson.string() + ": expected {\"fonts\": [{\"role\", \"package\", \"files\"}]}";
  // Repeated loads start SDL_ttf once, matching the single TTF_Quit in the destructor.
  if (!ttfInit_) {
    if (TTF_Init() != 0) return std::string("SDL_ttf could not start: ") + TTF_GetError();
    ttfInit_ = true;
  }
  std::string errors;
  for (auto& entry : j["fonts"]) {
    Face f;
    f.role = entry.value("role", "");
    f.package = entry.value("package", "");
    std::vector<std::string> tried;
    if (entry.contains("files") && entry["files"].is_array())
      for (auto& p : entry["files"]) {
        if (!p.is_string()) continue;
        tried.push_back(p.get<std::string>());
        std::error_code ec;
        // The first existing file wins, but the rest are still collected so the message can name
        // every place looked in.
        if (f.file.empty() && fs::is_regular_file(p.get<std::string>(), ec)) f.file = p.get<std::string>();
      }
    if (f.file.empty()) {
      errors += "no " + f.role + " font found (looked for";
      for (auto& t : tried) errors += " " + t;
      errors += "); install the Debian package " + f.package + "\n";
      continue;
    }
    f.probe = TTF_OpenFont(f.file.c_str(), 64);
    if (!f.probe) {
      errors += f.file.string() + ": cannot be opened: " + TTF_GetError() + "\n";
      continue;
    }
    // Measured at 64 points: a height of 75 gives about 1.17 pixels a point, so 0.853 points a
    // pixel. The floor of 0.5 keeps the division below finite.
    f.heightPerPoint = std::max(0.5, TTF_FontHeight(f.probe) / 64.0);
    f.pointsPerPixel = 1 / f.heightPerPoint;
    const char* style = TTF_FontFaceStyleName(f.probe);
    f.embolden = !style || std::string(style).find("Bold") == std::string::npos;
    // Sized by the first face's capitals: an ideograph fills its em, a capital H about
    // three quarters of it, so at one point size the two would not match.
    const std::u32string by = DecodeUtf8(entry.value("sizedBy", std::string()));
    // Both glyphs are measured at the same 64 points, so their ratio corrects the size: with a
    // capital of 47 rows and an own glyph of 60, 0.853 becomes 0.668, and 40 pixels ask for 27
    // points instead of 34. If either glyph is missing, the face keeps its own ratio.
    if (!faces_.empty() && by.size() == 1) {
      const Face& first = faces_.front();
      const int own = GlyphHeight(f.probe, by[0], f.embolden), capital = GlyphHeight(first.probe, U'H', first.embolden);
      if (own > 0 && capital > 0) f.pointsPerPixel = faces_.front().pointsPerPixel * double(capital) / double(own);
    }
    // List order is preference order. Face has no destructor that closes fonts, so the moved-from
    // local leaves the probe open for the copy in the list.
    faces_.push_back(std::move(f));
  }
  if (!errors.empty()) errors.pop_back();
  return errors;
}

bool FontSet::Ready() const { return !faces_.empty(); }

// The pointer goes into faces_ and is invalid once another face is added.
FontSet::Face* FontSet::FaceFor(char32_t c) {
  for (auto& f : faces_)
    if (TTF_GlyphIsProvided32(f.probe, Uint32(c))) return &f;
  return nullptr;
}

bool FontSet::AllGlyphsProvided(const std::string& utf8, std::string* missing) {
  bool all = true;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (NeedsNoGlyph(c) || FaceFor(c)) continue;
    all = false;
    if (missing) {
      // Room enough for the longest form, six hex digits: ten characters and the terminator.
      char buf[16];
      std::snprintf(buf, sizeof buf, "U+%04X '", unsigned(c));
      if (!missing->empty()) *missing += ", ";
      *missing += buf;
      AppendUtf8(*missing, c);
      *missing += "'";
    }
  }
  return all;
}

TTF_Font* FontSet::Sized(Face& f, int pixelHeight) {
  // Kept by point size, so neighbouring pixel heights that round to the same size share a font.
  int pt = std::max(1, int(std::lround(pixelHeight * f.pointsPerPixel)));
  auto it = f.sized.find(pt);
  if (it != f.sized.end()) return it->second;
  // Emptying the cache closes fonts handed out earlier, so callers must not keep a returned
  // pointer across a later call for the same face.
  if (f.sized.size() >= 12) {  // sizes come and go with the window; keep a few
    for (auto& [p, font] : f.sized) TTF_CloseFont(font);
    f.sized.clear();
  }
  TTF_Font* font = TTF_OpenFont(f.file.c_str(), pt);
  if (font && f.embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (font) f.sized[pt] = font;
  return font;
}

namespace {
// Neighbouring characters drawn by one face; face is an index into faces_.
struct Run {
  int face;
  std::string text;
};
}  // namespace

SDL_Surface* FontSet::RenderLine(const std::string& utf8, int pixelHeight) {
  if (faces_.empty() || utf8.empty() || pixelHeight <= 0) return nullptr;
  std::vector<Run> runs;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (NeedsNoGlyph(c) && c != '\t') continue;
    if (c == '\t') c = ' ';
    int face = 0;
    // A blank stays with the run before it, so a space does not split text in the second face. A
    // character that no face has falls to face 0.
    if (IsBlank(c) && !runs.empty()) {
      face = runs.back().face;
    } else if (Face* f = FaceFor(c)) {
      face = int(f - faces_.data());
    }
    if (runs.empty() || runs.back().face != face) runs.push_back({face, ""});
    AppendUtf8(runs.back().text, c);
  }
  if (runs.empty()) return nullptr;
  std::vector<SDL_Surface*> parts;
  int width = 0, ascent = 0, descent = 0;
  for (auto& r : runs) {
    TTF_Font* font = Sized(faces_[std::size_t(r.face)], pixelHeight);
    SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, r.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    // Failed runs are stored as null too, because the loop below pairs parts with runs by index.
    parts.push_back(s);
    if (!s) continue;
    width += s->w;
    ascent = std::max(ascent, TTF_FontAscent(font));
    descent = std::max(descent, s->h - TTF_FontAscent(font));
  }
  if (width <= 0) {
    for (auto* s : parts) SDL_FreeSurface(s);
    return nullptr;
  }
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(1, ascent + descent), 32, SDL_PIXELFORMAT_ARGB8888);
  if (line) SDL_FillRect(line, nullptr, 0);
  int x = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SDL_Surface* s = parts[i];
    if (!s) continue;
    // If the line could not be created, the loop still runs to free the parts, and null is
    // returned.
    if (line) {
      TTF_Font* font = Sized(faces_[std::size_t(runs[i].face)], pixelHeight);
      SDL_Rect dst{x, ascent - TTF_FontAscent(font), s->w, s->h};
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // runs never overlap; keep clean edges
      SDL_BlitSurface(s, nullptr, line, &dst);
    }
    x += s->w;
    SDL_FreeSurface(s);
  }
  return line;
}

int FontSet::LineWidth(const std::string& utf8, int pixelHeight) {
  // Renders the line and discards it, so the width matches RenderLine exactly but costs as much;
  // text that renders nothing has width 0.
  SDL_Surface* s = RenderLine(utf8, pixelHeight);
  int w = s ? s->w : 0;
  SDL_FreeSurface(s);
  return w;
}

FontSet& DefaultFonts() {
  // Loaded once, on the first call. Errors are printed and the set is returned anyway, possibly
  // without a face, which Ready tells.
  static FontSet* fonts = [] {
    auto* f = new FontSet;  // lives until exit: SDL_ttf may already be gone at static teardown
    const char* dir = std::getenv("ZIBRONDO_ASSETS");
    fs::path assets = dir && *dir ? fs::path(dir) : fs::path(ZB_SOURCE_DIR) / "assets";
    std::string err = f->Load(assets / "fonts.json");
    if (!err.empty()) std::fprintf(stderr, "engine: %s\n", err.c_str());
    return f;
  }();
  return *fonts;
}

bool AllGlyphsProvided(const std::string& utf8, std::string* missing) {
  return DefaultFonts().AllGlyphsProvided(utf8, missing);
}

}  // namespace eng::sdl
