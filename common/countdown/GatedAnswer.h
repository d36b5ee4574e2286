#pragma once
// The answers of a countdown game, numbered 4 to 8: each is dragged onto one of three
// slots, the places of the operation's three terms, behind an input gate that the
// controller opens at its last reveal step and closes at each right answer and round reset.
// A family derives from GatedAnswer, names its objects, says what its right drop does, and
// gives each member class its named flags through NomiRisposta<K> (Vaso4 is the model).
#include <array>

#include "common/Famiglia.h"
#include "common/RoundFrame.h"
#include "common/TouchDrag.h"
#include "engine/Registry.h"

namespace zb {

class CountdownGame;

class GatedAnswer : public eng::Behaviour {
 public:
  GatedAnswer(int numero, const FrameAudio& audio) : numero_(numero), audio_(audio) {}

  float deltaX = 0, deltaY = 0;
  /// The input gate: while it is closed the answer ignores touch, the touch end included.
  bool colliderOn = false;
  /// Home: where the answer's object stood when its own start ran.
  eng::Vec2 initialPosition{};
  bool px1 = false, px2 = false, px3 = false;
  eng::Ref<eng::Text> aggiungiSecondi;
  eng::Ref<eng::Animator> orologio;
  eng::AudioClip sbagliato;
  eng::Ref<eng::Object> posizione1, posizione2, posizione3;
  /// Behind each member's named fields: right value (x4), bonus seconds (v4), clock (crono4).
  bool giusta = false;
  int secondi = 0;
  bool crono = false;

  void Start() override;
  void Update() override;

  /// Right drop: what the family does once the answer has snapped onto the missing slot.
  virtual void Esatto() = 0;
  /// Wrong drop: home, the others unlocked, the wrong sound, one error on the controller.
  void Errato();
  /// Neutral drop: home and the others unlocked, nothing else.
  void Nullo();

  int Numero() const { return numero_; }
  /// The slot (0..2) of the missing term, from px1..px3; -1 when none is set.
  int Mancante() const { return px1 ? 0 : px2 ? 1 : px3 ? 2 : -1; }

  /// Drop box 1.4, held at order 20 and resting at 10; the number picture at 21 and 11.
  static const DragConfig kDrag;
  static constexpr int kNumeroTenuto = 21, kNumeroRiposo = 11;

 protected:
  /// The five answers' objects in order 4..8 (this one's among them).
  virtual std::array<eng::Ref<eng::Object>, 5> Famiglia() const = 0;
  /// This answer's number picture.
  virtual eng::Object* FiguraNumero() const = 0;
  /// The controller, through its class's `current`.
  virtual CountdownGame* Gioco() const = 0;

  eng::Object* Own() const;
  const FrameAudio& Audio() const { return audio_; }
  /// Sorting orders of the answer and its number picture, held or at rest.
  void Ordini(bool tenuta);
  /// Home position, the others' colliders back on, resting orders.
  void TornaACasa();
  /// The bonus of a right drop: the seconds added, and with a clock its trigger and label.
  void Riscuoti() {
    AggiungiBonus();
    MostraBonus();
  }
  /// The answer's bonus seconds added to the countdown (0 without a clock).
  void AggiungiBonus();
  /// With a clock: the trigger "Orologio" and the bonus label showing "+ " and the seconds.
  void MostraBonus();

 private:
  std::array<DropTarget, 3> Caselle() const;
  int numero_;
  const FrameAudio& audio_;
};

/// Each member's own names for its flags, as references into GatedAnswer.
template <int K>
struct NomiRisposta;
template <>
struct NomiRisposta<4> {
  bool& x4;
  int& v4;
  bool& crono4;
};
template <>
struct NomiRisposta<5> {
  bool& x5;
  int& v5;
  bool& crono5;
};
template <>
struct NomiRisposta<6> {
  bool& x6;
  int& v6;
  bool& crono6;
};
template <>
struct NomiRisposta<7> {
  bool& x7;
  int& v7;
  bool& crono7;
};
template <>
struct NomiRisposta<8> {
  bool& x8;
  int& v8;
  bool& crono8;
};

/// Member K of answer family F: a family member with its own names for its flags.
template <class F, int K>
class RispostaN final : public MembroN<F, K>, public NomiRisposta<K> {
 public:
  RispostaN() : NomiRisposta<K>{this->giusta, this->secondi, this->crono} {}
};

/// Binds the fields every answer shares on a family class T derived from GatedAnswer.
template <class T>
void DescriviRisposta(eng::ClassDef<T>& c) {
  using ZbSelf = GatedAnswer;  // the base's members, bound on T
  auto campo = [&c]<class M>(const char* name, M ZbSelf::* m, auto... extra) -> eng::ClassDef<T>& {
    return c.Field(name, static_cast<M T::*>(m), extra...);
  };
  campo(ZB_MEMBER(aggiungiSecondi));
  campo(ZB_MEMBER(orologio));
  campo(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required);
  campo(ZB_MEMBER(posizione1));
  campo(ZB_MEMBER(posizione2));
  campo(ZB_MEMBER(posizione3));
  c.Triggers("orologio", {"Orologio"});
}

}  // namespace zb
