#pragma once
// Playing the memory scenes as a child does: tapping cards, dragging puzzle pieces onto
// the faint spots they show, tapping the return arrow.
#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "tests/support/Harness.h"

namespace zbmem {

inline std::string Due(const char* stem, int k) {
  return stem + std::string(k < 10 ? "0" : "") + std::to_string(k);
}

inline const eng::AudioSource& Effetti(zbtest::Harness& h) { return *h.Get("effetti").GetAudio(); }
inline const eng::AudioSource& Sigla(zbtest::Harness& h) { return *h.Get("sigla").GetAudio(); }
/// The memory music, when the scene was entered through "MenuMemory".
inline const eng::AudioSource* Musica(zbtest::Harness& h) {
  auto* o = h.Find("BGSoundScript");
  return o ? o->GetAudio() : nullptr;
}

/// Drags a piece from where it lies onto the faint spot it belongs on.
inline void MettiAlPosto(zbtest::Harness& h, const std::string& pezzo) {
  auto& o = h.Get(pezzo);
  const eng::Vec2 da = o.Position();
  const eng::Vec2 a = h.Get("posto_" + pezzo).Position();
  const eng::Vec2 d = a - da;
  h.Drag(da, a, std::max(2, static_cast<int>(d.Length() / 0.3f) + 1));
}

}  // namespace zbmem
