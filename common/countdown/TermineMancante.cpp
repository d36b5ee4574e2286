/*
 * Builds, shows and clears the rounds of an operation with one hidden term. Resetta clears the
 * previous round and hands over to Gioca; SetUpRound then draws the pictures, the operation, the
 * hidden term and the five answers. Its order matters, because later steps read members that
 * earlier ones set. VisualizzaOperazione shows the result and starts the reveal of the answers,
 * and ShowRightAnswer uncovers the hidden term.
 */
#include "common/countdown/TermineMancante.h"

#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/countdown/GatedAnswer.h"
#include "engine/Object.h"

namespace zb {

// Has to run before the first Resetta, which moves the answers back to the positions stored here.
void TermineMancante::RicordaCase() {
  posizione = {1, 2, 3, 4, 5};
  const auto risposte = Risposte();
  const auto posizioni = PosizioniIniziali();
  for (std::size_t i = 0; i < risposte.size(); ++i)
    if (auto* o = risposte[i].get()) *posizioni[i] = o->Position();
}

eng::Ref<eng::Object> TermineMancante::AnswerObject(int k) const {
  const int i = k - kPrimaRisposta;
  if (i < 0 || i >= 5) return {};
  return Risposte()[static_cast<std::size_t>(i)];
}

int TermineMancante::FiguraTermine(std::size_t i) const { return std::array<int, 3>{rand1, rand2, rand3}[i]; }

// --- round reset ---------------------------------------------------------------------------

void TermineMancante::NascondiOperazione(bool numeriAccesi) {
  for (const auto& t : Operazione()) Nascondi(t);
  // Passing true switches back on the number that DeterminaVasoMancante hid in the last round.
  for (const auto& n : NumeriOperazione()) Mostra(n, numeriAccesi);
  for (const auto& r : Risposte()) Nascondi(r);
  Nascondi(segno);
  Nascondi(uguale);
}

void TermineMancante::Resetta() {
  NascondiOperazione();
  const auto risposte = Risposte();
  const auto posizioni = PosizioniIniziali();
  for (std::size_t i = 0; i < risposte.size(); ++i)
    if (auto* o = risposte[i].get()) o->SetPosition(*posizioni[i]);
  DisattivaCronometri();
  AzzeraCronometri();
  DisattivaCollider();
  // Comes last because Gioca may go straight on to the next round, which needs the answers home
  // and their gates closed.
  Gioca();
}

// --- round set-up --------------------------------------------------------------------------

void TermineMancante::SetUpRound() {
  DeterminaImmagine1();
  DeterminaImmagine2();
  DeterminaImmagine3();
  ScegliRangeRisultati();
  RiempiListRisultato();
  DeterminaR1();
  RiempiAltreListe();
  DeterminaOperazione();
  ScriviOperazione();
  DeterminaVasoMancante();
  DeterminaNumeroRisultatiCorretti();
  DeterminaRisultati();
  PosizionaRisultati();
  DeterminaCronometriAttivi();
  VisualizzaOperazione();
}

void TermineMancante::DeterminaImmagine1() {
  rand1 = Rand().Range(0, static_cast<int>(FigureTermini().size()));
  MostraFigura(Operazione()[0], FigureTermini(), rand1);
}
void TermineMancante::DeterminaImmagine2() {
  rand2 = Rand().Range(0, static_cast<int>(FigureTermini().size()));
  MostraFigura(Operazione()[1], FigureTermini(), rand2);
}
void TermineMancante::DeterminaImmagine3() {
  rand3 = Rand().Range(0, static_cast<int>(FigureTermini().size()));
  MostraFigura(Operazione()[2], FigureTermini(), rand3);
}

void TermineMancante::ScegliRangeRisultati() {
  // A stored value out of range is logged and then read as the menu reads it, so the lists
  // are never filled from a range that was not set.
  if (nLivelloGioco > 3 || (termine_.rigaSottoZero && nLivelloGioco < 0)) Log("nLivelloGioco: out of range");
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy: nMax = 10; break;
    case Difficulty::Medium: nMax = 20; break;
    case Difficulty::Hard: nMax = 50; break;
  }
}

void TermineMancante::ScriviOperazione() {
  // The value itself is the picture index, so elencoNumeri must hold the picture of n at index n.
  MostraFigura(terzoNumero, elencoNumeri, r1);
  MostraFigura(primoNumero, elencoNumeri, v1);
  MostraFigura(secondoNumero, elencoNumeri, v2);
  primoValore.clear();
  secondoValore.clear();
}

// Picks the term to hide and makes its value the right answer. With x = 2, i is 1: the second
// number is hidden, r4 takes v2, and only px2 is set, so each answer's Mancante returns slot 1.
void TermineMancante::DeterminaVasoMancante() {
  x = Rand().Range(1, 4);
  const std::size_t i = static_cast<std::size_t>(x - 1);
  MettiOmbra(i);
  Nascondi(NumeriOperazione()[i]);
  r4 = std::array<int, 3>{v1, v2, r1}[i];
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (GatedAnswer* a = Answer(k)) {
      a->px1 = x == 1;
      a->px2 = x == 2;
      a->px3 = x == 3;
    }
  VestiRisposte(i);
}

void TermineMancante::DeterminaRisultati() {
  DeterminaR5();
  DeterminaR6();
  DeterminaR7();
  DeterminaR8();
}

// The other values avoid the right ones but not one another.
void TermineMancante::DeterminaR5() { r5 = pippo == 2 ? r4 : RedrawUntilDistinct(Rand(), 0, nMax, {r4}); }
// Reads r5, so DeterminaR5 must have run in this round. When pippo is 2, r5 equals r4 and the
// exclusion list just names one value twice.
void TermineMancante::DeterminaR6() { r6 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }
void TermineMancante::DeterminaR7() { r7 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }
void TermineMancante::DeterminaR8() { r8 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }

int TermineMancante::ValoreInPosizione(int p) const {
  switch (p) {
    case 1: return r4;
    case 2: return r5;
    case 3: return r6;
    case 4: return r7;
    default: return r8;
  }
}

// Deals the five values to the answers without repeating a place. If p1 to p5 come out as 3, 1, 5,
// 2, 4, answer 4 shows r6, answer 5 shows r4 and is right, and answer 7 shows r5, right only when
// pippo is 2.
void TermineMancante::PosizionaRisultati() {
  posizione = {1, 2, 3, 4, 5};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  p3 = BagDraw(Rand(), posizione);
  p4 = BagDraw(Rand(), posizione);
  p5 = posizione.front();
  const std::array<int, 5> posizioni{p1, p2, p3, p4, p5};
  const auto numeri = NumeriRisposta();
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - kPrimaRisposta);
    const int p = posizioni[i];
    MostraFigura(numeri[i], elencoNumeri, ValoreInPosizione(p));
    if (GatedAnswer* a = Answer(k)) a->giusta = p == 1 || (p == 2 && pippo == 2);
  }
}

// --- reveal and right answer ---------------------------------------------------------------

void TermineMancante::VisualizzaOperazione() {
  // Once the game is over the operation stays hidden, and the first reveal step is not started
  // either.
  if (gameOver) return;
  const auto termini = Operazione();
  Mostra(termini[0]);
  Mostra(segno);
  Mostra(termini[1]);
  Mostra(uguale);
  Mostra(termini[2]);
  Audio().Effect(tassello);
  Avvia(kVisualizzaVaso[0]);
}

void TermineMancante::ShowRightAnswer() {
  // Keeps the unsigned index in range: x = 0 would wrap to a huge value.
  if (x < 1 || x > 3) return;
  const std::size_t i = static_cast<std::size_t>(x - 1);
  // FiguraTermine returns the draw kept from set-up, so the term gets back the picture it was
  // given at the start of the round.
  MostraFigura(Operazione()[i], FigureTermini(), FiguraTermine(i));
  Mostra(NumeriOperazione()[i]);
  AnimaOperazione();
}

}  // namespace zb
