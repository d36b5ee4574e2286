// Touch sampling, the camera mapping and button dispatch through real touches.
#include <gtest/gtest.h>

#include "tests/engine/Probes.h"

using probes::Count;
using probes::Events;

namespace {

TEST(Input, EachFrameSeesOnePhaseAndATapBetweenFramesIsNotLost) {
  eng::Input in;
  // Phase and x are compared only when a touch is expected; in rows with count 0 they are fillers.
  struct Step { std::vector<char> feed; int count; eng::TouchPhase phase; float x; };
  // d = down at x, m = move to x+1, u = up at x+2; one Step = the events before one sample.
  using P = eng::TouchPhase;
  // The rows are one continuous story fed to a single Input, so their order matters: each row
  // starts from the touch state the previous one left.
  const std::vector<Step> steps = {
      {{}, 0, P::Began, 0},
      {{'d', 'u'}, 1, P::Began, 10},  // down and up between two frames
      {{}, 1, P::Ended, 12},          // ... ends in the next frame, at the release point
      {{}, 0, P::Began, 0},
      {{'d'}, 1, P::Began, 10},
      {{}, 1, P::Stationary, 10},
      {{'m', 'm'}, 1, P::Moved, 11},
      {{'u'}, 1, P::Ended, 12},
      {{'m', 'u'}, 0, P::Began, 0},   // moves and releases without a press are dropped
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (char c : steps[i].feed) {
      if (c == 'd') in.FeedTouchDown({10, 0});
      if (c == 'm') in.FeedTouchMove({11, 0});
      if (c == 'u') in.FeedTouchUp({12, 0});
    }
    // Fed events become visible only here. Several events before one sample give a single phase,
    // as with the two moves that become one Moved at 11.
    in.Sample();
    // Fatal, since a wrong count means there may be no touch to read and the later rows would
    // start from the wrong state.
    ASSERT_EQ(in.TouchCount(), steps[i].count) << "step " << i;
    if (steps[i].count) {
      EXPECT_EQ(in.GetTouch().phase, steps[i].phase) << "step " << i;
      EXPECT_EQ(in.GetTouch().position.x, steps[i].x) << "step " << i;
    }
  }
}

TEST(Input, ASecondFingerIsNeitherSeenNorCounted) {
  eng::Input in;
  in.FeedTouchDown({10, 0});
  in.Sample();
  in.FeedExtraFinger(true);
  in.Sample();
  EXPECT_EQ(in.TouchCount(), 1);
  // The extra finger shows up only in this separate number; the touch count and the first finger's
  // position stay as they were.
  EXPECT_EQ(in.IgnoredFingers(), 1);
  EXPECT_EQ(in.GetTouch().position.x, 10);
  in.FeedTouchUp({12, 0});
  in.Sample();
  EXPECT_EQ(in.GetTouch().phase, eng::TouchPhase::Ended);
  in.Sample();
  EXPECT_EQ(in.TouchCount(), 0) << "the finger still down is not touch 0";
}

TEST(Input, SpaceFiresOnceOnTheEdgeAndACancelEndsTheTouch) {
  eng::Input in;
  in.FeedSpace();
  in.FeedSpace();  // key repeat before the frame: still one press
  in.Sample();
  EXPECT_TRUE(in.SpaceDown());
  in.Sample();
  EXPECT_FALSE(in.SpaceDown());
  in.FeedTouchDown({1, 1});
  in.Sample();
  in.FeedExtraFinger(true);
  in.FeedTouchCancel();
  in.Sample();
  // A cancel, like a release, gets one frame with its own phase before the touch disappears.
  EXPECT_EQ(in.GetTouch().phase, eng::TouchPhase::Canceled);
  in.Sample();
  EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Camera, ScreenAndWorldInvertEachOtherOnEveryScreenShape) {
  struct Case { int w, h; eng::Vec2 world; eng::Vec2 screen; };
  // The view is 10 units high and 16:9, with world y up and screen y down. At 1000x1000 the width
  // limits it: 1000 * 9 / 16 = 562.5 pixels high, so the top edge lies 281.25 above the centre. At
  // 2400x1080 the height limits it: 1920 pixels wide, leaving bars of 240 on each side.
  const std::vector<Case> cases = {
      {1920, 1080, {0, 0}, {960, 540}},
      {1920, 1080, {-eng::Camera::kViewWidth / 2, 5}, {0, 0}},
      {1000, 1000, {0, 5}, {500, 500 - 281.25f}},   // letterbox above and below
      {2400, 1080, {-eng::Camera::kViewWidth / 2, -5}, {240, 1080}},  // pillarbox
  };
  for (auto& c : cases) {
    eng::Camera cam;
    cam.SetScreen(c.w, c.h);
    eng::Vec2 s = cam.WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.w << "x" << c.h;
    // Off-centre points with unequal x and y, so a swapped axis or a wrong sign in one direction
    // cannot cancel out unnoticed.
    for (eng::Vec2 p : {eng::Vec2{3.25f, -1.5f}, eng::Vec2{-8, 4.9f}, c.world}) {
      eng::Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-4);
      EXPECT_NEAR(back.y, p.y, 1e-4);
    }
  }
}

struct Buttons : ::testing::Test {
  void SetUp() override {
    // The event list is shared by all tests in the program, so it is emptied before the scene adds
    // its own entries.
    Events().clear();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // scene's objects being there.
    ASSERT_TRUE(h.Open("Buttons"));
  }
  zbtest::Harness h{probes::EngineScenes()};
  int Pings() {
    int n = 0;
    // Tests for a prefix, because Ping appends the current time to its entry and an exact match
    // with Count would find nothing.
    for (auto& e : Events()) n += e.rfind("ping ctl", 0) == 0;
    return n;
  }
};

TEST_F(Buttons, ATapCallsTheHandlerOnlyWhenShownEnabledAndInteractable) {
  struct Case { const char* what; bool shown, enabled, interactable; int calls; };
  for (Case c : {Case{"all set", true, true, true, 1}, Case{"hidden", false, true, true, 0},
                 Case{"switched off", true, false, true, 0}, Case{"not interactable", true, true, false, 0}}) {
    // Events are cleared and all three switches set again for every row, so no row inherits
    // anything from the one before.
    Events().clear();
    eng::Object& go = h.Get("go");
    go.SetActive(c.shown);
    go.GetButton()->enabled = c.enabled;
    go.GetButton()->interactable = c.interactable;
    h.Tap("go");
    EXPECT_EQ(Pings(), c.calls) << c.what;
  }
}

TEST_F(Buttons, AButtonSwitchedOffBetweenPressAndReleaseDoesNotFire) {
  eng::Object& go = h.Get("go");
  // The feed calls take screen pixels, unlike the harness's touch helpers, which are given world
  // positions here.
  eng::Vec2 at = h.ToScreen(go.Position());
  h.World().GetInput().FeedTouchDown(at);
  // The press is sampled in a frame of its own while the button still works; only the release
  // meets the button switched off.
  h.Step();
  go.GetButton()->interactable = false;
  h.World().GetInput().FeedTouchUp(at);
  h.Step();
  EXPECT_EQ(Pings(), 0);
  go.GetButton()->interactable = true;
  // The failed press leaves nothing behind: a later complete tap fires once, not twice.
  h.Tap("go");
  EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, PressAndReleaseMustBeOverTheSameButton) {
  // Pressed on one button and released on another, so neither handler may run, which is why both
  // counts are checked.
  h.TouchDown(h.Get("go").Position());
  h.TouchUp(h.Get("big").Position());
  EXPECT_EQ(Pings(), 0);
  EXPECT_EQ(Count("pong other"), 0);
  h.Drag(h.Get("go").Position() + eng::Vec2{0.5f, 0}, h.Get("go").Position());  // slide within it
  EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, TheHitAreaFollowsTheWorldScaleAndAnInvisibleImageStillPresses) {
  // "big" is 2x1 at scale 1.5: 3 wide, 1.5 high around (4, 2).
  h.TouchDown({5.4f, 2.7f});
  // The area spans x 2.5 to 5.5 and y 1.25 to 2.75, so this point is just inside. Without the
  // scale the box would end at x = 5 and miss it.
  h.TouchUp({5.4f, 2.7f});
  EXPECT_EQ(Count("pong other"), 1);
  // 0.1 beyond the right edge at 5.5, so the count stays at 1.
  h.TouchDown({5.6f, 2});
  h.TouchUp({5.6f, 2});
  EXPECT_EQ(Count("pong other"), 1);
  h.Tap("invisible");
  EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, AShownPanelBlocksWhatLiesBeneathButNotItsOwnButtons) {
  h.Get("cover").SetActive(true);
  h.Tap("go");
  EXPECT_EQ(Pings(), 0);
  h.Tap("onCover");  // on the panel itself
  EXPECT_EQ(Count("pong other"), 1);
  // The panel itself stays shown; only its blocking is turned off, so the tap reaches "go" because
  // of the flag and not because the panel is gone.
  h.Get("cover").GetPanel()->blocks = false;
  h.Get("onCover").SetActive(false);
  h.Tap("go");
  EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, ASecondFingerNeitherPressesNorDisturbsTheFirst) {
  // The extra finger is down before the tap begins and lifts after it ends, so it overlaps both
  // the press and the release.
  h.SecondFinger(true);
  h.Tap("go");
  h.SecondFinger(false);
  EXPECT_EQ(Pings(), 1);
}

TEST_F(Buttons, ALoadSceneButtonLoadsAtTheEndOfTheFrameAndButtonsWorkWhilePaused) {
  // Scale 0 holds for both taps, so neither the button call nor the scene load may depend on game
  // time passing.
  h.World().GetTime().SetTimeScale(0);
  h.Tap("go");
  EXPECT_EQ(Pings(), 1);
  h.Tap("toMenu");
  EXPECT_EQ(h.Scene(), "Third");
  EXPECT_EQ(h.World().GetTime().TimeScale(), 0.0f);  // the scale survives the load
}

}  // namespace
