// libFuzzer target: the --script parser of the headless program. Any text parses or is
// refused with a line number; what parses has times that can be played.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<zb::app::Command> commands;
  std::string error;
  if (zb::app::ParseScript(text, commands, error)) {
    for (auto& c : commands)
      if (!(c.at >= 0) || !std::isfinite(c.at) || c.line < 1) __builtin_trap();
  } else if (error.rfind("line ", 0) != 0) {
    __builtin_trap();
  }
  return 0;
}
