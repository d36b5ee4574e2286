/*
 * Builds a name-keyed map of pictures from palette JSON, catalogue JSON and SVG file paths.
 * LoadFolder drives the work: the palette comes first because ParseShape resolves colour names as
 * it reads, then each catalogue goes through LoadFile, then the SVGs are entered directly. Both
 * routes end in Add, which refuses a name already taken. Problems travel as strings, where empty
 * means success, and the loaders gather them so that one bad entry does not cost the good ones.
 */
#include "engine/PictureCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Returns -1 for a non-hex character, which ParseHexColor tests before combining two digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `*out` is assigned only when parsing succeeds, so the caller may use it only after an empty
// return.
std::string ReadJson(const fs::path& file, json* out) {
  std::ifstream in(file);
  if (!in) return file.string() + ": cannot be read";
  try {
    *out = json::parse(in);
  } catch (const json::parse_error& e) {
    return file.string() + ": not valid JSON: " + e.what();
  }
  return "";
}

}  // namespace

// `*out` is written only once every digit has passed, so a failed parse leaves the caller's
// default colour intact.
bool ParseHexColor(const std::string& text, Color* out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  // Alpha starts at 1, so the six-digit form comes out opaque.
  float c[4] = {1, 1, 1, 1};
  // Each turn reads one channel: 7 characters give i = 0 to 2, 9 characters add i = 3 for alpha.
  // "#ff8000" gives 1, 128/255 (about 0.502) and 0.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    c[i] = float(hi * 16 + lo) / 255.0f;
  }
  *out = {c[0], c[1], c[2], c[3]};
  return true;
}

// Merges into the colours already held: a repeated name takes the newer value, and valid colours
// stay even when others in the file are reported.
std::string Palette::LoadFile(const fs::path& file) {
  json j;
  if (auto err = ReadJson(file, &j); !err.empty()) return err;
  if (!j.is_object() || !j.contains("colors") || !j["colors"].is_object())
    return file.string() + ": expected {\"colors\": {\"name\": \"#rrggbb\"}}";
  std::string errors;
  for (auto& [name, v] : j["colors"].items()) {
    Color c;
    if (!v.is_string() || !ParseHexColor(v.get<std::string>(), &c)) {
      errors += file.string() + ": colour \"" + name + "\" is not #rrggbb or #rrggbbaa\n";
      continue;
    }
    colors_[name] = c;
  }
  // Every message ends in a newline; the last is dropped because LoadFolder's `note` adds its own.
  if (!errors.empty()) errors.pop_back();
  return errors;
}

Color Palette::Get(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color{} : it->second;
}

// Hex is tried first, so a palette entry whose own name reads as a hex colour is not reached here.
bool Palette::Parse(const std::string& text, Color* out) const {
  if (ParseHexColor(text, out)) return true;
  auto it = colors_.find(text);
  if (it == colors_.end()) return false;
  *out = it->second;
  return true;
}

// The pointer refers to the map's own node, which stays put when further pictures are added.
const PictureEntry* PictureCatalogue::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureCatalogue::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (auto& [n, e] : entries_) names.push_back(n);
  return names;
}

// The first definition stays; a later one with the same name is dropped and reported with both
// sources.
std::string PictureCatalogue::Add(PictureEntry e) {
  auto it = entries_.find(e.name);
  if (it != entries_.end())
    return "picture \"" + e.name + "\" is defined twice: in " + it->second.source.string() + " and in " +
           e.source.string();
  // The key is a separate copy, so moving the entry cannot disturb it.
  std::string name = e.name;
  entries_.emplace(std::move(name), std::move(e));
  return "";
}

namespace {

// Fills `e` from a SHAPE object; returns "" or what is wrong with it.
std::string ParseShape(const json& j, const Palette& palette, PictureEntry& e) {
  if (!j.is_object()) return "expected an object";
  // Svg is absent on purpose of this table's use: JSON describes shapes only, and LoadFolder
  // creates the Svg entries.
  static const std::map<std::string, PictureKind> kinds = {
      {"rect", PictureKind::Rect},       {"roundrect", PictureKind::RoundRect}, {"circle", PictureKind::Circle},
      {"star", PictureKind::Star},       {"polygon", PictureKind::Polygon}};
  // A missing key becomes an empty string, which the lookup then rejects like any unknown shape.
  std::string shape = j.value("shape", "");
  auto k = kinds.find(shape);
  if (k == kinds.end()) return "\"shape\" must be rect, roundrect, circle, star or polygon, found \"" + shape + "\"";
  e.kind = k->second;
  // An absent key counts as success and leaves the entry's default; `number` below works the same
  // way.
  auto colour = [&](const char* key, Color* out) -> std::string {
    if (!j.contains(key)) return "";
    const json& v = j[key];
    if (v.is_string() && palette.Parse(v.get<std::string>(), out)) return "";
    return std::string("\"") + key + "\" must be #rrggbb, #rrggbbaa or a palette colour, found " + v.dump();
  };
  if (auto err = colour("color", &e.color); !err.empty()) return err;
  // "none" must be tested before colour parsing, which would look it up as a palette name.
  if (j.contains("outline") && j["outline"] == "none") {
    e.hasOutline = false;
  } else {
    // Precedence runs from the struct's default, through the palette's "outline", to the picture's
    // own key, each overriding the one before.
    if (palette.Has("outline")) e.outline = palette.Get("outline");
    if (auto err = colour("outline", &e.outline); !err.empty()) return err;
  }
  if (auto err = colour("labelColor", &e.labelColor); !err.empty()) return err;
  auto number = [&](const char* key, float* out, float lo, float hi) -> std::string {
    if (!j.contains(key)) return "";
    const json& v = j[key];
    if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi)
      return std::string("\"") + key + "\" must be a number in [" + std::to_string(lo) + ", " + std::to_string(hi) +
             "], found " + v.dump();
    *out = v.get<float>();
    return "";
  };
  // Each row ties a key to its destination and limits, and the first failure ends the parse: an
  // "outlineWidth" of 0.6 is refused because its upper limit is 0.5.
  for (auto [key, out, lo, hi] : {std::tuple{"outlineWidth", &e.outlineWidth, 0.0f, 0.5f},
                                  std::tuple{"corner", &e.corner, 0.0f, 0.5f},
                                  std::tuple{"innerRatio", &e.innerRatio, 0.05f, 1.0f},
                                  std::tuple{"labelSize", &e.labelSize, 0.05f, 1.5f}})
    if (auto err = number(key, out, lo, hi); !err.empty()) return err;
  if (j.contains("spikes")) {
    // The type is tested before the value is read. A JSON 5.0 is a float and is refused, while 5
    // passes.
    if (!j["spikes"].is_number_integer() || j["spikes"].get<int>() < 3 || j["spikes"].get<int>() > 32)
      return "\"spikes\" must be an integer in [3, 32]";
    e.spikes = j["spikes"].get<int>();
  }
  if (j.contains("highlight")) {
    if (!j["highlight"].is_boolean()) return "\"highlight\" must be true or false";
    e.highlight = j["highlight"].get<bool>();
  }
  if (j.contains("label")) {
    if (!j["label"].is_string()) return "\"label\" must be a string";
    e.label = j["label"].get<std::string>();
  }
  // Only polygons read "points"; other shapes ignore the key.
  if (e.kind == PictureKind::Polygon) {
    if (!j.contains("points") || !j["points"].is_array() || j["points"].size() < 3)
      return "a polygon needs \"points\": at least three [x, y] pairs";
    for (auto& p : j["points"]) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        return "polygon points must be [x, y] pairs, found " + p.dump();
      e.points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  return "";
}

}  // namespace

// An unreadable file or a non-object root ends the load at once; later problems are recorded and
// reading goes on. Both sections are optional.
std::string PictureCatalogue::LoadFile(const fs::path& file) {
  json j;
  if (auto err = ReadJson(file, &j); !err.empty()) return err;
  if (!j.is_object()) return file.string() + ": expected {\"pictures\": {...}, \"generate\": [...]}";
  std::string errors;
  auto fail = [&](const std::string& msg) { errors += file.string() + ": " + msg + "\n"; };
  if (j.contains("pictures")) {
    if (!j["pictures"].is_object()) {
      fail("\"pictures\" must be an object of name: shape");
    } else {
      for (auto& [name, shape] : j["pictures"].items()) {
        PictureEntry e;
        e.name = name;
        e.source = file;
        // A rejected shape never reaches Add, so its name stays free for a later definition.
        if (auto err = ParseShape(shape, palette_, e); !err.empty()) {
          fail("picture \"" + name + "\": " + err);
          continue;
        }
        if (auto err = Add(std::move(e)); !err.empty()) fail(err);
      }
    }
  }
  if (j.contains("generate")) {
    if (!j["generate"].is_array()) {
      fail("\"generate\" must be a list");
    } else {
      for (auto& g : j["generate"]) {
        // Each `contains` guards the `[]` after it, which on a non-const json object would insert
        // a null for a missing key.
        if (!g.is_object() || !g.contains("prefix") || !g["prefix"].is_string() || !g.contains("from") ||
            !g["from"].is_number_integer() || !g.contains("to") || !g["to"].is_number_integer()) {
          fail("a \"generate\" entry needs \"prefix\" (string), \"from\" and \"to\" (integers)");
          continue;
        }
        std::string prefix = g["prefix"].get<std::string>();
        int from = g["from"].get<int>(), to = g["to"].get<int>();
        if (to < from || to - from > 10000) {
          fail("generate \"" + prefix + "\": \"to\" must be at least \"from\" (and not absurdly far)");
          continue;
        }
        // The shape is parsed once and copied for each number, so a faulty shape gives one error
        // instead of one per number.
        PictureEntry base;
        base.source = file;
        if (auto err = ParseShape(g, palette_, base); !err.empty()) {
          fail("generate \"" + prefix + "\": " + err);
          continue;
        }
        // Both ends are included: prefix "n" from 1 to 3 makes n1, n2 and n3, labelled "1", "2"
        // and "3". The number replaces any "label" in the entry, and a name clash loses only that
        // number.
        for (int v = from; v <= to; ++v) {
          PictureEntry e = base;
          e.name = prefix + std::to_string(v);
          e.label = std::to_string(v);
          if (auto err = Add(std::move(e)); !err.empty()) fail(err);
        }
      }
    }
  }
  if (!errors.empty()) errors.pop_back();
  return errors;
}

std::string PictureCatalogue::LoadFolder(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return dir.string() + ": picture folder not found";
  std::string errors;
  auto note = [&](const std::string& err) {
    if (!err.empty()) errors += err + "\n";
  };
  // The palette sits beside the picture folder: for `assets/pictures` this is
  // `assets/palette.json`. It is optional.
  fs::path palette = dir.parent_path() / "palette.json";
  if (fs::exists(palette, ec)) note(palette_.LoadFile(palette));

  std::vector<fs::path> catalogues, svgs;
  // Catalogues are taken from the top level only, SVGs from any depth. Both extension tests are
  // case-sensitive.
  for (auto& de : fs::directory_iterator(dir, ec))
    if (de.is_regular_file() && de.path().extension() == ".json") catalogues.push_back(de.path());
  // The loop is written out to use `increment(ec)`; a range-for would advance with `++`, which
  // throws on a file system error.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".svg") svgs.push_back(it->path());
  // Directory order is unspecified, and load order decides which of two duplicates is kept, so
  // sorting makes the result repeatable.
  std::sort(catalogues.begin(), catalogues.end());
  std::sort(svgs.begin(), svgs.end());

  for (auto& f : catalogues) note(LoadFile(f));
  // SVGs come last, so a catalogue picture keeps its name against an SVG with the same stem.
  for (auto& f : svgs) {
    PictureEntry e;
    // Folders do not count in the name: `ui/star.svg` becomes "star" and clashes with a `star.svg`
    // elsewhere.
    e.name = f.stem().string();
    e.kind = PictureKind::Svg;
    e.svg = f;
    e.source = f;
    e.hasOutline = false;
    note(Add(std::move(e)));
  }
  if (!errors.empty()) errors.pop_back();
  return errors;
}

}  // namespace eng
