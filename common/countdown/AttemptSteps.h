#pragma once
// Timed steps of a game that can be restarted in its own scene. Each start of a step is
// tagged with the attempt it belongs to; when the step comes due it learns whether that
// attempt is still the one being played, so a lost attempt's pending steps do nothing.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

class AttemptSteps {
 public:
  /// Records a start of `routine` made during `attempt`.
  void Started(std::string_view routine, int attempt);
  /// The oldest pending start of `routine` is running now: true when it was made during
  /// `attempt` (or was never recorded). Steps of one name share one constant wait, so they
  /// come due in the order they were started.
  bool Current(std::string_view routine, int attempt);

 private:
  struct Pending {
    std::string routine;
    std::deque<int> attempts;
  };
  Pending* Find(std::string_view routine);
  std::vector<Pending> pending_;
};

}  // namespace zb
