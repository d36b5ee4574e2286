#pragma once
// Internal to the engine: the world's one queue of timed calls. Routine steps, repeating
// calls and delayed destroys wait on the scaled clock in one list and go with their owner.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Handle.h"

namespace eng {

class Behaviour;
struct RoutineSpec;

/// One entry: a routine step, a repeating call or a delayed destroy.
struct TimedEntry {
  enum Kind { Routine, Repeat, DestroyLater } kind = Routine;
  std::int64_t due = 0;
  std::uint64_t seq = 0;     ///< start order, breaks ties (set by Push)
  std::int64_t frame = 0;    ///< frame it was started in; runs only in a later frame
  ObjectId owner{};          ///< the owner's object (the target, for a delayed destroy)
  Behaviour* script = nullptr;
  const RoutineSpec* routine = nullptr;
  const std::function<void(Behaviour&)>* method = nullptr;
  std::int64_t start = 0, delay = 0, period = 0, k = 0;  ///< a repeat's call k is due at start + delay + k * period
};

class TimedQueue {
 public:
  void Push(TimedEntry e);
  /// The entry to run next at scaled time `now` in frame `frame`: the earliest due, ties in
  /// start order, never one started in this frame. A repeat stays queued for its next call;
  /// anything else leaves the queue. False when nothing is due.
  bool TakeDue(std::int64_t now, std::int64_t frame, TimedEntry& out);
  /// Drops the entries whose owner `alive` says is gone.
  template <class Alive>
  void DropGone(Alive alive) {
    std::erase_if(entries_, [&](const TimedEntry& e) { return !alive(e.owner); });
  }
  /// Entries whose owner is alive.
  template <class Alive>
  std::size_t Count(Alive alive) const {
    std::size_t n = 0;
    for (auto& e : entries_)
      if (alive(e.owner)) ++n;
    return n;
  }
  /// The earliest due time among entries whose owner is alive.
  template <class Alive>
  std::optional<std::int64_t> NextDue(Alive alive) const {
    std::optional<std::int64_t> best;
    for (auto& e : entries_)
      if (alive(e.owner) && (!best || e.due < *best)) best = e.due;
    return best;
  }

 private:
  std::vector<TimedEntry> entries_;
  std::uint64_t nextSeq_ = 1;
};

}  // namespace eng
