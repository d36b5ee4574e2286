// libFuzzer target: the settings-file parser. Whatever the file holds, opening it never
// crashes; a file that reads as settings is written back by the next write, and that
// written file reads back the same values.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/Services.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto d = base / ("zb_settings_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dir = Folder();
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
  const auto file = dir / "settings";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  bool reported = false;
  eng::FileSettingsStore store(file, [&](const std::string&) { reported = true; });
  if (reported) return 0;  // corrupt: kept aside, started from defaults
  // Keys the line format cannot hold (a carriage return, which a line end would eat) stay
  // in memory only, by design; every other key must come back as it was.
  auto storable = [](std::map<std::string, int> m) {
    for (auto it = m.begin(); it != m.end();) it = it->first.find('\r') != std::string::npos ? m.erase(it) : std::next(it);
    return m;
  };
  auto before = storable(store.All());
  store.SetInt("zz_fuzz", 1);
  before["zz_fuzz"] = 1;
  eng::FileSettingsStore again(file, [&](const std::string&) { __builtin_trap(); });
  if (storable(again.All()) != before) __builtin_trap();
  return 0;
}
