#pragma once
// Mouse, fingers and keys to the engine's input. Only a press made while nothing else is
// down becomes the touch; anything pressed meanwhile is an ignored extra finger.
#include <SDL.h>

#include <set>

#include "engine/Services.h"

namespace eng::sdl {

class TouchMapper {
 public:
  explicit TouchMapper(Input& input) : input_(input) {}
  /// Renderer pixels per window coordinate (mouse events come in window coordinates).
  void SetScale(float sx, float sy) { sx_ = sx, sy_ = sy; }
  /// Feeds one event; true when it was input for the game. Fingers arrive normalised and
  /// are mapped onto `pixelW` x `pixelH`.
  bool Handle(const SDL_Event& e, int pixelW, int pixelH);

 private:
  static constexpr SDL_FingerID kNone = -1000001, kMouse = -1000002;
  bool Idle() const { return primary_ == kNone && extras_.empty(); }
  Vec2 Mouse(int x, int y) const { return {float(x) * sx_, float(y) * sy_}; }
  bool Release(SDL_FingerID id, Vec2 p);
  Input& input_;
  SDL_FingerID primary_ = kNone;
  std::set<SDL_FingerID> extras_;
  float sx_ = 1, sy_ = 1;
};

}  // namespace eng::sdl
