#pragma once
// Scene files as parsed JSON, kept so that a scene loaded again is not parsed again. A file
// is read on every request and its bytes compared with those parsed, so an edited file is
// always parsed afresh; objects are built anew from the document on every load.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace eng {

struct SceneFile;

/// Parsed scene files by path. A world makes its own unless WorldOptions gives one, which
/// worlds over the same scene folders may share (a tool that makes many worlds in turn).
class SceneCache {
 public:
  SceneCache();
  ~SceneCache();
  SceneCache(const SceneCache&) = delete;
  SceneCache& operator=(const SceneCache&) = delete;

  /// The parsed file, or nullptr with `error` set (unreadable, not JSON).
  std::shared_ptr<const SceneFile> Read(const std::filesystem::path& file, std::string& error);
  /// Files whose documents are kept.
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string bytes;
    std::shared_ptr<const SceneFile> parsed;
  };
  std::map<std::filesystem::path, Entry> entries_;
};

}  // namespace eng
