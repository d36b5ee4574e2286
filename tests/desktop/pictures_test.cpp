// The picture catalogue: what it reads, what it refuses, that every scene's pictures are
// in it and that every picture in it draws something.
#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

#include "engine/PictureCatalogue.h"
#include "engine/Registry.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/ShapeRaster.h"
#include "tests/desktop/DesktopTestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Owns a fresh folder for one test and deletes it at the end of the scope, also when an assertion
// leaves the test early. The error_code overload keeps remove_all from throwing out of the
// destructor.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/zb-pictures-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  void Write(const std::string& rel, const std::string& text) const {
    // Creating the parents first lets a test name nested files such as pictures/deep/er/ship.svg
    // directly.
    fs::create_directories((path / rel).parent_path());
    std::ofstream(path / rel) << text;
  }
  fs::path path;
};

// The check is an EXPECT because GoogleTest's ASSERT macros return without a value and so cannot
// stand in a function that returns one. After a load error the calling test is marked failed but
// goes on with whatever was loaded.
eng::PictureCatalogue RealCatalogue() {
  eng::PictureCatalogue c;
  EXPECT_EQ(c.LoadFolder(zbtest::RepoDir() / "assets" / "pictures"), "");
  return c;
}

TEST(PictureCatalogue, ReadsShapesGeneratedBadgesPaletteNamesAndSvgFilesInSubfolders) {
  TempDir d;
  // The palette lies beside the pictures folder, not in it, and LoadFolder is given only the
  // latter. The blue value checked for "box" shows that the palette was found from there.
  d.Write("palette.json", R"({"colors": {"sky": "#102030", "ink": "#000000"}})");
  d.Write("pictures/a.json", R"({
    "pictures": {
      "box": {"shape": "rect", "color": "sky", "outline": "none"},
      "tri": {"shape": "polygon", "color": "#ff000080", "points": [[0, 0], [1, 0], [0.5, 1]], "label": "7"}
    },
    "generate": [{"prefix": "n", "from": 3, "to": 5, "shape": "circle", "color": "#ffffff", "labelColor": "ink"}]
  })");
  d.Write("pictures/deep/er/ship.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
  eng::PictureCatalogue c;
  ASSERT_EQ(c.LoadFolder(d.path / "pictures"), "");
  // The names come back sorted, both ends of the generated range 3 to 5 are included, and an SVG
  // is named by its file name without folders or extension.
  EXPECT_EQ(c.Names(), (std::vector<std::string>{"box", "n3", "n4", "n5", "ship", "tri"}));

  const eng::PictureEntry* box = c.Find("box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->kind, eng::PictureKind::Rect);
  EXPECT_FALSE(box->hasOutline);
  // The last byte of #102030 is 0x30, which is 48 of 255 or about 0.188 on the catalogue's scale
  // from 0 to 1.
  EXPECT_NEAR(box->color.b, 0x30 / 255.0, 1e-6);
  const eng::PictureEntry* tri = c.Find("tri");
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->points.size(), 3u);
  // Eight hex digits carry alpha in the last two: 0x80 is 128 of 255, about 0.502.
  EXPECT_NEAR(tri->color.a, 0x80 / 255.0, 1e-6);
  EXPECT_EQ(tri->label, "7");
  // Generated badges get their own number as label, though the JSON gives none.
  EXPECT_EQ(c.Find("n4")->label, "4");
  EXPECT_EQ(c.Find("n4")->labelColor, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(c.Find("ship")->kind, eng::PictureKind::Svg);
  EXPECT_EQ(c.Find("ship")->svg, d.path / "pictures/deep/er/ship.svg");
  EXPECT_FALSE(c.Has("n6"));
  EXPECT_EQ(c.Find("n6"), nullptr);
}

TEST(PictureCatalogue, BadEntriesAreReportedByNameAndTheGoodOnesKept) {
  // The first text is the JSON put in as the entry "bad", the second a fragment that the error has
  // to contain.
  struct Case {
    const char* shape;
    const char* expect;
  } cases[] = {
      {R"({"shape": "hexagon"})", "\"shape\" must be"},
      {R"({"shape": "rect", "color": "blue-ish"})", "\"color\""},
      {R"({"shape": "rect", "outline": "#12345"})", "\"outline\""},
      {R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})", "at least three"},
      {R"({"shape": "polygon", "points": [[0, 0], [1], [1, 1]]})", "[x, y] pairs"},
      {R"({"shape": "star", "spikes": 2})", "\"spikes\""},
      {R"({"shape": "roundrect", "corner": 3})", "\"corner\""},
      {R"({"shape": "circle", "label": 7})", "\"label\""},
  };
  for (const Case& k : cases) {
    TempDir d;
    // The two closing braces end the "pictures" object and the file's outer object, so the JSON is
    // well formed and only the entry's content is at fault.
    d.Write("pictures/p.json", std::string(R"({"pictures": {"ok": {"shape": "circle"}, "bad": )") + k.shape + "}}");
    eng::PictureCatalogue c;
    std::string err = c.LoadFolder(d.path / "pictures");
    EXPECT_NE(err.find("picture \"bad\""), std::string::npos) << k.shape << " -> " << err;
    EXPECT_NE(err.find(k.expect), std::string::npos) << k.shape << " -> " << err;
    EXPECT_NE(err.find("p.json"), std::string::npos) << err;
    EXPECT_TRUE(c.Has("ok"));
    EXPECT_FALSE(c.Has("bad"));
  }
}

TEST(PictureCatalogue, ANameDefinedTwiceNamesBothPlacesAndBrokenFilesAreReported) {
  TempDir d;
  d.Write("pictures/a.json", R"({"pictures": {"star": {"shape": "star"}}})");
  // The text breaks off after a comma, so the whole file is unreadable and its "star" never
  // counts. The duplicate reported below is the one between a.json and sub/star.svg.
  d.Write("pictures/b.json", R"({"pictures": {"star": {"shape": "circle"}}, )");
  d.Write("pictures/c.json", R"({"generate": [{"prefix": "s", "from": 0, "to": 1, "shape": "circle"}]})");
  d.Write("pictures/sub/star.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  eng::PictureCatalogue c;
  std::string err = c.LoadFolder(d.path / "pictures");
  EXPECT_NE(err.find("b.json: not valid JSON"), std::string::npos) << err;
  EXPECT_NE(err.find("\"star\" is defined twice"), std::string::npos) << err;
  EXPECT_NE(err.find("a.json"), std::string::npos) << err;
  EXPECT_NE(err.find("star.svg"), std::string::npos) << err;
  EXPECT_EQ(c.Find("star")->kind, eng::PictureKind::Star);  // the first definition stays
  // The broken b.json must not stop the files after it from being read.
  EXPECT_TRUE(c.Has("s1"));
  // A missing folder is an error and not an empty catalogue.
  EXPECT_NE(eng::PictureCatalogue().LoadFolder(d.path / "nowhere"), "");
}

TEST(ShapeRaster, ShapesFillTheirBoxWithTheHouseOutlineAndStayClearOutside) {
  struct Case {
    eng::PictureKind kind;
    bool cornerClear;  // the box's corner lies outside the shape
    bool topEdgeOutlined;  // the middle of the top edge is on the outline
  } cases[] = {
      {eng::PictureKind::Rect, false, true},  {eng::PictureKind::RoundRect, true, true},
      {eng::PictureKind::Circle, true, true}, {eng::PictureKind::Star, true, false},
  };
  const int w = 100, h = 100;
  for (const Case& c : cases) {
    eng::PictureEntry e;
    e.kind = c.kind;
    // Pure red fill and pure blue outline let single channels tell them apart: byte 0 is full in
    // the fill, byte 2 in the outline.
    e.color = {1, 0, 0, 1};
    e.outline = {0, 0, 1, 1};
    eng::sdl::RgbaImage img;
    eng::sdl::RasteriseShape(e, w, h, &img);
    // Four bytes per pixel in RGBA order, rows without padding. The pixel at 50, 1 starts at byte
    // (1 * 100 + 50) * 4 = 600.
    auto px = [&](int x, int y) { return &img.pixels[std::size_t((y * w + x) * 4)]; };
    ASSERT_EQ(img.pixels.size(), std::size_t(w * h * 4));
    EXPECT_EQ(px(50, 55)[0], 255) << int(c.kind);  // filled in the middle
    EXPECT_EQ(px(50, 55)[2], 0) << int(c.kind);
    // Comparing two truth values checks both directions: the plain rectangle must cover its
    // corner, and the other shapes must leave it fully transparent.
    EXPECT_EQ(px(0, 0)[3] == 0, c.cornerClear) << int(c.kind);
    if (c.topEdgeOutlined) {
      EXPECT_EQ(px(50, 1)[2], 255) << int(c.kind);  // about 3 px of outline
      EXPECT_EQ(px(50, 1)[0], 0) << int(c.kind);
      EXPECT_EQ(px(50, 5)[0], 255) << int(c.kind);  // and fill right after it
    }
  }
  eng::PictureEntry none;
  // With the outline off, the fill has to reach the corner pixel, where an outlined rectangle
  // would show its border.
  none.hasOutline = false;
  eng::sdl::RgbaImage img;
  eng::sdl::RasteriseShape(none, 10, 10, &img);
  EXPECT_EQ(img.pixels[0], 255);  // white to the very edge
}

// Every picture a scene file can show: parts' pictures and script fields bound as pictures.
void CollectPictures(const json& obj, const std::string& where, std::vector<std::pair<std::string, std::string>>& out) {
  // Each result pairs a picture name with the place that uses it, such as a scene file followed by
  // object.part, so that a failure points to the entry to correct. Values that are not objects are
  // passed over.
  if (!obj.is_object()) return;
  std::string name = obj.value("name", "?");
  for (const char* part : {"sprite", "button", "image"})
    if (obj.contains(part) && obj[part].is_object() && obj[part].contains("picture") && obj[part]["picture"].is_string())
      out.emplace_back(obj[part]["picture"].get<std::string>(), where + " " + name + "." + part);
  if (obj.contains("scripts") && obj["scripts"].is_array())
    for (auto& s : obj["scripts"]) {
      // The JSON alone does not tell a picture name from any other string. The registered class
      // does, through its field kinds, so scripts and fields it does not know are skipped.
      const eng::ClassInfo* info = eng::ClassRegistry::Global().Find(s.value("class", ""));
      if (!info || !s.contains("fields")) continue;
      for (auto& [field, value] : s["fields"].items()) {
        const eng::FieldSpec* f = info->FindField(field);
        if (!f || f->kind != eng::FieldKind::Picture) continue;
        std::string at = where + " " + name + "." + info->name + "." + field;
        // A field may hold one name or a list of them. Empty strings are left out, so a field with
        // no picture set is not looked up.
        if (value.is_string() && !value.get<std::string>().empty()) out.emplace_back(value.get<std::string>(), at);
        if (value.is_array())
          for (auto& v : value)
            if (v.is_string() && !v.get<std::string>().empty()) out.emplace_back(v.get<std::string>(), at);
      }
    }
  // Children are objects of the same form, so the recursion reaches any depth.
  if (obj.contains("children") && obj["children"].is_array())
    for (auto& c : obj["children"]) CollectPictures(c, where, out);
}

TEST(ScenePictures, EveryPictureNamedInEverySceneFileIsInTheCatalogue) {
  eng::PictureCatalogue c = RealCatalogue();
  std::vector<std::pair<std::string, std::string>> used;
  int scenes = 0;
  for (auto& de : fs::directory_iterator(zbtest::RepoDir() / "scenes")) {
    if (de.path().extension() != ".json") continue;
    ++scenes;
    std::ifstream in(de.path());
    json j = json::parse(in, nullptr, false);
    // Parsing is told not to throw and returns a discarded value instead, so this line can stop
    // the test with the name of the broken file.
    ASSERT_FALSE(j.is_discarded()) << de.path();
    std::string where = de.path().filename().string();
    if (j.contains("objects"))
      for (auto& o : j["objects"]) CollectPictures(o, where, used);
    // Templates are an object keyed by name, not an array like the scene's objects, hence the
    // different loop.
    if (j.contains("templates") && j["templates"].is_object())
      for (auto& [n, t] : j["templates"].items()) CollectPictures(t, where + " template", used);
  }
  // Without this check an empty folder would pass, as there would be no picture to look up.
  ASSERT_GT(scenes, 0);
  for (auto& [picture, where] : used) EXPECT_TRUE(c.Has(picture)) << where << ": \"" << picture << "\"";
}

TEST(ScenePictures, EveryCataloguePictureDrawsSomething) {
  zbtest::StartHeadlessSdl();
  eng::PictureCatalogue c = RealCatalogue();
  ASSERT_GT(c.Size(), 0u);
  // The picture is drawn 80 px square at 8, 8, which leaves a margin of 8 px on every side.
  zbtest::Offscreen target(96, 96);
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  eng::sdl::TextureCache cache(target.renderer, c, eng::sdl::DefaultFonts());
  std::vector<std::string> problems;
  // Collects what the cache complains about while drawing. The list is checked once after the
  // loop, so one bad picture does not hide the others.
  cache.report = [&](const std::string& m) { problems.push_back(m); };
  for (const std::string& name : c.Names()) {
    const eng::PictureEntry* e = c.Find(name);
    // Only a fill with no alpha, no outline and no label is meant to be invisible.
    bool invisible = e->kind != eng::PictureKind::Svg && e->color.a == 0 && !e->hasOutline && e->label.empty();
    SDL_Texture* t = cache.Picture(name, 80, 80);
    // Stops the test, because nothing can be measured from a null texture.
    ASSERT_NE(t, nullptr) << name;
    target.Clear();
    SDL_FRect dst{8, 8, 80, 80};
    SDL_RenderCopyF(target.renderer, t, nullptr, &dst);
    if (invisible) {
      EXPECT_EQ(target.Covered(), 0) << name;
    } else {
      // 80 * 80 / 20 is 320 pixels, five percent of the box: low enough for thin drawings, high
      // enough to catch a few stray dots.
      EXPECT_GT(target.Covered(), 80 * 80 / 20) << name << " draws (almost) nothing";
    }
  }
  // GoogleTest builds the message only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// SDL_image's SVG rasteriser reads uninitialised memory on dashed strokes, so the same
// picture could come out differently twice; ours use solid strokes only.
TEST(ScenePictures, NoSvgUsesADashedStroke) {
  for (auto& e : fs::recursive_directory_iterator(zbtest::RepoDir() / "assets" / "pictures")) {
    if (e.path().extension() != ".svg") continue;
    std::ifstream in(e.path());
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("stroke-dasharray"), std::string::npos) << e.path();
  }
}

TEST(ScenePictures, NumberBadgesShowTheirDigitsInTheLabelColour) {
  zbtest::StartHeadlessSdl();
  eng::PictureCatalogue c = RealCatalogue();
  zbtest::Offscreen target(64, 64);
  eng::sdl::TextureCache cache(target.renderer, c, eng::sdl::DefaultFonts());
  // At 0.5 world units on a 1080p screen a badge is about 54 px high.
  for (const char* name : {"num8", "num100"}) {
    target.Clear();
    // A 54 px box at 5, 5 has its centre at 32, 32, the point from which the distances below are
    // measured.
    SDL_Rect dst{5, 5, 54, 54};
    SDL_RenderCopy(target.renderer, cache.Picture(name, 54, 54), nullptr, &dst);
    const eng::Color ink = c.Find(name)->labelColor;
    int inked = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        if ((x - 32) * (x - 32) + (y - 32) * (y - 32) > 18 * 18) continue;  // inside the ring only
        auto p = target.At(x, y);
        // The catalogue's colours run from 0 to 1 and the pixels from 0 to 255, hence the factor.
        // The margin of 40 per channel also counts slightly blended edge pixels, while the alpha
        // limit leaves out transparent ones.
        inked += std::abs(p.r - ink.r * 255) < 40 && std::abs(p.g - ink.g * 255) < 40 && std::abs(p.b - ink.b * 255) < 40 &&
                 p.a > 200;
      }
    // 18 * 18 / 4 is 81 pixels, about eight percent of the disc of radius 18 that is searched.
    EXPECT_GT(inked, 18 * 18 / 4) << name << ": too little of the digit shows";
  }
}

// A shown panel hides what lies behind it: its picture covers its whole inside.
void CollectPanels(const json& obj, const std::string& where, std::vector<std::pair<json, std::string>>& out) {
  if (!obj.is_object()) return;
  // The whole object is copied into the list, because the scene's JSON is gone once the caller
  // moves on to the next file. The search goes on into the children, so a panel inside a panel is
  // found too.
  if (obj.contains("panel") && obj.contains("image")) out.emplace_back(obj, where + " " + obj.value("name", "?"));
  if (obj.contains("children") && obj["children"].is_array())
    for (auto& c : obj["children"]) CollectPanels(c, where, out);
}

TEST(ScenePictures, NothingOfTheSceneShowsThroughAPanel) {
  zbtest::StartHeadlessSdl();
  eng::PictureCatalogue c = RealCatalogue();
  constexpr float kPixelsPerUnit = 18;
  // A full screen of 17.8 by 10 units becomes 320 by 180 px, and the 2 extra leave a border of 1
  // px around a panel drawn at 1, 1.
  zbtest::Offscreen target(int(17.8f * kPixelsPerUnit) + 2, int(10 * kPixelsPerUnit) + 2);
  eng::sdl::TextureCache cache(target.renderer, c, eng::sdl::DefaultFonts());
  std::vector<std::pair<json, std::string>> panels;
  for (auto& de : fs::directory_iterator(zbtest::RepoDir() / "scenes")) {
    if (de.path().extension() != ".json") continue;
    std::ifstream in(de.path());
    const json j = json::parse(in, nullptr, false), objects = j.value("objects", json::array());
    for (auto& o : objects) CollectPanels(o, de.path().filename().string(), panels);
  }
  // If the search found no panel at all, the loop below would pass without having tested anything.
  ASSERT_FALSE(panels.empty());
  for (auto& [panel, where] : panels) {
    const json& image = panel["image"];
    const std::string picture = image.value("picture", "");
    ASSERT_TRUE(c.Has(picture)) << where;
    // A tint multiplies the picture's alpha, so a solid picture would still be see-through with a
    // tint alpha below 1. Only a colour with four parts is checked.
    if (image.contains("color") && image["color"].is_array() && image["color"].size() == 4) {
      EXPECT_GE(image["color"][3].get<float>(), 1.0f) << where << ": its colour is see-through";
    }
    const float w = image["size"][0].get<float>() * kPixelsPerUnit, h = image["size"][1].get<float>() * kPixelsPerUnit;
    target.Clear();
    SDL_FRect dst{1, 1, w, h};
    SDL_RenderCopyF(target.renderer, cache.Picture(picture, w, h), nullptr, &dst);
    // Rounded corners and the outline's edge may let a little through; the rest may not.
    const int inset = int(std::ceil(0.12f * std::min(w, h)));
    int through = 0;
    // Counts the pixels that are less than fully opaque. Both loops start at 1 + inset because the
    // panel itself is drawn at 1, 1.
    for (int y = 1 + inset; y < int(h) - inset; ++y)
      for (int x = 1 + inset; x < int(w) - inset; ++x) through += target.At(x, y).a < 255;
    EXPECT_EQ(through, 0) << where << ": \"" << picture << "\" lets the scene show through";
  }
}

}  // namespace
