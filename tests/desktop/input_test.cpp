// Mouse, fingers and keys as the engine's single touch and space key.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/sdl/TouchMapper.h"

namespace {

using eng::TouchPhase;

// A motion event ignores the button argument and always claims that the left one is held. A move
// made here after a right press therefore still looks like a left drag, and the mapper has to
// remember that no left press came before it.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x, e.button.y = y;
    e.button.button = button;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, so 0.5 and 0.25 in a window of 1280 by
// 720 mean the pixel 640, 180.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode k, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

SDL_Event FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

class InputMapping : public ::testing::Test {
 protected:
  // Feeds events, samples one frame and returns touch 0 (phase Canceled + count 0 = none).
  void Feed(std::initializer_list<SDL_Event> events) {
    // All events go in before the single Sample, so one Feed is one frame and an empty Feed is a
    // frame without input.
    for (const SDL_Event& e : events) mapper.Handle(e, 1280, 720);
    input.Sample();
  }
  // Positions are compared exactly, so tests must choose coordinates that map to exact float
  // values.
  bool Touch(TouchPhase phase, float x, float y) {
    return input.TouchCount() > 0 && input.GetTouch().phase == phase && input.GetTouch().position.x == x &&
           input.GetTouch().position.y == y;
  }
  eng::Input input;
  // Members are built in the order they are declared, and the mapper is built from input, so input
  // has to come first.
  eng::sdl::TouchMapper mapper{input};
};

TEST_F(InputMapping, TheLeftButtonIsTheFingerInScreenPixels) {
  mapper.SetScale(2, 2);  // a high-density screen: renderer pixels are twice the window's
  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 100, 50)});
  EXPECT_TRUE(Touch(TouchPhase::Began, 200, 100));
  Feed({Mouse(SDL_MOUSEMOTION, 110, 60)});
  EXPECT_TRUE(Touch(TouchPhase::Moved, 220, 120));
  // With no event the touch stays where it was and turns Stationary. After the release, Ended
  // lasts for one frame and the next empty one has no touch.
  Feed({});
  EXPECT_TRUE(Touch(TouchPhase::Stationary, 220, 120));
  Feed({Mouse(SDL_MOUSEBUTTONUP, 120, 60)});
  EXPECT_TRUE(Touch(TouchPhase::Ended, 240, 120));
  Feed({});
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputMapping, OtherButtonsAndMovesWithoutAPressAreNotTouches) {
  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEMOTION, 20, 20)});
  EXPECT_EQ(input.TouchCount(), 0);
  SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  // SDL also sends mouse events made from fingers and marks them with this id. Without the check
  // one tap would arrive twice.
  synthetic.button.which = SDL_TOUCH_MOUSEID;  // the finger already counted
  Feed({synthetic});
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputMapping, FingersArriveNormalisedAndASecondFingerNeverBecomesTheTouch) {
  Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
  EXPECT_TRUE(Touch(TouchPhase::Began, 640, 180));
  // Finger 8 presses and moves within one frame while finger 7 rests, so the touch must keep both
  // the place and the Stationary phase of finger 7.
  Feed({Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f)});
  EXPECT_TRUE(Touch(TouchPhase::Stationary, 640, 180));
  EXPECT_EQ(input.TouchCount(), 1) << "the second finger is not counted";
  EXPECT_EQ(input.IgnoredFingers(), 1);
  Feed({Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)});
  EXPECT_TRUE(Touch(TouchPhase::Ended, 640, 360));
  // The second finger is still down: it does not take over, not even pressed again.
  Feed({Finger(SDL_FINGERMOTION, 8, 0.3f, 0.3f), Mouse(SDL_MOUSEBUTTONDOWN, 1, 1)});
  EXPECT_EQ(input.TouchCount(), 0);
  // Once everything is released, a new finger with another id may start a touch again.
  Feed({Finger(SDL_FINGERUP, 8, 0.3f, 0.3f), Mouse(SDL_MOUSEBUTTONUP, 1, 1)});
  Feed({Finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f)});
  EXPECT_TRUE(Touch(TouchPhase::Began, 960, 360));
}

TEST_F(InputMapping, LosingFocusWhilePressedCancelsTheTouch) {
  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 30, 40)});
  Feed({FocusLost()});
  EXPECT_EQ(input.GetTouch().phase, TouchPhase::Canceled);
  // The release that arrives later belongs to no touch.
  Feed({Mouse(SDL_MOUSEBUTTONUP, 30, 40)});
  EXPECT_EQ(input.TouchCount(), 0);
  Feed({Mouse(SDL_MOUSEBUTTONDOWN, 50, 60)});
  EXPECT_TRUE(Touch(TouchPhase::Began, 50, 60));
}

TEST_F(InputMapping, SpaceReachesTheEngineOncePerPressWithoutAutoRepeat) {
  Feed({Key(SDLK_SPACE, false)});
  EXPECT_TRUE(input.SpaceDown());
  // This frame holds nothing but repeats, so SpaceDown must report the press itself and not that
  // the key is held.
  Feed({Key(SDLK_SPACE, true), Key(SDLK_SPACE, true)});
  EXPECT_FALSE(input.SpaceDown());
  Feed({Key(SDLK_RETURN, false)});
  EXPECT_FALSE(input.SpaceDown());
}

}  // namespace
