#pragma once
// "Mate3.4", the missing-diamond game: a subtraction shown as three diamonds with numbers,
// one of them only a shadow; the child drags the answer diamond with the missing number
// onto it, six times within the countdown of the frame (common/countdown/).
#include <array>
#include <vector>

#include "common/countdown/TermineMancante.h"

namespace zb {

class Mate34 final : public TermineMancante {
 public:
  static eng::Ref<Mate34> current;
  Mate34();

  eng::Ref<eng::Animator> _diamante1, _diamante2, _diamante3;
  eng::Ref<eng::Animator> _diamante4, _diamante5, _diamante6, _diamante7, _diamante8;
  eng::Vec2 diamante4InitialPosition, diamante5InitialPosition, diamante6InitialPosition, diamante7InitialPosition,
      diamante8InitialPosition;
  std::vector<eng::Picture> elencoDiamanti;
  eng::Picture diamanteOmbra;
  eng::Ref<eng::Object> primoDiamante, secondoDiamante, terzoDiamante, quartoDiamante, quintoDiamante,
      sestoDiamante, settimoDiamante, ottavoDiamante;
  /// The colours of answer diamonds 4..8.
  int vaso4 = 0, vaso5 = 0, vaso6 = 0, vaso7 = 0, vaso8 = 0;
  eng::Ref<eng::Object> tuta, puntaAstronave;

  /// Registration, the answer diamonds' homes and the panels hidden, once.
  void Awake() override;

  // the difference
  void RiempiListRisultato() override;
  void DeterminaR1() override;
  void RiempiAltreListe() override;
  void DeterminaOperazione() override;

  // the frame's hooks
  ServedPath Servito() const override;
  void ControlloPresenzaOggetto() override;
  /// The time-out hides the operation's numbers too.
  void HideRound() override { NascondiOperazione(false); }
  GatedAnswer* Answer(int k) const override;

  std::array<eng::Ref<eng::Object>, 3> Operazione() const override {
    return {primoDiamante, secondoDiamante, terzoDiamante};
  }
  std::array<eng::Ref<eng::Object>, 5> Risposte() const override { return DiamantiRisposta(); }
  std::array<eng::Ref<eng::Object>, 5> DiamantiRisposta() const {
    return {quartoDiamante, quintoDiamante, sestoDiamante, settimoDiamante, ottavoDiamante};
  }
  const std::vector<eng::Picture>& FigureTermini() const override { return elencoDiamanti; }
  /// The animation of answer diamond k (4..8), on which its right drop sets "diamante".
  eng::Ref<eng::Animator> AnimazioneRisposta(int k) const;

 private:
  std::array<eng::Vec2*, 5> PosizioniIniziali() override;
  void MettiOmbra(std::size_t i) override;
  void VestiRisposte(std::size_t i) override;
  void AnimaOperazione() override;
};

}  // namespace zb
