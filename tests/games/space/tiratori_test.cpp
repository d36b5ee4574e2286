// The ship and the cannon as a child moves them with a finger, their shots, and both while
// the game is paused, on the real scenes "Mate4.0" and "Mate4.2".
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "games/space/Generatori.h"
#include "tests/games/space/Spazio.h"

namespace {

using eng::Vec2;
using spazio::Visita;

// ---- dragging ---------------------------------------------------------------------------------

/// A slide of the finger in small steps (so that it stays on the shooter), or one jump;
/// optionally where the shooter stands after it.
struct Tratto {
  float tx;
  // With salto the finger gets there in one move, which can put it off the shooter, and then the
  // shooter stays. In naveIlDitoScivolaViaEPoiTorna the ship waits at 2.0 while the finger is at
  // 5.0, and follows again at 2.6, which lies within 0.7 of its middle.
  bool salto = false;
  // Empty means no check after this stretch; atteso is still compared at the end.
  std::optional<float> poi = std::nullopt;
};

struct Trascinamento {
  const char* caso;
  const char* scena;
  const char* tiratore;
  // The grip is kept while dragging: held at 0.4, the ship is at 3.0 - 0.4 = 2.6 when the finger
  // reaches 3.0. The bounds look at the finger and not at the ship: with a grip of -0.6 and the
  // finger at 8.0 the ship gets to 8.6, but a finger at 8.02 with a grip of 0.3 sets it to 8.2.
  float presa;  // where the finger lands, from the shooter's middle
  std::vector<Tratto> tratti;
  float atteso;  // the shooter's x once the finger is up
  bool secondoDito = false;
  // Lets GoogleTest print the case by name; without it the struct would appear as raw bytes.
  friend void PrintTo(const Trascinamento& c, std::ostream* os) { *os << c.caso; }
};

class Trascinamenti : public ::testing::TestWithParam<Trascinamento> {};

/// The barrel's down, the way balls are pushed: along (x, -y) of the cannon, so up and out
/// to the cannon's own side, at atan(|x| / |y|) from the vertical.
void ControllaMira(zbtest::Harness& h) {
  // The cannon must not be at y 0, since the expected angle divides by it. At the origin that
  // would be 0 / 0, so the test that moves the cannon there does its own checks.
  const Vec2 c = h.Get("Cannone").Position();
  const Vec2 su = h.Get("puntoDiSparo").Up();
  const Vec2 giu{-su.x, -su.y};
  EXPECT_GT(giu.y, 0.0f);
  // A cannon at (3, -4), say, has to aim along (3, 4): atan(3 / 4), about 36.9 degrees from the
  // vertical, to the right.
  EXPECT_NEAR(std::atan2(std::fabs(giu.x), giu.y), std::atan(std::fabs(c.x) / std::fabs(c.y)), 1e-4);
  if (c.x != 0) {
    EXPECT_EQ(giu.x > 0, c.x > 0) << "towards the cannon's own side";
  } else {
    EXPECT_NEAR(giu.x, 0.0f, 1e-6) << "straight up";
  }
}

TEST_P(Trascinamenti, TheShooterFollowsTheFingerAlongXAndStopsWhereTheTouchPassesItsBounds) {
  const auto& c = GetParam();
  Visita v(c.scena);
  auto& h = v.h;
  eng::Object& tiratore = h.Get(c.tiratore);
  const bool cannone = std::string(c.tiratore) == "Cannone";
  const float y = tiratore.Position().y;
  if (cannone) ControllaMira(h);
  float tx = tiratore.Position().x + c.presa;
  h.TouchDown({tx, y});
  if (c.secondoDito) h.SecondFinger(true);
  auto passo = [&](float x) {
    tx = x;
    h.TouchMove({tx, y});
    EXPECT_FLOAT_EQ(tiratore.Position().y, y);
    if (cannone) ControllaMira(h);  // in the frame of the move
  };
  for (const Tratto& t : c.tratti) {
    // A jump sets tx to the target, so the loop below has nothing left to do. Otherwise the finger
    // advances by 0.25 at most, well under the shooter's half width of 0.7 or 0.9, and does not
    // slip off.
    if (t.salto) passo(t.tx);
    while (std::fabs(tx - t.tx) > 1e-4f) passo(tx + std::clamp(t.tx - tx, -0.25f, 0.25f));
    if (t.poi) {
      EXPECT_NEAR(tiratore.Position().x, *t.poi, 1e-4) << "after the finger reached " << t.tx;
    }
  }
  h.TouchUp({tx, y});
  if (c.secondoDito) h.SecondFinger(false);
  EXPECT_NEAR(tiratore.Position().x, c.atteso, 1e-4);
  h.Advance(0.5);
  EXPECT_NEAR(tiratore.Position().x, c.atteso, 1e-4) << "it stays where the finger left it";
}

// The ship stands at x 0 with a collider 1.4 wide; the cannon at 0 with one 1.8 wide.
INSTANTIATE_TEST_SUITE_P(
    Tiratori, Trascinamenti,
    ::testing::Values(
        Trascinamento{"naveSullaSogliaDestra", "Mate4.0", "astronave", 0.3f, {{8.02f}}, 8.2f},
        Trascinamento{"naveOltreLaSogliaDestra", "Mate4.0", "astronave", 0.3f, {{8.02f}, {8.7f}}, 8.2f},
        Trascinamento{"naveSullaSogliaSinistra", "Mate4.0", "astronave", -0.3f, {{-5.7f}}, -5.7f},
        Trascinamento{"naveOltreLaSogliaSinistra", "Mate4.0", "astronave", -0.3f, {{-5.7f}, {-6.3f}}, -5.7f},
        Trascinamento{"naveFraLeSoglieTieneLaPresa", "Mate4.0", "astronave", 0.4f, {{3.0f}}, 2.6f},
        Trascinamento{"navePresaOltreIlLimiteDestro", "Mate4.0", "astronave", -0.6f, {{8.0f}}, 8.6f},
        Trascinamento{"navePresaOltreIlLimiteSinistro", "Mate4.0", "astronave", 0.6f, {{-5.6f}}, -6.2f},
        Trascinamento{"naveIlDitoScivolaViaEPoiTorna", "Mate4.0", "astronave", 0.3f, {{2.3f, false, 2.0f}, {5.0f, true, 2.0f}, {2.6f, true}}, 2.3f},
        Trascinamento{"naveUnSecondoDitoNonConta", "Mate4.0", "astronave", 0.3f, {{3.0f}}, 2.7f, true},
        Trascinamento{"cannoneSullaSogliaDestra", "Mate4.2", "Cannone", 0.3f, {{8.5f}}, 8.5f},
        Trascinamento{"cannoneOltreLaSogliaDestra", "Mate4.2", "Cannone", 0.3f, {{8.5f}, {8.85f}}, 8.5f},
        Trascinamento{"cannoneSullaSogliaSinistra", "Mate4.2", "Cannone", -0.3f, {{-8.5f}}, -8.5f},
        Trascinamento{"cannoneOltreLaSogliaSinistra", "Mate4.2", "Cannone", -0.3f, {{-8.5f}, {-8.85f}}, -8.5f},
        Trascinamento{"cannonePresaOltreIlLimite", "Mate4.2", "Cannone", -0.8f, {{8.4f}}, 9.2f},
        Trascinamento{"cannoneIlDitoScivolaViaEPoiTorna", "Mate4.2", "Cannone", 0.3f, {{-2.3f, false, -2.6f}, {-5.0f, true, -2.6f}, {-2.0f, true}}, -2.3f},
        Trascinamento{"cannoneUnSecondoDitoNonConta", "Mate4.2", "Cannone", -0.2f, {{-4.0f}}, -3.8f, true}),
    [](const auto& i) { return std::string(i.param.caso); });

TEST(Cannone, AtTheOriginTheBarrelKeepsItsLastAimAndTheBallFliesAlongIt) {
  Visita v("Mate4.2");
  auto& h = v.h;
  // Away from x 0, so that the aim slants: the last check divides by giu.x.
  spazio::Sposta(h, "Cannone", 3.0f);
  const float mira = h.Get("cannone").Rotation();
  const Vec2 giu = h.Get("puntoDiSparo").Up() * -1.0f;
  // No scene puts the cannon there, where its aim is a zero vector: the test moves it.
  h.Get("Cannone").SetPosition({0, 0});
  h.Step();
  EXPECT_FLOAT_EQ(h.Get("cannone").Rotation(), mira);
  h.PressSpace();
  eng::Object* palla = v.Primo("Palla");
  ASSERT_NE(palla, nullptr);
  // Physics runs in 0.02 s steps and a frame lasts 1/60 s, so a frame can pass without one. The
  // force shows in the velocity only after a step, and the loop gives it up to three frames.
  for (int i = 0; i < 3 && palla->GetBody()->Velocity() == Vec2{}; ++i) h.Step();
  const Vec2 vel = palla->GetBody()->Velocity();
  ASSERT_TRUE(std::isfinite(vel.x) && std::isfinite(vel.y));
  // Only x is compared, because gravity changes y within the same step. 0.8 is the force of 40
  // times the step of 0.02 s.
  EXPECT_NEAR(vel.x / giu.x, 0.8f / palla->GetBody()->mass, 1e-3) << "along the last aim";
}

// ---- shooting ---------------------------------------------------------------------------------

TEST(Nave, FireShootsOneSilentMissileStraightUpAndPressesInTheCoolDownAreLost) {
  Visita v("Mate4.0");
  auto& h = v.h;
  const unsigned suoni = spazio::Effetti(h).PlayCount();
  const Vec2 naso = h.Get("puntoSparo").Position();
  auto adesso = [&] { return h.World().GetTime().Now(); };
  // Steps up to a moment of game time instead of for a length, so the time used by taps and steps
  // in between does not add up. The 1e-6 keeps rounding in the clock from costing one more frame.
  auto finoA = [&](double t) {
    while (adesso() < t - 1e-6) h.Step();
  };
  h.Tap("spara");
  const double sparo = adesso();
  h.Tap("spara");
  ASSERT_EQ(v.Quanti("Missile"), 1) << "two presses within 0.5 s fire once";
  eng::Object& m = *v.Primo("Missile");
  // The missile is asked for again after its 1.8 s, when m no longer refers to a live object; only
  // the Id can be used then.
  const auto primo = m.Id();
  EXPECT_FLOAT_EQ(m.Rotation(), 0);
  EXPECT_EQ(m.GetBody()->Velocity(), (Vec2{0, 8}));
  EXPECT_NEAR(m.Position().x, naso.x, 1e-5);
  const float y = m.Position().y;
  h.Advance(0.3);
  EXPECT_NEAR(m.Position().x, naso.x, 1e-4) << "straight up";
  EXPECT_NEAR(m.Position().y - y, 8 * 0.3f, 8 * 0.02f + 1e-3) << "at its speed, within one physics step";
  finoA(sparo + 0.45);
  h.Tap("spara");
  EXPECT_EQ(v.Quanti("Missile"), 1);
  finoA(sparo + 0.5);
  h.Tap("spara");
  EXPECT_EQ(v.Quanti("Missile"), 2) << "the cool-down is over";
  EXPECT_EQ(spazio::Effetti(h).PlayCount(), suoni) << "the ship's shots are silent";
  finoA(sparo + 1.75);
  EXPECT_NE(h.World().Resolve(primo), nullptr);
  finoA(sparo + 1.85);
  EXPECT_EQ(h.World().Resolve(primo), nullptr) << "a missile lives 1.8 s";
}

TEST(Nave, AMissileIsGoneAtItsFirstCarrierWhichCountsTheHit) {
  Visita v("Mate4.0", 1);
  auto& h = v.h;
  eng::ObjectId missile{};
  auto& gioco = v.Gioco();
  // The sum rises by one for either kind of hit, provided the row is empty before. A false hit
  // takes the stars from 0 to -1 and the errors to 1; the controller then lifts -1 to 0 and the
  // sum is 1, the same as after one star.
  const int prima = gioco.contatoreStelle + gioco.errori;
  for (int i = 0; i < 60 * 40 && !missile.world; ++i) {
    for (const auto& p : spazio::Cielo(h)) {
      // Takes only carriers the ship can stand under: the x limits stay inside the bounds of the
      // drag, and y from -1 to 3 is low enough for the missile to arrive within the 1 s below.
      if (!p.colpibile || p.dove.y > 3 || p.dove.y < -1 || p.dove.x < -5.6f || p.dove.x > 8.0f) continue;
      spazio::Sposta(h, "astronave", p.dove.x);
      h.Tap("spara");
      missile = v.Primo("Missile")->Id();
      break;
    }
    if (!missile.world) h.Step();
  }
  ASSERT_TRUE(missile.world) << "no carrier came within reach";
  h.Advance(1.0);  // well inside its 1.8 s, and longer than its flight to the carrier
  EXPECT_EQ(h.World().Resolve(missile), nullptr);
  EXPECT_EQ(gioco.contatoreStelle + gioco.errori, prima + 1) << "a star, or an error";
  EXPECT_EQ(spazio::Effetti(h).Clip(), "m4_esplosione");
}

TEST(Cannone, ThePressAndTheSpaceKeyShareOneCoolDownAndTheFlameShowsForATenthOfASecond) {
  Visita v("Mate4.2");
  auto& h = v.h;
  EXPECT_FALSE(h.Shown("fiammaSparo")) << "hidden at scene start";
  h.PressSpace();
  ASSERT_EQ(v.Quanti("Palla"), 1);
  EXPECT_TRUE(h.Shown("fiammaSparo"));
  EXPECT_EQ(spazio::Effetti(h).Clip(), "m4_sparo");
  EXPECT_TRUE(spazio::Effetti(h).IsPlaying());
  const double sparo = h.World().GetTime().Now();
  // Here t counts from the shot. The times 0.08 and 0.12 stand on either side of the flame's 0.1
  // s, and 0.45 and 0.5 bracket the end of the cool-down.
  auto finoA = [&](double t) {
    while (h.World().GetTime().Now() < sparo + t - 1e-6) h.Step();
  };
  h.Tap("spara");
  EXPECT_EQ(v.Quanti("Palla"), 1) << "the button waits for the key's cool-down";
  finoA(0.08);
  EXPECT_TRUE(h.Shown("fiammaSparo"));
  finoA(0.12);
  EXPECT_FALSE(h.Shown("fiammaSparo")) << "0.1 s after the shot";
  finoA(0.45);
  h.PressSpace();
  EXPECT_EQ(v.Quanti("Palla"), 1);
  finoA(0.5);
  h.Tap("spara");
  EXPECT_EQ(v.Quanti("Palla"), 2) << "the cool-down is over";
}

TEST(Cannone, TheShotCutsARunningWinOnTheOneEffectChannel) {
  Visita v("Mate4.2");
  v.Gioco().test = true;
  // The win sound starts 1.5 s after the part end, so 1.6 s lands while it plays.
  v.h.Advance(1.6);
  ASSERT_EQ(spazio::Effetti(v.h).Clip(), "win");
  ASSERT_TRUE(spazio::Effetti(v.h).IsPlaying());
  v.h.PressSpace();
  EXPECT_EQ(spazio::Effetti(v.h).Clip(), "m4_sparo");
}

class Palle : public ::testing::TestWithParam<float> {};

TEST_P(Palle, AfterItsFirstStepABallMovesAtTheForceOverItsMassAlongTheFiringPointsDown) {
  Visita v("Mate4.2");
  auto& h = v.h;
  // At 0 the cannon stays where the scene puts it, which also covers a shot before the first drag.
  if (GetParam() != 0) spazio::Sposta(h, "Cannone", GetParam());
  eng::Object& punto = h.Get("puntoDiSparo");
  const Vec2 giu = punto.Up() * -1.0f;
  h.PressSpace();
  eng::Object* palla = v.Primo("Palla");
  ASSERT_NE(palla, nullptr);
  EXPECT_EQ(palla->Position(), punto.Position());
  EXPECT_FLOAT_EQ(palla->Rotation(), punto.Rotation());
  eng::Body& corpo = *palla->GetBody();
  ASSERT_EQ(corpo.drag, 0.0f) << "the formula below leaves drag out";
  for (int i = 0; i < 3 && corpo.Velocity() == Vec2{}; ++i) h.Step();
  // A plain force for one 0.02 s step, F dt / m, plus that step's gravity.
  const float dv = 40 * 0.02f / corpo.mass;
  const float g = h.World().Gravity().y * corpo.gravityScale * 0.02f;
  EXPECT_NEAR(corpo.Velocity().x, giu.x * dv, 1e-3);
  EXPECT_NEAR(corpo.Velocity().y, giu.y * dv + g, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Posizioni, Palle, ::testing::Values(0.0f, 3.0f, -6.5f));

TEST(Cannone, ABallFiredStraightUpPassesTheTopEdgeWithinItsThreeSeconds) {
  Visita v("Mate4.2");
  v.h.PressSpace();
  eng::Object* palla = v.Primo("Palla");
  ASSERT_NE(palla, nullptr);
  const auto id = palla->Id();
  float cima = palla->Position().y;
  // The Id is resolved before the pointer is used in each round, because once the ball is
  // destroyed palla must not be read. 60 x 3 + 2 frames leave two to spare after its 3 s.
  for (int i = 0; i < 60 * 3 + 2 && v.h.World().Resolve(id); ++i) {
    cima = std::max(cima, palla->Position().y);
    v.h.Step();
  }
  EXPECT_GT(cima, 5.0f);
  EXPECT_EQ(v.h.World().Resolve(id), nullptr) << "gone after 3 s";
}

// ---- shooting while paused --------------------------------------------------------------------

struct InPausa {
  const char* scena;
  const char* tiratore;
  const char* proiettile;
  friend void PrintTo(const InPausa& c, std::ostream* os) { *os << c.scena; }
};

class TiriInPausa : public ::testing::TestWithParam<InPausa> {};

TEST_P(TiriInPausa, WhilePausedTheShooterFollowsTheFingerAndAShotWaitsForTheResume) {
  const auto& c = GetParam();
  Visita v(c.scena);
  auto& h = v.h;
  const bool cannone = std::string(c.tiratore) == "Cannone";
  auto spara = [&] { cannone ? h.PressSpace() : h.Tap("spara"); };
  h.Tap("pausa");
  ASSERT_EQ(h.World().GetTime().TimeScale(), 0.0f);
  spazio::Sposta(h, c.tiratore, 2.0f);
  EXPECT_NEAR(h.Get(c.tiratore).Position().x, 2.0f, 1e-4);
  spara();
  ASSERT_EQ(v.Quanti(c.proiettile), 1) << "the shot makes its projectile";
  eng::Object& p = *v.Primo(c.proiettile);
  const Vec2 dove = p.Position();
  // The game clock stands still during these 2 s, so the 0.5 s cool-down has not moved and the
  // next shot is refused. A timer on real time would let it through.
  h.Advance(2.0);
  spara();
  EXPECT_EQ(v.Quanti(c.proiettile), 1) << "the cool-down waits";
  EXPECT_EQ(p.Position(), dove) << "the projectile stays still";
  if (cannone) {
    EXPECT_TRUE(h.Shown("fiammaSparo")) << "the flame waits too";
  }

  h.Tap("pausa");
  ASSERT_EQ(h.World().GetTime().TimeScale(), 1.0f);
  // 0.15 s of game time is more than the flame's 0.1 s and less than the cool-down's 0.5 s, so the
  // shot below is still refused. 0.4 s more makes 0.55 s, and the next one goes off.
  h.Advance(0.15);
  EXPECT_GT(p.Position().y, dove.y + 0.5f) << "it flies once the game goes on";
  if (cannone) {
    EXPECT_FALSE(h.Shown("fiammaSparo"));
  }
  spara();
  EXPECT_EQ(v.Quanti(c.proiettile), 1);
  h.Advance(0.4);
  spara();
  EXPECT_EQ(v.Quanti(c.proiettile), 2);
}

INSTANTIATE_TEST_SUITE_P(Tiratori, TiriInPausa,
                         ::testing::Values(InPausa{"Mate4.0", "astronave", "Missile"}, InPausa{"Mate4.2", "Cannone", "Palla"}),
                         [](const auto& i) { return std::string(i.param.tiratore); });

}  // namespace
