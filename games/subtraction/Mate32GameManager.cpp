/*
 * Runs rounds of a subtraction whose result the child picks from three bubbles brought in by a
 * train. Start draws the first round, and the AttivoOperazione routine shows the operation and
 * opens the bubbles. After a right drop, control passes through RisultatoEsatto, RipartenzaTreno,
 * Resetta and Ripartenza, which starts AttivoOperazione again; once finito is set, Resetta turns
 * to Ricomincia instead, which saves. The result r1 is drawn first, and both the operands and the
 * wrong results are chosen to suit it.
 */
#include "games/subtraction/Mate32GameManager.h"

#include "common/Language.h"
#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/StarRowFields.h"
#include "common/countdown/CountdownTexts.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Bolla.h"
#include "games/subtraction/ListeDifferenza.h"

namespace zb {

namespace {

constexpr const SubtractionGame& kPercorsi = SubtractionPaths("Mate32GameManager");

// Where each bubble enters with its train: 20.75 to the right of its home.
constexpr eng::Vec2 kIngressi[3] = {{21.02f, -1.58f}, {24.27f, -1.58f}, {27.44f, -1.58f}};

// Has to match the bag {0, 1, 2, 3} filled in Awake and ScegliImmagineTreno, whose entries index
// immagineTreni.
constexpr int kTreni = 4;

}  // namespace

eng::Ref<Mate32GameManager> Mate32GameManager::current;

const SubtractionServed& Mate32GameManager::Servito() const { return kPercorsi.For(nLivelloGioco); }

void Mate32GameManager::Awake() {
  if (!current) current = SelfAs<Mate32GameManager>();
  if (auto* t = giustoText.get()) t->Owner().SetActive(false);
  finito = false;
  contatoreStelle = 0;
  Nascondi(effettoStelle);
  numeroImmagineTreno = {0, 1, 2, 3};
}

void Mate32GameManager::Start() {
  // Must come before the calls below: the finished level, the error tally, the story objects and
  // the draw all depend on this difficulty, which would otherwise still be 0.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  linguaGioco = Prefs().GetInt(key::lingua);
  ControlloLivelloFinito();
  CalcoloErrori();
  ControlloPresenzaOggetto();
  DeterminaLinguaGioco();
  ScegliImmagineTreno();
  DisattivaOperazione();
  DisattivaStelle();
  DeterminaLivelloOperazione();
  StartRoutine("AttivoOperazione");
}

void Mate32GameManager::ControlloLivelloFinito() {
  livelloFinito = Prefs().GetInt(Servito().served.FinishedKey());
}

void Mate32GameManager::CalcoloErrori() { errori = StartingTally(*this, Servito()); }

void Mate32GameManager::ControlloPresenzaOggetto() {
  ShowStoryObjects(Servito(), livelloFinito, {{"aliAstronave", aliAstronave}, {"guanti", guanti}});
}

// The correct banner says what the countdown games' banner says.
void Mate32GameManager::DeterminaLinguaGioco() {
  // A language without an entry gives null, and the banner then keeps the text it has.
  if (const TestiCountdown* testi = TextFor(kTestiCountdown, linguaGioco))
    if (auto* t = giustoText.get()) t->text = testi->giustoText;
}

void Mate32GameManager::ScegliImmagineTreno() {
  // Drawn pictures leave the bag, so four trains pass before it is refilled. The last of one cycle
  // may still be the first of the next.
  if (numeroImmagineTreno.empty()) numeroImmagineTreno = {0, 1, 2, 3};
  MostraFigura(trenoPlayer, immagineTreni, BagDraw(Rand(), numeroImmagineTreno));
}

void Mate32GameManager::DisattivaOperazione() {
  for (auto* o : {&primoNumero, &segno, &secondoNumero, &uguale, &risultato}) Nascondi(*o);
}

void Mate32GameManager::DisattivaStelle() { HideStars(Stelle()); }

// --- the round draw ----------------------------------------------------------------------

// A difficulty outside 0 to 3 takes the row of the difficulty it plays as (1 or less easy,
// 2 medium, more hard), as the served path does.
void Mate32GameManager::DeterminaLivelloOperazione() {
  // r1 must be drawn before the operands and the wrong results, which are built around it. Range
  // leaves out its upper bound, so the results run from 1 to 10, 4 to 20 and 10 to 50.
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy:
      r1 = Rand().Range(1, 11);
      OperazioneFacile();
      RisultatiFalsiFacile();
      break;
    case Difficulty::Medium:
      r1 = Rand().Range(4, 21);
      OperazioneMedia();
      RisultatiFalsiMedio();
      break;
    case Difficulty::Hard:
      r1 = Rand().Range(10, 51);
      OperazioneDifficile();
      RisultatiFalsiDifficile();
      break;
  }
  PosizionaRisultati();
}

void Mate32GameManager::OperazioneFacile() { Operazione(10); }
void Mate32GameManager::OperazioneMedia() { Operazione(20); }
void Mate32GameManager::OperazioneDifficile() { Operazione(50); }

// The last pair (r1, 0) is left out while another remains; with r1 = n the list holds
// that pair only and the empty range gives it, n - 0.
void Mate32GameManager::Operazione(int n) {
  // With n = 10 and r1 = 7 the pairs (10, 3), (9, 2) and (8, 1) can be drawn, while (7, 0) is left
  // out.
  ListeDifferenza(n, r1, primoValore, secondoValore);
  const int i = LastExcludedIndex(Rand(), primoValore, 0);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
  MostraFigura(primoNumero, immagineNumeri, v1);
  MostraFigura(secondoNumero, immagineNumeri, v2);
  primoValore.clear();
  secondoValore.clear();
}

void Mate32GameManager::RisultatiFalsiFacile() { RisultatiFalsi(10); }
void Mate32GameManager::RisultatiFalsiMedio() { RisultatiFalsi(20); }
void Mate32GameManager::RisultatiFalsiDifficile() { RisultatiFalsi(50); }

// Over the whole 1..n, so a wrong result may lie below the smallest right one.
void Mate32GameManager::RisultatiFalsi(int n) {
  // n + 1 makes n itself drawable. Three distinct values are needed, so n must be at least 3; with
  // n = 10, r1 = 7 and r2 = 3, r3 is one of the eight others.
  r2 = RedrawUntilDistinct(Rand(), 1, n + 1, {r1});
  r3 = RedrawUntilDistinct(Rand(), 1, n + 1, {r1, r2});
}

void Mate32GameManager::PosizionaRisultati() {
  posizione = {1, 2, 3};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  // Two draws leave one entry, which goes to the third result. With p1 = 2 and p2 = 3, p3 is 1, so
  // bubble 2 carries r1 and is the right one.
  p3 = posizione.front();
  MostraSuBolla(p1, r1, true);
  MostraSuBolla(p2, r2, false);
  MostraSuBolla(p3, r3, false);
  MostraFigura(primoNumero, immagineNumeri, v1);
  MostraFigura(secondoNumero, immagineNumeri, v2);
}

void Mate32GameManager::MostraSuBolla(int k, int valore, bool giusta) {
  const eng::Ref<eng::Object>* numero = k == 1 ? &risultato1 : k == 2 ? &risultato2 : &risultato3;
  MostraFigura(*numero, immagineNumeri, valore);
  // Both outcomes are written, since the same bubbles serve round after round and the former right
  // one has to lose its mark.
  if (Bolla* b = Bolla::Membro(k)) b->corretto = giusta;
}

// --- the train's timeline ----------------------------------------------------------------

void Mate32GameManager::AttivoOperazione() { AttivaOperazione(); }

void Mate32GameManager::AttivaOperazione() {
  PlayEffect(blop);
  Mostra(primoNumero);
  Mostra(secondoNumero);
  Mostra(risultato);
  // Clears the result that RisultatoEsatto showed in the round before; the slot has to look empty
  // while the child chooses.
  MettiFigura(risultato, {});
  Mostra(segno);
  Mostra(uguale);
  AttivaCollider();
}

void Mate32GameManager::Cancelli(bool aperti) {
  for (int k = 1; k <= 3; ++k)
    if (Bolla* b = Bolla::Membro(k)) b->colliderOn = aperti;
}

void Mate32GameManager::AttivaCollider() { Cancelli(true); }
void Mate32GameManager::DisattivaCollider() { Cancelli(false); }

void Mate32GameManager::RisultatoEsatto() {
  MostraFigura(risultato, immagineNumeri, r1);
  // Update redraws the star row from this counter, so nothing else is done for the new star here.
  contatoreStelle += 1;
  if (auto* t = giustoText.get()) t->Owner().SetActive(true);
  PauseArithmeticMusic();
  PlayEffect(youWin);
  // Two routines start from the same moment: this one takes the banner down and resumes the music
  // paused above, the other sends the train off and leads to the next round.
  StartRoutine("DisattivaAudioGiusto");
  StartRoutine("RipartenzaTreno");
}

void Mate32GameManager::RipartenzaTreno() {
  if (auto* a = treno.get()) a->SetTrigger("ripartenza");
  for (const auto* ruota : {&ruota1, &ruota2, &ruota3, &ruota4, &ruota5, &ruota6, &ruotaMotrice1, &ruotaMotrice2,
                            &ruotaMotrice3, &ruotaMotrice4})
    if (auto* a = ruota->get()) a->SetTrigger("ripartenzaRuota");
  StartRoutine("Resetta");
}

void Mate32GameManager::DisattivaAudioGiusto() {
  if (auto* t = giustoText.get()) t->Owner().SetActive(false);
  ResumeArithmeticMusic();
}

void Mate32GameManager::Resetta() {
  DisattivaOperazione();
  Nascondi(trenoPlayer);
  for (const auto& b : Bolle()) Nascondi(b);
  DisattivaCollider();
  if (auto* t = giustoText.get()) t->Owner().SetActive(false);
  // The flag is cleared and the function returns before a new operation is drawn, so the star
  // sequence is followed by the save in Ricomincia and not by another train.
  if (finito) {
    finito = false;
    StartStarSequence(kGameAudio, effettoStelle, win);
    StartRoutine("Ricomincia");
    return;
  }
  DeterminaLivelloOperazione();
  StartRoutine("Ripartenza");
}

// The train's animation brings it in, bubbles aboard, each time it is shown again.
void Mate32GameManager::Ripartenza() {
  // Reopens the bubbles that Resetta closed; without it the new round would stay locked.
  StartRoutine("AttivoOperazione");
  Mostra(trenoPlayer);
  const auto bolle = Bolle();
  // Bubble 2 is bolle[1] and enters at x = 24.27, which is 20.75 beyond its home at 3.52.
  for (std::size_t i = 0; i < bolle.size(); ++i) {
    Mostra(bolle[i]);
    if (auto* o = bolle[i].get()) o->SetPosition(kIngressi[i]);
  }
  ScegliImmagineTreno();
  for (int k = 1; k <= 3; ++k)
    if (Bolla* b = Bolla::Membro(k)) b->suonato = false;
}

void Mate32GameManager::Ricomincia() {
  EndStarSequence(kGameAudio, effettoStelle);
  EndOfGameSave(*this, kGameAudio, Servito().served, livelloFinito, errori);
}

// --- star row and Home -------------------------------------------------------------------

// A counter below 0 is put back to 0; one above 6 is ignored without a word.
void Mate32GameManager::Update() {
  if (contatoreStelle <= 0) contatoreStelle = 0;
  // finito goes in with the counter, and Resetta acts on it when its routine runs, so the visit
  // ends after the train has been sent off and not in this frame.
  FullStarDisplay(*this, Stelle(), contatoreStelle, finito, "");
}

void Mate32GameManager::HomeButton() { GoHome(*this, kGameAudio, Servito().served); }

// Routines and triggers are found by these strings, so a renamed one has to change both here and
// in its StartRoutine or SetTrigger call; the compiler does not compare them.
ZB_SCRIPT(Mate32GameManager, c) {
  c.Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(youWin), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(giustoText))
      .Field(ZB_MEMBER(primoNumero))
      .Field(ZB_MEMBER(segno))
      .Field(ZB_MEMBER(secondoNumero))
      .Field(ZB_MEMBER(uguale))
      .Field(ZB_MEMBER(risultato))
      .Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3));
  BindStarRow(c)
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(trenoPlayer))
      .Field(ZB_MEMBER(bolla1))
      .Field(ZB_MEMBER(bolla2))
      .Field(ZB_MEMBER(bolla3))
      .Field(ZB_MEMBER(treno))
      .Field(ZB_MEMBER(ruota1))
      .Field(ZB_MEMBER(ruota2))
      .Field(ZB_MEMBER(ruota3))
      .Field(ZB_MEMBER(ruota4))
      .Field(ZB_MEMBER(ruota5))
      .Field(ZB_MEMBER(ruota6))
      .Field(ZB_MEMBER(ruotaMotrice1))
      .Field(ZB_MEMBER(ruotaMotrice2))
      .Field(ZB_MEMBER(ruotaMotrice3))
      .Field(ZB_MEMBER(ruotaMotrice4))
      .Field(ZB_MEMBER(immagineNumeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(immagineTreni), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(aliAstronave))
      .Field(ZB_MEMBER(guanti))
      // Every value 0 to 50 has its picture; the picture bag draws four trains.
      .Length("immagineNumeri", 51)
      .Length("immagineTreni", kTreni)
      .Triggers("treno", {"ripartenza"})
      .Triggers("ruota1", {"ripartenzaRuota"})
      .Triggers("ruota2", {"ripartenzaRuota"})
      .Triggers("ruota3", {"ripartenzaRuota"})
      .Triggers("ruota4", {"ripartenzaRuota"})
      .Triggers("ruota5", {"ripartenzaRuota"})
      .Triggers("ruota6", {"ripartenzaRuota"})
      .Triggers("ruotaMotrice1", {"ripartenzaRuota"})
      .Triggers("ruotaMotrice2", {"ripartenzaRuota"})
      .Triggers("ruotaMotrice3", {"ripartenzaRuota"})
      .Triggers("ruotaMotrice4", {"ripartenzaRuota"})
      .Handler("HomeButton", &Mate32GameManager::HomeButton)
      .Routine("AttivoOperazione", 6.5, &Mate32GameManager::AttivoOperazione)
      .Routine("DisattivaAudioGiusto", 2.0, &Mate32GameManager::DisattivaAudioGiusto)
      .Routine("RipartenzaTreno", 1.5, &Mate32GameManager::RipartenzaTreno)
      .Routine("Resetta", 5.0, &Mate32GameManager::Resetta)
      .Routine("Ripartenza", 1.0, &Mate32GameManager::Ripartenza)
      .Routine("Ricomincia", 2.9, &Mate32GameManager::Ricomincia);
}

}  // namespace zb
