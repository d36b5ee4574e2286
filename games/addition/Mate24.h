#pragma once
// "Mate2.4", the missing-vase game: an addition shown as three vases with numbers, one of
// them only a shadow; the child drags the answer vase with the missing number onto it, six
// times within the countdown of the frame (common/countdown/).
#include <array>
#include <vector>

#include "common/countdown/CountdownGame.h"

namespace zb {

class Mate24 final : public CountdownGame {
 public:
  static eng::Ref<Mate24> current;
  Mate24();

  eng::Vec2 vaso4InitialPosition, vaso5InitialPosition, vaso6InitialPosition, vaso7InitialPosition,
      vaso8InitialPosition;
  eng::Ref<eng::Animator> _vaso1, _vaso2, _vaso3;
  std::vector<eng::Picture> elencoVasi;
  std::vector<eng::Picture> elencoVasiOmbra;
  eng::Ref<eng::Object> primoVaso, secondoVaso, terzoVaso;
  eng::Ref<eng::Object> quartoVaso, quintoVaso, sestoVaso, settimoVaso, ottavoVaso;
  eng::Ref<eng::Object> primoNumero, secondoNumero, terzoNumero;
  eng::Ref<eng::Object> quartoNumero, quintoNumero, sestoNumero, settimoNumero, ottavoNumero;
  eng::Ref<eng::Object> segno, uguale;
  std::vector<int> elencoRisultati;
  std::vector<eng::Picture> elencoNumeri;
  std::vector<int> primoValore, secondoValore;
  int r1 = 0;
  int v1 = 0, v2 = 0;
  int x = 0;
  int rand1 = 0, rand2 = 0, rand3 = 0;
  int r4 = 0;
  int r5 = 0, r6 = 0, r7 = 0, r8 = 0;
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  std::vector<int> posizione;
  bool px1 = false, px2 = false, px3 = false;
  int nMax = 0;
  eng::Ref<eng::Object> oggetto;

  /// Registration and the answer vases' round-start positions, recorded once.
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

  std::array<eng::Ref<eng::Object>, 3> Operazione() const { return {primoVaso, secondoVaso, terzoVaso}; }
  std::array<eng::Ref<eng::Object>, 3> NumeriOperazione() const { return {primoNumero, secondoNumero, terzoNumero}; }
  std::array<eng::Ref<eng::Object>, 5> VasiRisposta() const {
    return {quartoVaso, quintoVaso, sestoVaso, settimoVaso, ottavoVaso};
  }
  std::array<eng::Ref<eng::Object>, 5> NumeriRisposta() const {
    return {quartoNumero, quintoNumero, sestoNumero, settimoNumero, ottavoNumero};
  }

 private:
  void NascondiOperazione();
  int DeterminaImmagine(const eng::Ref<eng::Object>& vaso);
  std::array<eng::Vec2*, 5> PosizioniIniziali();
  int ValoreInPosizione(int p) const;
};

}  // namespace zb
