#pragma once
// "Mate2.4", the missing-vase game: an addition shown as three vases with numbers, one of
// them only a shadow; the child drags the answer vase with the missing number onto it, six
// times within the countdown of the frame (common/countdown/).
#include <array>
#include <vector>

#include "common/countdown/TermineMancante.h"

namespace zb {

class Mate24 final : public TermineMancante {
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
  bool px1 = false, px2 = false, px3 = false;
  eng::Ref<eng::Object> oggetto;

  /// Registration and the answer vases' round-start positions, recorded once.
  void Awake() override;

  // the sum
  void RiempiListRisultato() override;
  void DeterminaR1() override;
  void RiempiAltreListe() override;
  void DeterminaOperazione() override;

  // the frame's hooks
  ServedPath Servito() const override;
  void ControlloPresenzaOggetto() override;
  GatedAnswer* Answer(int k) const override;

  std::array<eng::Ref<eng::Object>, 3> Operazione() const override { return {primoVaso, secondoVaso, terzoVaso}; }
  std::array<eng::Ref<eng::Object>, 5> Risposte() const override { return VasiRisposta(); }
  std::array<eng::Ref<eng::Object>, 5> VasiRisposta() const {
    return {quartoVaso, quintoVaso, sestoVaso, settimoVaso, ottavoVaso};
  }
  const std::vector<eng::Picture>& FigureTermini() const override { return elencoVasi; }

 private:
  std::array<eng::Vec2*, 5> PosizioniIniziali() override;
  void MettiOmbra(std::size_t i) override;
  void VestiRisposte(std::size_t i) override;
  void AnimaOperazione() override;
};

}  // namespace zb
