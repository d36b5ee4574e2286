/*
 * Runs rounds in which a sum is built up piece by piece and the child judges whether it holds.
 * Gioca draws the shown result r1 and the flag esatto, then splits either r1 or a nearby total
 * into v1 and v2. The Visualizza routines start one another until both buttons are live, and
 * Risposta checks the press against esatto. A right answer leads through AttivaEffetti to
 * Ripartenza, which saves and leaves or calls Gioca again, depending on finito.
 */
#include "games/addition/Mate201.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

namespace {

// The restart step has just resumed the music; the save leaves it alone.
constexpr FrameAudio kSalvataggio{&PlayEffect, &PauseArithmeticMusic, nullptr};

// x positions of the first addend, the plus sign and the equals sign, by digit counts.
struct Disposizione {
  // Only these three pieces move between layouts; the second addend and the result keep a fixed x.
  float primo, piu, uguale;
};
constexpr Disposizione kDueUnaDue{-4.79f, -2.23f, 2.05f};  // a two digits, b one, r two
constexpr Disposizione kUnaDueDue{-4.4f, -2.5f, 2.42f};    // a one digit, b two, r two
constexpr Disposizione kAltre{-4.79f, -2.5f, 2.42f};
constexpr float kAltezzaNumeri = 1.25f, kAltezzaSegni = 1.0f;
constexpr float kSecondoX = -0.2f, kRisultatoX = 4.95f;

void Posiziona(const eng::Ref<eng::Object>& o, float x, float y) {
  if (auto* p = o.get()) p->SetPosition({x, y});
}

}  // namespace

ServedPath Mate201::Servito() const { return Serve(nLivelloGioco, Station{2, 1}, Station{1, 1}); }

void Mate201::Awake() { veroFalso = {0, 1, 2, 3, 4, 5, 6, 7}; }

void Mate201::Start() {
  finito = false;
  contatoreStelle = 0;
  // The difficulty must be read first: Servito picks the path from it, and both the finished key
  // and the error key are asked of that path.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  CalcoloErrori();
  const bool sotto = BelowHard(nLivelloGioco);
  // Range leaves out its upper bound, so x is one more than the largest result nMax: 21 gives
  // results up to 20. The two must change together.
  x = sotto ? 21 : 51;
  nMax = sotto ? 20 : 50;
  ControlloPresenzaOggetto();
  Nascondi(effettoStelle);
  EliminaOperazione();
  Gioca();
}

void Mate201::Update() {
  if (contatoreStelle <= 0) {
    AzzeraStelle();
    contatoreStelle = 0;
    return;
  }
  auto stelle = Stelle();
  FullStarDisplay(*this, stelle, contatoreStelle, finito, "Fuori campo");
}

void Mate201::CalcoloErrori() { errori = Prefs().GetInt(Servito().ErrorKey()); }

void Mate201::ControlloPresenzaOggetto() { StoryObjectRule(oggetto, BelowHard(nLivelloGioco), livelloFinito); }

void Mate201::EliminaOperazione() {
  for (const auto* o : {&primoNumero, &secondoNumero, &RisultatoNumero, &segno, &uguale}) Nascondi(*o);
  Nascondi(giustoButton);
  Nascondi(sbagliatoButton);
}

void Mate201::AzzeraStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

// --- round set-up --------------------------------------------------------------------------

void Mate201::Gioca() {
  // The result and the truth flag come before the addends, because both Determina methods split a
  // total derived from r1.
  DeterminaR1();
  DeterminaVeroFalso();
  if (esatto) DeterminaOperazioneVera();
  else DeterminaOperazioneFalsa();
  primoValore.clear();
  secondoValore.clear();
  VisualizzaOperazione();
  PosizionaNumeri();
}

// The other draw starts at 1 but can also land on 6 or more, so small results are rarer than four
// rounds in ten.
void Mate201::DeterminaR1() {
  // Six rounds in ten show a result of at least 6.
  r1 = GateBelow(Rand(), 0, 10, 6) ? Rand().Range(6, x) : Rand().Range(1, x);
}

// The entries 0 to 3 of veroFalso stand for a true sum and 4 to 7 for a false one.
void Mate201::DeterminaVeroFalso() {
  // Four true and four false in the bag; six rounds take two to four of each.
  esatto = ShuffleAndTake(Rand(), veroFalso) <= 3;
}

// Lists every pair from (0, totale) to (totale, 0) and draws one; primoIndice is the lowest index
// allowed, and as index i holds first addend i, also the smallest first addend. With totale 7 and
// primoIndice 1 the pairs run from 1 + 6 to 7 + 0. totale must not be below primoIndice, or
// nothing is left to draw.
void Mate201::Addendi(int totale, int primoIndice) {
  primoValore.clear();
  secondoValore.clear();
  for (int i = 0; i <= totale; ++i) {
    primoValore.push_back(i);
    secondoValore.push_back(totale - i);
  }
  const int i = Rand().Range(primoIndice, static_cast<int>(primoValore.size()));
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
}

void Mate201::DeterminaOperazioneVera() {
  // The first addend is never 0 on a true round.
  Addendi(r1, 1);
}

void Mate201::DeterminaOperazioneFalsa() {
  // The true total misses r by 1 or 2, below r near the top so that it stays a number
  // the game can show.
  const int d = Rand().Range(1, 3);
  // With nMax 20, a result of 17 goes up to 18 or 19, while 18 goes down to 17 or 16. The total
  // never equals r1, so the sum shown is surely wrong.
  const int s = r1 > nMax - 3 ? r1 - d : r1 + d;
  Addendi(s, 0);
}

void Mate201::VisualizzaOperazione() { StartRoutine("VisualizzaPrimoNumero"); }

void Mate201::PosizionaNumeri() {
  const bool a2 = v1 >= 10, b2 = v2 >= 10, r2 = r1 >= 10;
  // 12 + 5 = 17 takes the first layout, 5 + 12 = 17 the second, and 7 + 8 = 15 or 12 + 13 = 25 the
  // third. The digits of the shown r1 count, not those of the real total: a false 10 + 0 = 9 also
  // falls to the third.
  const Disposizione& d = a2 && !b2 && r2 ? kDueUnaDue : !a2 && b2 && r2 ? kUnaDueDue : kAltre;
  Posiziona(primoNumero, d.primo, kAltezzaNumeri);
  Posiziona(segno, d.piu, kAltezzaSegni);
  Posiziona(secondoNumero, kSecondoX, kAltezzaNumeri);
  Posiziona(uguale, d.uguale, kAltezzaSegni);
  Posiziona(RisultatoNumero, kRisultatoX, kAltezzaNumeri);
}

// --- reveal chain --------------------------------------------------------------------------

void Mate201::VisualizzaPrimoNumero() {
  // The value itself is the index into elencoNumeri, so picture n must show the number n. It is
  // set before the object appears, so the last round's number is not seen.
  MostraFigura(primoNumero, elencoNumeri, v1);
  Mostra(primoNumero);
  PlayEffect(blop);
  StartRoutine("VisualizzaSegno");
}

void Mate201::VisualizzaSegno() {
  Mostra(segno);
  PlayEffect(blop);
  StartRoutine("VisualizzaSecondoNumero");
}

void Mate201::VisualizzaSecondoNumero() {
  MostraFigura(secondoNumero, elencoNumeri, v2);
  Mostra(secondoNumero);
  PlayEffect(blop);
  StartRoutine("VisualizzaUguale");
}

void Mate201::VisualizzaUguale() {
  Mostra(uguale);
  PlayEffect(blop);
  StartRoutine("VisualizzaRisultato");
}

void Mate201::VisualizzaRisultato() {
  MostraFigura(RisultatoNumero, elencoNumeri, r1);
  Mostra(RisultatoNumero);
  PlayEffect(blop);
  StartRoutine("VisualizzaOpzioni");
}

// Ends the reveal chain. Enabling the buttons and scaling them to 1.5 also undoes what Risposta
// did to a pressed button in the round before.
void Mate201::VisualizzaOpzioni() {
  for (const auto* b : {&giustoButton, &sbagliatoButton}) {
    Mostra(*b);
    Attiva(*b);
    Scala(OggettoDi(*b), 1.5f);
  }
  PlayEffect(blop);
}

// --- answers -------------------------------------------------------------------------------

void Mate201::Giusto() { Risposta(giustoButton, esatto); }
void Mate201::Sbagliato() { Risposta(sbagliatoButton, !esatto); }

void Mate201::Risposta(const eng::Ref<eng::Button>& premuto, bool giusta) {
  if (giusta) {
    // The star counts at once; the other button stays usable until the star step.
    contatoreStelle += 1;
    StartRoutine("AttivaEffetti");
    Disattiva(premuto);
    return;
  }
  // A wrong press starts no new round: the pressed button shrinks and goes dead, which leaves the
  // right one to finish the same sum.
  PlayEffect(sbagliato);
  Scala(OggettoDi(premuto), 1.3f);
  Disattiva(premuto);
  errori = SaturatingAdd(errori, 1);
}

void Mate201::AttivaEffetti() {
  EliminaOperazione();
  StartStarSequence(kGameAudio, effettoStelle, win);
  StartRoutine("Ripartenza");
}

void Mate201::Ripartenza() {
  EndStarSequence(kGameAudio, effettoStelle);
  if (finito) RitornaAlSentiero();
  else Gioca();
}

void Mate201::RitornaAlSentiero() { EndOfGameSave(*this, kSalvataggio, Servito(), livelloFinito, errori); }

void Mate201::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

// The routine names here must match the strings given to StartRoutine, and the number beside each
// is its delay.
ZB_SCRIPT(Mate201, c) {
  c.Field("elencoNumeri", &Mate201::elencoNumeri, eng::AsPicture{}, eng::Required);
  BindStarRow(c)
      .Field("primoNumero", &Mate201::primoNumero)
      .Field("secondoNumero", &Mate201::secondoNumero)
      .Field("RisultatoNumero", &Mate201::RisultatoNumero)
      .Field("segno", &Mate201::segno)
      .Field("uguale", &Mate201::uguale)
      .Field("giustoButton", &Mate201::giustoButton)
      .Field("sbagliatoButton", &Mate201::sbagliatoButton)
      .Field("effettoStelle", &Mate201::effettoStelle)
      .Field("oggetto", &Mate201::oggetto)
      .Field("win", &Mate201::win, eng::AsClip{}, eng::Required)
      .Field("sbagliato", &Mate201::sbagliato, eng::AsClip{}, eng::Required)
      .Field("blop", &Mate201::blop, eng::AsClip{}, eng::Required)
      // Results reach 50 at hard, and a false round's addends stay below its total.
      .Length("elencoNumeri", 51)
      .Handler("Giusto", &Mate201::Giusto)
      .Handler("Sbagliato", &Mate201::Sbagliato)
      .Handler("HomeButton", &Mate201::HomeButton)
      .Routine("VisualizzaPrimoNumero", 1.0, &Mate201::VisualizzaPrimoNumero)
      .Routine("VisualizzaSegno", 0.6, &Mate201::VisualizzaSegno)
      .Routine("VisualizzaSecondoNumero", 0.6, &Mate201::VisualizzaSecondoNumero)
      .Routine("VisualizzaUguale", 0.6, &Mate201::VisualizzaUguale)
      .Routine("VisualizzaRisultato", 0.6, &Mate201::VisualizzaRisultato)
      .Routine("VisualizzaOpzioni", 0.6, &Mate201::VisualizzaOpzioni)
      .Routine("AttivaEffetti", 0.3, &Mate201::AttivaEffetti)
      .Routine("Ripartenza", 2.5, &Mate201::Ripartenza);
}

}  // namespace zb
