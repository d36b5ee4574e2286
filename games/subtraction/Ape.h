#pragma once
// The ten bees of "Mate3.0", Ape1 to Ape10: one implementation registered under ten names.
// The child drags bees into the hive; each landing counts towards the subtrahend.
#include <array>

#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

/// Home of bee 1 to bee 10; the controller puts the shown bees there at every round.
inline constexpr std::array<eng::Vec2, 10> kCaseApi{{
    {-1.18f, 1.44f},
    {-7.68f, 0.52f},
    {-3.44f, -0.471f},
    {-0.19f, -2.19f},
    {5.03f, -3.45f},
    {2.75f, -2.1f},
    {7.58f, -0.98f},
    {-6.71f, -2.8f},
    {0.44f, 3.6f},
    {5.41f, 1.2f},
}};

/// The code every bee runs; the member number picks its own object, its home and its start.
class Ape : public eng::Behaviour {
 public:
  explicit Ape(int numero) : numero_(numero) {}

  eng::Ref<eng::Object> alveare;
  eng::Vec2 initialPosition{};
  float deltaX = 0, deltaY = 0;
  eng::Ref<eng::Animator> apeUno;
  eng::Ref<eng::Object> ape1, ape2, ape3, ape4, ape5, ape6, ape7, ape8, ape9, ape10;
  eng::AudioClip coppiaOk;

  void Start() override;
  void Update() override;
  /// Switches off (or on) the colliders of the other nine bees, shown or hidden.
  void DisabilitaCollider();
  void RiabilitaCollider();
  /// Bees 3 to 10 only: their start step again (bee 3) or the home position again.
  void Ricomincia();

  int Numero() const { return numero_; }
  /// The bee's own object (its field `ape`k).
  eng::Ref<eng::Object> Propria() const;
  static const DragConfig kDrag;

 private:
  std::array<eng::Ref<eng::Object>, 10> Famiglia() const {
    return {ape1, ape2, ape3, ape4, ape5, ape6, ape7, ape8, ape9, ape10};
  }
  eng::Object* Own() const;
  void PassoIniziale();
  void Ali(bool on);
  void Atterra(eng::Object& own, const DragMember& m);
  int numero_;
};

}  // namespace zb
