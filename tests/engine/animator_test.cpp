// Animation state machines: the scene-data parser, trigger latches, reset, disable and
// re-enable, clip ends, and what the tracks write.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/World.h"
#include "tests/support/Harness.h"

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Gives the running tests a controller from JSON text. A rejected controller fails the test with
// the parser's own message but does not stop it, so the result may be null; a caller that
// dereferences it asserts first. Text that is not JSON at all throws here, before the controller
// parser sees it.
std::shared_ptr<const eng::AnimatorController> Parse(const std::string& text) {
  std::string err;
  auto c = eng::ParseAnimatorController(nlohmann::json::parse(text), &err);
  EXPECT_NE(c, nullptr) << err;
  return c;
}

// --- parser ---------------------------------------------------------------------------

TEST(AnimatorParser, ReadsStatesTransitionsClipsAndTracks) {
  // "initial" names the second state on purpose: a parser that ignored the key and took the first
  // entry would give Walk1 below. "hint" leaves out its length to exercise the fallback to the
  // last key.
  auto c = Parse(R"({
    "initial": "Idle",
    "states": [{"name": "Walk1", "clip": "walk1"}, {"name": "Idle"}, {"name": "Hint", "clip": "hint"}],
    "transitions": [
      {"from": "Idle", "to": "Walk1", "trigger": "bambino1"},
      {"from": "Walk1", "to": "Idle"},
      {"from": "*", "to": "Hint", "trigger": "avviaAnimazione"}
    ],
    "clips": {
      "walk1": {"length": 3, "tracks": [
        {"property": "position", "keys": [[0, -6, -2], [3, -2, -2]]},
        {"target": "a/b", "property": "scale", "keys": [[0, 1, 1, 0], [1, 2, 2, 0]]},
        {"target": "parte1", "property": "active", "keys": [[0, false], [1, true]]}
      ]},
      "hint": {"loop": true, "tracks": [{"property": "alpha", "keys": [[0, 0], [0.5, 1]]}]}
    }
  })");
  ASSERT_NE(c, nullptr);
  // States and clips are linked by index, not by name. The indices are signed, because -1 has a
  // meaning of its own, hence the casts before each lookup.
  EXPECT_EQ(c->states[std::size_t(c->initial)].name, "Idle");
  ASSERT_EQ(c->transitions.size(), 3u);
  // An empty trigger marks the transition that is taken when the clip ends. It is not a trigger
  // name, so it does not appear in the trigger set checked below.
  EXPECT_EQ(c->transitions[1].trigger, "");
  // -1 stands for the "*" source, a transition open from any state.
  EXPECT_EQ(c->transitions[2].from, -1);
  EXPECT_EQ(c->triggers, (std::set<std::string>{"bambino1", "avviaAnimazione"}));
  const eng::AnimClip& walk = c->clips[std::size_t(c->states[0].clip)];
  EXPECT_EQ(walk.length, 3);
  // The width counts the values of a key without its time: [0, 1, 1, 0] has width 3.
  EXPECT_EQ(walk.tracks[1].width, 3);
  // Flags are stored as numbers like other values, so JSON true reads back as 1.
  EXPECT_EQ(walk.tracks[2].keys[1].v[0], 1);
  const eng::AnimClip& hint = c->clips[std::size_t(c->states[2].clip)];
  EXPECT_TRUE(hint.loop);
  EXPECT_EQ(hint.length, 0.5) << "without a length the clip lasts until its last key";
}

// Each case is well-formed JSON with one fault in its meaning, so the failure has to come back as
// a null controller plus a message, not as an exception.
TEST(AnimatorParser, BadDataIsAnErrorThatNamesTheFault) {
  const std::string clip = R"("clips": {"c": {"length": 1, "tracks": [%]}})";
  // Puts one track in place of the % in an otherwise valid one-state controller, so the track is
  // the only thing the parser can object to.
  auto withTrack = [&](const std::string& track) {
    std::string c = clip;
    c.replace(c.find('%'), 1, track);
    return R"({"states": [{"name": "A", "clip": "c"}], )" + c + "}";
  };
  // "expected" is a fragment of the message, matched anywhere in it, so wording around the
  // fragment may change without breaking the case.
  struct Case {
    std::string json, expected;
  } cases[] = {
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Hop", "trigger": "t"}]})",
       R"(transition 0: unknown state "Hop" in "to")"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "B", "to": "A"}]})", R"(unknown state "B" in "from")"},
      {R"({"initial": "Z", "states": [{"name": "A"}]})", R"(unknown initial state "Z")"},
      {R"({"states": [{"name": "A", "clip": "nope"}]})", R"(state "A": unknown clip "nope")"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", R"(duplicate state "A")"},
      {R"({"states": []})", "\"states\" must be a non-empty array"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A"}]})", "needs a trigger"},
      {R"({"states": [{"name": "A"}], "trigers": []})", R"(unknown key "trigers")"},
      {withTrack(R"({"property": "position", "keys": [[0, 1]]})"), "key 0 has 1 values, position expects 2"},
      {withTrack(R"({"property": "scale", "keys": [[0, 1, 1, 1, 1]]})"), "key 0 has 4 values, scale expects 2 or 3"},
      {withTrack(R"({"property": "color", "keys": [[0, 1, 1, 1, 1], [1, 1, 1, 1]]})"),
       "key 1 has 3 values, the first key has 4"},
      {withTrack(R"({"property": "wobble", "keys": [[0, 1]]})"), R"(unknown property "wobble")"},
      {withTrack(R"({"property": "active", "keys": [[0, 0]]})"), "cannot animate its active flag"},
      {withTrack(R"({"property": "alpha", "keys": [[1, 0], [0.5, 1]]})"), "key 1: times must not decrease"},
      {withTrack(R"({"property": "alpha", "keys": [[0, "x"]]})"), "value 1 must be a number"},
      {withTrack(R"({"property": "alpha", "keys": []})"), "\"keys\" must be a non-empty array"},
      {R"({"states": [{"name": "A", "clip": "c"}], "clips": {"c": {"loop": true}}})", "looping clip needs a length"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left by the case before cannot satisfy this one.
    std::string err;
    auto ctl = eng::ParseAnimatorController(nlohmann::json::parse(c.json), &err);
    EXPECT_EQ(ctl, nullptr) << c.json;
    EXPECT_NE(err.find(c.expected), std::string::npos) << "got: " << err << "\nfor: " << c.json;
  }
}

// --- running ---------------------------------------------------------------------------

zbtest::HarnessOptions TenthFrames() {
  // With frames of 0.1 s, times in the tests turn into frame counts: Advance(0.5) is five frames.
  // The frame that enters a state shows it at time 0, so n frames including that one leave it at
  // (n - 1) * 0.1 s.
  zbtest::HarnessOptions o;
  o.frame = 0.1;
  return o;
}

// Idle (no clip) --grow--> Grow (1 s: x from 0 to 10, y 5) --end--> Done (held pose).
constexpr const char* kGrow = R"({
  "initial": "Idle",
  "states": [{"name": "Idle"}, {"name": "Grow", "clip": "grow"}, {"name": "Done", "clip": "done"}],
  "transitions": [
    {"from": "Idle", "to": "Grow", "trigger": "grow"},
    {"from": "Grow", "to": "Done"},
    {"from": "Done", "to": "Idle", "trigger": "again"},
    {"from": "*", "to": "Grow", "trigger": "restart"}
  ],
  "clips": {
    "grow": {"length": 1, "tracks": [{"property": "position", "keys": [[0, 0, 5], [1, 10, 5]]}]},
    "done": {"length": 0.5, "tracks": [{"property": "rotation", "keys": [[0, 90]]}]}
  }
})";

class AnimatorTest : public ::testing::Test {
 protected:
  // Must stay declared before w, which is bound to this harness's world while the fixture is being
  // built.
  zbtest::Harness h{TenthFrames()};
  eng::World& w = h.World();

  // Adds an animator with its controller set before any frame runs. The returned reference belongs
  // to the object, so it must not be used once the object is destroyed.
  eng::Animator& Animated(Object& o, const char* json) {
    eng::Animator& a = o.AddAnimator();
    a.controller = Parse(json);
    return a;
  }
};

TEST_F(AnimatorTest, ATriggerStaysLatchedUntilATransitionTakesIt) {
  Object& o = w.CreateObject("walker");
  eng::Animator& a = Animated(o, kGrow);
  h.Step();
  // The controller knows this name, so it latches, but only Done has a transition for it. It
  // therefore waits through Idle and Grow.
  a.SetTrigger("again");  // no transition from Idle uses it
  h.Advance(0.5);
  EXPECT_EQ(a.CurrentState(), "Idle");
  EXPECT_TRUE(a.IsLatched("again"));

  a.SetTrigger("grow");
  h.Step();
  EXPECT_EQ(a.CurrentState(), "Grow") << "a trigger set during a frame acts in that frame";
  EXPECT_FALSE(a.IsLatched("grow"));
  // Ten frames bring Grow to the end of its 1 s clip; the eleventh leaves room for the waiting
  // trigger to take Done back to Idle.
  h.Advance(1.1);
  EXPECT_EQ(a.CurrentState(), "Idle") << "the latched trigger took Done back to Idle";
  EXPECT_FALSE(a.IsLatched("again"));
}

TEST_F(AnimatorTest, SettingATriggerEveryFrameDoesNotRestartTheRunningState) {
  Object& o = w.CreateObject("clock");
  eng::Animator& a = Animated(o, kGrow);
  // Six frames with both triggers set before each one. Had either restarted Grow, its time would
  // be back at 0 at the end instead of 0.5.
  for (int i = 0; i < 6; ++i) {
    a.SetTrigger("grow");
    a.SetTrigger("restart");  // the any-state transition does not re-enter Grow either
    h.Step();
  }
  EXPECT_EQ(a.CurrentState(), "Grow");
  EXPECT_NEAR(a.StateTime(), 0.5, 1e-9) << "entered in the first frame, then five frames on";
  // x runs from 0 to 10 over 1 s, so 0.5 s gives 5.
  EXPECT_NEAR(o.LocalPosition().x, 5, 1e-4);
}

TEST_F(AnimatorTest, AnUnknownTriggerWritesAnEngineDiagnosticAndLatchesNothing) {
  Object& o = w.CreateObject("hive");
  eng::Animator& a = Animated(o, kGrow);
  // No frame is run after this call: the name is checked against the controller's triggers and
  // reported inside SetTrigger itself.
  a.SetTrigger("Alveare");
  EXPECT_FALSE(a.IsLatched("Alveare"));
  // Fatal, because the next lines call back(), which is undefined on an empty log.
  ASSERT_FALSE(h.EngineLog().empty());
  EXPECT_NE(h.EngineLog().back().find("unknown trigger \"Alveare\""), std::string::npos) << h.EngineLog().back();
  // The message also names the object, so that the animator at fault can be found among many.
  EXPECT_NE(h.EngineLog().back().find("hive"), std::string::npos);
  EXPECT_TRUE(h.GameLog().empty());
}

TEST_F(AnimatorTest, AClipEndsIntoItsExitStateAndTheLastKeyIsHeldAndRewrittenEveryFrame) {
  Object& o = w.CreateObject("walker");
  eng::Animator& a = Animated(o, kGrow);
  h.Step();
  a.SetTrigger("grow");
  h.Step();
  EXPECT_EQ(o.LocalPosition(), (Vec2{0, 5})) << "entered at time 0";
  h.Advance(0.5);
  EXPECT_NEAR(o.LocalPosition().x, 5, 1e-4);
  // Ten frames after entry the state time reaches the clip length of 1. The transition without a
  // trigger is taken in that same frame, and Done has already written its rotation by the end of
  // it.
  h.Advance(0.5);
  EXPECT_EQ(a.CurrentState(), "Done");
  EXPECT_EQ(o.LocalRotation(), 90);
  o.SetLocalRotation(0);  // code writes; the running clip overrides it
  // Done's clip lasts 0.5 s and has no exit without a trigger, so the state runs far past its end
  // here. The single key is still written in every frame, which is what undoes the 0 set above.
  h.Advance(2);
  EXPECT_EQ(a.CurrentState(), "Done");
  EXPECT_EQ(o.LocalRotation(), 90);
}

TEST_F(AnimatorTest, ResetGoesBackToTheInitialStateAtTimeZeroAndClearsLatches) {
  Object& o = w.CreateObject("walker");
  eng::Animator& a = Animated(o, R"({
    "initial": "Swing",
    "states": [{"name": "Swing", "clip": "swing"}, {"name": "Other"}],
    "transitions": [{"from": "Other", "to": "Swing", "trigger": "back"}],
    "clips": {"swing": {"length": 2, "loop": true, "tracks": [{"property": "rotation", "keys": [[0, 0], [2, 20]]}]}}
  })");
  h.Advance(1.05);
  // Advance(1.05) runs eleven frames: the first shows time 0, the other ten add 1 s. 20 degrees
  // over 2 s then gives 10.
  EXPECT_NEAR(o.LocalRotation(), 10, 1e-3);
  // Only Other has a transition for this trigger, so from Swing it would stay latched; it is the
  // reset that removes it.
  a.SetTrigger("back");
  a.Reset();
  // Checked before any frame runs: Reset changes state, time and latches at once, while the pose
  // follows in the next frame.
  EXPECT_EQ(a.CurrentState(), "Swing");
  EXPECT_EQ(a.StateTime(), 0);
  EXPECT_FALSE(a.IsLatched("back"));
  for (int i = 0; i < 5; ++i) {  // called every frame, it holds the pose at time 0
    a.Reset();
    a.Reset();
    h.Step();
    EXPECT_EQ(o.LocalRotation(), 0);
    EXPECT_EQ(a.StateTime(), 0);
  }
  // The last frame of the loop already showed time 0, so all five frames here count: 0.5 s at 10
  // degrees a second gives 5.
  h.Advance(0.5);
  EXPECT_NEAR(o.LocalRotation(), 5, 1e-3);
}

TEST_F(AnimatorTest, ALoopingClipWrapsAround) {
  Object& o = w.CreateObject("ruota");
  // Without "initial" the animator starts in its first state, here the only one.
  Animated(o, R"({"states": [{"name": "Spin", "clip": "spin"}],
    "clips": {"spin": {"length": 1, "loop": true, "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 360]]}]}}})");
  h.Advance(1.25);  // the first frame writes time 0, so 1.2 s have run
  // 1.2 s wraps to 0.2 s of the 1 s clip, and 0.2 * 360 is 72.
  EXPECT_NEAR(o.LocalRotation(), 72, 1e-2);
}

TEST_F(AnimatorTest, ADisabledOrHiddenAnimatorNeitherAdvancesNorWritesAndRestartsWhenRunningAgain) {
  // Hiding the object and switching off the component must have the same effect, so both run
  // through the same steps, each on an object of its own.
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "component off");
    Object& o = w.CreateObject("truck");
    eng::Animator& a = Animated(o, kGrow);
    h.Step();
    a.SetTrigger("grow");
    h.Advance(0.5);
    // Five frames, the first of which enters Grow at time 0, leave 0.4 s and so x = 4. The assert
    // is fatal because the checks below compare against this pose.
    ASSERT_NEAR(o.LocalPosition().x, 4, 1e-4);

    if (hide) o.SetActive(false);
    else a.enabled = false;
    h.Advance(1);
    EXPECT_EQ(a.CurrentState(), "Grow");
    EXPECT_NEAR(a.StateTime(), 0.4, 1e-9) << "it does not advance";
    EXPECT_NEAR(o.LocalPosition().x, 4, 1e-4) << "its last values stay";
    // A place the clip never passes through, so a single write by the animator would show.
    o.SetLocalPosition({-1, -1});
    h.Step();
    EXPECT_EQ(o.LocalPosition(), (Vec2{-1, -1})) << "it does not write";

    a.SetTrigger("grow");  // set while not running: kept for the restart
    if (hide) o.SetActive(true);
    else a.enabled = true;
    h.Step();
    EXPECT_EQ(a.CurrentState(), "Grow") << "restarted in Idle, then took the latched trigger at once";
    // This is Grow's key at time 0. It replaces the (-1, -1) set above, so the animator is writing
    // again from its very first frame back.
    EXPECT_EQ(o.LocalPosition(), (Vec2{0, 5}));
    w.Destroy(o);
    h.Step();
  }
}

TEST_F(AnimatorTest, ShownAgainItRestartsInTheInitialState) {
  Object& train = w.CreateObject("treno");
  eng::Animator& a = Animated(train, R"({"states": [{"name": "Arrive", "clip": "arrive"}],
    "clips": {"arrive": {"length": 2, "tracks": [{"property": "position", "keys": [[0, -10, 0], [2, 0, 0]]}]}}})");
  h.Advance(3);
  // 3 s is past the end of the 2 s clip, so this is the held last key, well away from the pose at
  // time 0 that the restart has to bring back.
  EXPECT_EQ(train.LocalPosition(), (Vec2{0, 0}));
  train.SetActive(false);
  // A whole frame passes while hidden. The test covers this case, not a hide and a show within one
  // frame.
  h.Step();
  train.SetActive(true);
  h.Step();
  EXPECT_EQ(train.LocalPosition(), (Vec2{-10, 0})) << "the train arrives again on every show";
  EXPECT_EQ(a.StateTime(), 0);
}

TEST_F(AnimatorTest, AnimationRunsOnScaledTime) {
  Object& o = w.CreateObject("walker");
  eng::Animator& a = Animated(o, kGrow);
  h.Step();
  a.SetTrigger("grow");
  h.Step();
  w.GetTime().SetTimeScale(0.5f);
  // Four frames of 0.1 s at half speed are 0.2 s of clip time, so x is 2 and not 4.
  h.Advance(0.4);
  EXPECT_NEAR(o.LocalPosition().x, 2, 1e-4);
  w.GetTime().SetTimeScale(0);
  a.SetTrigger("restart");
  h.Advance(1);
  EXPECT_NEAR(o.LocalPosition().x, 2, 1e-4) << "paused: nothing moves";
  EXPECT_TRUE(a.IsLatched("restart")) << "and triggers wait for the resume";
}

TEST_F(AnimatorTest, TracksWriteTheirPropertiesOnTheObjectAndNamedDescendants) {
  Object& root = w.CreateObject("nave");
  root.AddSprite();
  Object& body = w.CreateObject("corpo", &root);
  Object& wing = w.CreateObject("ala", &body);
  wing.AddSprite();
  // Starts hidden, and its animator sits on the root. The track can show it because targets are
  // found by path even when inactive.
  wing.SetActive(false);
  Object& label = w.CreateObject("scritta", &root);
  label.AddText();
  label.AddImage();
  // z starts at 0, so the three-value scale key leaves a visible change in it.
  label.SetLocalScale({1, 1, 0});
  Animated(root, R"({"states": [{"name": "Show", "clip": "show"}],
    "clips": {"show": {"length": 2, "tracks": [
      {"property": "scale", "keys": [[0, 1, 1], [2, 2, 3]]},
      {"target": "corpo", "property": "rotation", "keys": [[0, 0], [2, 90]]},
      {"target": "corpo/ala", "property": "active", "keys": [[0, 0], [1, 1]]},
      {"target": "corpo/ala", "property": "color", "keys": [[0, 1, 0, 0, 1], [2, 0, 0, 1, 0]]},
      {"target": "scritta", "property": "alpha", "keys": [[0, 1], [2, 0]]},
      {"target": "scritta", "property": "scale", "keys": [[0, 2, 2, 2]]},
      {"property": "visible", "keys": [[0, 1], [1.5, 0]]}
    ]}}})");
  h.Step();  // time 0
  EXPECT_FALSE(wing.ActiveSelf());
  EXPECT_EQ(label.LocalScale(), (Vec3{2, 2, 2})) << "three scale values set z too";
  // Time 1 is halfway between the keys at 0 and 2, so each blended value lies midway: scale (1.5,
  // 2), rotation 45, red and alpha 0.5.
  h.Advance(1);  // time 1
  EXPECT_NEAR(root.LocalScale().x, 1.5, 1e-4);
  EXPECT_NEAR(root.LocalScale().y, 2, 1e-4);
  EXPECT_EQ(root.LocalScale().z, 1) << "two scale values keep z";
  EXPECT_NEAR(body.LocalRotation(), 45, 1e-3);
  EXPECT_TRUE(wing.ActiveSelf()) << "a descendant is shown only by the animation";
  EXPECT_NEAR(wing.GetSprite()->color.r, 0.5, 1e-4);
  EXPECT_NEAR(wing.GetSprite()->color.a, 0.5, 1e-4);
  // One alpha track writes to the text and the image of its target alike.
  EXPECT_NEAR(label.GetText()->color.a, 0.5, 1e-4);
  EXPECT_NEAR(label.GetImage()->color.a, 0.5, 1e-4);
  EXPECT_EQ(label.GetText()->color.r, 0) << "alpha leaves the colour alone";
  // Flags step and do not blend: between the keys 1 at 0 s and 0 at 1.5 s the flag stays 1 at time
  // 1.
  EXPECT_TRUE(root.GetSprite()->visible);
  h.Advance(0.5);  // time 1.5: the flag holds the last key passed
  EXPECT_FALSE(root.GetSprite()->visible);
  // "visible" switches only the drawing of the sprite; the object stays active, so the animator on
  // it keeps running.
  EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(AnimatorTest, AMissingTargetIsReportedOnceAndTheOtherTracksRun) {
  Object& o = w.CreateObject("camion");
  Animated(o, R"({"states": [{"name": "Go", "clip": "go"}],
    "clips": {"go": {"length": 1, "tracks": [
      {"target": "ruota", "property": "rotation", "keys": [[0, 0], [1, 90]]},
      {"property": "position", "keys": [[0, 0, 0], [1, 1, 0]]}]}}})");
  h.Advance(0.6);
  // Six frames, the first at time 0, leave 0.5 s, so x is 0.5: the track listed after the broken
  // one still runs.
  EXPECT_NEAR(o.LocalPosition().x, 0.5, 1e-4);
  int reports = 0;
  // Each comparison adds 0 or 1. The missing target matters in all six frames, so a report made
  // per frame would give more than one.
  for (const std::string& line : h.EngineLog()) reports += line.find("no target \"ruota\"") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST(AnimatorScene, AnAnimatorFromSceneDataRunsOnItsObject) {
  zbtest::HarnessOptions o;
  o.scenesDir = zbtest::TestScenes("engine/scenes");
  o.frame = 0.1;
  zbtest::Harness h(o);
  ASSERT_TRUE(h.Open("anim_walker"));
  eng::Animator* a = h.Get("bambino").GetAnimator();
  ASSERT_NE(a, nullptr);
  h.Step();
  EXPECT_EQ(h.Get("bambino").LocalPosition(), (Vec2{-6, -2}));
  a->SetTrigger("bambino1");
  h.Advance(1.6);
  // Sixteen frames with the first at time 0 make 1.5 s. -4 is midway between the -6 seen at the
  // start and the -2 where the walk ends.
  EXPECT_NEAR(h.Get("bambino").LocalPosition().x, -4, 1e-3);
  EXPECT_NEAR(h.Get("ruota").LocalRotation(), 180, 1e-2);
  h.Advance(2);
  EXPECT_EQ(a->CurrentState(), "Idle");
  // Back in Idle the object stays where the walk ended instead of jumping back to -6.
  EXPECT_EQ(h.Get("bambino").LocalPosition(), (Vec2{-2, -2}));
}

}  // namespace
