// Physics: bodies and forces, collider shapes through the transform, contact begins for
// both parties, and the point query a drag relies on.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Physics.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "tests/support/Harness.h"

namespace {

using eng::BodyType;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Used both as the harness frame and in the expected values, so the two stay in agreement if the
// engine's fixed step changes.
constexpr double kStep = eng::Time::kFixedStep;

// A scene script that sets its body's velocity at start and logs what it meets, with the
// other side's tag.
struct PhysProbe : eng::Behaviour {
  // Static because the scene loader creates the scripts and the test holds no pointer to them. All
  // instances write here, so a test must clear it before opening its scene.
  static inline std::vector<std::string> log;
  Vec2 velocity{};
  void Start() override {
    if (eng::Body* b = GetObject().GetBody()) b->SetVelocity(velocity);
  }
  void OnTriggerEnter(Object& other) override { log.push_back(GetObject().Name() + "<" + other.Tag()); }
  // The trailing "!" marks a solid collision, while a trigger entry has no mark, so a comparison
  // of the log also checks which callback ran.
  void OnCollisionEnter(Object& other) override { log.push_back(GetObject().Name() + "<" + other.Tag() + "!"); }
};

// With one fixed step per frame, h.Step() advances physics by a known amount, and the tests can
// predict velocities and positions after a single call.
zbtest::HarnessOptions OneStepFrames() {
  zbtest::HarnessOptions o;
  o.frame = kStep;  // each harness step is exactly one fixed step
  return o;
}

// Writes what it hears into a shared list: "self<other:trigger" or "self<other:collision".
struct Listener : eng::Behaviour {
  // Borrowed, not owned, and dereferenced without a check: it must be set before the first contact
  // arrives. Listen does this before it attaches the script.
  std::vector<std::string>* heard = nullptr;
  bool destroySelfOnHit = false;
  void OnTriggerEnter(Object& other) override { Hear(other, "trigger"); }
  void OnCollisionEnter(Object& other) override { Hear(other, "collision"); }
  void Hear(Object& other, const char* kind) {
    heard->push_back(GetObject().Name() + "<" + other.Name() + ":" + kind);
    // Logged first, then destroyed. The removal is deferred, so the other side can still hear this
    // contact.
    if (destroySelfOnHit) Destroy(GetObject());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  zbtest::Harness h{OneStepFrames()};
  // Bound to the world inside h, so h must stay declared above it: members are initialised in
  // declaration order.
  eng::World& w = h.World();
  std::vector<std::string> heard;

  // The position is local, so with a parent it is an offset from that parent and not a world
  // place.
  Object& Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, Object* parent = nullptr) {
    Object& o = w.CreateObject(name, parent);
    o.SetLocalPosition(pos);
    o.AddCollider().size = size;
    return o;
  }
  // Gravity is off unless asked for, so a test that gives only a velocity gets steady straight
  // motion and can work out when things meet.
  eng::Body& Dynamic(Object& o, Vec2 velocity = {}, float gravityScale = 0) {
    eng::Body& b = o.AddBody();
    b.gravityScale = gravityScale;
    b.SetVelocity(velocity);
    return b;
  }
  // The object takes ownership of the script. The returned reference lets a test set options such
  // as destroySelfOnHit afterwards.
  Listener& Listen(Object& o) {
    auto l = std::make_unique<Listener>();
    l->heard = &heard;
    return static_cast<Listener&>(o.AddScript(std::move(l)));
  }
  // Turns "no collider here" into an empty string, so hits and misses can be compared the same
  // way.
  std::string Hit(Vec2 p) {
    eng::BoxCollider* c = w.OverlapPoint(p);
    return c ? c->Owner().Name() : "";
  }
};

// --- bodies ---------------------------------------------------------------------------

TEST_F(PhysicsTest, BodiesMoveByTypeGravityScaleAndDrag) {
  struct Case {
    BodyType type;
    float gravityScale, drag;
    Vec2 v0;
  } cases[] = {
      {BodyType::Dynamic, 1, 0, {0, 0}},  {BodyType::Dynamic, 0.5f, 0, {1, 2}}, {BodyType::Dynamic, 0, 0, {3, -1}},
      {BodyType::Dynamic, 1, 2, {4, 0}},  {BodyType::Kinematic, 1, 0, {2, 1}},  {BodyType::Static, 1, 0, {2, 1}},
  };
  w.SetGravity({0, -10});
  for (const Case& c : cases) {
    Object& o = w.CreateObject("body");
    o.SetPosition({1, 1});
    eng::Body& b = o.AddBody();
    b.type = c.type;
    b.gravityScale = c.gravityScale;
    b.drag = c.drag;
    b.SetVelocity(c.v0);
    h.Step();

    // Semi-implicit Euler with damping, one 0.02 s step.
    Vec2 v{}, p{1, 1};
    if (c.type == BodyType::Dynamic) {
      // For the row with drag 2: damp = 1 / 1.04 = 0.9615, so v = (3.846, -0.1923) and the body
      // moves from (1,1) to about (1.0769, 0.9962). A static body matches neither branch and is
      // expected to have zero velocity, even though one was set.
      float damp = 1.0f / (1.0f + float(kStep) * c.drag);
      v = {c.v0.x * damp, (c.v0.y - 10 * c.gravityScale * float(kStep)) * damp};
    } else if (c.type == BodyType::Kinematic) {
      v = c.v0;
    }
    // The position moves with the velocity just computed, not the old one, which is what makes the
    // integration semi-implicit.
    p = p + v * float(kStep);
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " gravity " << c.gravityScale << " drag " << c.drag);
    EXPECT_NEAR(b.Velocity().x, v.x, 1e-4);
    EXPECT_NEAR(b.Velocity().y, v.y, 1e-4);
    EXPECT_NEAR(o.Position().x, p.x, 1e-4);
    EXPECT_NEAR(o.Position().y, p.y, 1e-4);
    w.Destroy(o);
    // Destroy is deferred, so a step is needed to clear this body away before the next row creates
    // one at the same place.
    h.Step();
  }
}

TEST_F(PhysicsTest, AVelocitySetBeforeTheBodyReachesThePhysicsReadsBackAndHolds) {
  Object& o = w.CreateObject("carrier");
  eng::Body& b = Dynamic(o, {0, -2});
  // No step has run yet, so this value must come back from the component before the physics has
  // simulated the body.
  EXPECT_EQ(b.Velocity(), (Vec2{0, -2}));
  h.Advance(1);
  EXPECT_NEAR(b.Velocity().y, -2, 1e-5);
  EXPECT_NEAR(o.Position().y, -2, 1e-3);
}

TEST_F(PhysicsTest, AForceAccumulatesAndIsAppliedOnceAtTheNextFixedStep) {
  Object& o = w.CreateObject("ball");
  eng::Body& b = Dynamic(o);
  b.mass = 2;
  h.Step();  // the body exists in the physics now

  b.AddForce({30, 0});
  b.AddForce({10, 0});
  EXPECT_EQ(b.Velocity(), (Vec2{0, 0})) << "nothing happens before the step";
  h.Step();
  // 40 * 0.02 / 2 = 0.4: the two forces are summed before the step and divided by the mass of 2.
  // The second step must leave 0.4 unchanged.
  EXPECT_NEAR(b.Velocity().x, 40 * kStep / 2, 1e-5);  // dv = F dt / m
  h.Step();
  EXPECT_NEAR(b.Velocity().x, 40 * kStep / 2, 1e-5) << "the force was cleared after its step";
}

TEST_F(PhysicsTest, AForceAddedWhilePausedWaitsForTheFirstStepAfterTheResume) {
  Object& o = w.CreateObject("ball");
  eng::Body& b = Dynamic(o);
  h.Step();
  w.GetTime().SetTimeScale(0);
  b.AddForce({0, 50});
  // Half a second of frames passes at time scale 0. The force must neither act nor be dropped,
  // because the step after the resume expects its full effect of 50 * 0.02 = 1.
  h.Advance(0.5);
  EXPECT_EQ(b.Velocity(), (Vec2{0, 0}));
  EXPECT_EQ(o.Position(), (Vec2{0, 0}));
  w.GetTime().SetTimeScale(1);
  h.Step();
  EXPECT_NEAR(b.Velocity().y, 50 * kStep, 1e-5);
}

TEST_F(PhysicsTest, BodyPositionsAreWrittenBackAndCarryTheirChildColliders) {
  Object& carrier = w.CreateObject("carrier");
  Dynamic(carrier, {1, 0});
  Object& hull = Box("hull", {0, 2}, {1, 1}, &carrier);
  h.Advance(1);
  EXPECT_NEAR(carrier.Position().x, 1, 1e-3);
  EXPECT_NEAR(hull.Position().x, 1, 1e-3);
  // After one second at speed 1 the hull's box spans x from 0.5 to 1.5, so x = 1 is inside and its
  // starting place at x = 0 is empty.
  EXPECT_EQ(Hit({1, 2}), "hull");
  EXPECT_EQ(Hit({0, 2}), "") << "the child's box moved with the body";
}

TEST_F(PhysicsTest, AHiddenBodyStandsStillAndGoesOnWhenShown) {
  Object& o = w.CreateObject("carrier");
  Dynamic(o, {1, 0});
  h.Step();
  o.SetActive(false);
  h.Advance(1);
  EXPECT_NEAR(o.Position().x, kStep, 1e-4);
  o.SetActive(true);
  h.Advance(1);
  // One step before hiding gives 0.02 and one second after showing adds 1. The hidden second adds
  // nothing, and the velocity survives it.
  EXPECT_NEAR(o.Position().x, 1 + kStep, 1e-3);
}

TEST_F(PhysicsTest, NotANumberFromCodeIsRefusedAndThePhysicsGoesOn) {
  const float nan = std::nanf("");
  Object& ball = w.CreateObject("ball");
  eng::Body& b = Dynamic(ball, {1, 0});
  h.Step();
  b.SetVelocity({nan, 0});
  b.AddForce({0, nan});
  // Both bad values are refused whole, so the previous velocity stays in force. Each refusal is
  // expected to leave a log line, and the last one must name the object.
  EXPECT_EQ(b.Velocity(), (Vec2{1, 0}));
  ASSERT_GE(h.EngineLog().size(), 2u);
  EXPECT_NE(h.EngineLog().back().find("ball"), std::string::npos) << h.EngineLog().back();

  Object& tile = Box("tile", {0, 0});
  tile.SetPosition({nan, 0});
  // A collider at a position that is not a number drops out of the query instead of spoiling it.
  // Once given a finite position again it must be found as usual.
  EXPECT_EQ(Hit({0, 0}), "");
  h.Advance(0.2);
  EXPECT_TRUE(std::isfinite(ball.Position().x));
  tile.SetPosition({2, 2});
  EXPECT_EQ(Hit({2, 2}), "tile");
}

// --- colliders and the point query ----------------------------------------------------

TEST_F(PhysicsTest, PositionsSetByCodeReachTheQueryAtOnceEvenWhilePaused) {
  Object& tile = Box("tile", {0, 0});
  Object& ship = Box("ship", {-5, 0});
  Dynamic(ship);
  EXPECT_EQ(Hit({0, 0}), "tile");
  w.GetTime().SetTimeScale(0);
  tile.SetPosition({3, 3});
  ship.SetPosition({-2, -2});
  // The clock is stopped, so no physics step can carry the new positions over: the query itself
  // has to pick them up.
  EXPECT_EQ(Hit({0, 0}), "");
  EXPECT_EQ(Hit({3, 3}), "tile");
  EXPECT_EQ(Hit({-2, -2}), "ship");
  h.Step();
  EXPECT_EQ(ship.Position(), (Vec2{-2, -2})) << "a paused body keeps the place code gave it";
}

TEST_F(PhysicsTest, AColliderCountsOnlyWhenEnabledAndShown) {
  struct Case {
    bool enabled, selfActive, parentActive, hit;
  } cases[] = {
      {true, true, true, true},    {false, true, true, false}, {true, false, true, false},
      {true, true, false, false},  {false, false, false, false},
  };
  for (const Case& c : cases) {
    Object& parent = w.CreateObject("parent");
    Object& o = Box("box", {0, 0}, {1, 1}, &parent);
    o.GetCollider()->enabled = c.enabled;
    o.SetActive(c.selfActive);
    parent.SetActive(c.parentActive);
    EXPECT_EQ(Hit({0, 0}), c.hit ? "box" : "")
        << "enabled " << c.enabled << " active " << c.selfActive << " parent " << c.parentActive;
    // Destroying the parent takes the box with it, and the step completes that before the next row
    // puts another box at the same point.
    w.Destroy(parent);
    h.Step();
  }
}

TEST_F(PhysicsTest, AColliderSetUpWhileHiddenCountsOnceShown) {
  Object& panel = w.CreateObject("panel");
  Object& slot = Box("slot", {0, 0}, {1, 1}, &panel);
  slot.GetCollider()->enabled = false;
  panel.SetActive(false);
  h.Step();
  slot.GetCollider()->enabled = true;
  slot.GetCollider()->size = {4, 1};
  slot.SetLocalPosition({2, 0});
  // The box is edited while hidden: centred at x = 2 and 4 wide, it spans 0 to 4. It must miss
  // until the panel is shown, then use the new shape, so 3.5 hits and -0.5 does not.
  EXPECT_EQ(Hit({3.5f, 0}), "");
  panel.SetActive(true);
  EXPECT_EQ(Hit({3.5f, 0}), "slot");
  EXPECT_EQ(Hit({-0.5f, 0}), "");
}

TEST_F(PhysicsTest, TheWorldShapeFollowsParentScaleMirroringAndRotation) {
  // Points sit just inside and just outside the expected edges. In "mirrored and scaled" the
  // centre is 1 * -2 = -2 and the width 2, so the box spans -3 to -1: -2.9 hits and -3.1 misses.
  // "flattened" has zero width, so no point can hit it.
  struct Case {
    const char* what;
    Vec3 parentScale;
    float parentRotation;
    Vec2 childPos, size, offset;
    std::vector<Vec2> inside, outside;
  } cases[] = {
      {"parent scale", {2, 2, 1}, 0, {1, 0}, {1, 1}, {0, 0}, {{2, 0}, {2.9f, 0.9f}}, {{3.1f, 0}, {0.9f, 0}}},
      {"odd scale", {0.7874f, 0.7874f, 1}, 0, {0, 0}, {2, 2}, {0, 0}, {{0.78f, 0}}, {{0.8f, 0}}},
      {"mirrored x", {-1, 1, 1}, 0, {0, 0}, {1, 1}, {2, 0}, {{-2, 0}, {-2.4f, 0.4f}}, {{2, 0}, {0, 0}}},
      {"mirrored and scaled", {-2, 1, 1}, 0, {1, 0}, {1, 1}, {0, 0}, {{-2, 0}, {-2.9f, 0}}, {{2, 0}, {-3.1f, 0}}},
      {"z scale 0", {1, 1, 0}, 0, {1, 1}, {1, 1}, {0, 0}, {{1, 1}}, {{0, 0}}},
      {"rotated", {1, 1, 1}, 90, {0, 0}, {4, 1}, {0, 0}, {{0, 1.9f}, {0, -1.9f}}, {{1.9f, 0}, {0, 2.1f}}},
      {"rotated offset", {1, 1, 1}, 90, {0, 0}, {1, 1}, {2, 0}, {{0, 2}}, {{2, 0}}},
      {"flattened", {0, 1, 1}, 0, {0, 0}, {1, 1}, {0, 0}, {}, {{0, 0}, {0, 0.4f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& parent = w.CreateObject("parent");
    parent.SetLocalScale(c.parentScale);
    parent.SetLocalRotation(c.parentRotation);
    Object& o = Box("box", c.childPos, c.size, &parent);
    o.GetCollider()->offset = c.offset;
    for (Vec2 p : c.inside) EXPECT_EQ(Hit(p), "box") << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_EQ(Hit(p), "") << p.x << "," << p.y;
    w.Destroy(parent);
    h.Step();
  }
}

TEST_F(PhysicsTest, AScaleChangeRebuildsTheShape) {
  Object& o = Box("tile", {0, 0});
  EXPECT_EQ(Hit({1, 0}), "");
  o.SetLocalScale({3, 3, 1});
  EXPECT_EQ(Hit({1, 0}), "tile");
  // A zero scale leaves no area to hit, but the collider must recover when the scale returns. The
  // later height of 5 reaches 2.5 up, enough to cover y = 2.
  o.SetLocalScale({0, 0, 0});
  EXPECT_EQ(Hit({0, 0}), "");
  o.SetLocalScale({1, 1, 1});
  o.GetCollider()->size = {1, 5};
  EXPECT_EQ(Hit({0, 2}), "tile");
}

TEST_F(PhysicsTest, WhereCollidersOverlapTheOneDrawnOnTopAnswers) {
  // Each row: two colliders at the origin, A created first. A sprite order of -99 means
  // the object draws nothing.
  struct Case {
    const char* what;
    int orderA, orderB;
    bool spriteOnParentA;
    const char* expected;
  } cases[] = {
      {"same order: the later-created draws on top", 0, 0, false, "B"},
      {"higher order wins over creation", 5, 0, false, "A"},
      {"a parent's sprite decides for its child", 3, 1, true, "A"},
      {"a collider nothing draws lies beneath", 0, -99, false, "A"},
      {"neither drawn: the later-created", -99, -99, false, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& root = w.CreateObject("root");
    Object& holderA = w.CreateObject("holderA", &root);
    Object& a = Box("A", {0, 0}, {1, 1}, &holderA);
    Object& b = Box("B", {0, 0}, {1, 1}, &root);
    // With spriteOnParentA the sprite goes on holderA and A itself has none, so A's rank must come
    // from its ancestor. In that row, A wins at 3 over B at 1 although B was created later.
    if (c.orderA != -99) (c.spriteOnParentA ? holderA : a).AddSprite().sortingOrder = c.orderA;
    if (c.orderB != -99) b.AddSprite().sortingOrder = c.orderB;
    EXPECT_EQ(Hit({0.1f, 0.1f}), c.expected);
    w.Destroy(root);
    h.Step();
  }
}

TEST_F(PhysicsTest, ThePointQueryFindsTriggersAndFollowsSortingOrderChanges) {
  Object& a = Box("A", {0, 0});
  a.GetCollider()->isTrigger = true;
  a.AddSprite().sortingOrder = 2;
  Object& b = Box("B", {0, 0});
  b.AddSprite().sortingOrder = 1;
  EXPECT_EQ(Hit({0, 0}), "A");
  // No step runs between this change and the query, so the sorting order must be read live.
  b.GetSprite()->sortingOrder = 3;  // a drag lifts what it picks up
  EXPECT_EQ(Hit({0, 0}), "B");
  b.GetCollider()->enabled = false;
  EXPECT_EQ(Hit({0, 0}), "A");
}

// --- contacts -------------------------------------------------------------------------

TEST_F(PhysicsTest, BothPartiesOfAContactHearItOncePerTouch) {
  // A carrier body with its collider on a child, falling through a static remover.
  Object& carrier = w.CreateObject("carrier");
  // The hull reaches 0.5 below the carrier and the remover 0.25 above zero, so they touch at y =
  // 0.75. One second at speed 2 ends at y = 0, still overlapping; the next second ends at -2,
  // clear of it.
  carrier.SetPosition({0, 2});
  eng::Body& body = Dynamic(carrier, {0, -2});
  Object& hull = Box("hull", {0, 0}, {1, 1}, &carrier);
  hull.GetCollider()->isTrigger = true;
  Object& remover = Box("remover", {0, 0}, {4, 0.5f});
  Listen(carrier);
  Listen(hull);
  Listen(remover);

  h.Advance(1);
  // The carrier has no collider of its own and hears the contact through the hull. The remover is
  // told about the hull, the collider that touched it, and not about the carrier.
  std::vector<std::string> expected = {"hull<remover:trigger", "carrier<remover:trigger", "remover<hull:trigger"};
  EXPECT_EQ(heard, expected) << "one begin while the two overlap, to the collider, its body and the other side";

  heard.clear();
  h.Advance(1);  // passes out below
  EXPECT_TRUE(heard.empty());
  body.SetVelocity({0, 2});
  // From y = -2 the carrier rises 3 units to y = 1, entering the remover and leaving it again
  // above. The whole pass must give one set of begins.
  h.Advance(1.5);  // and back up through it
  EXPECT_EQ(heard, expected) << "a new touch is a new begin";
}

TEST_F(PhysicsTest, SolidAndTriggerPairsGiveCollisionOrTriggerEvents) {
  struct Case {
    bool triggerA, triggerB;
    const char* kind;
  } cases[] = {{false, false, "collision"}, {true, false, "trigger"}, {false, true, "trigger"}, {true, true, "trigger"}};
  for (const Case& c : cases) {
    heard.clear();
    Object& a = Box("a", {-1, 0});
    // The facing edges are 1 unit apart, so at speed 3 they meet after about a third of a second,
    // inside the half second simulated below.
    Dynamic(a, {3, 0});
    a.GetCollider()->isTrigger = c.triggerA;
    Object& b = Box("b", {1, 0});
    b.GetCollider()->isTrigger = c.triggerB;
    Listen(a);
    Listen(b);
    h.Advance(0.5);
    std::vector<std::string> expected = {std::string("a<b:") + c.kind, std::string("b<a:") + c.kind};
    EXPECT_EQ(heard, expected) << "triggers " << c.triggerA << c.triggerB;
    // Both boxes are removed and the step completes it, so the next row's pair starts without
    // leftovers in its path.
    w.Destroy(a);
    w.Destroy(b);
    h.Step();
  }
}

TEST_F(PhysicsTest, ACarrierTheOtherSideDestroysOnContactStillHearsIt) {
  Object& missile = Box("missile", {0, -1}, {0.2f, 0.2f});
  Dynamic(missile, {0, 5});
  Listen(missile).destroySelfOnHit = true;
  Object& disco = Box("disco", {0, 0});
  Dynamic(disco);
  Listen(disco);
  h.Advance(0.5);
  std::vector<std::string> expected = {"missile<disco:collision", "disco<missile:collision"};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(w.Find("missile"), nullptr);
  // The query uses the disco's current position because the solid hit may have pushed it. Its
  // collider must still be working after the missile has gone.
  EXPECT_EQ(Hit(disco.Position()), "disco");
}

TEST_F(PhysicsTest, TwoHitsInOneStepReachTheCarrierTwice) {
  Object& disco = Box("disco", {0, 0}, {2, 1});
  Dynamic(disco);
  Listen(disco);
  for (const char* name : {"left", "right"}) {
    // The two missiles start at the same height and speed, each 0.1 below the disco's lower edge.
    // At 2 units a second they reach it together after 0.05 s.
    Object& m = Box(name, {name[0] == 'l' ? -0.5f : 0.5f, -0.7f}, {0.2f, 0.2f});
    Dynamic(m, {0, 2});
    m.GetCollider()->isTrigger = true;
    Listen(m);
  }
  h.Advance(0.1);
  // Two entries come from the disco and one from each missile. Left and right are counted
  // separately because their order is not part of what is tested.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "disco<left:trigger"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "disco<right:trigger"), 1);
}

TEST_F(PhysicsTest, ReEnablingOrReShowingAnOverlappingColliderGivesANewBegin) {
  Object& disco = Box("disco", {0, 0});
  Dynamic(disco);
  Object& player = Box("player", {0, 0}, {3, 3});
  player.GetCollider()->isTrigger = true;
  Listen(disco);
  h.Advance(0.2);
  EXPECT_EQ(heard, std::vector<std::string>{"disco<player:trigger"});

  disco.GetCollider()->enabled = false;  // switched off while a routine waits
  h.Advance(0.2);
  disco.GetCollider()->enabled = true;
  h.Advance(0.2);
  EXPECT_EQ(heard.size(), 2u);

  player.SetActive(false);
  h.Step();
  player.SetActive(true);
  h.Advance(0.2);
  EXPECT_EQ(heard.size(), 3u);

  // Off and on again between two steps, with a query seeing it off in between.
  disco.GetCollider()->enabled = false;
  // This query makes the physics notice the disabled state, as no step runs between switching off
  // and on. After it, re-enabling counts as a new touch on the very next step.
  EXPECT_EQ(Hit({0, 0}), "player");
  disco.GetCollider()->enabled = true;
  h.Step();
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(PhysicsTest, AColliderWhoseScaleIsAnimatedKeepsItsTouch) {
  Object& disco = Box("disco", {0, 0});
  Dynamic(disco);
  Object& zone = Box("zone", {0, 0}, {3, 3});
  zone.GetCollider()->isTrigger = true;
  Listen(disco);
  for (int i = 0; i < 30; ++i) {
    // The scale grows from 1 to 1.29 over 30 steps, so the shape changes while the two overlap.
    // Unlike disabling and enabling, this must not end the touch and begin another.
    zone.SetLocalScale({1 + 0.01f * float(i), 1 + 0.01f * float(i), 1});
    h.Step();
  }
  EXPECT_EQ(heard, std::vector<std::string>{"disco<zone:trigger"});
}

TEST_F(PhysicsTest, CarriersMeetAStaticRemoverAsDynamicBodiesWithoutGravity) {
  // Box2D makes no contact between a kinematic body and a static one, so a carrier that
  // must reach a remover is dynamic with gravity scale 0 and a set velocity.
  Object& remover = Box("remover", {0, -3}, {10, 0.5f});
  remover.SetTag("Distruggi");
  Listen(remover);
  Object& carrier = Box("carrier", {0, 0});
  Dynamic(carrier, {0, -3});
  h.Advance(1.5);
  EXPECT_EQ(heard, std::vector<std::string>{"remover<carrier:collision"});
}

TEST_F(PhysicsTest, AFixedRotationBodyIsPushedByAnOffCentreHitButNeverTurns) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed rotation" : "free rotation");
    Object& target = Box("target", {0, 0}, {2, 1});
    Dynamic(target).fixedRotation = fixed;
    // Off centre by 0.8 on a target that reaches 1 to each side, so the blow lands near its end
    // and gives a turning force as well as a push.
    Object& ball = Box("ball", {0.8f, -2}, {0.3f, 0.3f});
    Dynamic(ball, {0, 10});
    h.Advance(0.5);
    EXPECT_GT(target.GetBody()->Velocity().y, 0.1f) << "the hit pushes it either way";
    if (fixed) {
      EXPECT_EQ(target.Rotation(), 0.0f);
    } else {
      EXPECT_GT(std::fabs(target.Rotation()), 1.0f);
    }
    w.Destroy(target);
    w.Destroy(ball);
    h.Step();
  }
}

TEST_F(PhysicsTest, ABulletDoesNotPassThroughAThinBodyBetweenTwoSteps) {
  Object& disco = Box("disco", {0, 0}, {2, 0.1f});
  Dynamic(disco);
  Listen(disco);
  Object& missile = Box("missile", {0, -3}, {0.1f, 0.1f});
  // In Box2D an ordinary dynamic body gets continuous collision only against bodies that are not
  // dynamic. The bullet flag extends it to dynamic ones such as this disco, which is just 0.1
  // thick.
  Dynamic(missile, {0, 150}).bullet = true;  // 3 units a step
  h.Advance(0.1);
  EXPECT_EQ(heard, std::vector<std::string>{"disco<missile:collision"});
}

TEST_F(PhysicsTest, ADestroyedObjectLeavesThePhysicsWithItsChildColliders) {
  Object& carrier = w.CreateObject("carrier");
  Dynamic(carrier);
  Box("hull", {0, 0}, {1, 1}, &carrier);
  Box("ground", {5, 0});
  h.Step();
  EXPECT_EQ(Hit({0, 0}), "hull");
  // Only the carrier is destroyed. Its child's collider must leave the query with it, while the
  // unrelated ground stays.
  w.Destroy(carrier);
  h.Step();
  EXPECT_EQ(Hit({0, 0}), "");
  EXPECT_EQ(Hit({5, 0}), "ground");
  h.Advance(0.5);  // stepping on without the body is fine
}

TEST(PhysicsScene, ACarrierFromSceneDataFallsIntoTheRemoverAndEverySideHearsIt) {
  zbtest::HarnessOptions o;
  o.scenesDir = zbtest::TestScenes("engine/scenes");
  o.frame = kStep;
  zbtest::Harness h(o);
  PhysProbe::log.clear();
  ASSERT_TRUE(h.Open("phys_carriers"));
  h.Advance(1.5);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(PhysProbe::log.empty()) << PhysProbe::log.front();
  // The carrier starts at y = 3 and falls 4 units a second, so it is near -3 after 1.5 s and has
  // met nothing yet. The contact comes in the half second that follows.
  EXPECT_NEAR(h.Get("disco").Position().y, 3 - 4 * 1.5, 0.05);
  h.Advance(0.5);
  // The earlier-created collider's side hears it first; the carrier's collider object and
  // its body's object both hear the remover's tag.
  std::vector<std::string> expected = {"distruggi<Disco", "discoVolante<Distruggi", "disco<Distruggi"};
  EXPECT_EQ(PhysProbe::log, expected);
}

}  // namespace

// Makes velocity settable from scene data. Start then copies it to the body, which is how the
// carrier in the scene test gets its fall speed.
ZB_SCRIPT(PhysProbe, c) { c.Field("velocity", &PhysProbe::velocity); }
