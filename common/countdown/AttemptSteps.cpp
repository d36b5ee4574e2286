/*
 * Pairs starts of named steps with the attempts they were made in: Started queues an attempt
 * number under the name and Current takes the oldest one off.
 */
#include "common/countdown/AttemptSteps.h"

namespace zb {

AttemptSteps::Pending* AttemptSteps::Find(std::string_view routine) {
  for (Pending& p : pending_)
    if (p.routine == routine) return &p;
  return nullptr;
}

void AttemptSteps::Started(std::string_view routine, int attempt) {
  Pending* p = Find(routine);
  if (!p) p = &pending_.emplace_back(Pending{std::string(routine), {}});
  p->attempts.push_back(attempt);
}

bool AttemptSteps::Current(std::string_view routine, int attempt) {
  Pending* p = Find(routine);
  if (!p || p->attempts.empty()) return true;
  // With 0 and 1 queued and attempt 1 being played, the first due step gives false, the second
  // true.
  const int startedIn = p->attempts.front();
  p->attempts.pop_front();
  return startedIn == attempt;
}

}  // namespace zb
