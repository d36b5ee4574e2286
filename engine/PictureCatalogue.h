#pragma once
// Every picture name the game can draw: shape entries from assets/pictures/*.json and SVG
// files found anywhere under assets/pictures/ (named by file stem). Plain data, no
// drawing: the desktop shell turns entries into textures, the engine checks names.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

/// What a picture is drawn from.
enum class PictureKind { Rect, RoundRect, Circle, Star, Polygon, Svg };

/// One catalogue picture. Shapes fill their whole box (the sprite or widget size);
/// polygon points are in a 0..1 box with y pointing down.
struct PictureEntry {
  std::string name;
  PictureKind kind = PictureKind::Rect;
  Color color{1, 1, 1, 1};
  Color outline{0.12f, 0.12f, 0.2f, 1};
  bool hasOutline = true;
  float outlineWidth = 0.03f;  ///< fraction of the smaller side
  float corner = 0.25f;        ///< roundrect corner radius, fraction of the smaller side
  bool highlight = false;      ///< a lighter top edge (pressable buttons)
  int spikes = 5;              ///< star
  float innerRatio = 0.5f;     ///< star inner/outer radius
  std::vector<Vec2> points;    ///< polygon
  std::string label;           ///< UTF-8 text drawn centred on the shape
  Color labelColor{1, 1, 1, 1};
  float labelSize = 0.6f;      ///< label line height, fraction of the box height
  std::filesystem::path svg;   ///< Svg: the file
  std::filesystem::path source;  ///< where it was defined, for messages
};

/// Named colours shared by every picture (assets/palette.json: {"colors": {"name": "#rrggbb"}}).
class Palette {
 public:
  /// Returns "" or an error message.
  std::string LoadFile(const std::filesystem::path& file);
  bool Has(const std::string& name) const { return colors_.count(name) != 0; }
  /// The colour by name; white when unknown.
  Color Get(const std::string& name) const;
  /// "#rrggbb", "#rrggbbaa" or a palette name; false when neither.
  bool Parse(const std::string& text, Color* out) const;
  const std::map<std::string, Color>& All() const { return colors_; }

 private:
  std::map<std::string, Color> colors_;
};

/// "#rrggbb" / "#rrggbbaa" to a colour; false on anything else.
bool ParseHexColor(const std::string& text, Color* out);

class PictureCatalogue {
 public:
  /// Reads `<dir>/../palette.json` when present, every `<dir>/*.json` (sorted) and every
  /// `<dir>/**/*.svg`. Returns "" or the errors found (one per line); good entries are
  /// kept either way. A name defined twice is an error naming both places.
  std::string LoadFolder(const std::filesystem::path& dir);
  /// Reads one catalogue file; "" or an error message.
  std::string LoadFile(const std::filesystem::path& file);
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  /// The entry, or nullptr when the name is unknown.
  const PictureEntry* Find(const std::string& name) const;
  /// Every picture name, sorted.
  std::vector<std::string> Names() const;
  std::size_t Size() const { return entries_.size(); }
  const Palette& GetPalette() const { return palette_; }

 private:
  std::string Add(PictureEntry e);
  std::map<std::string, PictureEntry> entries_;
  Palette palette_;
};

}  // namespace eng
