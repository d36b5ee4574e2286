/*
 * Maps between screen pixels and world units, turns raw touch events into one phase per frame,
 * draws random numbers and writes the logs. The Feed methods only queue or count; Sample, run once
 * a frame, drains the queue into the state that the getters report. Random takes its values from a
 * replaceable source and clamps them, so a scripted source cannot push a result out of range.
 */
#include "engine/Services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace eng {

// ---- camera ---------------------------------------------------------------------------

float Camera::PixelsPerUnit() const {
  // The smaller ratio lets the whole view fit: 1000x1000 gives 56.25, so the view is 562.5 pixels
  // high and ViewOrigin puts its top at 218.75.
  return std::min(float(width_) / kViewWidth, float(height_) / kViewHeight);
}

Vec2 Camera::ViewOrigin() const {
  float ppu = PixelsPerUnit();
  return {(float(width_) - kViewWidth * ppu) * 0.5f, (float(height_) - kViewHeight * ppu) * 0.5f};
}

Vec2 Camera::ScreenToWorld(Vec2 s) const {
  float ppu = PixelsPerUnit();
  Vec2 o = ViewOrigin();
  // Screen y grows downwards and world y upwards, hence the flipped subtraction: at 1920x1080,
  // pixel (960, 540) is (0, 0) and the top edge is y = 5.
  return {(s.x - o.x) / ppu - kViewWidth * 0.5f, kViewHeight * 0.5f - (s.y - o.y) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 w) const {
  float ppu = PixelsPerUnit();
  Vec2 o = ViewOrigin();
  return {o.x + (w.x + kViewWidth * 0.5f) * ppu, o.y + (kViewHeight * 0.5f - w.y) * ppu};
}

// ---- input ----------------------------------------------------------------------------

void Input::FeedTouchDown(Vec2 s) { events_.push_back({Event::Down, s}); }
void Input::FeedTouchMove(Vec2 s) { events_.push_back({Event::Move, s}); }
void Input::FeedTouchUp(Vec2 s) { events_.push_back({Event::Up, s}); }
// Sample does not use a cancel's position; the touch ends where it last was.
void Input::FeedTouchCancel() { events_.push_back({Event::Cancel, lastPos_}); }
void Input::FeedSpace() { spaceQueued_ = true; }
void Input::FeedExtraFinger(bool down) {
  if (down) ++extraFingers_;
  else if (extraFingers_ > 0) --extraFingers_;
}

void Input::Sample() {
  spaceDown_ = spaceQueued_;
  spaceQueued_ = false;

  bool present = false;
  if (endPending_) {
    // Down and up both came between two frames: began was reported last frame, now ended.
    endPending_ = false;
    // The queue is not read in this frame, so a second tap waits for the next one and gets its own
    // Began.
    down_ = false;
    touch_ = {lastPos_, pendingPhase_};
    present = true;
  } else if (!down_) {
    // Wait for a press; stray moves and releases of no press are dropped.
    while (!events_.empty() && events_.front().kind != Event::Down) events_.pop_front();
    if (!events_.empty()) {
      Event d = events_.front();
      events_.pop_front();
      down_ = true;
      lastPos_ = d.pos;
      touch_ = {d.pos, TouchPhase::Began};
      present = true;
      // A release already queued behind this press (a quick tap) is kept for the next frame.
      std::size_t i = 0;
      while (i < events_.size() && events_[i].kind == Event::Move) ++i;
      // Down at 10, Move to 12, Up at 15 in one frame gives Began at 10 now and Ended at 15 next
      // frame; the move is dropped. With no release queued, the moves stay for the next frame.
      if (i < events_.size() && (events_[i].kind == Event::Up || events_[i].kind == Event::Cancel)) {
        if (events_[i].kind == Event::Up) lastPos_ = events_[i].pos;
        pendingPhase_ = events_[i].kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        endPending_ = true;
        events_.erase(events_.begin(), events_.begin() + std::ptrdiff_t(i + 1));
      }
    }
  } else {
    Vec2 pos = lastPos_;
    bool moved = false;
    present = true;
    touch_ = {pos, TouchPhase::Stationary};
    while (!events_.empty()) {
      Event e = events_.front();
      if (e.kind == Event::Down) {  // a press while pressed: treat as a move there
        events_.pop_front();
        // Sticky: a finger that leaves and returns within one frame still reports Moved.
        moved = moved || !(e.pos == pos);
        pos = e.pos;
        continue;
      }
      events_.pop_front();
      if (e.kind == Event::Move) {
        moved = moved || !(e.pos == pos);
        pos = e.pos;
        continue;
      }
      down_ = false;
      if (e.kind == Event::Up) {
        pos = e.pos;
        touch_ = {pos, TouchPhase::Ended};
      } else {
        touch_ = {pos, TouchPhase::Canceled};
      }
      // Events after the release stay queued, so a new press begins in the next frame.
      break;
    }
    lastPos_ = pos;
    // After a release touch_ already holds its final phase and must not be overwritten.
    if (down_) touch_ = {pos, moved ? TouchPhase::Moved : TouchPhase::Stationary};
  }
  touchPresent_ = present;
}

// ---- random ---------------------------------------------------------------------------

SeededRandom::SeededRandom() : gen_(std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32)) {}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
double SeededRandom::Next() { return double(gen_() >> 11) * 0x1.0p-53; }

double ScriptedRandom::Next() {
  if (at_ >= values_.size())
    throw std::runtime_error("scripted random source ran out after " + std::to_string(values_.size()) + " values");
  return values_[at_++];
}

int Random::Range(int a, int b) {
  // Returns before drawing, so an empty range uses up no scripted value.
  if (b <= a) return a;
  double r = source_->Next();
  // Widened first, since b - a can overflow int.
  long long span = (long long)b - a;
  long long k = (long long)std::floor(r * double(span));
  if (k < 0) k = 0;
  // For [3, 7), 0.99 gives k = 3 and returns 6; a scripted 1.0 would give k = 4 and is pulled back
  // to 3.
  if (k >= span) k = span - 1;
  return int(a + k);
}

float Random::Range(float a, float b) { return a + Value() * (b - a); }

float Random::Value() {
  double r = source_->Next();
  if (r < 0) r = 0;
  if (r > 1) r = 1;
  return float(r);
}

// ---- log ------------------------------------------------------------------------------

void Log::Game(std::string_view line) {
  if (capture) game_.emplace_back(line);
  if (echo) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
}

void Log::Engine(std::string_view line) {
  if (capture) engine_.emplace_back(line);
  if (echo) {
    std::string s = "engine: ";
    s.append(line);
    s += '\n';
    // Flushing stdout first keeps earlier game lines ahead of this one when both streams share a
    // terminal.
    std::fflush(stdout);
    std::fwrite(s.data(), 1, s.size(), stderr);
  }
}

}  // namespace eng
