#pragma once
// The round of a countdown game played on an operation of three terms: each term a picture
// with its number, one of them shown only as a shadow, and five answers numbered 4 to 8
// carrying values, one of them (two, when the draw says so) the missing one. The game
// supplies its operation (how the result and the terms are drawn), its pictures and what the
// right answer does to the operation (Mate24 is the model). SetUpRound draws in this order:
//   DeterminaImmagine1..3, ScegliRangeRisultati, RiempiListRisultato, DeterminaR1,
//   RiempiAltreListe, DeterminaOperazione, DeterminaVasoMancante, the right answers' count,
//   DeterminaRisultati (r5..r8), PosizionaRisultati, the bonus clocks.
#include <array>
#include <vector>

#include "common/countdown/CountdownGame.h"

namespace zb {

/// Where two games on this round differ outside their operation.
struct VariantiTermine {
  /// A stored difficulty below 0 writes "nLivelloGioco: out of range" (one above 3 always does).
  bool rigaSottoZero = true;
};

class TermineMancante : public CountdownGame {
 public:
  TermineMancante(const FrameAudio& audio, VariantiCountdown countdown, VariantiTermine termine)
      : CountdownGame(audio, countdown), termine_(termine) {}

  eng::Ref<eng::Object> primoNumero, secondoNumero, terzoNumero, quartoNumero, quintoNumero, sestoNumero,
      settimoNumero, ottavoNumero;
  eng::Ref<eng::Object> segno, uguale;
  std::vector<eng::Picture> elencoNumeri;
  std::vector<int> elencoRisultati, primoValore, secondoValore;
  std::vector<int> posizione;
  /// The operation: result r1, terms v1 and v2; the missing term's slot x (1..3).
  int r1 = 0, v1 = 0, v2 = 0;
  int x = 0;
  /// The pictures of the three terms.
  int rand1 = 0, rand2 = 0, rand3 = 0;
  /// The missing value r4 and the other values r5..r8, by answer position 1..5.
  int r4 = 0, r5 = 0, r6 = 0, r7 = 0, r8 = 0;
  /// The answer position of answers 4..8.
  int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;
  int nMax = 0;

  // round
  void Resetta() override;
  void SetUpRound() override;
  void DeterminaImmagine1();
  void DeterminaImmagine2();
  void DeterminaImmagine3();
  void ScegliRangeRisultati();
  void DeterminaVasoMancante();
  void DeterminaRisultati();
  void DeterminaR5();
  void DeterminaR6();
  void DeterminaR7();
  void DeterminaR8();
  void PosizionaRisultati();
  void VisualizzaOperazione();
  void ShowRightAnswer() override;
  /// Operation and answers hidden; the operation's numbers switched on (they show again
  /// with their terms), or off with `numeriAccesi` false.
  void NascondiOperazione(bool numeriAccesi = true);
  void HideRound() override { NascondiOperazione(); }
  eng::Ref<eng::Object> AnswerObject(int k) const override;

  std::array<eng::Ref<eng::Object>, 3> NumeriOperazione() const { return {primoNumero, secondoNumero, terzoNumero}; }
  std::array<eng::Ref<eng::Object>, 5> NumeriRisposta() const {
    return {quartoNumero, quintoNumero, sestoNumero, settimoNumero, ottavoNumero};
  }

  // --- what each game supplies ----------------------------------------------------------
  /// The three terms' objects.
  virtual std::array<eng::Ref<eng::Object>, 3> Operazione() const = 0;
  /// The five answers' objects, 4..8.
  virtual std::array<eng::Ref<eng::Object>, 5> Risposte() const = 0;
  /// The terms' pictures, drawn for each term.
  virtual const std::vector<eng::Picture>& FigureTermini() const = 0;
  /// The operation: the result's list, the result, the terms' lists, the terms (v1, v2).
  virtual void RiempiListRisultato() = 0;
  virtual void DeterminaR1() = 0;
  virtual void RiempiAltreListe() = 0;
  virtual void DeterminaOperazione() = 0;

 protected:
  /// The answers' round-start positions, recorded once, at creation.
  void RicordaCase();
  /// The picture drawn for term i (0..2).
  int FiguraTermine(std::size_t i) const;
  /// Where the answers' round-start positions are kept, 4..8.
  virtual std::array<eng::Vec2*, 5> PosizioniIniziali() = 0;
  /// The missing term (slot i, 0..2) shown as its shadow.
  virtual void MettiOmbra(std::size_t i) = 0;
  /// The answers dressed once the missing term is known.
  virtual void VestiRisposte(std::size_t i) = 0;
  /// What the terms do once the missing one is back.
  virtual void AnimaOperazione() = 0;

 private:
  int ValoreInPosizione(int p) const;
  /// The three terms' numbers shown and the operation's lists emptied.
  void ScriviOperazione();
  VariantiTermine termine_;
};

/// Binds the round's scene fields on a game class T derived from TermineMancante, where the
/// game's own binding reaches the numbers.
template <class T>
eng::ClassDef<T>& DescriviTermine(eng::ClassDef<T>& c) {
  using B = TermineMancante;
  using ZbSelf = B;  // the round's members, bound on T
  auto campo = [&c]<class M>(const char* name, M B::* m, auto... extra) -> eng::ClassDef<T>& {
    return c.Field(name, static_cast<M T::*>(m), extra...);
  };
  campo(ZB_MEMBER(primoNumero));
  campo(ZB_MEMBER(secondoNumero));
  campo(ZB_MEMBER(terzoNumero));
  campo(ZB_MEMBER(quartoNumero));
  campo(ZB_MEMBER(quintoNumero));
  campo(ZB_MEMBER(sestoNumero));
  campo(ZB_MEMBER(settimoNumero));
  campo(ZB_MEMBER(ottavoNumero));
  campo(ZB_MEMBER(segno));
  campo(ZB_MEMBER(uguale));
  campo(ZB_MEMBER(elencoNumeri), eng::AsPicture{}, eng::Required);
  // Numbers up to 50, the top of the hard range, are shown by their own picture.
  return c.Length("elencoNumeri", 51);
}

}  // namespace zb
