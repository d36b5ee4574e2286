// Handles, deferred destroy and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/Probes.h"

using probes::Count;
using probes::Events;

namespace {

/// Destroys its victim in Update, or whatever it touches, and notes what it still sees.
class Killer : public eng::Behaviour {
 public:
  // Optional: while the handle is empty, Update only counts, so the contact test can attach this
  // script without naming a victim.
  eng::Ref<eng::Object> victim;
  bool victimAliveAfterDestroy = false;
  int updates = 0;
  void Update() override {
    ++updates;
    if (victim) {
      Destroy(*victim.get());
      // Read in the same Update as the Destroy call. Destruction is deferred, so the handle still
      // tests true here. On later updates it tests false, the branch is skipped and this flag
      // keeps its value.
      victimAliveAfterDestroy = bool(victim);
    }
  }
  // The names are logged before the two Destroy calls. Since both are deferred, the other party is
  // still there to receive its own event, in which it destroys the same two objects again.
  void OnTriggerEnter(eng::Object& other) override {
    Events().push_back("hit " + GetObject().Name() + " " + other.Name());
    Destroy(other);
    Destroy(GetObject());
  }
};

}  // namespace

ZB_SCRIPT(Killer, c) { c.Field("victim", &Killer::victim, eng::Optional); }

namespace {

TEST(Handles, AHandleToADestroyedObjectNeverComesBackWhenItsSlotIsReused) {
  zbtest::Harness h;
  eng::World& w = h.World();
  eng::Object& a = w.CreateObject("a");
  eng::Ref<eng::Object> ra = a.Self();
  eng::ObjectId id = a.Id();
  w.Destroy(a);
  EXPECT_TRUE(ra);  // still there for the rest of the phase
  h.Step();
  EXPECT_FALSE(ra);
  EXPECT_FALSE(eng::IsAlive(id));
  // Ten creations after the step give the world a chance to hand out the freed slot again. The old
  // handle must stay dead rather than resolve to one of the new objects.
  for (int i = 0; i < 10; ++i) w.CreateObject("b" + std::to_string(i));
  EXPECT_FALSE(ra);
  EXPECT_EQ(ra.get(), nullptr);
}

TEST(Handles, AHandleFromAWorldThatIsGoneTestsAsNone) {
  eng::Ref<eng::Object> stale;
  {
    zbtest::Harness first;
    stale = first.World().CreateObject("x").Self();
    EXPECT_TRUE(stale);
  }
  zbtest::Harness second;
  // The second world gets several objects of the same name, so a handle matched by slot or by name
  // alone could wrongly come alive here.
  for (int i = 0; i < 4; ++i) second.World().CreateObject("x");
  EXPECT_FALSE(stale);
}

TEST(Handles, ReachingThroughADeadHandleIsReportedOnceNamingTheObjectAndTheCall) {
  zbtest::Harness h;
  eng::World& w = h.World();
  eng::Object& figura = w.CreateObject("figura");
  figura.AddSprite();
  eng::Object& giocatore = w.CreateObject("giocatore");
  w.AddScript(giocatore, "Probe");
  const eng::Ref<eng::Object> object = figura.Self();
  // The sprite is a part, not an object, so its handle is made from the owner plus the part. Its
  // report must therefore name the owner, as the second row of the table expects.
  const eng::Ref<eng::SpriteRenderer> sprite = eng::RefTo(figura, figura.GetSprite());
  const eng::Ref<Probe> script = giocatore.GetScript<Probe>()->SelfAs<Probe>();
  w.Destroy(figura);
  w.Destroy(giocatore);
  h.Step();

  struct Case {
    const char* what;
    std::function<bool()> reach;  // true when it got nothing
    const char* name;
  };
  const std::vector<Case> cases = {
      {"an object", [&] { return object.get() == nullptr; }, "\"figura\""},
      {"a part", [&] { return sprite.get() == nullptr; }, "\"figura\""},
      {"a script", [&] { return script.get() == nullptr; }, "\"giocatore\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log size is taken again for each row, so each reach must add exactly one line, whatever
    // the rows before it wrote.
    const std::size_t before = h.EngineLog().size();
    EXPECT_TRUE(c.reach());
    ASSERT_EQ(h.EngineLog().size(), before + 1);
    const std::string& line = h.EngineLog().back();
    EXPECT_NE(line.find(c.name), std::string::npos) << line;
    // GoogleTest turns a TEST body into a method called TestBody, so that is the caller the report
    // must show. The match stops at the colon, leaving the line number free to change.
    EXPECT_NE(line.find("TestBody (tests/engine/object_test.cpp:"), std::string::npos) << line;
  }

  // Asking whether the target is there, and an empty handle, say nothing.
  const std::size_t before = h.EngineLog().size();
  EXPECT_FALSE(object);
  EXPECT_FALSE(script);
  EXPECT_EQ(eng::Ref<eng::Object>().get(), nullptr);
  EXPECT_EQ(h.EngineLog().size(), before);
}

TEST(Handles, ADeadHandleFromAWorldThatIsGoneIsReportedInTheRunningOne) {
  eng::Ref<eng::Object> stale;
  {
    zbtest::Harness first;
    stale = first.World().CreateObject("x").Self();
  }
  zbtest::Harness second;
  EXPECT_EQ(stale.get(), nullptr);
  // Creating the second world logs nothing, so the single line is the report itself, written to
  // the world running when get() is called.
  ASSERT_EQ(second.EngineLog().size(), 1u);
  EXPECT_NE(second.EngineLog().back().find("a world that is gone"), std::string::npos) << second.EngineLog().back();
}

TEST(Handles, ADeadHandleCallIsReportedNotFatal) {
  zbtest::Harness h;
  std::size_t before = h.EngineLog().size();
  eng::ReportDeadHandle("AudioEffectManager.PlaySound");
  ASSERT_EQ(h.EngineLog().size(), before + 1);
  EXPECT_NE(h.EngineLog().back().find("AudioEffectManager.PlaySound"), std::string::npos);
}

TEST(Destroy, ADestroyedObjectKeepsItsCallbacksForTheRestOfThePhaseThenGoesWithItsSubtree) {
  zbtest::Harness h;
  eng::World& w = h.World();
  eng::Object& killer = w.CreateObject("killer");
  eng::Object& victim = w.CreateObject("victim");
  eng::Object& child = w.CreateObject("child", &victim);
  auto* k = static_cast<Killer*>(w.AddScript(killer, "Killer"));
  auto* v = static_cast<Probe*>(w.AddScript(victim, "Probe"));
  // Gives the victim a waiting routine, so the later check for zero pending routines proves that
  // it went with its owner.
  v->StartRoutine("Ping");
  k->victim = victim.Self();
  eng::Ref<eng::Object> rv = victim.Self(), rc = child.Self();
  // One step covers both halves: Update sees the victim still alive after Destroy, and by the end
  // of the step the victim and its child are gone.
  h.Step();
  EXPECT_TRUE(k->victimAliveAfterDestroy);
  EXPECT_FALSE(rv);
  EXPECT_FALSE(rc);
  EXPECT_EQ(w.PendingRoutines(), 0u);
  EXPECT_EQ(h.Find("child"), nullptr);
}

TEST(Destroy, BothPartiesOfAContactGetTheirEventEvenWhenOneDestroysTheOther) {
  zbtest::Harness h;
  eng::World& w = h.World();
  w.SetGravity({0, 0});
  for (const char* n : {"left", "right"}) {
    eng::Object& o = w.CreateObject(n);
    // The two start 0.4 apart with no gravity, so the contact comes from their placement and not
    // from movement.
    o.SetPosition({n[0] == 'l' ? -0.2f : 0.2f, 0});
    o.AddCollider().isTrigger = true;
    o.AddBody().gravityScale = 0;
    w.AddScript(o, "Killer");
  }
  h.Steps(3);
  EXPECT_EQ(Count("hit left right"), 1);
  EXPECT_EQ(Count("hit right left"), 1);
  EXPECT_EQ(h.Find("left"), nullptr);
  EXPECT_EQ(h.Find("right"), nullptr);
}

TEST(Transform, ChildrenFollowTheirParentsPositionRotationScaleAndMirroring) {
  zbtest::Harness h;
  eng::World& w = h.World();
  struct Case { const char* what; eng::Vec2 pos; float rot; eng::Vec3 scale; eng::Vec2 local; eng::Vec2 world; };
  // Expected world positions apply scale, then rotation, then translation. For "all", local (1,1)
  // scales to (2,1), turns 90 degrees to (-1,2), and moves by (1,0) to (0,2).
  const std::vector<Case> cases = {
      {"moved", {1, 2}, 0, {1, 1, 1}, {1, 0}, {2, 2}},
      {"rotated", {0, 0}, 90, {1, 1, 1}, {1, 0}, {0, 1}},
      {"scaled", {0, 0}, 0, {2, 3, 1}, {1, 1}, {2, 3}},
      {"mirrored", {0, 0}, 0, {-1, 1, 1}, {1, 0.5f}, {-1, 0.5f}},
      {"flat z", {0, 0}, 0, {0.5f, 0.5f, 0}, {2, 2}, {1, 1}},
      {"all", {1, 0}, 90, {2, 1, 1}, {1, 1}, {0, 2}},
  };
  for (auto& c : cases) {
    eng::Object& p = w.CreateObject("p");
    eng::Object& k = w.CreateObject("k", &p);
    p.SetLocalPosition(c.pos);
    p.SetLocalRotation(c.rot);
    p.SetLocalScale(c.scale);
    k.SetLocalPosition(c.local);
    EXPECT_NEAR(k.Position().x, c.world.x, 1e-5) << c.what;
    EXPECT_NEAR(k.Position().y, c.world.y, 1e-5) << c.what;
    k.SetPosition({0.25f, -0.75f});  // the inverse lands where asked
    EXPECT_NEAR(k.Position().x, 0.25f, 1e-5) << c.what;
    EXPECT_NEAR(k.Position().y, -0.75f, 1e-5) << c.what;
  }
  eng::Object& p = w.CreateObject("p");
  eng::Object& k = w.CreateObject("k", &p);
  p.SetLocalScale({-2, 0.5f, 0});
  k.SetLocalScale({1.5f, 2, 0});
  EXPECT_EQ(k.WorldScale(), (eng::Vec2{-3, 1}));
  p.SetLocalScale({0, 1, 0});  // a zero axis maps to 0, never NaN
  k.SetPosition({3, 3});
  // Placing a child under a zero-scaled axis would need a division by zero, so both the stored
  // local value and the position read back must stay finite.
  EXPECT_TRUE(std::isfinite(k.LocalPosition().x));
  EXPECT_TRUE(std::isfinite(k.Position().x));
}

TEST(Transform, UpFollowsTheRotationAndAZeroVectorKeepsIt) {
  zbtest::Harness h;
  eng::Object& o = h.World().CreateObject("cannon");
  // Angles grow counterclockwise, so up (0,1) turned by 90 degrees points to (-1,0). By the same
  // rule, up along (1,1) is -45.
  o.SetRotation(90);
  EXPECT_NEAR(o.Up().x, -1, 1e-6);
  EXPECT_NEAR(o.Up().y, 0, 1e-6);
  o.SetUp({1, 1});
  EXPECT_NEAR(o.Rotation(), -45, 1e-4);
  o.SetUp({0, 0});
  EXPECT_NEAR(o.Rotation(), -45, 1e-4);
  eng::Object& child = h.World().CreateObject("barrel", &o);
  child.SetRotation(10);
  // A world rotation is stored relative to the parent: 10 - (-45) = 55.
  EXPECT_NEAR(child.LocalRotation(), 55, 1e-4);
}

TEST(Hierarchy, HidingAParentHidesTheSubtreeAndKeepsTheChildrensFlags) {
  zbtest::Harness h;
  eng::World& w = h.World();
  eng::Object& p = w.CreateObject("p");
  eng::Object& k = w.CreateObject("k", &p);
  eng::Object& g = w.CreateObject("g", &k);
  k.SetActive(false);
  p.SetActive(false);
  EXPECT_FALSE(g.ActiveInHierarchy());
  EXPECT_TRUE(g.ActiveSelf());
  p.SetActive(true);
  // Showing p does not show k, whose own flag is still false, so g stays hidden until k is shown
  // too.
  EXPECT_FALSE(g.ActiveInHierarchy());
  k.SetActive(true);
  EXPECT_TRUE(g.ActiveInHierarchy());
  EXPECT_EQ(p.FindChild("k/g"), &g);
  EXPECT_EQ(p.FindChild("k/x"), nullptr);
}

TEST(DrawOrder, SpritesBySortingOrderThenCreationThenUiInHierarchyOrder) {
  zbtest::Harness h;
  eng::World& w = h.World();
  auto sprite = [&](const char* n, int order, eng::Object* parent = nullptr) -> eng::Object& {
    eng::Object& o = w.CreateObject(n, parent);
    o.AddSprite().sortingOrder = order;
    return o;
  };
  eng::Object& back = sprite("back", -1);
  sprite("a", 2);
  sprite("b", 0);
  sprite("c", 2);
  eng::Object& panel = w.CreateObject("panel");
  panel.AddPanel();
  w.CreateObject("label", &panel).AddText();
  eng::Object& hidden = sprite("hidden", 9);
  hidden.SetActive(false);
  w.CreateObject("button").AddButton();
  back.AddImage();  // a sprite object with a UI part is listed in both passes
  std::vector<std::string> names;
  for (eng::Object* o : w.DrawList()) names.push_back(o->Name());
  // The sprite pass gives back (-1), b (0), then a and c, tied at 2 and kept in creation order.
  // The UI pass follows, with back again because of its image. The inactive object is absent
  // despite its order of 9.
  EXPECT_EQ(names, (std::vector<std::string>{"back", "b", "a", "c", "back", "panel", "label", "button"}));
  h.Get("a").GetSprite()->sortingOrder = -5;  // changes at run time count at once
  EXPECT_EQ(w.SpriteDrawList().front()->Name(), "a");
}

}  // namespace
