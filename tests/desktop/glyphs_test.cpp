// Every text the game can show, in every language it has, has its glyphs in our fonts.
#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/sdl/Fonts.h"
#include "tests/desktop/DesktopTestSupport.h"

namespace {

namespace fs = std::filesystem;

// UTF-8 spells every character beyond ASCII with bytes of 0x80 and up, so one such byte settles
// it. The cast matters where char is signed: there 0xC3 reads as -61 and would never compare as at
// least 0x80.
bool HasNonAscii(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// String literals of a C++ source (comments skipped, escapes left as they are: they are
// ASCII and so never the question).
std::vector<std::string> StringLiterals(const std::string& src) {
  std::vector<std::string> out;
  std::size_t i = 0, n = src.size();
  // One cursor walks the source and each branch consumes a whole token. That is why a quote inside
  // a comment opens no literal, and the slashes in "a//b" start no comment.
  while (i < n) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (src[i] == 'R' && i + 1 < n && src[i + 1] == '"') {
      std::size_t open = src.find('(', i);
      // A raw string ends at its own delimiter. For R"x(hi)x" the part between the quote and the
      // parenthesis is x, so the search is for )x" and a bare quote inside the body ends nothing.
      std::string delim = ")" + src.substr(i + 2, open - i - 2) + "\"";
      std::size_t close = src.find(delim, open);
      if (open == std::string::npos || close == std::string::npos) break;
      out.push_back(src.substr(open + 1, close - open - 1));
      i = close + delim.size();
    } else if (src[i] == '"' || src[i] == '\'') {
      // Character literals are consumed as well but not collected; otherwise the quote in '"'
      // would open a string and swallow the code after it.
      char q = src[i];
      std::string lit;
      ++i;
      while (i < n && src[i] != q) {
        // A backslash takes the next character along with it, so an escaped quote does not close
        // the literal. Both characters stay in the collected text.
        if (src[i] == '\\' && i + 1 < n) lit += src[i++];
        lit += src[i++];
      }
      ++i;
      if (q == '"') out.push_back(lit);
    } else {
      ++i;
    }
  }
  return out;
}

// Walks the tree depth first. Iterating over an object yields its values, so keys are not
// collected, and numbers, booleans and null add nothing.
void CollectJsonStrings(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_string()) out.push_back(j.get<std::string>());
  if (j.is_array() || j.is_object())
    for (auto& v : j) CollectJsonStrings(v, out);
}

// The place is a source path relative to the repository or a scene's file name. It serves only to
// say in a failure message where the text stands.
struct Text {
  std::string where, text;
};

// C++ sources give only the literals with a character beyond ASCII, while scene files give every
// string value they hold, whether the player sees it or not.
std::vector<Text> ShownTexts() {
  std::vector<Text> texts;
  const fs::path repo = zbtest::RepoDir();
  for (const char* dir : {"frame", "games", "common", "memory"}) {
    std::error_code ec;
    // An absent folder is skipped here, because the recursive iterator would throw on it.
    if (!fs::is_directory(repo / dir, ec)) continue;
    for (auto& de : fs::recursive_directory_iterator(repo / dir)) {
      auto ext = de.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(de.path());
      std::stringstream ss;
      ss << in.rdbuf();
      for (auto& lit : StringLiterals(ss.str()))
        if (HasNonAscii(lit)) texts.push_back({de.path().lexically_relative(repo).string(), lit});
    }
  }
  for (auto& de : fs::directory_iterator(repo / "scenes")) {
    if (de.path().extension() != ".json") continue;
    std::ifstream in(de.path());
    auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> strings;
    CollectJsonStrings(j, strings);
    for (auto& s : strings) texts.push_back({de.path().filename().string(), s});
  }
  return texts;
}

TEST(Glyphs, EveryTextTableAndSceneTextRendersWithoutAMissingGlyph) {
  zbtest::StartHeadlessSdl();
  auto& fonts = eng::sdl::DefaultFonts();
  ASSERT_TRUE(fonts.Ready());
  std::vector<Text> texts = ShownTexts();
  for (const Text& t : texts) {
    std::string missing;
    EXPECT_TRUE(fonts.AllGlyphsProvided(t.text, &missing)) << t.where << ": \"" << t.text << "\" lacks " << missing;
    // ASCII texts are checked for coverage only. This also keeps empty strings away from
    // RenderLine, whose result must not be null below.
    if (!HasNonAscii(t.text)) continue;
    SDL_Surface* s = fonts.RenderLine(t.text, 40);
    EXPECT_NE(s, nullptr) << t.where << ": " << t.text;
    // SDL_FreeSurface accepts null, so a failed expectation above does not stop the loop and the
    // remaining texts are still checked.
    SDL_FreeSurface(s);
  }
}

TEST(Glyphs, EachScriptOfTheTenLanguagesIsCoveredAndAMissingGlyphIsNamed) {
  zbtest::StartHeadlessSdl();
  const char* samples[] = {"NUEVA PARTIDA ¿Ñ?", "CRÉER ÀÇ", "GRÖSSE ẞ", "PIÙ È", "AÇÃO Õ", "НОВАЯ ИГРА Ё",
                           "SPELA ÅÄÖ", "新游戏 开始", "あたらしい ゲーム 数"};
  for (const char* s : samples) {
    std::string missing;
    EXPECT_TRUE(eng::sdl::AllGlyphsProvided(s, &missing)) << s << " lacks " << missing;
  }
  std::string missing;
  // The literal is split before B because B is a hex digit: unsplit, the last escape would run on
  // as \xBDB.
  EXPECT_FALSE(eng::sdl::AllGlyphsProvided("A\xF4\x8F\xBF\xBD" "B", &missing));  // U+10FFFD, private use
  EXPECT_NE(missing.find("U+10FFFD"), std::string::npos) << missing;
  // Line feeds and tabs must not count as missing glyphs, and null may be passed when the name of
  // the missing character is not wanted.
  EXPECT_TRUE(eng::sdl::AllGlyphsProvided("line one\nline two\t", nullptr));
}

TEST(Glyphs, MixedScriptsRenderOnOneLineFromBothFaces) {
  zbtest::StartHeadlessSdl();
  auto& fonts = eng::sdl::DefaultFonts();
  // Per-character fallback: the Latin part and the CJK part each take room.
  int latin = fonts.LineWidth("ABC", 40), cjk = fonts.LineWidth("数字", 40), both = fonts.LineWidth("ABC数字", 40);
  EXPECT_GT(latin, 0);
  // Full-width characters are about as wide as the font size, so a width over 40 needs both of
  // them.
  EXPECT_GT(cjk, 40);
  // The 4 px of tolerance is far less than one character at this size, so a dropped character
  // still fails.
  EXPECT_NEAR(both, latin + cjk, 4);
}

TEST(Glyphs, AMissingFontNamesTheDebianPackageToInstall) {
  // mkdtemp writes the folder's final name over the six X's, so this must be a writable array and
  // not a pointer to a literal.
  char tmpl[] = "/tmp/zb-fonts-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  // The temporary stream closes at the end of the statement, so the file is complete before Load
  // reads it. The Latin entry uses the real DejaVu path and needs that font installed; the CJK
  // path is meant not to exist.
  std::ofstream(dir / "fonts.json") << R"({"fonts": [
    {"role": "latin", "package": "fonts-dejavu-core", "files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]},
    {"role": "cjk", "package": "fonts-noto-cjk", "files": ["/nowhere/NotoSansCJK-Bold.ttc"]}]})";
  eng::sdl::FontSet fonts;
  std::string err = fonts.Load(dir / "fonts.json");
  EXPECT_NE(err.find("install the Debian package fonts-noto-cjk"), std::string::npos) << err;
  EXPECT_NE(err.find("/nowhere/NotoSansCJK-Bold.ttc"), std::string::npos) << err;
  EXPECT_TRUE(fonts.Ready());  // the Latin face still works
  EXPECT_FALSE(fonts.AllGlyphsProvided("数", nullptr));
  fs::remove_all(dir);
}

// How a rendered line inks: its height and how much of its box it fills (its weight).
struct Ink {
  // Both values stay 0 when there is nothing to measure: a null surface, or one where no pixel is
  // more than half opaque.
  int height = 0;
  double density = 0;
};

// Finds the tightest box around the inked pixels and divides their number by its area. With 300
// inked pixels in a box 20 wide and 30 high, the height is 30 and the density 0.5. The caller
// still owns the surface.
Ink InkOf(SDL_Surface* s) {
  Ink ink;
  if (!s) return ink;
  // The fixed 32-bit format puts alpha in the top byte, which the shift by 24 below depends on.
  SDL_Surface* a = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // The start values lie outside the picture, so the first inked pixel sets all four edges, and a
  // top still at -1 means there was none.
  int top = -1, bottom = -1, left = a->w, right = -1;
  long inked = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if ((static_cast<const Uint32*>(a->pixels)[y * (a->pitch / 4) + x] >> 24) > 127) {
        ++inked;
        if (top < 0) top = y;
        // Rows are visited downwards, so the latest inked row is the bottom. Columns start over on
        // each row and need min and max.
        bottom = y, left = std::min(left, x), right = std::max(right, x);
      }
  SDL_FreeSurface(a);
  if (top < 0) return ink;
  ink.height = bottom - top + 1;
  ink.density = double(inked) / double(ink.height * (right - left + 1));
  return ink;
}

Ink Rendered(const std::string& text, int px) {
  SDL_Surface* s = eng::sdl::DefaultFonts().RenderLine(text, px);
  Ink ink = InkOf(s);
  SDL_FreeSurface(s);
  return ink;
}

TEST(Glyphs, ChineseAndJapaneseStandAsTallAndAsBoldAsTheLatinCapitalsBesideThem) {
  zbtest::StartHeadlessSdl();
  struct Case {
    const char* text;
    bool weighed;  // kana are open shapes: as tall, but never as dense as capitals
  } cases[] = {{"恭喜", true}, {"新游戏", true}, {"数字", true}, {"あたらしい", false}};
  for (int px : {24, 40, 64}) {
    const Ink latin = Rendered("EHT", px);
    // This must stop the test: with a Latin height of 0 the comparisons below would have nothing
    // to measure against.
    ASSERT_GT(latin.height, px / 2) << px;
    for (const Case& c : cases) {
      const Ink cjk = Rendered(c.text, px);
      // For capitals 30 px high this accepts heights from 27 to 33.
      EXPECT_NEAR(cjk.height, latin.height, 0.1 * latin.height) << c.text << " at " << px << " px";
      // Small sizes fill in either way; from 40 px a regular face shows thin beside bold.
      if (c.weighed && px >= 40) {
        // The bound is one-sided: for a Latin density of 0.5 anything from 0.45 up passes, so a
        // denser face is no failure.
        EXPECT_GE(cjk.density, 0.9 * latin.density) << c.text << " at " << px << " px";
      }
    }
  }
}

}  // namespace
