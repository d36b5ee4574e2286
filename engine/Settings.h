#pragma once
// The settings store: persistent integers by key, in memory or written through to a file.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace eng {

/// Persistent integers by case-sensitive key. Read gives 0 for an absent key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int GetInt(const std::string& key) const;
  virtual void SetInt(const std::string& key, int value);
  /// Does nothing for an absent key.
  virtual void DeleteKey(const std::string& key);
  const std::map<std::string, int>& All() const { return values_; }

 protected:
  std::map<std::string, int> values_;
};

/// The on-disk store: one `key=value` line per key, sorted by key, written through on
/// every write and delete (temp file `<name>.tmp-<pid>`, fsync, rename). A corrupt file is
/// reported once, renamed aside to `<name>.corrupt-<timestamp>`, and the store starts
/// empty. An unwritable folder or a file without write permission is reported once and the
/// store goes on in memory. A symlinked path is written through to the link's target; a
/// replaced file keeps its permissions. Of duplicate keys the last wins, and the file is
/// rewritten clean at once. Temporary files that a killed process left beside the file are
/// removed when the store opens.
class FileSettingsStore : public SettingsStore {
 public:
  /// `report` receives diagnostics (without prefix).
  FileSettingsStore(std::filesystem::path path, std::function<void(const std::string&)> report);
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  const std::filesystem::path& Path() const { return path_; }
  /// The default path, when no option or environment variable names one:
  /// $XDG_DATA_HOME/<app>/settings or ~/.local/share/<app>/settings.
  static std::filesystem::path DefaultPath(const std::string& appName);

 private:
  void Flush();
  void RemoveStaleTemporaries();
  std::filesystem::path path_;
  std::filesystem::path file_;  ///< path_ with its symlinks followed: the file that is replaced
  std::function<void(const std::string&)> report_;
  bool failed_ = false;
};

}  // namespace eng
