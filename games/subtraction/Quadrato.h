#pragma once
// The number tiles of the two addition crosswords: Quadrato1 to Quadrato4 in "Mate3.2",
// RiquadroX1 to RiquadroX3 in "Mate3.2.0". One implementation over the controller and the
// tile count; each member is its own class with its own `current`. A tile never knows its
// number: it belongs wherever its target (`fantasma0`k) lies, which the controller moves
// onto the tile's cell every round.
//
// Scene data: the script sits on tile object `quadrato`k, whose children `X`k (lower) and
// `x`k (upper) draw the tile and `NQuadrato`k its number; all three rise while it is held.
#include <array>

#include "common/Famiglia.h"
#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

class Mate32;
class Mate320;

/// What every tile of one crossword runs; `k` (1..N) picks its own object and target.
template <class Gioco, int N>
class Quadrato : public eng::Behaviour {
 public:
  explicit Quadrato(int k) : k_(k) {}

  std::array<eng::Ref<eng::Object>, N> fantasma0;  ///< fantasma01 ...: every tile's target
  std::array<eng::Ref<eng::Object>, N> quadrato;   ///< quadrato1 ...: every tile's object
  eng::Vec2 initialPosition{};                     ///< home
  float deltaX = 0, deltaY = 0;
  eng::AudioClip giusto, sbagliato;
  bool suonato = false;   ///< the right sound has played in this round
  bool bloccato = false;  ///< locked on its cell
  bool ok = false;        ///< counted in this round

  void Start() override;
  void Update() override;

  int K() const { return k_; }
  /// The registered tile k (1..N) of this crossword, or nullptr when none is alive.
  static Quadrato* Membro(int k);

 private:
  void Giusto(const DragConfig& cfg, const DragMember& m, const DropTarget& casella);
  void Sbagliato(eng::Object& own);
  int k_;
};

/// Member k of a crossword's tiles.
template <class Gioco, int N, int K>
using QuadratoN = MembroN<Quadrato<Gioco, N>, K>;

using Quadrato1 = QuadratoN<Mate32, 4, 1>;
using Quadrato2 = QuadratoN<Mate32, 4, 2>;
using Quadrato3 = QuadratoN<Mate32, 4, 3>;
using Quadrato4 = QuadratoN<Mate32, 4, 4>;
using RiquadroX1 = QuadratoN<Mate320, 3, 1>;
using RiquadroX2 = QuadratoN<Mate320, 3, 2>;
using RiquadroX3 = QuadratoN<Mate320, 3, 3>;

extern template class Quadrato<Mate32, 4>;
extern template class Quadrato<Mate320, 3>;

}  // namespace zb
