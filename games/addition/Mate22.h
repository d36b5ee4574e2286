#pragma once
// "Mate2.2": an addition with an empty result slot; three frogs each hold a ball with a
// number, and the child drags the ball carrying the sum into the slot.
#include <array>
#include <vector>

#include "common/ServedPath.h"
#include "engine/Registry.h"

namespace zb {

class Mate22 : public eng::Behaviour {
 public:
  static eng::Ref<Mate22> current;
  eng::AudioClip blop, win;
  eng::Ref<eng::Object> primoNumero, secondoNumero;
  eng::Ref<eng::Object> risultato;
  eng::Ref<eng::Object> segno, uguale;
  eng::Ref<eng::Object> stella1, stella2, stella3, stella4, stella5, stella6;
  eng::Ref<eng::Object> effettoStelle;
  bool finito = false;
  eng::Ref<eng::Object> bolla1, bolla2, bolla3;
  eng::Ref<eng::Object> risultato1, risultato2, risultato3;
  eng::Ref<eng::Object> oggetto;
  eng::Ref<eng::Object> rana01, rana02, rana03;
  eng::Ref<eng::Animator> rana1, rana2, rana3;
  std::vector<int> posizione;
  std::vector<eng::Picture> immagineNumeri;
  int r1 = 0;
  int r2 = 0, r3 = 0;
  int v1 = 0, v2 = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  int errori = 0;
  int contatoreStelle = 0;
  int nLivelloGioco = 0;
  int livelloFinito = 0;
  int nMax = 0;
  bool test = false;
  int _errori = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void DisattivaOperazione();
  void DisattivaBolle();
  void ScegliRangeRisultati();
  /// The round's values: the sum, two wrong values, the addends, which ball carries which.
  void ValoriRound();
  void SceGliRisultato();
  void RisultatoFalso2();
  void RisultatoFalso3();
  void ScegliOperazione();
  void AssegnaPalle();
  void AttivaOperazione();
  void RisultatoEsatto();
  void VerificaStelle();
  // timed routines
  void AttivoOperazione();
  void MostraRisultato1();
  void MostraRisultato2();
  void MostraRisultato3();
  void RipartenzaGioco();
  void Resetta();
  void Ripartenza();
  void Ricomincia();
  void RitornaAlMenu();
  void HomeButton();

  /// The path this visit serves (from the difficulty read at scene start).
  ServedPath Servito() const;
  /// The animator of frog k (1..3), or nullptr.
  eng::Animator* Rana(int k) const;
  /// Where each reveal step puts its ball.
  static constexpr std::array<eng::Vec2, 3> kPostiPalle{{{-2.81f, -2.7f}, {1.92f, -2.7f}, {6.72f, -2.7f}}};

  std::array<eng::Ref<eng::Object>, 6> Stelle() const { return {stella1, stella2, stella3, stella4, stella5, stella6}; }
  std::array<eng::Ref<eng::Object>, 3> Bolle() const { return {bolla1, bolla2, bolla3}; }

 private:
  /// Reveal step of ball k: placed, shown with its number, its frog shown and animating.
  void MostraRisultato(int k);
  /// The frogs hidden, back to their first pose and still.
  void FermaRane();
};

}  // namespace zb
