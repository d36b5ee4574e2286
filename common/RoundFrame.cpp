#include "common/RoundFrame.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace zb {

void Mostra(const eng::Ref<eng::Object>& o, bool shown) {
  if (auto* p = o.get()) p->SetActive(shown);
}

void Mostra(const eng::Ref<eng::Button>& b, bool shown) {
  if (auto* p = b.get()) p->Owner().SetActive(shown);
}

void Attiva(const eng::Ref<eng::Button>& b, bool on) {
  if (auto* p = b.get()) p->enabled = on;
}

void Scala(const eng::Ref<eng::Object>& o, float s) {
  if (auto* p = o.get()) p->SetLocalScale({s, s, 1});
}

void Scala(const eng::Ref<eng::Object>& o, eng::Vec3 s) {
  if (auto* p = o.get()) p->SetLocalScale(s);
}

void MettiFigura(const eng::Ref<eng::Object>& o, const eng::Picture& picture) {
  auto* p = o.get();
  if (!p) return;
  if (auto* s = p->GetSprite()) s->picture = picture;
  else if (auto* i = p->GetImage()) i->picture = picture;
  else if (auto* b = p->GetButton()) b->picture = picture;
}

eng::Picture FiguraDi(const eng::Object& o) {
  if (auto* s = o.GetSprite()) return s->picture;
  if (auto* i = o.GetImage()) return i->picture;
  if (auto* b = o.GetButton()) return b->picture;
  return {};
}

bool MostraFigura(const eng::Ref<eng::Object>& o, const std::vector<eng::Picture>& pictures, int index) {
  auto* p = o.get();
  if (!p) return false;
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
    p->GetWorld().GetLog().Engine("no picture " + std::to_string(index) + " for " + p->Name() + " (list of " +
                                  std::to_string(pictures.size()) + ")");
    return false;
  }
  MettiFigura(o, pictures[static_cast<std::size_t>(index)]);
  return true;
}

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
                   int errori, std::initializer_list<ExtraKey> extra) {
  audio.Resume();
  if (!Replay(livelloFinito)) {
    self.Prefs().SetInt(served.ProgressKey(), served.stationMarker);
    self.Prefs().SetInt(served.ErrorKey(), errori);
    for (const ExtraKey& e : extra) self.Prefs().SetInt(e.key, e.value);
  }
  self.LoadScene(served.ReturnMap());
}

void GoHome(const eng::Behaviour& self, const FrameAudio& audio, const ServedPath& served) {
  self.LoadScene(served.ReturnMap());
  audio.Resume();
}

void StoryObjectRule(const eng::Ref<eng::Object>& corpo, bool servesItsPath, int livelloFinito) {
  Mostra(corpo, servesItsPath && !Replay(livelloFinito));
}

}  // namespace zb
