#pragma once
// "Mate3.4", the missing-diamond game: a subtraction shown as three diamonds with numbers,
// one of them only a shadow; the child drags the answer diamond with the missing number
// onto it, six times within the countdown of the frame (common/countdown/).
#include <array>
#include <vector>

#include "common/countdown/CountdownGame.h"

namespace zb {

class Mate34 final : public CountdownGame {
 public:
  static eng::Ref<Mate34> current;
  Mate34();

  eng::Ref<eng::Animator> _diamante1, _diamante2, _diamante3;
  eng::Ref<eng::Animator> _diamante4, _diamante5, _diamante6, _diamante7, _diamante8;
  std::vector<int> elencoRisultati, primoValore, secondoValore;
  eng::Vec2 diamante4InitialPosition, diamante5InitialPosition, diamante6InitialPosition, diamante7InitialPosition,
      diamante8InitialPosition;
  std::vector<eng::Picture> elencoDiamanti;
  eng::Picture diamanteOmbra;
  std::vector<int> posizione;
  eng::Ref<eng::Object> primoDiamante, secondoDiamante, terzoDiamante, quartoDiamante, quintoDiamante,
      sestoDiamante, settimoDiamante, ottavoDiamante;
  eng::Ref<eng::Object> primoNumero, secondoNumero, terzoNumero, quartoNumero, quintoNumero, sestoNumero,
      settimoNumero, ottavoNumero;
  eng::Ref<eng::Object> segno, uguale;
  int r1 = 0, v1 = 0, v2 = 0;
  int x = 0;
  int rand1 = 0, rand2 = 0, rand3 = 0;
  int r4 = 0, r5 = 0, r6 = 0, r7 = 0, r8 = 0;
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  int vaso4 = 0, vaso5 = 0, vaso6 = 0, vaso7 = 0, vaso8 = 0;
  int nMax = 0;
  std::vector<eng::Picture> elencoNumeri;
  eng::Ref<eng::Object> tuta, puntaAstronave;

  /// Registration, the answer diamonds' homes and the panels hidden, once.
  void Awake() override;

  // round
  void Resetta() override;
  void DeterminaImmagine1();
  void DeterminaImmagine2();
  void DeterminaImmagine3();
  void ScegliRangeRisultati();
  void RiempiListRisultato();
  void DeterminaR1();
  void RiempiAltreListe();
  void DeterminaOperazione();
  void DeterminaVasoMancante();
  void DeterminaRisultati();
  void DeterminaR5();
  void DeterminaR6();
  void DeterminaR7();
  void DeterminaR8();
  void PosizionaRisultati();
  void VisualizzaOperazione();

  // the frame's hooks
  ServedPath Servito() const override;
  void ControlloPresenzaOggetto() override;
  void SetUpRound() override;
  void ShowRightAnswer() override;
  void HideRound() override;
  GatedAnswer* Answer(int k) const override;
  eng::Ref<eng::Object> AnswerObject(int k) const override;

  std::array<eng::Ref<eng::Object>, 3> Operazione() const { return {primoDiamante, secondoDiamante, terzoDiamante}; }
  std::array<eng::Ref<eng::Object>, 3> NumeriOperazione() const { return {primoNumero, secondoNumero, terzoNumero}; }
  std::array<eng::Ref<eng::Object>, 5> DiamantiRisposta() const {
    return {quartoDiamante, quintoDiamante, sestoDiamante, settimoDiamante, ottavoDiamante};
  }
  std::array<eng::Ref<eng::Object>, 5> NumeriRisposta() const {
    return {quartoNumero, quintoNumero, sestoNumero, settimoNumero, ottavoNumero};
  }
  /// The animation of answer diamond k (4..8), on which its right drop sets "diamante".
  eng::Ref<eng::Animator> AnimazioneRisposta(int k) const;

 private:
  void NascondiOperazione();
  int Colore();
  std::array<eng::Vec2*, 5> PosizioniIniziali();
  int ValoreInPosizione(int p) const;
};

}  // namespace zb
