/*
 * Plays six rounds in which the child finds the sign missing from a sum, a difference or a
 * comparison. Gioca draws the kind of round, and the chosen branch sets the numbers, the hidden
 * sign, the button pictures and the layout before it starts the reveal. Both reveals end in
 * MostraPrimoButton, where the shared round takes over with the buttons and the answers. One set
 * of scene objects serves both kinds of round, so each branch has to set again whatever the other
 * may have changed.
 */
#include "games/counting/Mate110.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/StarRowFields.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/counting/SegnoMancante.h"

namespace zb {

namespace {

// Entries of `segni` and `bolleSegno`.
constexpr int kPiu = 0, kMeno = 1, kMinore = 2, kMaggiore = 3;

// Where the round's pieces stand, and how large the sign is drawn.
struct Disposizione {
  eng::Vec2 primo, secondo, risultato, segno, bolla, uguale;
  float scalaSegno;
};
// The wide layout serves differences and those sums whose second addend has two digits.
constexpr Disposizione kOperazione{{-5.44f, 1.3f}, {-0.06f, 1.3f}, {4.77f, 1.3f},
                                   {-2.825f, 1.264f}, {-2.84f, 1.25f}, {2.38f, 1.16f}, 0.17f};
// A one-digit second addend leaves a gap in the wide layout, so the sum closes up.
constexpr Disposizione kOperazioneStretta{{-5.18f, 1.3f}, {-0.06f, 1.3f}, {4.34f, 1.3f},
                                          {-2.38f, 1.264f}, {-2.41f, 1.25f}, {2.03f, 1.16f}, 0.17f};
// A comparison has no result nor equals sign; those two stay where they are.
constexpr Disposizione kConfronto{{-3.145f, 1.3f}, {2.235f, 1.3f}, {}, {-0.53f, 1.264f}, {-0.544f, 1.25f}, {}, 0.3f};

// An unbound object is passed over without moving anything.
void Posiziona(const eng::Ref<eng::Object>& o, eng::Vec2 p) {
  if (auto* x = o.get()) x->SetPosition(p);
}

}  // namespace

void Mate110::Awake() {
  finito = false;
  Nascondi(effettoStelle);
  contatoreStelle = 0;
  // Despite the field's name these are round codes, not results. One is used up per round, which
  // matches the six stars.
  risultati = {0, 1, 2, 3, 4, 5};
}

void Mate110::Start() {
  livelloFinito = Prefs().GetInt(key::fineLivello0);
  errori = Prefs().GetInt(key::errori1);
  Disattiva(_button1);
  Disattiva(_button2);
  AzzeraStelle();
  // Everything is hidden before the first round, because a round only sets pictures and positions
  // and leaves the showing to its reveal.
  Resetta();
  Gioca();
}

void Mate110::AzzeraStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

void Mate110::Resetta() {
  // Pieces of both kinds are hidden together: a comparison never shows the result, the equals sign
  // or corniceOperaz, so it wouldn't cover up what an operation had left there.
  for (auto* o : {&primoNumero, &secondoNumero, &risultato, &segno, &uguale, &bollaVuota, &corniceMaggMin,
                  &corniceOperaz})
    Nascondi(*o);
  Nascondi(_button1);
  Nascondi(_button2);
}

void Mate110::Gioca() {
  if (finito) {
    FineGioco();
    return;
  }
  LivelloMedio();
}

// Six rounds from a bag of six: three operations (0..2) and three comparisons (3..5).
void Mate110::LivelloMedio() {
  if (ShuffleAndTake(Rand(), risultati) <= 2) Operazioni();
  else Rapporti();
}

// --- operation rounds --------------------------------------------------------------------

void Mate110::Operazioni() {
  // The choice is made afresh in each operation round, so the three of a game may all be sums or
  // all differences.
  if (GateBelow(Rand(), 0, 100, 50)) SommaLivelloMedio();
  else SottrazioneLivelloMedio();

  MostraFigura(primoNumero, numeri, v1);
  MostraFigura(secondoNumero, numeri, v2);
  MostraFigura(risultato, numeri, r1);
  // The sign gets its true picture while hidden; the reveal shows bollaVuota in its place, so the
  // answer isn't given away.
  MostraFigura(segno, segni, operazione == 1 ? kPiu : kMeno);
  // The same two buttons serve comparisons too, so their pictures are set in every round.
  MostraFigura(OggettoDi(_button1), bolleSegno, kPiu);
  MostraFigura(OggettoDi(_button2), bolleSegno, kMeno);
  // The lists are only needed for the draw, which expects to find them empty next time.
  primoValore.clear();
  secondoValore.clear();

  // Only a sum can take the narrow layout: 14 + 6 does, while 6 + 14 and 15 - 3 stay wide.
  const Disposizione& d = operazione == 1 && v2 <= 9 ? kOperazioneStretta : kOperazione;
  Posiziona(primoNumero, d.primo);
  Posiziona(secondoNumero, d.secondo);
  Posiziona(risultato, d.risultato);
  Posiziona(segno, d.segno);
  Posiziona(bollaVuota, d.bolla);
  Posiziona(uguale, d.uguale);
  // A preceding comparison leaves the sign at 0.3, so the scale has to be set back along with the
  // positions.
  Scala(segno, d.scalaSegno);
  StartRoutine("MostraOperazione");
}

void Mate110::SommaLivelloMedio() {
  // operazione matches the button that carries the sign: 1 for plus on the first, 2 for minus on
  // the second. Comparisons follow the same numbering, with less-than as 1 and greater-than as 2.
  operazione = 1;
  const Operandi o = SommaDaiValori(Rand(), 5, 21, primoValore, secondoValore);
  v1 = o.a;
  v2 = o.b;
  r1 = o.r;
}

void Mate110::SottrazioneLivelloMedio() {
  operazione = 2;
  const Operandi o = DifferenzaDaiValori(Rand(), 1, 20, 20, primoValore, secondoValore);
  v1 = o.a;
  v2 = o.b;
  r1 = o.r;
}

// --- comparison rounds -------------------------------------------------------------------

void Mate110::Rapporti() {
  Posiziona(primoNumero, kConfronto.primo);
  Posiziona(secondoNumero, kConfronto.secondo);
  Posiziona(segno, kConfronto.segno);
  Posiziona(bollaVuota, kConfronto.bolla);
  Scala(segno, kConfronto.scalaSegno);
  MostraFigura(OggettoDi(_button1), bolleSegno, kMinore);
  MostraFigura(OggettoDi(_button2), bolleSegno, kMaggiore);

  if (GateBelow(Rand(), 0, 100, 50)) Minore();
  else Maggiore();

  MostraFigura(primoNumero, numeri, v1);
  MostraFigura(secondoNumero, numeri, v2);
  StartRoutine("MostraRapporto");
}

// v1 stops at 19, so some larger v2 always exists and the redraw can end: for 19 only 20 will do.
// Equal numbers are redrawn as well, since neither button would fit them.
void Mate110::Minore() {
  operazione = 1;
  v1 = Rand().Range(0, 20);
  v2 = Rand().Range(0, 21);
  while (v2 <= v1) v2 = Rand().Range(0, 21);
  MostraFigura(segno, segni, kMinore);
}

// The mirror of Minore: v1 starts at 1 so that a smaller v2 exists, and for 1 only 0 will do.
void Mate110::Maggiore() {
  operazione = 2;
  v1 = Rand().Range(1, 21);
  v2 = Rand().Range(0, 20);
  while (v2 >= v1) v2 = Rand().Range(0, 20);
  MostraFigura(segno, segni, kMaggiore);
}

// --- reveal chain ------------------------------------------------------------------------

void Mate110::MostraOperazione() {
  for (auto* o : {&primoNumero, &secondoNumero, &risultato, &uguale, &bollaVuota, &corniceOperaz}) Mostra(*o);
  PlayEffect(blop);
  StartRoutine("MostraPrimoButton");
}

void Mate110::MostraRapporto() {
  Mostra(primoNumero);
  Mostra(secondoNumero);
  Mostra(bollaVuota);
  PlayEffect(blop);
  // This frame belongs to comparisons; the result and the equals sign stay hidden, as nothing here
  // sets them.
  Mostra(corniceMaggMin);
  StartRoutine("MostraPrimoButton");
}

// The buttons, the answers and the star step are the shared round's (GiroSegno.h).

void Mate110::VerificaStelle() {
  auto stelle = Stelle();
  FullStarDisplay(*this, stelle, contatoreStelle, finito, "contatoreStelle: Out of Range");
}

// The restart step has just resumed the music, so the save leaves it alone.
void Mate110::FineGioco() {
  // Besides the tally and the finished mark read in Start, the save is given livelloCompletamento
  // with the value 2.
  EndOfGameSave(*this, FrameAudio{}, Serve(Station{1, 4}), livelloFinito, errori, {{key::livelloCompletamento, 2}});
}

// Station 4 ends the counting path: Home goes back to the hub rather than the map.
void Mate110::HomeButton() {
  ResumeArithmeticMusic();
  LoadScene("MenuMate");
}

ZB_SCRIPT(Mate110, c) {
  // MostraPrimoButton, MostraSecondoButton, Esatto2 and Riavvia are registered here although the
  // shared round supplies them, because routines are started by name.
  c.Field("coppiaOk", &Mate110::coppiaOk, eng::AsClip{}, eng::Required)
      .Field("sbagliato", &Mate110::sbagliato, eng::AsClip{}, eng::Required)
      .Field("win", &Mate110::win, eng::AsClip{}, eng::Required)
      .Field("blop", &Mate110::blop, eng::AsClip{}, eng::Required)
      .Field("primoNumero", &Mate110::primoNumero)
      .Field("secondoNumero", &Mate110::secondoNumero)
      .Field("segno", &Mate110::segno)
      .Field("bollaVuota", &Mate110::bollaVuota)
      .Field("uguale", &Mate110::uguale)
      .Field("risultato", &Mate110::risultato)
      .Field("corniceMaggMin", &Mate110::corniceMaggMin)
      .Field("corniceOperaz", &Mate110::corniceOperaz)
      .Field("numeri", &Mate110::numeri, eng::AsPicture{}, eng::Required)
      .Field("segni", &Mate110::segni, eng::AsPicture{}, eng::Required)
      .Field("bolleSegno", &Mate110::bolleSegno, eng::AsPicture{}, eng::Required)
      .Field("primoValore", &Mate110::primoValore)
      .Field("secondoValore", &Mate110::secondoValore)
      .Field("_button1", &Mate110::_button1)
      .Field("_button2", &Mate110::_button2);
  BindStarRow(c)
      .Field("effettoStelle", &Mate110::effettoStelle)
      // Numbers reach 20; signs and button images are plus, minus, less-than, greater-than.
      .Length("numeri", 21)
      .Length("segni", 4)
      .Length("bolleSegno", 4)
      // Work lists of a round: the draw indexes them from empty.
      .Length("primoValore", 0, 0)
      .Length("secondoValore", 0, 0)
      .Handler("Button1", &Mate110::Button1)
      .Handler("Button2", &Mate110::Button2)
      .Handler("HomeButton", &Mate110::HomeButton)
      .Routine("MostraOperazione", 0.8, &Mate110::MostraOperazione)
      .Routine("MostraRapporto", 0.8, &Mate110::MostraRapporto)
      .Routine("MostraPrimoButton", 0.8, &Mate110::MostraPrimoButton)
      .Routine("MostraSecondoButton", 0.8, &Mate110::MostraSecondoButton)
      .Routine("Esatto2", 1.3, &Mate110::Esatto2)
      .Routine("Riavvia", 2.4, &Mate110::Riavvia);
}

}  // namespace zb
