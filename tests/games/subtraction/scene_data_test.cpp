// "Mate3.0" as data: a number list too short for the shown values, or a bee whose own field
// is another object, is refused when the scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

TEST(Mate30Scene, DataTheGameCannotPlayIsALoadError) {
  struct Caso {
    const char* cls;
    const char* field;
    std::function<void(nlohmann::json&)> guasta;
  };
  const Caso casi[] = {
      {"Mate3GameManager", "immagineNumeri", [](nlohmann::json& f) { f["immagineNumeri"].erase(10); }},
      {"Ape3", "ape3", [](nlohmann::json& f) { f["ape3"] = "ape4"; }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.cls) + "." + c.field);
    const std::string why =
        gioco::PercheRifiutata("Mate3.0", [&](nlohmann::json& doc) { c.guasta(zbtest::SceneEdit::Fields(doc, c.cls)); });
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find(c.cls), std::string::npos) << why;
  }
}

}  // namespace
