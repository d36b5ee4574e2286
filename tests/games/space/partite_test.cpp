// Whole shooting games played as a child plays them, and the rules the three scene files
// keep so that the shooters, projectiles and carriers meet as they should.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "tests/games/space/Spazio.h"

namespace {

using spazio::Portatore;
using spazio::Visita;

// The child reads the target and each saucer's operation, slides the ship under a true
// saucer and fires; once, with stars to lose, it hits a false one.
TEST(Mate40, AChildShootsTheTrueSaucersAndOneFalseOneAndWinsBothParts) {
  Visita v("Mate4.0", 1, 11, 0, 6);
  auto& h = v.h;
  bool falsoColpito = false;
  int veri = 0, partiFinite = 0;
  for (int i = 0; i < 60 * 600 && h.Scene() == "Mate4.0"; ++i) {
    if (!h.Shown("numero")) {  // a part end: the sky is cleared, the next target comes
      h.Step();
      continue;
    }
    const int prima = v.Stelle();
    const bool ancheFalso = !falsoColpito && prima >= 2;
    const auto colpo = spazio::Spara(h, [&](const Portatore& p) { return p.vero || ancheFalso; });
    if (!colpo) {
      h.Step();
      continue;
    }
    if (!colpo->preso) continue;
    if (h.Scene() != "Mate4.0") break;
    if (colpo->vero) {
      ++veri;
      EXPECT_EQ(v.Stelle(), prima + 1) << "a true saucer adds a star";
      if (prima + 1 == 8) ++partiFinite;
    } else {
      falsoColpito = true;
      EXPECT_EQ(v.Stelle(), prima - 1) << "a false saucer takes one away";
    }
  }
  EXPECT_TRUE(falsoColpito);
  EXPECT_EQ(partiFinite, 2);
  EXPECT_EQ(veri, 17) << "eight and eight, and the one the false hit took back";
  ASSERT_EQ(h.Scene(), "MenuMate3.1");
  ASSERT_GE(h.Writes().size(), 2u);
  EXPECT_EQ(h.Writes()[0], "sequenza3=1");
  EXPECT_EQ(h.Writes()[1], "errori4=1") << "a fresh tally, whatever was stored";
  EXPECT_TRUE(spazio::Musica().IsPlaying());
}

// The comets drift right as they fall: the child leads them.
TEST(Mate41, TheChildLeadsTheDriftingCometsAndEachHitCounts) {
  Visita v("Mate4.1", 2, 5, 0, 3);
  auto& h = v.h;
  int colpiti = 0;
  for (int i = 0; i < 60 * 120 && colpiti < 4; ++i) {
    const int prima = v.Stelle();
    const auto colpo = spazio::Spara(h, [](const Portatore& p) { return p.vero; });
    if (!colpo) {
      h.Step();
      continue;
    }
    ASSERT_TRUE(colpo->preso) << "a missile aimed ahead of a comet meets it";
    EXPECT_EQ(v.Stelle(), prima + 1);
    ++colpiti;
  }
  EXPECT_EQ(colpiti, 4);
}

// The cannon's balls rise on a curve: the child points the barrel a little above a balloon.
TEST(Mate42, TheChildAimsTheCannonAtAFalseBalloonAndTheErrorCounts) {
  Visita v("Mate4.2", 3, 9, 0, 4);
  ASSERT_TRUE(spazio::ColpisciUnFalso(v.h));
  EXPECT_EQ(v.Gioco().errori, 5) << "the stored tally plus this visit's error";
  EXPECT_EQ(v.Stelle(), 0);
}

// ---- what the scene files must keep -------------------------------------------------------------

struct RegoleScena {
  const char* scena;
  const char* tiratore;
  float sogliaSinistra, sogliaDestra;  // the touch bounds
  const char* proiettile;
  std::vector<std::string> portatori;  // carrier templates
  const char* collider;                // their collider object
  float deriva;                        // the carriers' drift along x per unit of fall
  friend void PrintTo(const RegoleScena& r, std::ostream* os) { *os << r.scena; }
};

class Regole : public ::testing::TestWithParam<RegoleScena> {};

nlohmann::json* Trova(nlohmann::json& lista, const std::string& nome) {
  for (auto& o : lista) {
    if (o.value("name", "") == nome) return &o;
    if (o.contains("children"))
      if (auto* c = Trova(o["children"], nome)) return c;
  }
  return nullptr;
}

bool Trigger(const nlohmann::json& o) { return o["collider"].value("trigger", false); }

TEST_P(Regole, ShootersProjectilesAndCarriersMeetAsTheGameNeeds) {
  const auto& r = GetParam();
  std::ifstream in(std::string(ZB_SOURCE_DIR) + "/scenes/" + r.scena + ".json");
  nlohmann::json j = nlohmann::json::parse(in);
  auto& oggetti = j["objects"];
  auto& modelli = j["templates"];

  // The shooter's collider is a trigger the point test sees, tagged for the carriers.
  nlohmann::json& tiratore = *Trova(oggetti, r.tiratore);
  EXPECT_EQ(tiratore["tag"], "Player");
  EXPECT_TRUE(Trigger(tiratore));
  // Projectiles and carriers collide for real, so a hit reaches the carrier as a contact.
  nlohmann::json& proiettile = modelli[r.proiettile];
  EXPECT_EQ(proiettile["tag"], "Missile");
  EXPECT_FALSE(Trigger(proiettile));
  EXPECT_GT(tiratore["sprite"]["order"].get<int>(), proiettile["sprite"]["order"].get<int>())
      << "the shooter is drawn above its projectiles, so one under the finger never stops the drag";
  for (const auto& nome : r.portatori) {
    SCOPED_TRACE(nome);
    nlohmann::json& t = modelli[nome];
    EXPECT_EQ(t["tag"], "Disco");
    EXPECT_EQ(t["body"]["gravityScale"], 0);
    EXPECT_EQ(t["body"]["fixedRotation"], true);
    nlohmann::json* c = Trova(t["children"], r.collider);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ((*c)["tag"], "Disco");
    EXPECT_FALSE(Trigger(*c));
  }

  // The remover: solid, from just below the bottom edge down at least 9, wider than the sky
  // plus the drift of a carrier that sinks through it.
  nlohmann::json& distruggi = *Trova(oggetti, "distruggi");
  EXPECT_EQ(distruggi["tag"], "Distruggi");
  EXPECT_FALSE(Trigger(distruggi));
  const float y = distruggi["position"][1], alto = distruggi["collider"]["size"][1], largo = distruggi["collider"]["size"][0];
  EXPECT_LT(y + alto / 2, -5.0f);
  EXPECT_GT(y + alto / 2, -5.6f);
  EXPECT_GE(alto, 9.0f);
  EXPECT_GT(largo / 2, 8.9f + r.deriva * 20);

  // The fire button lies clear of everywhere the shooter can be: its x bounds, plus a grab
  // offset of up to half its collider, plus half its picture.
  nlohmann::json& spara = *Trova(oggetti, "spara");
  const float bx = spara["position"][0], by = spara["position"][1];
  const float bw = spara["button"]["size"][0].get<float>() / 2, bh = spara["button"]["size"][1].get<float>() / 2;
  const float ty = tiratore["position"][1];
  const float mezzo = tiratore["sprite"]["size"][0].get<float>() / 2, presa = tiratore["collider"]["size"][0].get<float>() / 2;
  const float th = tiratore["sprite"]["size"][1].get<float>() / 2;
  const bool fuoriX = bx + bw < r.sogliaSinistra - presa - mezzo || bx - bw > r.sogliaDestra + presa + mezzo;
  const bool fuoriY = by - bh > ty + th || by + bh < ty - th;
  EXPECT_TRUE(fuoriX || fuoriY) << "the fire button is within the shooter's reach";

  EXPECT_NE(Trova(oggetti, "effetti"), nullptr) << "an effect player";
}

INSTANTIATE_TEST_SUITE_P(
    Scene, Regole,
    ::testing::Values(RegoleScena{"Mate4.0", "astronave", -5.7f, 8.2f, "Missile",
                                  {"Disco1", "Disco2", "Disco3", "Disco4", "Disco5", "Disco6", "Disco7"}, "discoVolante", 0},
                      RegoleScena{"Mate4.1", "astronave", -5.7f, 8.2f, "Missile",
                                  {"Cometa1", "Cometa2", "Cometa3", "Cometa4", "Cometa5", "Cometa6", "Cometa7", "Cometa8"},
                                  "cometa", 0.2f / 0.7f},
                      RegoleScena{"Mate4.2", "Cannone", -8.5f, 8.5f, "Palla", {"Alieno1", "Alieno2", "Alieno3"}, "mongolf", 0}),
    [](const auto& i) {
      std::string n = i.param.scena;
      for (char& c : n)
        if (c == '.') c = '_';
      return n;
    });

}  // namespace
