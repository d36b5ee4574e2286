// Clocks, time scale, fixed steps, timed routines, repeating calls and delayed destroys.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/Probes.h"

using probes::Count;
using probes::Events;

namespace {

/// Starts its zero-wait routine from Start or Update (as `from` says) and notes the frame
/// of each start and each step; a step starts the routine again while `again` is above 0.
class SenzaAttesa : public eng::Behaviour {
 public:
  std::string from;
  int again = 0;
  std::vector<std::int64_t> started, ran;
  void Start() override {
    if (from == "start") Begin();
  }
  void Update() override {
    if (from == "update" && started.empty()) Begin();
  }
  void Begin() {
    started.push_back(GetTime().FrameCount());
    StartRoutine("Passo");
  }
  void Passo() {
    ran.push_back(GetTime().FrameCount());
    if (again-- > 0) Begin();
  }
};

}  // namespace

ZB_SCRIPT(SenzaAttesa, c) { c.Routine("Passo", 0.0, &SenzaAttesa::Passo); }

namespace {

constexpr std::int64_t kFrameUs = 16667;  // 1/60 s in whole microseconds

struct Timing : ::testing::Test {
  void SetUp() override { Events().clear(); }
  zbtest::Harness h{probes::EngineScenes()};
  Probe& Make(const std::string& id) {
    eng::Object& o = h.World().CreateObject(id);
    auto* p = static_cast<Probe*>(h.World().AddScript(o, "Probe"));
    p->id = id;
    return *p;
  }
  std::vector<std::int64_t> PingTimes(const std::string& id) {
    std::vector<std::int64_t> out;
    std::string prefix = "ping " + id + " ";
    for (auto& e : Events())
      if (e.rfind(prefix, 0) == 0) out.push_back(std::stoll(e.substr(prefix.size())));
    return out;
  }
};

TEST_F(Timing, ALongWaitLandsOnItsExactFrame) {
  struct Case { double wait; int frame; };
  for (Case c : {Case{5.5, 330}, Case{46.7, 2802}, Case{9.4, 564}, Case{0.8, 48}}) {
    Events().clear();
    Probe& p = Make("w");
    p.wait = float(c.wait);
    h.Step();  // started in this frame: counts from its clock
    std::int64_t start = h.World().GetTime().NowMicros();
    p.StartRoutine("PingAfterWait");
    h.Steps(c.frame - 1);
    EXPECT_EQ(PingTimes("w").size(), 0u) << c.wait;
    h.Step();
    ASSERT_EQ(PingTimes("w").size(), 1u) << c.wait;
    EXPECT_EQ(PingTimes("w")[0] - start, c.frame * kFrameUs) << c.wait;
    h.World().Destroy(p.GetObject());
    h.Step();
  }
}

TEST_F(Timing, ARoutineWithNoWaitRunsInTheFrameAfterTheOneThatStartedIt) {
  // Started from a start, from a per-frame call, and from its own step (which must not
  // run again in the same frame, or a restarting routine would never let the frame end).
  for (const char* from : {"start", "update"}) {
    SCOPED_TRACE(from);
    eng::Object& o = h.World().CreateObject(from);
    auto* s = static_cast<SenzaAttesa*>(h.World().AddScript(o, "SenzaAttesa"));
    s->from = from;
    s->again = 2;
    h.Steps(6);
    ASSERT_EQ(s->ran.size(), 3u);
    ASSERT_EQ(s->started.size(), 3u);
    for (std::size_t i = 0; i < s->ran.size(); ++i) EXPECT_EQ(s->ran[i], s->started[i] + 1) << "step " << i;
  }
}

TEST_F(Timing, ChainedWaitsAddUpWithoutDrift) {
  // 0.5 + 3 + 2 = 5.5 s: each routine is started inside the step of the one before.
  Probe& p = Make("c");
  p.StartRoutine("Ping");  // 0.5 s
  h.Steps(30);
  ASSERT_EQ(PingTimes("c").size(), 1u);
  p.wait = 3;
  p.StartRoutine("PingAfterWait");
  h.Steps(180);
  ASSERT_EQ(PingTimes("c").size(), 2u);
  p.wait = 2;
  p.StartRoutine("PingAfterWait");
  h.Steps(119);
  EXPECT_EQ(PingTimes("c").size(), 2u);
  h.Step();
  EXPECT_EQ(PingTimes("c").size(), 3u);
  EXPECT_EQ(h.World().GetTime().FrameCount(), 330);
}

TEST_F(Timing, TimeScaleZeroStopsWaitsFixedStepsAndFrameTimeButNotPerFrameCalls) {
  Probe& p = Make("p");
  h.Step();
  p.StartRoutine("Ping");
  p.GetObject().GetWorld().Destroy(Make("doomed").GetObject(), 0.2);
  h.World().GetTime().SetTimeScale(0);
  int updates = p.updates, fixed = p.fixedSteps;
  double now = h.World().GetTime().Now();
  h.Advance(2);
  EXPECT_EQ(p.updates, updates + 120);
  EXPECT_EQ(p.fixedSteps, fixed);
  EXPECT_EQ(h.World().GetTime().Now(), now);
  EXPECT_EQ(h.World().GetTime().DeltaTime(), 0.0f);
  EXPECT_GT(h.World().GetTime().UnscaledDeltaTime(), 0.0f);
  EXPECT_TRUE(PingTimes("p").empty());
  EXPECT_NE(h.Find("doomed"), nullptr);
  EXPECT_TRUE(std::isinf(h.World().SecondsUntilNextDue()));
  h.World().GetTime().SetTimeScale(1);
  EXPECT_NEAR(h.World().SecondsUntilNextDue(), 0.2, 1e-6);
  h.Advance(0.5);
  EXPECT_EQ(PingTimes("p").size(), 1u);
  EXPECT_EQ(h.Find("doomed"), nullptr);
  EXPECT_GT(p.fixedSteps, fixed);
}

TEST_F(Timing, FixedStepsFollowScaledTimeUpToFivePerFrame) {
  Probe& p = Make("f");
  h.Step();
  int before = p.fixedSteps;
  h.Advance(1);  // 60 frames of 1/60 s hold 50 steps of 0.02 s
  EXPECT_EQ(p.fixedSteps - before, 50);
  struct Case { double frame; float scale; int steps; };
  for (Case c : {Case{0.1, 1, 5}, Case{0.5, 1, 5}, Case{0.1, 2, 5}, Case{0.04, 0.5f, 1}}) {
    h.World().GetTime().SetTimeScale(c.scale);
    before = p.fixedSteps;
    h.World().Frame(c.frame);
    EXPECT_EQ(p.fixedSteps - before, c.steps) << c.frame << " " << c.scale;
  }
  h.World().GetTime().SetTimeScale(1);
  double now = h.World().GetTime().Now();
  h.World().Frame(3.0);  // a stall is clamped to 0.1 s
  EXPECT_NEAR(h.World().GetTime().Now() - now, 0.1, 1e-9);
}

TEST_F(Timing, RoutinesDueInOneFrameRunInDueOrderThenStartOrder) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  h.Step();
  Events().clear();
  a.wait = 0.25f;
  a.StartRoutine("PingAfterWait");  // due later, started first
  b.wait = 0.21f;
  b.StartRoutine("PingAfterWait");
  a.wait = 0.21f;
  a.StartRoutine("PingAfterWait");  // same due time as b's, started after it
  h.World().Frame(0.1);
  h.World().Frame(0.1);
  EXPECT_TRUE(Events().empty());
  h.World().Frame(0.1);
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].substr(0, 6), "ping b");
  EXPECT_EQ(Events()[1].substr(0, 6), "ping a");
  EXPECT_EQ(Events()[2].substr(0, 6), "ping a");
}

TEST_F(Timing, SeveralRoutinesOfOneNamePendAndAllGoWithTheirOwner) {
  Probe& p = Make("p");
  Probe& q = Make("q");
  p.StartRoutine("Ping");
  p.StartRoutine("Ping");
  q.StartRoutine("Ping");
  p.Repeat("Ping", 0.1, 0.1);
  h.World().Destroy(p.GetObject(), 0.3);
  EXPECT_EQ(h.World().PendingRoutines(), 5u);
  h.Step();
  h.World().Destroy(p.GetObject());
  h.Step();
  EXPECT_EQ(h.World().PendingRoutines(), 1u);
  h.Advance(1);
  EXPECT_TRUE(PingTimes("p").empty());
  EXPECT_EQ(PingTimes("q").size(), 1u);
}

TEST_F(Timing, HidingTheOwnerStopsNeitherItsRoutinesNorItsRepeats) {
  Probe& p = Make("p");
  p.StartRoutine("Ping");
  p.Repeat("Ping", 0.6, 10);
  p.GetObject().SetActive(false);
  h.Advance(1);
  EXPECT_EQ(PingTimes("p").size(), 2u);
}

TEST_F(Timing, TwoRoutinesOfOneNameBothRun) {
  Probe& p = Make("p");
  p.StartRoutine("Ping");
  h.Step();
  p.StartRoutine("Ping");
  h.Advance(1);
  EXPECT_EQ(PingTimes("p").size(), 2u);
}

TEST_F(Timing, RepeatingCallsAreDriftFree) {
  Probe& p = Make("r");
  h.Step();
  std::int64_t start = h.World().GetTime().NowMicros();
  p.Repeat("Ping", 1.0, 0.5);
  h.Advance(60.5);
  auto times = PingTimes("r");
  ASSERT_EQ(times.size(), 120u);
  for (std::size_t k = 0; k < times.size(); ++k) {
    std::int64_t due = start + 1000000 + std::int64_t(k) * 500000;
    // call k runs in the first frame whose clock has reached its due time
    EXPECT_GE(times[k], due) << k;
    EXPECT_LT(times[k] - due, kFrameUs) << k;
  }
}

TEST_F(Timing, CallsDueInOneLongFrameAllRun) {
  Probe& p = Make("r");
  h.Step();
  p.Repeat("Ping", 0, 0.03);
  h.World().Frame(0.1);
  EXPECT_EQ(PingTimes("r").size(), 4u);  // at 0, 0.03, 0.06, 0.09
}

TEST_F(Timing, ABadPeriodOrNameMakesNoCallsAndOneDiagnostic) {
  Probe& p = Make("r");
  struct Case { const char* what; double period; const char* method; };
  for (Case c : {Case{"zero", 0, "Ping"}, Case{"negative", -1, "Ping"}, Case{"unknown", 1, "Nope"}}) {
    std::size_t before = h.EngineLog().size();
    p.Repeat(c.method, 0.1, c.period);
    EXPECT_EQ(h.EngineLog().size(), before + 1) << c.what;
  }
  std::size_t before = h.EngineLog().size();
  p.StartRoutine("Nope");
  EXPECT_EQ(h.EngineLog().size(), before + 1);
  EXPECT_NE(h.EngineLog().back().find("\"Nope\""), std::string::npos);
  h.Advance(2);
  EXPECT_TRUE(PingTimes("r").empty());
}

TEST_F(Timing, ADelayedDestroyOfAnObjectAlreadyGoneDoesNothing) {
  Probe& p = Make("p");
  eng::Ref<eng::Object> o = p.GetObject().Self();
  h.World().Destroy(*o.get(), 1.0);
  h.World().Destroy(*o.get());
  h.Step();
  EXPECT_FALSE(o);
  Probe& q = Make("q");  // may reuse the slot
  h.Advance(2);
  EXPECT_NE(h.Find("q"), nullptr);
  EXPECT_EQ(&h.Script<Probe>("q"), &q);
}

TEST_F(Timing, TheShellMaySleepOnlyWhenNoClipPlaysAndNothingIsLatched) {
  ASSERT_TRUE(h.Open("Anim"));
  h.Step();
  EXPECT_TRUE(h.World().AnimationsRunning());  // the 1 s clip plays
  h.Advance(1.1);
  EXPECT_FALSE(h.World().AnimationsRunning());  // ended, no way on without a trigger
  eng::Animator* a = h.Get("flag").GetAnimator();
  a->SetTrigger("stop");
  EXPECT_TRUE(h.World().AnimationsRunning());
  h.Step();
  EXPECT_FALSE(h.World().AnimationsRunning());
  a->SetTrigger("stop");  // latched, but no transition from "Still" takes it
  EXPECT_FALSE(h.World().AnimationsRunning());
  h.Get("flag").SetActive(false);
  a->SetTrigger("again");
  EXPECT_FALSE(h.World().AnimationsRunning());  // hidden animators do not count
}

}  // namespace
