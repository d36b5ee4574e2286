/*
 * Runs the true-or-false subtraction game as a chain of named, delayed routines. Each round
 * Ricomincia draws the shown result, then a true or false operand pair for it, and the reveal
 * steps put up frame, numbers and signs one after another until the two buttons appear. A right
 * press adds a star and leads through AttivaEffetti to Ripartenza, which starts the next round or
 * saves the game; a wrong press only adds an error and leaves the round open. Update keeps the
 * star row in step with `contatoreStelle`.
 */
#include "games/subtraction/Mate301.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/ListeDifferenza.h"

namespace zb {

namespace {

constexpr const SubtractionGame& kPercorsi = SubtractionPaths("Mate301");

constexpr float kScalaOpzioni = 1.5f;
constexpr float kScalaSbagliato = 1.3f;

void ScalaTutta(const eng::Ref<eng::Button>& b, float s) {
  if (auto* p = b.get()) p->Owner().SetLocalScale({s, s, s});
}

}  // namespace

const SubtractionServed& Mate301::Servito() const { return kPercorsi.For(nLivelloGioco); }

// Four of the eight types lie below 4, so a full list holds as many true rounds as false ones.
void Mate301::Awake() { veroFalso = {0, 1, 2, 3, 4, 5, 6, 7}; }

void Mate301::Start() {
  // The level must be read first: Servito() picks the path from it, and the finished flag, the
  // error tally and the story objects all go through Servito().
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  ControlloLivelloFinito();
  CalcoloErrori();
  ControlloPresenzaOggetto();
  contatoreStelle = 0;
  Nascondi(effettoStelle);
  DisattivaButton();
  const bool difficile = !BelowHard(nLivelloGioco);
  nMax = difficile ? 50 : 20;
  // One above nMax because the draw leaves its upper bound out: 21 lets 20 come up, 51 lets 50.
  x = nMax + 1;
  Ricomincia();
}

void Mate301::ControlloLivelloFinito() { livelloFinito = Prefs().GetInt(Servito().served.FinishedKey()); }

void Mate301::CalcoloErrori() { errori = StartingTally(*this, Servito()); }

void Mate301::ControlloPresenzaOggetto() {
  ShowStoryObjects(Servito(), livelloFinito, {{"obloAstronave", obloAstronave}, {"scarponeTuta", scarponeTuta}});
}

void Mate301::DisattivaButton() {
  for (auto* o : {&corniceOperazioni, &primoNumero, &segno, &secondoNumero, &uguale, &risultato}) Nascondi(*o);
  Nascondi(giustoButton);
  Nascondi(sbagliatoButton);
}

// --- a round -----------------------------------------------------------------------------

void Mate301::Ricomincia() {
  Nascondi(effettoStelle);
  DeterminaR1();
  DeterminaVeroFalso();
  StartRoutine("MostraCorniceOperazioni");
}

// A shown 1 to 5 comes only from the 40 % branch.
void Mate301::DeterminaR1() {
  // With nMax 20 the first draw gives 1 to 20 and the second 6 to 19, so nMax itself also comes
  // only from the first.
  if (GateAbove(Rand(), 0, 10, 5)) r1 = Rand().Range(1, x);
  else r1 = Rand().Range(6, x - 1);
}

void Mate301::DeterminaVeroFalso() {
  if (ShuffleAndTake(Rand(), veroFalso) < 4) {
    DeterminaOperazioneVera();
    esatto = true;
  } else {
    DeterminaOperazioneFalsa();
    esatto = false;
  }
}

// Neither the first pair nor the last is drawn, except where r1 leaves no other: nMax and
// 1 take the first, and for nMax - 1 the empty range gives pair 1, (nMax - 1) - 0.
void Mate301::DeterminaOperazioneVera() {
  ListeDifferenza(nMax, r1, primoValore, secondoValore);
  // For nMax 20 and r1 17 the pairs are 20-3, 19-2, 18-1 and 17-0; index 1 or 2 is drawn, so the
  // child sees 19-2 or 18-1.
  const int i = r1 == nMax || r1 == 1 ? 0 : LastExcludedIndex(Rand(), primoValore, 1);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
  // The operands are already copied into v1 and v2, so the lists can be emptied here.
  primoValore.clear();
  secondoValore.clear();
}

// The real difference is off by 1 or 2, below the shown result near the top so that it
// stays under nMax.
void Mate301::DeterminaOperazioneFalsa() {
  const int s = Rand().Range(1, 3);
  // With nMax 20, an r1 of 17 gives 18 or 19 and an r1 of 18 gives 17 or 16. So b differs from r1
  // in each case and stays below nMax, which leaves at least two pairs in the lists.
  const int b = r1 > nMax - 3 ? r1 - s : r1 + s;
  ListeDifferenza(nMax, b, primoValore, secondoValore);
  // Unlike a true round, the first pair may be drawn here; only the last one, b - 0, is left out.
  // For nMax 20, r1 18 and b 17 the child may see 20 - 3 = 18.
  const int i = b == 20 || b == 50 ? 0 : LastExcludedIndex(Rand(), primoValore, 0);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
  primoValore.clear();
  secondoValore.clear();
}

// --- reveal chain ------------------------------------------------------------------------

void Mate301::Rivela(const eng::Ref<eng::Object>& pezzo, const char* prossimo) {
  // `prossimo` must be a routine name registered at the end of the file; the delay before the next
  // piece is set there, not here.
  Mostra(pezzo);
  PlayEffect(blop);
  StartRoutine(prossimo);
}

void Mate301::MostraCorniceOperazioni() { Rivela(corniceOperazioni, "VisualizzaPrimoNumero"); }

void Mate301::VisualizzaPrimoNumero() {
  // The picture is set before the piece is revealed, so the previous round's number does not show.
  MostraFigura(primoNumero, numeri, v1);
  Rivela(primoNumero, "VisualizzaSegno");
}

void Mate301::VisualizzaSegno() { Rivela(segno, "VisualizzaSecondoNumero"); }

void Mate301::VisualizzaSecondoNumero() {
  MostraFigura(secondoNumero, numeri, v2);
  Rivela(secondoNumero, "VisualizzaUguale");
}

void Mate301::VisualizzaUguale() { Rivela(uguale, "VisualizzaRisultato"); }

void Mate301::VisualizzaRisultato() {
  MostraFigura(risultato, numeri, r1);
  Rivela(risultato, "VisualizzaOpzioni");
}

void Mate301::VisualizzaOpzioni() {
  // Both buttons are enabled and rescaled every round, since a wrong press leaves its button
  // disabled at the smaller scale.
  for (const auto* b : {&giustoButton, &sbagliatoButton}) {
    Mostra(*b);
    Attiva(*b);
    ScalaTutta(*b, kScalaOpzioni);
  }
  PlayEffect(blop);
}

// --- answers -----------------------------------------------------------------------------

// The other button stays usable until the star step hides it, 0.3 s later; a press on it
// then counts as a wrong answer.
void Mate301::Giusto() {
  if (esatto) {
    contatoreStelle += 1;
    StartRoutine("AttivaEffetti");
    Disattiva(giustoButton);
  } else {
    RispostaSbagliata(giustoButton);
  }
}

void Mate301::Sbagliato() {
  // Mirror of Giusto: this button is the right answer when the shown operation is false.
  if (!esatto) {
    contatoreStelle += 1;
    Disattiva(sbagliatoButton);
    StartRoutine("AttivaEffetti");
  } else {
    RispostaSbagliata(sbagliatoButton);
  }
}

// `esatto` and the star count stay as they are, so the child can still win the round with the
// other button. The pressed one is disabled and cannot add a second error.
void Mate301::RispostaSbagliata(const eng::Ref<eng::Button>& premuto) {
  PlayEffect(sbagliato);
  ScalaTutta(premuto, kScalaSbagliato);
  Disattiva(premuto);
  errori = SaturatingAdd(errori, 1);
}

void Mate301::AttivaEffetti() {
  DisattivaButton();
  StartStarSequence(kGameAudio, effettoStelle, win);
  StartRoutine("Ripartenza");
}

void Mate301::Ripartenza() {
  EndStarSequence(kGameAudio, effettoStelle);
  // `finito` is handed to FullStarDisplay by Update while the stars play, so the end of the game
  // is known by the time this delayed step runs.
  if (!finito) Ricomincia();
  else EndOfGameSave(*this, kGameAudio, Servito().served, livelloFinito, errori);
}

// --- star row and Home -------------------------------------------------------------------

void Mate301::Update() {
  const auto stelle = Stelle();
  // Zero stars is handled apart: it hides the whole row instead of going through the star display.
  if (contatoreStelle <= 0) AzzeraStelle();
  else FullStarDisplay(*this, stelle, contatoreStelle, finito, "contatoreStelle: Out of Range");
}

void Mate301::AzzeraStelle() { HideStars(Stelle()); }

void Mate301::HomeButton() { GoHome(*this, kGameAudio, Servito().served); }

ZB_SCRIPT(Mate301, c) {
  c.Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required);
  BindStarRow(c)
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(corniceOperazioni))
      .Field(ZB_MEMBER(primoNumero))
      .Field(ZB_MEMBER(segno))
      .Field(ZB_MEMBER(secondoNumero))
      .Field(ZB_MEMBER(uguale))
      .Field(ZB_MEMBER(risultato))
      .Field(ZB_MEMBER(giustoButton))
      .Field(ZB_MEMBER(sbagliatoButton))
      .Field(ZB_MEMBER(obloAstronave))
      .Field(ZB_MEMBER(scarponeTuta))
      .Field(ZB_MEMBER(numeri), eng::AsPicture{}, eng::Required)
      // Every value 0 to 50 is shown by its own picture.
      .Length("numeri", 51)
      .Handler("Giusto", &Mate301::Giusto)
      .Handler("Sbagliato", &Mate301::Sbagliato)
      .Handler("HomeButton", &Mate301::HomeButton)
      .Routine("MostraCorniceOperazioni", 1.0, &Mate301::MostraCorniceOperazioni)
      .Routine("VisualizzaPrimoNumero", 0.6, &Mate301::VisualizzaPrimoNumero)
      .Routine("VisualizzaSegno", 0.6, &Mate301::VisualizzaSegno)
      .Routine("VisualizzaSecondoNumero", 0.6, &Mate301::VisualizzaSecondoNumero)
      .Routine("VisualizzaUguale", 0.6, &Mate301::VisualizzaUguale)
      .Routine("VisualizzaRisultato", 0.6, &Mate301::VisualizzaRisultato)
      .Routine("VisualizzaOpzioni", 0.6, &Mate301::VisualizzaOpzioni)
      .Routine("AttivaEffetti", 0.3, &Mate301::AttivaEffetti)
      .Routine("Ripartenza", 2.5, &Mate301::Ripartenza);
}

}  // namespace zb
