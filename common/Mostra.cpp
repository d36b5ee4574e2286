/*
 * Applies visual changes to scene objects through handles. A call resolves its handle with get()
 * and stops there when that gives null, so callers need no check of their own. MostraFigura checks
 * an index and hands the chosen picture to MettiFigura; FiguraDi takes the object itself and looks
 * through its components in the same order.
 */
#include "common/Mostra.h"

#include <string>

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
  // The first component found takes the picture: on an object with both a sprite and a button, the
  // button keeps its own.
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
  // True means the handle and index were good, even if no component took the picture.
  return true;
}

}  // namespace zb
