#pragma once
// The frame every round-based game shares: the star row in its three display forms, the
// star sequence, the end-of-game save and Home; with common/Mostra.h, which shows, hides,
// switches and dresses the round's objects and buttons. Controllers keep their own fields (names differ between
// games) and hand them in. A controller on this frame, in outline (Mate011 is the model):
//   Start     read livelloGioco; Serve(...) picks the path; read its finished flag and
//             error key; StoryObjectRule; HideStars; first round
//   round     draws from RandomHelpers.h; MostraFigura(object, numbers, value); reveal
//             steps as routines started by name, the last one switching the answers on
//   right     star-delay routine: StartStarSequence, counter + 1, a star display form,
//             then the restart routine: EndStarSequence, next round or EndOfGameSave
//   Home      GoHome
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "common/Mostra.h"
#include "common/ServedPath.h"
#include "engine/Components.h"
#include "engine/Handle.h"

namespace eng {
class Behaviour;
class Object;
}  // namespace eng

namespace zb {

/// The star row of a game, in order (six stars; eight in the shooting games).
using StarRow = std::span<const eng::Ref<eng::Object>>;

/// Full form, applied at each star step (or on every frame) with counter k: k <= 0 hides
/// every star; 1..N-1 show stars 1..k and hide the rest; N shows all and sets `finished`;
/// above N the game's log line is written (none when it is empty) and nothing changes.
/// `atFull` is the game's action at N: it runs only on the display that first sets
/// `finished`, so a game that applies the form every frame gets it once.
void FullStarDisplay(const eng::Behaviour& self, StarRow stars, int k, bool& finished, std::string_view logLine,
                     const std::function<void()>& atFull = {});
/// Step form: 1..N-1 show star k (earlier ones stay); N shows the last star, sets k back to
/// 0 and sets `finished`; any other value writes the log line and changes nothing.
void StepStarDisplay(const eng::Behaviour& self, StarRow stars, int& k, bool& finished, std::string_view logLine);
/// Per-frame form: the step form called from Update on every frame, so the log line is
/// written on every frame while the counter is 0 (before the first star, after the sixth).
inline void PerFrameStarDisplay(const eng::Behaviour& self, StarRow stars, int& k, bool& finished,
                                std::string_view logLine) {
  StepStarDisplay(self, stars, k, finished, logLine);
}
/// Hides every star of the row.
void HideStars(StarRow stars);

/// The audio the frame needs, handed in by the game (common/ does not see the players in
/// frame/audio/): frame/audio/GameAudio.h has the one games use. A null
/// hook is skipped.
struct FrameAudio {
  void (*playEffect)(const eng::AudioClip&) = nullptr;
  void (*pauseMusic)() = nullptr;
  void (*resumeMusic)() = nullptr;
  void Effect(const eng::AudioClip& clip) const { if (playEffect) playEffect(clip); }
  void Pause() const { if (pauseMusic) pauseMusic(); }
  void Resume() const { if (resumeMusic) resumeMusic(); }
};

/// Star sequence, first half: the effect shown, the arithmetic music paused, `win` played.
void StartStarSequence(const FrameAudio& audio, const eng::Ref<eng::Object>& effettoStelle, const eng::AudioClip& win);
/// Second half, after the game's wait: the music resumed, the effect hidden.
void EndStarSequence(const FrameAudio& audio, const eng::Ref<eng::Object>& effettoStelle);

/// A key some games write beside their marker and tally (only outside replay mode).
struct ExtraKey {
  const char* key;
  int value;
};

/// Replay mode: the served path's finished flag was 2 when the scene started.
inline bool Replay(int livelloFinito) { return livelloFinito == kPathFinished; }

/// End-of-game save: resume the arithmetic music; unless in replay mode write the station
/// marker, the tally and any extra keys; then load the return map, or `firstWin` when it is
/// given and this is not a replay (the station whose first win opens the finale).
void EndOfGameSave(const eng::Behaviour& self, const FrameAudio& audio, const ServedPath& served, int livelloFinito,
                   int errori, std::initializer_list<ExtraKey> extra = {}, const char* firstWin = nullptr);
/// Home: load the return map and resume the arithmetic music; nothing is written.
void GoHome(const eng::Behaviour& self, const FrameAudio& audio, const ServedPath& served);

/// Story object rule: shown only when the visit serves the path whose station earns it and
/// that path is not finished.
void StoryObjectRule(const eng::Ref<eng::Object>& corpo, bool servesItsPath, int livelloFinito);

}  // namespace zb
