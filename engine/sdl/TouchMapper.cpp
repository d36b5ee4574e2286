/*
 * Translates SDL mouse, finger, space key and focus events into one primary touch plus a count of
 * extra fingers. The first press becomes the primary, whose position is fed on; later ones go into
 * a set and are reported only as extra fingers going down or up. Handle returns whether it used
 * the event.
 */
#include "engine/sdl/TouchMapper.h"

namespace eng::sdl {

// An id that is neither primary nor extra, such as one given up when focus was lost, is ignored.
bool TouchMapper::Release(SDL_FingerID id, Vec2 p) {
  if (primary_ == id) {
    primary_ = kNone;
    input_.FeedTouchUp(p);
    return true;
  }
  if (extras_.erase(id)) {
    input_.FeedExtraFinger(false);
    return true;
  }
  return false;
}

bool TouchMapper::Handle(const SDL_Event& e, int pixelW, int pixelH) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also sends mouse events made from touches; the finger events cover those, so taking
      // both would count a touch twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (Idle()) {
        primary_ = kMouse;
        input_.FeedTouchDown(Mouse(e.button.x, e.button.y));
      } else if (extras_.insert(kMouse).second) {
        input_.FeedExtraFinger(true);
      }
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || primary_ != kMouse) return false;
      input_.FeedTouchMove(Mouse(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      return Release(kMouse, Mouse(e.button.x, e.button.y));
    case SDL_FINGERDOWN: {
      // Finger positions are fractions of the window: 0.5 across 1080 pixels is 540.
      Vec2 p{e.tfinger.x * float(pixelW), e.tfinger.y * float(pixelH)};
      if (Idle()) {
        primary_ = e.tfinger.fingerId;
        input_.FeedTouchDown(p);
      } else if (extras_.insert(e.tfinger.fingerId).second) {
        input_.FeedExtraFinger(true);
      }
      return true;
    }
    case SDL_FINGERMOTION:
      if (primary_ != e.tfinger.fingerId) return false;
      input_.FeedTouchMove({e.tfinger.x * float(pixelW), e.tfinger.y * float(pixelH)});
      return true;
    case SDL_FINGERUP:
      return Release(e.tfinger.fingerId, {e.tfinger.x * float(pixelW), e.tfinger.y * float(pixelH)});
    case SDL_KEYDOWN:
      if (e.key.keysym.sym != SDLK_SPACE || e.key.repeat) return false;
      input_.FeedSpace();
      return true;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST || Idle()) return false;
      // The release may never come: give the touch up as cancelled.
      if (primary_ != kNone) input_.FeedTouchCancel();
      // One release per held extra keeps the downs and ups balanced.
      for (std::size_t i = 0; i < extras_.size(); ++i) input_.FeedExtraFinger(false);
      primary_ = kNone;
      extras_.clear();
      return true;
    default: return false;
  }
}

}  // namespace eng::sdl
