#include "games/subtraction/Quadrato.h"

#include <string>
#include <type_traits>
#include <utility>

#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "games/subtraction/Mate32.h"
#include "games/subtraction/Mate320.h"

namespace zb {

namespace {

constexpr float kScalaPosato = 0.7874f;  // a placed tile fits its box

// Tile k's layers: lower, upper and its number, raised together while it is held.
// clang-format off
constexpr std::array<std::array<RaisedPicture, 3>, 4> kStrati{{
    {{{"X1", 20, 9}, {"x1", 21, 10}, {"NQuadrato1", 22, 11}}},
    {{{"X2", 20, 9}, {"x2", 21, 10}, {"NQuadrato2", 22, 11}}},
    {{{"X3", 20, 9}, {"x3", 21, 10}, {"NQuadrato3", 22, 11}}},
    {{{"X4", 20, 9}, {"x4", 21, 10}, {"NQuadrato4", 22, 11}}},
}};
// clang-format on

template <class Gioco, int N>
bool NonBloccato(const eng::Object& sibling) {
  const auto* t = sibling.GetScript<Quadrato<Gioco, N>>();
  return !t || !t->bloccato;
}

/// The family's drag for tile k: no gate, a 1.2 drop box, locked tiles left switched off.
template <class Gioco, int N>
const DragConfig& Trascinamento(int k) {
  static const std::array<DragConfig, N> configs = [] {
    std::array<DragConfig, N> out{};
    for (int i = 0; i < N; ++i) {
      DragConfig& d = out[static_cast<std::size_t>(i)];
      d.tolerance = 1.2f;
      d.morePictures = kStrati[static_cast<std::size_t>(i)];
      d.switchesSibling = &NonBloccato<Gioco, N>;
    }
    return out;
  }();
  return configs[static_cast<std::size_t>(k - 1)];
}

}  // namespace

template <class Gioco, int N>
Quadrato<Gioco, N>* Quadrato<Gioco, N>::Membro(int k) {
  return MembroVivo<Quadrato, 1, N>(k);
}

template <class Gioco, int N>
void Quadrato<Gioco, N>::Start() {
  suonato = false;
  ok = false;
  // The big crossword's tiles keep the place they start at; the small one's controller
  // writes a home at each reveal, since its two layouts put the tiles elsewhere.
  if constexpr (std::is_same_v<Gioco, Mate32>)
    if (auto* own = quadrato[static_cast<std::size_t>(k_ - 1)].get()) initialPosition = own->Position();
}

template <class Gioco, int N>
void Quadrato<Gioco, N>::Update() {
  eng::Object* own = quadrato[static_cast<std::size_t>(k_ - 1)].get();
  if (!own || !own->ActiveInHierarchy()) return;
  // The own target first, then the others in member order.
  std::array<DropTarget, N> caselle{};
  caselle[0].object = fantasma0[static_cast<std::size_t>(k_ - 1)];
  for (int j = 1, i = 1; j <= N; ++j)
    if (j != k_) caselle[static_cast<std::size_t>(i++)].object = fantasma0[static_cast<std::size_t>(j - 1)];

  const DragConfig& cfg = Trascinamento<Gioco, N>(k_);
  const DragMember m{*own, quadrato, initialPosition, deltaX, deltaY};
  const DragResult r = RunTouchDrag(*this, cfg, m, caselle);
  if (r.event != DragEvent::Dropped) return;
  if (r.target == 0) Giusto(cfg, m, caselle[0]);
  else if (r.target > 0) Sbagliato(*own);
  else ReturnHome(cfg, m);
}

// Also run by a locked tile at every touch end: it stays put and lets the free tiles be
// picked up again, but counts and chimes only once.
template <class Gioco, int N>
void Quadrato<Gioco, N>::Giusto(const DragConfig& cfg, const DragMember& m, const DropTarget& casella) {
  SnapOnto(m.own, casella);
  bloccato = true;
  if (!ok) {
    if (auto* gioco = Gioco::current.get()) gioco->contatore += 1;
    ok = true;
    SetDragOrder(cfg, m.own, false);
    if (auto* collider = m.own.GetCollider()) collider->enabled = false;
    m.own.SetLocalScale({kScalaPosato, kScalaPosato, 1});
  }
  LockSiblings(cfg, m, false);
  if (!suonato) {
    PlayEffect(giusto);
    suonato = true;
  }
}

// Another tile's cell: an error and home, nothing else; the tiles left at home unlock
// the others in this same touch end.
template <class Gioco, int N>
void Quadrato<Gioco, N>::Sbagliato(eng::Object& own) {
  PlayEffect(sbagliato);
  own.SetPosition(initialPosition);
  if (auto* gioco = Gioco::current.get()) gioco->errori = SaturatingAdd(gioco->errori, 1);
}

template class Quadrato<Mate32, 4>;
template class Quadrato<Mate320, 3>;

namespace {

template <class Gioco, int N, int K>
void DescriviQuadrato(eng::ClassDef<Quadrato<Gioco, N>>& c) {
  using T = Quadrato<Gioco, N>;
  using ZbSelf = T;
  for (int j = 1; j <= N; ++j)
    c.Element(("fantasma0" + std::to_string(j)).c_str(), &T::fantasma0, static_cast<std::size_t>(j - 1));
  for (int j = 1; j <= N; ++j)
    c.Element(("quadrato" + std::to_string(j)).c_str(), &T::quadrato, static_cast<std::size_t>(j - 1));
  c.Field(ZB_MEMBER(giusto), eng::AsClip{}, eng::Required).Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required);
  // The script sits on its tile object; the drawn layers are its children, so that they
  // move and scale with it.
  c.Check(("quadrato" + std::to_string(K)).c_str(), [](const T& t) -> std::string {
    const eng::Object& own = t.GetObject();
    if (!own.GetCollider()) return "expected the tile \"" + own.Name() + "\" to have a box collider, found none";
    for (const RaisedPicture& strato : kStrati[K - 1]) {
      const eng::Object* o = own.FindChild(strato.child);
      if (!o || !o->GetSprite())
        return "expected a child \"" + std::string(strato.child) + "\" with a sprite under \"" + own.Name() +
               "\", found none";
    }
    return "";
  });
}

template <class Gioco, int N, int K>
bool Registra(const char* name) {
  return RegistraMembro<QuadratoN<Gioco, N, K>>(name, &DescriviQuadrato<Gioco, N, K>);
}

[[maybe_unused]] const bool registrati =
    Registra<Mate32, 4, 1>("Quadrato1") && Registra<Mate32, 4, 2>("Quadrato2") &&
    Registra<Mate32, 4, 3>("Quadrato3") && Registra<Mate32, 4, 4>("Quadrato4") &&
    Registra<Mate320, 3, 1>("RiquadroX1") && Registra<Mate320, 3, 2>("RiquadroX2") &&
    Registra<Mate320, 3, 3>("RiquadroX3");

}  // namespace

}  // namespace zb
