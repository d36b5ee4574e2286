#pragma once
// The sound catalogue as the engine sees it: each clip's length, by name, so that audio
// state (a clip ending, a loop wrapping) is known without any sound device.
#include <filesystem>
#include <map>
#include <string>

namespace eng {

/// Clip lengths (seconds) by name, from the sound catalogue.
class SoundCatalogue {
 public:
  /// Reads `{"clips": {"name": {"length": s, ...}}}`; returns "" or an error message.
  std::string LoadFile(const std::filesystem::path& file);
  /// Reads a catalogue file, or every *.json of a folder in name order; "" or the errors.
  std::string Load(const std::filesystem::path& fileOrFolder);
  void Add(const std::string& name, double length) { lengths_[name] = length; }
  bool Has(const std::string& name) const { return lengths_.count(name) != 0; }
  /// 0 for an unknown clip.
  double Length(const std::string& name) const;
  bool Empty() const { return lengths_.empty(); }
  /// True when `dir` is a folder holding at least one catalogue file (*.json).
  static bool FolderHasFiles(const std::filesystem::path& dir);

 private:
  std::map<std::string, double> lengths_;
};

}  // namespace eng
