/*
 * Holds timed calls unsorted and scans them all for each take, with Push numbering entries to
 * settle ties.
 */
#include "engine/TimedQueue.h"

namespace eng {

void TimedQueue::Push(TimedEntry e) {
  e.seq = nextSeq_++;
  entries_.push_back(e);
}

bool TimedQueue::TakeDue(std::int64_t now, std::int64_t frame, TimedEntry& out) {
  std::size_t best = entries_.size();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const TimedEntry& e = entries_[i];
    if (e.due > now || e.frame >= frame) continue;
    if (best == entries_.size() || e.due < entries_[best].due ||
        (e.due == entries_[best].due && e.seq < entries_[best].seq))
      best = i;
  }
  if (best == entries_.size()) return false;
  out = entries_[best];
  if (out.kind == TimedEntry::Repeat) {
    TimedEntry& next = entries_[best];
    ++next.k;
    // Reckoned from the start, not from the last run, so late calls do not drift: start 0, delay
    // 500 and period 100 give 500, 600, 700.
    next.due = next.start + next.delay + next.k * next.period;
  } else {
    entries_.erase(entries_.begin() + std::ptrdiff_t(best));
  }
  return true;
}

}  // namespace eng
