/*
 * Runs a six-star game in which the child either picks the missing sign of an equation or judges a
 * product true or false. Start reads the stored difficulty, which settles the kind of round, and
 * Gioca then draws the numbers, sets the pictures and starts a chain of named routines that
 * reveals the pieces and enables the buttons last. A right answer leads through Esatto, Esatto2
 * and Riavvia back to Gioca, while a wrong one leaves the round open. The bags filled in Awake are
 * used up across rounds, and once finito is set the next Gioca saves instead of playing.
 */
#include "games/counting/Mate031.h"

#include "common/FactorTable.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Animator.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

eng::Ref<Mate031> Mate031::current;

namespace {
// Sign pictures: plus, minus, question mark, times.
constexpr int kPiu = 0, kMeno = 1, kInterrogativo = 2, kPer = 3;
// Answer marks: plus, minus, true, false.
constexpr int kMarcaPiu = 0, kMarcaMeno = 1, kMarcaVero = 2, kMarcaFalso = 3;
// Looks in the child list: at rest, then right, then wrong.
constexpr int kGiusto = 5, kSbagliato = 10;
// The largest number a sign round shows.
constexpr int kMassimo = 20;
}  // namespace

bool Mate031::Difficile() const { return !BelowHard(nLivelloGioco); }

// The path and station served depend on nLivelloGioco, so this gives the right keys only after
// Start has read the difficulty.
ServedPath Mate031::Servito() const { return Serve(nLivelloGioco, {1, 3}, {3, 2}); }

void Mate031::Awake() {
  finito = false;
  Nascondi(effettoStelle);
  contatoreStelle = 0;
  elencoRisultati.clear();
  // Results stop at 18 because a difference picks its index below 20 - r1: 18 still leaves two
  // equations, 20 - 2 and 19 - 1.
  for (int r = 5; r <= 18; ++r) elencoRisultati.push_back(r);
  veroFalso = {0, 1, 2, 3, 4, 5};
  // A copy for this game, since BagDraw takes products out of the list it is given.
  risultati.assign(kProdotti25.begin(), kProdotti25.end());
}

void Mate031::Start() {
  // The difficulty comes first: the save keys, the button marks and the kind of round all derive
  // from it. Likewise livelloFinito must be read before ControlloPresenzaOggetto passes it on.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  DeterminaFinito();
  DeterminaErrori();
  ControlloPresenzaOggetto();
  DisattivaButton();
  DeterminaSegniPulsanti();
  AzzeraStelle();
  Gioca();
}

void Mate031::DeterminaFinito() { livelloFinito = Prefs().GetInt(Servito().FinishedKey()); }
// The count carries on from the stored value; Risposta adds to it and FineGioco hands it back to
// the save.
void Mate031::DeterminaErrori() { errori = Prefs().GetInt(Servito().ErrorKey()); }
// The wing belongs to the hard station only: a difficulty above 3 plays hard but shows none.
void Mate031::ControlloPresenzaOggetto() { StoryObjectRule(ala, nLivelloGioco == 3, livelloFinito); }

void Mate031::DisattivaButton() {
  Disattiva(_button1);
  Disattiva(_button2);
}

void Mate031::AttivaButton() {
  Attiva(_button1);
  Attiva(_button2);
}

void Mate031::DeterminaSegniPulsanti() {
  MostraFigura(segnoBambino1, segniPulsanti, Difficile() ? kMarcaVero : kMarcaPiu);
  MostraFigura(segnoBambino2, segniPulsanti, Difficile() ? kMarcaFalso : kMarcaMeno);
}

void Mate031::AzzeraStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

void Mate031::Gioca() {
  // The end is tested at the start of a round, so the star sequence of the last answer has run
  // before the save.
  if (finito) {
    FineGioco();
    return;
  }
  DeterminaBambini();
  if (Difficile()) Moltiplicazione();
  else Operazioni();
}

void Mate031::DeterminaBambini() {
  // Both children draw from one bag, so they never get the same number. The numbers are kept
  // because the other looks are offsets from them: look 2 at rest becomes 7 when right and 12 when
  // wrong.
  std::vector<int> sguardi{0, 1, 2, 3, 4};
  n1 = BagDraw(Rand(), sguardi);
  n2 = BagDraw(Rand(), sguardi);
  MostraFigura(bambino1, elencoBambini, n1);
  MostraFigura(bambino2, elencoBambini, n2);
}

// --- sign rounds ---------------------------------------------------------------------------

void Mate031::Operazioni() {
  // Codes 0 to 3 make a sum, 4 and 5 a difference: four sums and two differences a game.
  if (ShuffleAndTake(Rand(), veroFalso) <= 3) SommaLivelloMedio();
  else SottrazioneLivelloMedio();
}

// The lists run in opposite directions, so one index gives a pair that adds up to r1: with r1 = 12
// and i = 5 the equation is 5 + 7. Range leaves out its upper bound, so i stays within 1 to r1 - 1
// and neither addend is zero.
void Mate031::SommaLivelloMedio() {
  operazione = 1;
  r1 = LastExcludedDraw(Rand(), elencoRisultati, 0, true);
  for (int v = 0; v <= r1; ++v) primoValore.push_back(v);
  for (int v = r1; v >= 0; --v) secondoValore.push_back(v);
  const int i = Rand().Range(1, r1);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
  MostraEquazione();
}

// Both lists fall by one per step, which keeps the difference at r1: with r1 = 8 and i = 3 the
// equation is 17 - 9. The index stops one short of the last pair, so the second number is at least
// 1.
void Mate031::SottrazioneLivelloMedio() {
  operazione = 2;
  r1 = LastExcludedDraw(Rand(), elencoRisultati, 0, true);
  for (int v = kMassimo; v >= r1; --v) primoValore.push_back(v);
  for (int v = kMassimo - r1; v >= 0; --v) secondoValore.push_back(v);
  const int i = Rand().Range(0, kMassimo - r1);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
  MostraEquazione();
}

void Mate031::MostraEquazione() {
  MostraFigura(primoNumero, numeri, v1);
  MostraFigura(secondoNumero, numeri, v2);
  MostraFigura(risultato, numeri, r1);
  // The next round appends to these lists and indexes them from the front, so leftover values
  // would give operands that don't match r1.
  primoValore.clear();
  secondoValore.clear();
  if (auto* a = spostamentoBambini.get()) a->SetTrigger("spostamento");
  StartRoutine("MostraPrimoNumero");
}

// --- product-truth rounds ------------------------------------------------------------------

void Mate031::Moltiplicazione() {
  r1 = BagDraw(Rand(), risultati);
  DeterminaMoltiplicandoMoltiplicatore();
  MostraFigura(primoNumero, numeri, v1);
  MostraFigura(secondoNumero, numeri, v2);
  MostraFigura(segno, segni, kPer);
  // The false product must exist before DeterminaVeraFalsa chooses which of the two results to
  // show.
  DeterminaRisultatiErrati();
  DeterminaVeraFalsa();
  if (auto* a = spostamentoBambini.get()) a->SetTrigger("spostamento");
  StartRoutine("MostraPrimoNumero");
}

void Mate031::DeterminaMoltiplicandoMoltiplicatore() {
  // A product without a pair in the table falls back to 1 × r1, which is still a true equation.
  const Fattori f = TabellaFattori30().Pair(Rand(), r1).value_or(Fattori{1, r1});
  v1 = f.first;
  v2 = f.second;
}

// The false product lies one away from the true one: 12 gives 13 or 11. Products up to 2 only go
// up, so 2 gives 3.
void Mate031::DeterminaRisultatiErrati() {
  if (r1 <= 2) rf = r1 + 1;
  else rf = GateBelow(Rand(), 0, 10, 5) ? r1 + 1 : r1 - 1;
}

void Mate031::DeterminaVeraFalsa() {
  // Codes 0 to 3 show the false product, 4 and 5 the true one: four false, two true a game.
  giusto = ShuffleAndTake(Rand(), veroFalso) > 3;
  // giusto describes the equation on show, not the child's answer; both buttons are judged against
  // it.
  MostraFigura(risultato, numeri, giusto ? r1 : rf);
}

// --- reveal chain --------------------------------------------------------------------------

void Mate031::MostraPrimoNumero() {
  Mostra(primoNumero);
  Mostra(bambino1);
  Mostra(bambino2);
  PlayEffect(blop);
  StartRoutine("MostraSegno");
}

void Mate031::MostraSegno() {
  // Below hard this also replaces the plus or minus that the last right answer left in the sign.
  MostraFigura(segno, segni, Difficile() ? kPer : kInterrogativo);
  Mostra(segno);
  PlayEffect(blop);
  StartRoutine("MostraSecondoNumero");
}

void Mate031::MostraSecondoNumero() {
  Mostra(secondoNumero);
  PlayEffect(blop);
  StartRoutine("MostraUguale");
}

void Mate031::MostraUguale() {
  Mostra(uguale);
  PlayEffect(blop);
  StartRoutine("MostraRisultato");
}

void Mate031::MostraRisultato() {
  Mostra(risultato);
  PlayEffect(blop);
  // The buttons come on only with the result in view, so no tap is taken while the equation is
  // incomplete.
  AttivaButton();
}

// --- answers -------------------------------------------------------------------------------

void Mate031::Button1() { Risposta(1, Difficile() ? giusto : operazione == 1); }
// The second button mirrors the first. Hard rounds look at giusto alone, the others at operazione,
// where 1 is a sum and 2 a difference.
void Mate031::Button2() { Risposta(2, Difficile() ? !giusto : operazione == 2); }

void Mate031::Risposta(int bottone, bool giusta) {
  if (giusta) {
    PlayEffect(coppiaOk);
    Esatto();
    // The sign stays a question mark until the child has picked it.
    if (!Difficile()) MostraFigura(segno, segni, bottone == 1 ? kPiu : kMeno);
    return;
  }
  // Just the pressed button goes off: the round stays open, and the button left is the right one.
  Disattiva(bottone == 1 ? _button1 : _button2);
  MostraFigura(bottone == 1 ? bambino1 : bambino2, elencoBambini, (bottone == 1 ? n1 : n2) + kSbagliato);
  Sbagliato();
  errori = SaturatingAdd(errori, 1);
}

void Mate031::Esatto() {
  // The buttons go off at once, so a second tap can't start Esatto2 again and earn two stars for
  // one answer.
  DisattivaButton();
  Mostra(segno);
  MostraFigura(bambino1, elencoBambini, n1 + kGiusto);
  MostraFigura(bambino2, elencoBambini, n2 + kGiusto);
  StartRoutine("Esatto2");
}

void Mate031::Sbagliato() { PlayEffect(sbagliato); }

void Mate031::Esatto2() {
  Resetta();
  StartStarSequence(kGameAudio, effettoStelle, win);
  contatoreStelle += 1;
  // The star is counted before the display is refreshed, and finito is handed over here so that
  // the coming Riavvia finds it up to date.
  VerificaStelle();
  StartRoutine("Riavvia");
}

void Mate031::Riavvia() {
  // The star sequence has to end before Gioca, which may go straight to a save that doesn't touch
  // the music.
  EndStarSequence(kGameAudio, effettoStelle);
  Gioca();
}

void Mate031::Resetta() {
  for (auto* o : {&primoNumero, &secondoNumero, &risultato, &segno, &uguale, &bambino1, &bambino2}) Nascondi(*o);
  if (auto* a = spostamentoBambini.get()) a->Reset();
}

void Mate031::VerificaStelle() {
  auto stelle = Stelle();
  FullStarDisplay(*this, stelle, contatoreStelle, finito, "contatoreStelle: Out of Range");
}

// The restart step has resumed the music already: the save leaves it alone.
void Mate031::FineGioco() { EndOfGameSave(*this, FrameAudio{}, Servito(), livelloFinito, errori); }

void Mate031::RitornaAlMenu() { FineGioco(); }

void Mate031::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

ZB_SCRIPT(Mate031, c) {
  // The names registered below are the strings that StartRoutine is called with, so a routine has
  // to be renamed in both places.
  c.Field("spostamentoBambini", &Mate031::spostamentoBambini)
      .Field("ala", &Mate031::ala)
      .Field("elencoBambini", &Mate031::elencoBambini, eng::AsPicture{}, eng::Required)
      .Field("bambino1", &Mate031::bambino1)
      .Field("bambino2", &Mate031::bambino2)
      .Field("segnoBambino1", &Mate031::segnoBambino1)
      .Field("segnoBambino2", &Mate031::segnoBambino2)
      .Field("coppiaOk", &Mate031::coppiaOk, eng::AsClip{}, eng::Required)
      .Field("sbagliato", &Mate031::sbagliato, eng::AsClip{}, eng::Required)
      .Field("win", &Mate031::win, eng::AsClip{}, eng::Required)
      .Field("blop", &Mate031::blop, eng::AsClip{}, eng::Required)
      .Field("primoNumero", &Mate031::primoNumero)
      .Field("secondoNumero", &Mate031::secondoNumero)
      .Field("segno", &Mate031::segno)
      .Field("uguale", &Mate031::uguale)
      .Field("risultato", &Mate031::risultato)
      .Field("numeri", &Mate031::numeri, eng::AsPicture{}, eng::Required)
      .Field("segni", &Mate031::segni, eng::AsPicture{}, eng::Required)
      .Field("primoValore", &Mate031::primoValore)
      .Field("secondoValore", &Mate031::secondoValore)
      .Field("segniPulsanti", &Mate031::segniPulsanti, eng::AsPicture{}, eng::Required)
      .Field("_button1", &Mate031::_button1)
      .Field("_button2", &Mate031::_button2);
  // The picture lengths follow from the indexes in use: kPer needs entry 3 of the signs, and a
  // child's wrong look reaches 4 + 10 = 14.
  BindStarRow(c)
      .Field("effettoStelle", &Mate031::effettoStelle)
      // Numbers up to the false product 26; three groups of five child looks.
      .Length("numeri", 27, 27)
      .Length("segni", 4, 4)
      .Length("segniPulsanti", 4, 4)
      .Length("elencoBambini", 15, 15)
      .Length("primoValore", 0, 0)
      .Length("secondoValore", 0, 0)
      .Triggers("spostamentoBambini", {"spostamento"})
      .Handler("Button1", &Mate031::Button1)
      .Handler("Button2", &Mate031::Button2)
      .Handler("HomeButton", &Mate031::HomeButton)
      .Handler("RitornaAlMenu", &Mate031::RitornaAlMenu)
      .Routine("MostraPrimoNumero", 0.9, &Mate031::MostraPrimoNumero)
      .Routine("MostraSegno", 0.5, &Mate031::MostraSegno)
      .Routine("MostraSecondoNumero", 0.5, &Mate031::MostraSecondoNumero)
      .Routine("MostraUguale", 0.5, &Mate031::MostraUguale)
      .Routine("MostraRisultato", 0.5, &Mate031::MostraRisultato)
      .Routine("Esatto2", 1.3, &Mate031::Esatto2)
      .Routine("Riavvia", 2.4, &Mate031::Riavvia);
}

}  // namespace zb
