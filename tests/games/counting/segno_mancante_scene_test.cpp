// The two missing-sign scenes as data: the lists their draws index are refused at load
// when they cannot serve every drawn value.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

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
  for (const auto& c : casi) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.field);
    const std::string why = gioco::PercheRifiutata(c.scene, [&](nlohmann::json& doc) {
      auto& campi = zbtest::SceneEdit::Fields(doc, c.cls);
      if (!campi.contains(c.field)) campi[c.field] = nlohmann::json::array();
      c.modifica(campi[c.field]);
    });
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find(c.scene), std::string::npos) << why;
  }
}

}  // namespace
