// The two missing-sign scenes as data: the lists their draws index are refused at load
// when they cannot serve every drawn value.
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

TEST(MissingSignScenes, ListsThatCannotServeTheDrawsAreLoadErrors) {
  using Modifica = std::function<void(nlohmann::json&)>;
  auto tieni = [](std::size_t n) { return Modifica([n](nlohmann::json& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(n), l.end()); }); };
  auto riempi = Modifica([](nlohmann::json& l) { l = {3, 4}; });
  struct Caso {
    const char* scene;
    const char* cls;
    const char* field;
    Modifica modifica;
  };
  const Caso casi[] = {
      {"Mate1.1.0", "Mate110", "numeri", tieni(20)},     // numbers reach 20
      {"Mate1.1.0", "Mate110", "segni", tieni(3)},       // plus, minus, less-than, greater-than
      {"Mate1.1.0", "Mate110", "bolleSegno", tieni(3)},
      {"Mate1.1.0", "Mate110", "primoValore", riempi},   // work lists start empty
      {"Mate1.1.0", "Mate110", "secondoValore", riempi},
      {"Mate1.1.1", "Mate111", "numeri", tieni(50)},     // numbers reach 50
      {"Mate1.1.1", "Mate111", "segni", tieni(4)},       // times is entry 4
      {"Mate1.1.1", "Mate111", "primoValore", riempi},
      {"Mate1.1.1", "Mate111", "secondoValore", riempi},
  };
  const fs::path dir = fs::temp_directory_path() / ("zb_segno_mancante_" + std::to_string(::getpid()));
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.field);
    fs::create_directories(dir);
    std::ifstream in(fs::path(ZB_SOURCE_DIR) / "scenes" / (std::string(c.scene) + ".json"));
    nlohmann::json doc = nlohmann::json::parse(in);
    auto& campi = Campi(doc, c.cls);
    if (!campi.contains(c.field)) campi[c.field] = nlohmann::json::array();
    c.modifica(campi[c.field]);
    std::ofstream(dir / (std::string(c.scene) + ".json")) << doc.dump(1);

    zbtest::HarnessOptions o;
    o.extraSceneDirs = {dir};
    zbtest::Harness h(o);
    const std::string why = h.World().ValidateScene(c.scene);
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find(c.scene), std::string::npos) << why;
    fs::remove_all(dir);
  }
}

}  // namespace
