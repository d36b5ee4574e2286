// Puzzle pieces: dragged by the first finger, snapped within 0.8 of their spot on both
// axes at any touch end, locked for good once placed.
#include <gtest/gtest.h>

#include <cmath>

#include "memory/PezzoPuzzle.h"
#include "tests/memory/MemoryPlay.h"

namespace {

using eng::Vec2;

// Tests the puzzle pieces in a small scene of their own, found through the extra scene folder,
// with no game around them. It holds two pieces: "pezzo", which the tests drag, and "pezzoVicino",
// which already lies within reach of its spot. Any touch end can therefore place the second one,
// whatever the test does with the first. Results are read from the piece's locked flag, its
// position and its collider.
struct Prova {
  zbtest::Harness h;
  Prova() : h(Opzioni()) {
    EXPECT_TRUE(h.Open("ProvaPezzi"));
    h.Step();
  }
  static zbtest::HarnessOptions Opzioni() {
    zbtest::HarnessOptions o;
    o.extraSceneDirs = {zbtest::TestScenes("memory/scenes")};
    return o;
  }
  Vec2 Dove(const char* n) { return h.Get(n).Position(); }
  bool Bloccato(const char* n) { return h.Script<zb::PezzoPuzzle>(n).locked; }
};

// Positions are floats that went through a drag in many steps, so each axis is compared with a
// small tolerance.
bool Su(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

struct Rilascio {
  Vec2 scarto;  // from the spot
  bool aPosto;
};

class Rilasci : public ::testing::TestWithParam<Rilascio> {};

TEST_P(Rilasci, ThePieceSnapsWithinItsSquareAndStaysWhereItIsLeftOutside) {
  Prova p;
  const Vec2 posto = p.Dove("posto");
  const Vec2 dove = posto + GetParam().scarto;
  p.h.Drag(p.Dove("pezzo"), dove, 40);
  EXPECT_EQ(p.Bloccato("pezzo"), GetParam().aPosto);
  EXPECT_TRUE(Su(p.Dove("pezzo"), GetParam().aPosto ? posto : dove));
  EXPECT_EQ(p.h.Shown("ritorna"), true) << "the other piece, already inside its square, snapped at this touch end";
  // A placed piece loses its collider, while one left outside keeps it and can be picked up again.
  EXPECT_EQ(p.h.Get("pezzo").GetCollider()->enabled, !GetParam().aPosto);
  if (GetParam().aPosto) {
    EXPECT_EQ(zbmem::Effetti(p.h).Clip(), "mem_tassello");
  }
}

// The limit holds for each axis alone: (0.8, 0.8) is about 1.13 from the spot and still snaps,
// while 0.81 on one axis is enough to miss.
INSTANTIATE_TEST_SUITE_P(Pezzi, Rilasci,
                         ::testing::Values(Rilascio{{0.8f, 0.8f}, true}, Rilascio{{-0.8f, -0.8f}, true},
                                           Rilascio{{0.81f, 0}, false}, Rilascio{{0, -0.81f}, false},
                                           Rilascio{{3, 3}, false}));

TEST(Pezzi, AFreePieceInsideItsSquareSnapsAtATouchThatNeverReachedIt) {
  Prova p;
  EXPECT_FALSE(p.Bloccato("pezzoVicino"));
  EXPECT_FALSE(p.h.Shown("ritorna"));
  p.h.TouchDown({0, -4});
  EXPECT_FALSE(p.Bloccato("pezzoVicino")) << "only a touch end tests the spot";
  p.h.TouchUp({0, -4});
  EXPECT_TRUE(p.Bloccato("pezzoVicino"));
  EXPECT_TRUE(Su(p.Dove("pezzoVicino"), p.Dove("postoVicino")));
  EXPECT_TRUE(p.h.Shown("ritorna"));
}

TEST(Pezzi, APlacedPieceIgnoresEveryLaterTouch) {
  Prova p;
  p.h.Drag(p.Dove("pezzo"), p.Dove("posto"), 40);
  ASSERT_TRUE(p.Bloccato("pezzo"));
  const Vec2 posto = p.Dove("posto");
  EXPECT_EQ(p.h.World().OverlapPoint(posto), nullptr) << "its collider is off";
  // The drag starts where the locked piece lies, so a piece that could still be grabbed would
  // follow it.
  p.h.Drag(posto, posto + Vec2{-3, -3}, 20);
  EXPECT_TRUE(Su(p.Dove("pezzo"), posto));
}

TEST(Pezzi, BeforeItsFirstPickUpAPieceJumpsToAFingerThatSlidesOntoIt) {
  Prova p;
  const Vec2 pezzo = p.Dove("pezzo");
  p.h.TouchDown(pezzo + Vec2{-3, 0});
  // The finger lands 3 units to the left and then slides on, off centre by (0.5, 0.3). A piece
  // that kept a grab offset would stay put; this one moves by just that amount.
  p.h.TouchMove(pezzo + Vec2{0.5f, 0.3f});
  EXPECT_TRUE(Su(p.Dove("pezzo"), pezzo + Vec2{0.5f, 0.3f})) << "no grab offset yet: the piece centre goes to the finger";
  p.h.TouchUp(pezzo + Vec2{0.5f, 0.3f});
}

}  // namespace
