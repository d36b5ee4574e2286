/*
 * Runs two games through one controller: below the hard level the player picks the sign between
 * two numbers, at the hard level the product of two factors. Gioca builds a round of the proper
 * kind, and both kinds then share the button reveal, the answer check and the star step. Riavvia
 * leads back to Gioca, which saves and leaves once `finito` is set. Whatever depends on the
 * difficulty needs nLivelloGioco loaded first.
 */
#include "games/counting/Mate011.h"

#include "common/FactorTable.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

namespace {
// Sign pictures in the scene list: less-than, greater-than, equals.
constexpr int kSegnoMinore = 0, kSegnoMaggiore = 1, kSegnoUguale = 2;
}  // namespace

bool Mate011::Difficile() const { return !BelowHard(nLivelloGioco); }

ServedPath Mate011::Servito() const { return Serve(nLivelloGioco, {1, 1}, {3, 3}); }

// The bags are filled once here and go on being used from round to round, not rebuilt by Gioca.
void Mate011::Awake() {
  posizione = {1, 2, 3};
  esitiRapporti1 = {0, 1, 2, 3, 4, 5};
  risultati.assign(kProdotti25.begin(), kProdotti25.end());
}

void Mate011::Start() {
  // Read before anything else: the keys for the stored values, the object rule and Resetta all
  // depend on the level.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  Disattiva(_button1);
  Disattiva(_button2);
  Disattiva(_button3);
  CalcoloLivelloFinito();
  CalcoloErrori();
  // Uses livelloFinito, so it has to follow CalcoloLivelloFinito.
  ControlloPresenzaOggetto();
  AzzeraStelle();
  Resetta();
  Gioca();
}

void Mate011::CalcoloLivelloFinito() { livelloFinito = Prefs().GetInt(Servito().FinishedKey()); }
void Mate011::CalcoloErrori() { errori = Prefs().GetInt(Servito().ErrorKey()); }
void Mate011::ControlloPresenzaOggetto() { StoryObjectRule(corpo, Difficile(), livelloFinito); }

void Mate011::AzzeraStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

// Clears the buttons and the pieces of the game being played. It serves both the first round and
// the step after a right answer, so the next reveal starts from a hidden board.
void Mate011::Resetta() {
  Nascondi(_button1);
  Nascondi(_button2);
  Nascondi(_button3);
  if (Difficile()) {
    for (auto* o : {&corniceMoltiplicazione, &moltiplicazionePrimoNumero, &moltiplicazioneSecondoNumero, &risultato,
                    &segnoPer, &uguale, &bolla1, &bolla2, &bolla3})
      Nascondi(*o);
  } else {
    for (auto* o : {&primoNumero, &secondoNumero, &segno, &bollaVuota, &corniceMaagMin}) Nascondi(*o);
  }
}

void Mate011::Gioca() {
  // Checked at the start of a round, so the star step of the last answer runs to its end before
  // the game is saved.
  if (finito) {
    RitornaAlSentiero();
    return;
  }
  if (Difficile()) Moltiplicazioni();
  else Rapporti();
}

// --- comparison rounds -------------------------------------------------------------------

void Mate011::Rapporti() {
  // The six values are split unevenly: 0 to 2 ask for less-than, 3 and 4 for greater-than, 5 for
  // equals.
  const int k = ShuffleAndTake(Rand(), esitiRapporti1);
  if (k <= 2) Minore();
  else if (k <= 4) Maggiore();
  else Uguale();
}

void Mate011::Minore() {
  operazione = 1;
  // Stops at 19 so that a larger v2 exists up to 20; with v1 = 19 the loop ends only on 20.
  v1 = Rand().Range(1, 20);
  v2 = Rand().Range(1, 21);
  while (v2 <= v1) v2 = Rand().Range(1, 21);
  MostraRapportoComeSegno(kSegnoMinore);
}

void Mate011::Maggiore() {
  operazione = 2;
  // Starts at 1 so that a smaller v2 exists; with v1 = 1 the loop ends only on 0.
  v1 = Rand().Range(1, 21);
  v2 = Rand().Range(0, 20);
  while (v2 >= v1) v2 = Rand().Range(0, 20);
  MostraRapportoComeSegno(kSegnoMaggiore);
}

void Mate011::Uguale() {
  operazione = 3;
  v1 = Rand().Range(1, 21);
  v2 = v1;
  MostraRapportoComeSegno(kSegnoUguale);
}

void Mate011::MostraRapportoComeSegno(int indiceSegno) {
  MostraFigura(primoNumero, numeri, v1);
  MostraFigura(secondoNumero, numeri, v2);
  // The sign is the answer: its picture is chosen now, but MostraRapporto leaves it out and Esatto
  // shows it.
  MostraFigura(segno, segni, indiceSegno);
  StartRoutine("MostraRapporto");
}

// --- product rounds ----------------------------------------------------------------------

void Mate011::Moltiplicazioni() {
  r = BagDraw(Rand(), risultati);
  DeterminaMoltiplicandoMoltiplicatore();
  MostraFigura(moltiplicazionePrimoNumero, numeri, xv1);
  MostraFigura(moltiplicazioneSecondoNumero, numeri, xv2);
  // The buttons become invisible press areas over the answer bubbles.
  for (auto* b : {&_button1, &_button2, &_button3})
    if (auto* btn = b->get()) btn->color = trasparente;
  // Prepared in advance like the sign in the other game, and shown by Esatto.
  MostraFigura(risultato, numeri, r);
  DeterminaRisultatiErrati();
}

void Mate011::DeterminaMoltiplicandoMoltiplicatore() {
  // If the table gives no pair, the product is asked as 1 times itself, so 7 would become 1 x 7.
  const Fattori f = TabellaFattori30().Pair(Rand(), r).value_or(Fattori{1, r});
  xv1 = f.first;
  xv2 = f.second;
}

void Mate011::DeterminaRisultatiErrati() {
  // Both wrong answers lie between 1 and 25. The second also avoids the first, so the three
  // bubbles show different numbers.
  r1 = RedrawUntilDistinct(Rand(), 1, 26, {r});
  r2 = RedrawUntilDistinct(Rand(), 1, 26, {r, r1});
  PosizionaRisultati();
}

// Code 1 is the product, 2 and 3 the wrong answers. With the order 3, 1, 2 the bubbles show r2, r,
// r1 and only b2 is true.
void Mate011::PosizionaRisultati() {
  AnswerPositions(Rand(), posizione);
  p1 = posizione[0];
  p2 = posizione[1];
  p3 = posizione[2];
  auto valore = [&](int code) { return code == 1 ? r : code == 2 ? r1 : r2; };
  MostraFigura(numero1, numeri, valore(p1));
  MostraFigura(numero2, numeri, valore(p2));
  MostraFigura(numero3, numeri, valore(p3));
  b1 = p1 == 1;
  b2 = p2 == 1;
  b3 = p3 == 1;
  StartRoutine("MostraOperazione");
}

// --- reveal chain ------------------------------------------------------------------------

void Mate011::MostraRapporto() {
  Mostra(primoNumero);
  Mostra(secondoNumero);
  Mostra(corniceMaagMin);
  Mostra(bollaVuota);
  PlayEffect(blop);
  // From here both games follow the same chain of buttons.
  StartRoutine("MostraPrimoButton");
}

void Mate011::MostraOperazione() {
  PlayEffect(blop);
  Mostra(corniceMoltiplicazione);
  Mostra(moltiplicazionePrimoNumero);
  Mostra(moltiplicazioneSecondoNumero);
  Mostra(segnoPer);
  Mostra(uguale);
  StartRoutine("MostraPrimoButton");
}

void Mate011::MostraPrimoButton() {
  Mostra(_button1);
  // Answer bubbles belong to the product game; in comparisons the button stands alone.
  if (Difficile()) Mostra(bolla1);
  PlayEffect(blop);
  StartRoutine("MostraSecondoButton");
}

void Mate011::MostraSecondoButton() {
  Mostra(_button2);
  if (Difficile()) Mostra(bolla2);
  PlayEffect(blop);
  StartRoutine("MostraTerzoButton");
}

void Mate011::MostraTerzoButton() {
  Mostra(_button3);
  if (Difficile()) Mostra(bolla3);
  PlayEffect(blop);
  // The buttons are enabled together at the end, so an early one cannot be pressed while the
  // others are still coming out.
  Attiva(_button1);
  Attiva(_button2);
  Attiva(_button3);
}

// --- answers -----------------------------------------------------------------------------

void Mate011::Button1() { Risposta(_button1, operazione == 1 || b1); }
// Buttons do not follow the numbering of `operazione`: the second is equals (3), the third
// greater-than (2). Comparison rounds set `operazione` and product rounds set b1 to b3, so the
// half not in play must stay unset or a wrong button would pass.
void Mate011::Button2() { Risposta(_button2, operazione == 3 || b2); }
void Mate011::Button3() { Risposta(_button3, operazione == 2 || b3); }

void Mate011::Risposta(const eng::Ref<eng::Button>& pressed, bool giusta) {
  if (giusta) {
    Esatto();
    return;
  }
  // Only the pressed button goes off; the round stays open for another try.
  Disattiva(pressed);
  Sbagliato();
  errori = SaturatingAdd(errori, 1);
}

void Mate011::Esatto() {
  PlayEffect(coppiaOk);
  // Switched off at once, so a second press cannot add another star while Esatto2 is waiting.
  Disattiva(_button1);
  Disattiva(_button2);
  Disattiva(_button3);
  Mostra(Difficile() ? risultato : segno);
  StartRoutine("Esatto2");
}

void Mate011::Sbagliato() { PlayEffect(sbagliato); }

void Mate011::Esatto2() {
  Resetta();
  StartStarSequence(kGameAudio, effettoStelle, win);
  // Raised before VerificaStelle, which draws the row from this count and is handed `finito` for
  // the next Gioca.
  contatoreStelle += 1;
  VerificaStelle();
  StartRoutine("Riavvia");
}

void Mate011::Riavvia() {
  // The star effect is closed before the new round begins to reveal itself.
  EndStarSequence(kGameAudio, effettoStelle);
  Gioca();
}

void Mate011::VerificaStelle() {
  auto stelle = Stelle();
  FullStarDisplay(*this, stelle, contatoreStelle, finito, "contatoreStelle: Out of Range");
}

void Mate011::RitornaAlSentiero() { EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, errori); }

void Mate011::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

ZB_SCRIPT(Mate011, c) {
  c.Field(ZB_MEMBER(coppiaOk), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(corniceMaagMin))
      .Field(ZB_MEMBER(corpo))
      .Field(ZB_MEMBER(primoNumero))
      .Field(ZB_MEMBER(secondoNumero))
      .Field(ZB_MEMBER(segno))
      .Field(ZB_MEMBER(bollaVuota))
      .Field(ZB_MEMBER(corniceMoltiplicazione))
      .Field(ZB_MEMBER(moltiplicazionePrimoNumero))
      .Field(ZB_MEMBER(moltiplicazioneSecondoNumero))
      .Field(ZB_MEMBER(segnoPer))
      .Field(ZB_MEMBER(uguale))
      .Field(ZB_MEMBER(risultato))
      .Field(ZB_MEMBER(numero1))
      .Field(ZB_MEMBER(numero2))
      .Field(ZB_MEMBER(numero3))
      .Field(ZB_MEMBER(bolla1))
      .Field(ZB_MEMBER(bolla2))
      .Field(ZB_MEMBER(bolla3))
      .Field(ZB_MEMBER(trasparente))
      .Field(ZB_MEMBER(numeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(segni), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(_button1))
      .Field(ZB_MEMBER(_button2))
      .Field(ZB_MEMBER(_button3));
  // Delays from the start of a round to live buttons: 4 x 0.8 = 3.2 for comparisons, 0.7 + 3 x 0.8
  // = 3.1 for products. Routine names must match the strings passed to StartRoutine.
  BindStarRow(c)
      .Field(ZB_MEMBER(effettoStelle))
      // Comparisons show 0..20 and products up to 25; the signs are indexed 0..2.
      .Length("numeri", 26)
      .Length("segni", 3)
      .Handler("Button1", &Mate011::Button1)
      .Handler("Button2", &Mate011::Button2)
      .Handler("Button3", &Mate011::Button3)
      .Handler("HomeButton", &Mate011::HomeButton)
      .Routine("MostraRapporto", 0.8, &Mate011::MostraRapporto)
      .Routine("MostraOperazione", 0.7, &Mate011::MostraOperazione)
      .Routine("MostraPrimoButton", 0.8, &Mate011::MostraPrimoButton)
      .Routine("MostraSecondoButton", 0.8, &Mate011::MostraSecondoButton)
      .Routine("MostraTerzoButton", 0.8, &Mate011::MostraTerzoButton)
      .Routine("Esatto2", 1.3, &Mate011::Esatto2)
      .Routine("Riavvia", 2.4, &Mate011::Riavvia);
}

}  // namespace zb
