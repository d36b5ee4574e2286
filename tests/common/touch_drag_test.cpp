// The drag core's per-family settings that the counting tiles leave at their defaults:
// input gate, targets that move, more pictures raised with the piece, no locking, and
// siblings left out of the locking.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/TouchDrag.h"
#include "engine/Registry.h"
#include "tests/support/Harness.h"

namespace {

using eng::Vec2;

/// A two-piece test family: snaps onto its target, else goes home.
class ProvaTrascinabile : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> proprio, altro, bersaglio;
  // The input gate handed to RunTouchDrag on each frame; it is separate from the enabled flag of
  // the engine's collider, which locking switches.
  bool colliderOn = true;
  // Grab offset between finger and piece. It lives here because the DragMember is built anew each
  // frame and would lose it.
  float deltaX = 0, deltaY = 0;
  Vec2 casa{};
  int cadute = 0, sulBersaglio = 0;
  // Shared by both pieces and left over from one test to the next, which is why Prova sets it each
  // time.
  static inline zb::DragConfig config{};

  void Start() override { casa = proprio.get()->Position(); }
  void Update() override {
    eng::Object* o = proprio.get();
    const std::array<eng::Ref<eng::Object>, 2> famiglia{proprio, altro};
    const zb::DragMember m{*o, famiglia, casa, deltaX, deltaY};
    const std::array<zb::DropTarget, 1> bersagli{{{{}, bersaglio}}};
    const zb::DragResult r = zb::RunTouchDrag(*this, config, m, bersagli, colliderOn);
    if (r.event != zb::DragEvent::Dropped) return;
    cadute += 1;
    // target is an index into bersagli; with one entry, 0 is a hit and anything else a miss.
    if (r.target == 0) {
      sulBersaglio += 1;
      zb::SnapOnto(*o, bersagli[0]);
      // Pick-up switched the siblings' colliders off; SnapOnto is given no family, so they are
      // released here. On a miss ReturnHome does it.
      zb::LockSiblings(m, false);
    } else {
      zb::ReturnHome(config, m);
    }
  }
};

ZB_SCRIPT(ProvaTrascinabile, c) {
  c.Field("proprio", &ProvaTrascinabile::proprio)
      .Field("altro", &ProvaTrascinabile::altro)
      .Field("bersaglio", &ProvaTrascinabile::bersaglio);
}

bool Vicino(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

struct Prova {
  zbtest::Harness h;
  explicit Prova(zb::DragConfig cfg = {}) : h(Opzioni()) {
    // Set before the scene opens, so that the first Update already sees it.
    ProvaTrascinabile::config = cfg;
    EXPECT_TRUE(h.Open("ProvaTrascina"));
    h.Step();
  }
  static zbtest::HarnessOptions Opzioni() {
    zbtest::HarnessOptions o;
    o.extraSceneDirs = {zbtest::TestScenes("common/scenes")};
    return o;
  }
  ProvaTrascinabile& A() { return h.Script<ProvaTrascinabile>("pezzoA"); }
  ProvaTrascinabile& B() { return h.Script<ProvaTrascinabile>("pezzoB"); }
  void Trascina(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    // The finger covers at most 0.4 per frame: from (-4, -3) to (4, 1) is about 8.94 and takes 23
    // steps. A drag of no length still gets one.
    h.Drag(from, to, std::max(1, static_cast<int>(std::ceil(d.Length() / 0.4f))));
  }
};

TEST(TouchDrag, AClosedInputGateIgnoresTheTouchAltogether) {
  Prova p;
  p.A().colliderOn = false;
  p.B().colliderOn = false;
  p.Trascina({-4, -3}, {4, 1});
  EXPECT_TRUE(Vicino(p.h.Get("pezzoA").Position(), {-4, -3}));
  EXPECT_TRUE(p.h.Get("pezzoB").GetCollider()->enabled) << "no pick-up, so no locking";
  EXPECT_EQ(p.A().cadute + p.B().cadute, 0) << "no drop test either";

  p.A().colliderOn = true;
  p.B().colliderOn = true;
  // The very same drag now works, so the gate alone held it back before.
  p.Trascina({-4, -3}, {4, 1});
  EXPECT_TRUE(Vicino(p.h.Get("pezzoA").Position(), {4, 1}));
  EXPECT_EQ(p.A().sulBersaglio, 1);
}

TEST(TouchDrag, AnObjectTargetIsTestedWhereItIsNow) {
  Prova p;
  p.h.Get("bersaglio").SetPosition({-6, 2});
  p.Trascina({-4, -3}, {4, 1});  // where the target was
  EXPECT_EQ(p.A().sulBersaglio, 0);
  EXPECT_TRUE(Vicino(p.h.Get("pezzoA").Position(), {-4, -3}));
  p.Trascina({-4, -3}, {-5, 0.7f});  // within 1.4 of where it is
  // The release point is 1 off in x and 1.3 off in y. Each is under 1.4 though the straight
  // distance is about 1.64, so the reach is to be read per axis.
  EXPECT_EQ(p.A().sulBersaglio, 1);
  EXPECT_TRUE(Vicino(p.h.Get("pezzoA").Position(), {-6, 2})) << "snapped onto the target";
}

TEST(TouchDrag, FamilySortingOrdersAndLockingFollowTheConfiguration) {
  struct Caso {
    bool lock;
  };
  for (const Caso c : {Caso{true}, Caso{false}}) {
    zb::DragConfig cfg;
    cfg.heldOrder = 21;
    cfg.restOrder = 11;
    cfg.childPicture = "figuraA";
    cfg.childHeldOrder = 22;
    cfg.childRestOrder = 12;
    cfg.lockSiblings = c.lock;
    Prova p(cfg);
    // The child's orders are one above its piece's in both states, 22 over 21 when held and 12
    // over 11 at rest, so the piece does not cover its own picture.
    p.h.TouchDown({-4, -3});
    EXPECT_EQ(p.h.Get("pezzoA").GetSprite()->sortingOrder, 21);
    EXPECT_EQ(p.h.Get("figuraA").GetSprite()->sortingOrder, 22);
    EXPECT_EQ(p.h.Get("pezzoB").GetCollider()->enabled, !c.lock);
    p.h.TouchMove({-3.7f, -3});
    p.h.TouchUp({-3.7f, -3});
    EXPECT_EQ(p.h.Get("pezzoA").GetSprite()->sortingOrder, 11);
    EXPECT_EQ(p.h.Get("figuraA").GetSprite()->sortingOrder, 12);
    // On in both cases: with locking the release switched it back, without locking it was never
    // off.
    EXPECT_TRUE(p.h.Get("pezzoB").GetCollider()->enabled);
  }
}

TEST(TouchDrag, EveryLayerOfAPieceRisesWhileHeldAndRestsAfter) {
  const std::array<zb::RaisedPicture, 1> strati{{{"figuraA2", 23, 13}}};
  zb::DragConfig cfg;
  cfg.childPicture = "figuraA";
  cfg.childHeldOrder = 22;
  cfg.childRestOrder = 12;
  cfg.morePictures = strati;
  Prova p(cfg);
  p.h.TouchDown({-4, -3});
  // heldOrder and restOrder are not set here, so the piece uses the defaults, 20 and 10.
  EXPECT_EQ(p.h.Get("pezzoA").GetSprite()->sortingOrder, 20);
  EXPECT_EQ(p.h.Get("figuraA").GetSprite()->sortingOrder, 22);
  EXPECT_EQ(p.h.Get("figuraA2").GetSprite()->sortingOrder, 23);
  p.h.TouchMove({-3.7f, -3});
  p.h.TouchUp({-3.7f, -3});
  EXPECT_EQ(p.h.Get("pezzoA").GetSprite()->sortingOrder, 10);
  EXPECT_EQ(p.h.Get("figuraA").GetSprite()->sortingOrder, 12);
  EXPECT_EQ(p.h.Get("figuraA2").GetSprite()->sortingOrder, 13);
}

TEST(TouchDrag, ASiblingTheFamilyLeavesOutKeepsItsColliderAsItIs) {
  struct Caso {
    bool lasciaFuoriB;
    bool bDopoPresa;   // B's collider while A is held (it starts on)
    bool bDopoCasa;    // B's collider after A goes home, B having been switched off by hand
  };
  const Caso casi[] = {{false, false, true}, {true, true, false}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.lasciaFuoriB ? "B left out" : "every sibling switched");
    zb::DragConfig cfg;
    // The filter answers true for a sibling that locking may switch; without a filter every
    // sibling is switched.
    if (c.lasciaFuoriB) cfg.switchesSibling = [](const eng::Object& o) { return o.Name() != "pezzoB"; };
    Prova p(cfg);
    p.h.TouchDown({-4, -3});
    EXPECT_EQ(p.h.Get("pezzoB").GetCollider()->enabled, c.bDopoPresa);
    // Switched off by hand so that going home has something to undo: B comes back on when it is
    // switched with the family and stays off when it is left out.
    p.h.Get("pezzoB").GetCollider()->enabled = false;
    p.h.TouchMove({-3.7f, -3});
    p.h.TouchUp({-3.7f, -3});
    EXPECT_EQ(p.A().sulBersaglio, 0);
    EXPECT_EQ(p.h.Get("pezzoB").GetCollider()->enabled, c.bDopoCasa);
  }
}

TEST(TouchDrag, APickUpOnlyGateRefusesPickUpButStillMovesAndDrops) {
  zb::DragConfig cfg;
  cfg.gatePickUpOnly = true;
  Prova p(cfg);
  p.A().colliderOn = false;
  p.h.TouchDown({-3.5f, -3});
  EXPECT_TRUE(p.h.Get("pezzoB").GetCollider()->enabled) << "nothing picked up, so nothing locked";
  // The finger on the piece moves it with its last grab offset (none yet: centred on it).
  for (float x : {-3.1f, -2.7f, -2.3f}) p.h.TouchMove({x, -3});
  // The press was 0.5 right of the centre, but the refused pick-up stored no offset, so the piece
  // is centred on the finger at -2.3 instead of trailing at -2.8.
  EXPECT_TRUE(Vicino(p.h.Get("pezzoA").Position(), {-2.3f, -3}));
  p.h.TouchUp({-2.3f, -3});
  EXPECT_EQ(p.A().cadute, 1) << "the drop test runs behind a closed pick-up gate";

  // The gate is still closed. The missed drop sent the piece home, so the drag can start there
  // again.
  p.Trascina({-4, -3}, {4, 1});
  EXPECT_EQ(p.A().sulBersaglio, 1);
  EXPECT_TRUE(p.h.Get("pezzoB").GetCollider()->enabled);
}

TEST(TouchDrag, AFamilyWithoutSortingOrdersKeepsTheScenesOrders) {
  zb::DragConfig cfg;
  cfg.sortingOrders = false;
  cfg.childPicture = "figuraA";
  Prova p(cfg);
  p.h.TouchDown({-4, -3});
  p.h.TouchMove({-3.7f, -3});
  // 5 and 6 are the orders the scene gives; naming a child picture does not bring the configured
  // orders into play.
  EXPECT_EQ(p.h.Get("pezzoA").GetSprite()->sortingOrder, 5);
  EXPECT_EQ(p.h.Get("figuraA").GetSprite()->sortingOrder, 6);
  p.h.TouchUp({-3.7f, -3});
  EXPECT_EQ(p.h.Get("pezzoA").GetSprite()->sortingOrder, 5);
  EXPECT_EQ(p.h.Get("figuraA").GetSprite()->sortingOrder, 6);
}

TEST(TouchDrag, ACancelledTouchRunsNoDropTest) {
  Prova p;
  p.h.TouchDown({-4, -3});
  for (float x : {-3.6f, -3.2f, -2.8f}) p.h.TouchMove({x, -3});
  p.h.World().GetInput().FeedTouchCancel();
  p.h.Step();
  // Without a drop event neither the snap nor the return home runs, so the piece stays where it
  // was last moved.
  EXPECT_EQ(p.A().cadute + p.B().cadute, 0);
  EXPECT_TRUE(Vicino(p.h.Get("pezzoA").Position(), {-2.8f, -3})) << "left where the finger was";
}

}  // namespace
