#pragma once
// The services a script reaches through its world: time, input, settings (engine/Settings.h),
// random, log, camera. All survive scene loads.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Settings.h"

namespace eng {

/// Game time. Clocks count integer microseconds so timelines land on exact frames.
class Time {
 public:
  /// Scaled seconds of the current frame; 0 while the time scale is 0.
  float DeltaTime() const { return float(scaledDeltaUs_) * 1e-6f; }
  /// Real seconds of the current frame.
  float UnscaledDeltaTime() const { return float(unscaledDeltaUs_) * 1e-6f; }
  /// Scaled seconds since program start, never reset at a load.
  double Now() const { return double(scaledNowUs_) * 1e-6; }
  std::int64_t NowMicros() const { return scaledNowUs_; }
  float TimeScale() const { return timeScale_; }
  /// Global; starts at 1 and survives loads. 0 pauses waits, fixed steps and animation.
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  /// Scaled seconds of one physics step.
  static constexpr double kFixedStep = 0.02;
  static constexpr std::int64_t kFixedStepUs = 20000;
  std::int64_t FrameCount() const { return frames_; }

 private:
  friend class World;
  std::int64_t scaledDeltaUs_ = 0, unscaledDeltaUs_ = 0, scaledNowUs_ = 0, fixedAccUs_ = 0, frames_ = 0;
  float timeScale_ = 1;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Touch 0 as seen in this frame. `position` is in screen pixels (convert through the camera).
struct Touch {
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

/// The orthographic main camera: a view 10 world units high, 16:9, origin at the centre,
/// mapped onto a screen (letterboxed when the screen is another shape).
class Camera {
 public:
  static constexpr float kViewHeight = 10.0f;
  static constexpr float kViewWidth = kViewHeight * 16.0f / 9.0f;
  /// Screen size in pixels; headless uses 1920x1080.
  void SetScreen(int width, int height) { width_ = width; height_ = height; }
  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  /// Pixels per world unit and the letterbox origin of the 16:9 view.
  float PixelsPerUnit() const;
  Vec2 ViewOrigin() const;  ///< top-left of the view, in pixels
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

 private:
  int width_ = 1920, height_ = 1080;
};

/// The index of the one touch a game sees. Only 0 compiles: GetTouch(1) is refused.
struct FirstTouch {
  consteval FirstTouch(int index = 0) {
    if (index != 0) throw "a game sees touch 0 only";
  }
};

/// Input sampled at the start of each frame. A game sees one touch, touch 0: the finger
/// that went down while no other finger was down. Later fingers are ignored until all are
/// up; they are neither seen nor counted.
class Input {
 public:
  /// 1 while touch 0 is present, else 0 (never more: other fingers do not count). The
  /// frame in which touch 0 ends still counts it.
  int TouchCount() const { return touchPresent_ ? 1 : 0; }
  /// Touch 0. Call only when TouchCount() > 0.
  Touch GetTouch(FirstTouch = {}) const { return touch_; }
  /// Fingers down besides touch 0, which the game ignores (for the shell's own checks).
  int IgnoredFingers() const { return extraFingers_; }
  /// Space went down in this frame (edge only, no auto-repeat).
  bool SpaceDown() const { return spaceDown_; }

  // Feeding side (shell and harness): raw events between frames; the world turns them
  // into one phase per frame at the input sample.
  void FeedTouchDown(Vec2 screen);
  void FeedTouchMove(Vec2 screen);
  void FeedTouchUp(Vec2 screen);
  void FeedTouchCancel();
  void FeedSpace();
  /// A finger besides touch 0 went down/up (ignored by the game).
  void FeedExtraFinger(bool down);

  /// Engine: turn queued events into this frame's state.
  void Sample();

 private:
  struct Event { enum Kind { Down, Move, Up, Cancel } kind; Vec2 pos; };
  std::deque<Event> events_;
  Touch touch_;
  int extraFingers_ = 0;
  bool touchPresent_ = false, down_ = false, spaceDown_ = false, spaceQueued_ = false, endPending_ = false;
  TouchPhase pendingPhase_ = TouchPhase::Ended;
  Vec2 lastPos_{};
};

/// Where random numbers come from: seeded in the game, seeded or scripted in tests.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// Uniform in [0, 1).
  virtual double Next() = 0;
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : gen_(seed) {}
  /// Seeded from the system.
  SeededRandom();
  double Next() override;

 private:
  std::mt19937_64 gen_;
};

/// Returns the given values in order; fails loudly (throws) when it runs out.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double Next() override;

 private:
  std::vector<double> values_;
  std::size_t at_ = 0;
};

/// The two draws every game helper is built on.
class Random {
 public:
  explicit Random(std::unique_ptr<RandomSource> source) : source_(std::move(source)) {}
  /// Uniform integer in [a, b); (a, a) and (a, b) with b < a give a.
  int Range(int a, int b);
  /// Uniform float in [a, b].
  float Range(float a, float b);
  /// Uniform in [0, 1].
  float Value();
  void SetSource(std::unique_ptr<RandomSource> source) { source_ = std::move(source); }

 private:
  std::unique_ptr<RandomSource> source_;
};

/// The game's debug log and the engine's diagnostics, kept apart.
class Log {
 public:
  /// A game line, exactly as given (no prefix, empty lines kept).
  void Game(std::string_view line);
  /// An engine diagnostic; printed with the prefix "engine: ".
  void Engine(std::string_view line);
  /// Print game lines to stdout and diagnostics to stderr as they come.
  bool echo = false;
  /// Keep lines in memory (tests).
  bool capture = true;
  const std::vector<std::string>& GameLines() const { return game_; }
  const std::vector<std::string>& EngineLines() const { return engine_; }
  void Clear() { game_.clear(); engine_.clear(); }

 private:
  std::vector<std::string> game_, engine_;
};

}  // namespace eng
