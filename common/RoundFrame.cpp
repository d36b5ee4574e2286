/*
 * Runs the shared display and closing steps of a round game on state the controller owns. Star
 * counters and finished flags come in by reference, so a display call can report a full row back
 * to its caller. StartStarSequence pauses the music; EndStarSequence, EndOfGameSave or GoHome has
 * to follow to resume it.
 */
#include "common/RoundFrame.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace zb {

void HideStars(StarRow stars) {
  for (const auto& s : stars) Nascondi(s);
}

void FullStarDisplay(const eng::Behaviour& self, StarRow stars, int k, bool& finished, std::string_view logLine,
                     const std::function<void()>& atFull) {
  const int n = static_cast<int>(stars.size());
  if (k > n) {
    if (!logLine.empty()) self.Log(logLine);
    return;
  }
  // One comparison covers low counters too: k = 2 shows indexes 0 and 1, and k = 0 or less shows
  // none.
  for (int i = 0; i < n; ++i) Mostra(stars[static_cast<std::size_t>(i)], i < k);
  if (k == n && !finished) {
    finished = true;
    if (atFull) atFull();
  }
}

void StepStarDisplay(const eng::Behaviour& self, StarRow stars, int& k, bool& finished, std::string_view logLine) {
  const int n = static_cast<int>(stars.size());
  if (k < 1 || k > n) {
    self.Log(logLine);
    return;
  }
  Mostra(stars[static_cast<std::size_t>(k - 1)]);
  if (k == n) {
    // Changes the caller's counter: the next call with this 0 takes the logging branch above
    // unless the caller raises it first.
    k = 0;
    finished = true;
  }
}

void StartStarSequence(const FrameAudio& audio, const eng::Ref<eng::Object>& effettoStelle, const eng::AudioClip& win) {
  Mostra(effettoStelle);
  audio.Pause();
  audio.Effect(win);
}

void EndStarSequence(const FrameAudio& audio, const eng::Ref<eng::Object>& effettoStelle) {
  audio.Resume();
  Nascondi(effettoStelle);
}

void EndOfGameSave(const eng::Behaviour& self, const FrameAudio& audio, const ServedPath& served, int livelloFinito,
                   int errori, std::initializer_list<ExtraKey> extra, const char* firstWin) {
  audio.Resume();
  // A replay leaves before the writes, so stored progress and tally stay as they were, and
  // firstWin is ignored.
  if (Replay(livelloFinito)) {
    self.LoadScene(served.ReturnMap());
    return;
  }
  self.Prefs().SetInt(served.ProgressKey(), served.stationMarker);
  self.Prefs().SetInt(served.ErrorKey(), errori);
  for (const ExtraKey& e : extra) self.Prefs().SetInt(e.key, e.value);
  self.LoadScene(firstWin ? firstWin : served.ReturnMap());
}

void GoHome(const eng::Behaviour& self, const FrameAudio& audio, const ServedPath& served) {
  self.LoadScene(served.ReturnMap());
  audio.Resume();
}

void StoryObjectRule(const eng::Ref<eng::Object>& corpo, bool servesItsPath, int livelloFinito) {
  Mostra(corpo, servesItsPath && !Replay(livelloFinito));
}

}  // namespace zb
