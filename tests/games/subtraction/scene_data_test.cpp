// "Mate3.0" as data: a number list too short for the shown values, or a bee whose own field
// is another object, is refused when the scene loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json& Campi(nlohmann::json& doc, const std::string& cls) {
  for (auto& o : doc["objects"])
    if (o.contains("scripts"))
      for (auto& s : o["scripts"])
        if (s["class"] == cls) return s["fields"];
  throw std::runtime_error("no script " + cls);
}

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
  const fs::path dir = fs::temp_directory_path() / ("zb_mate30_" + std::to_string(::getpid()));
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.cls) + "." + c.field);
    fs::create_directories(dir);
    std::ifstream in(fs::path(ZB_SOURCE_DIR) / "scenes" / "Mate3.0.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    c.guasta(Campi(doc, c.cls));
    std::ofstream(dir / "Mate3.0.json") << doc.dump(1);

    zbtest::HarnessOptions o;
    o.extraSceneDirs = {dir};
    zbtest::Harness h(o);
    const std::string why = h.World().ValidateScene("Mate3.0");
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find(c.cls), std::string::npos) << why;
    fs::remove_all(dir);
  }
}

}  // namespace
