/*
 * Runs a timed answer game from scene start to time-out or win. Update counts the clock down,
 * takes the giusto flag as one right answer and shows contatore as stars. A right answer starts
 * timed steps that clear its effects and reset the round; Gioca starts either the next round or
 * the closing sequence, and the VisualizzaVaso steps reveal the answers one after another. Steps
 * started through Avvia are tagged with tentativo, which Ricomincia raises, so those of a lost
 * attempt do nothing when they come due. Either gameOver or haiVinto stops the clock.
 */
#include "common/countdown/CountdownGame.h"

#include <charconv>
#include <cmath>

#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/countdown/CountdownTexts.h"
#include "common/countdown/GatedAnswer.h"
#include "engine/Object.h"

namespace zb {

namespace {

// Bands of the second draw: one clock lands on 4, 5, 6, 7 or 8 (20 each); two clocks on
// one of ten pairs (10 each).
constexpr std::array<std::array<int, 2>, 10> kDueCronometri{{
    {4, 5}, {4, 6}, {4, 7}, {4, 8}, {5, 6}, {5, 7}, {5, 8}, {6, 7}, {6, 8}, {7, 8},
}};

void MostraTesto(const eng::Ref<eng::Text>& t, bool shown = true) {
  if (auto* p = t.get()) p->Owner().SetActive(shown);
}
void NascondiTesto(const eng::Ref<eng::Text>& t) { MostraTesto(t, false); }

void Azzera(const eng::Ref<eng::Animator>& a) {
  if (auto* p = a.get()) p->Reset();
}

// Integer division picks the band and the ends are clamped: width 20 with 5 bands turns 59 into 2,
// and 100 into 4 rather than 5.
int Banda(int e, int larghezza, int bande) {
  const int i = e / larghezza;
  return i < 0 ? 0 : i >= bande ? bande - 1 : i;
}

}  // namespace

int VasoUnCronometro(int e) { return CountdownGame::kPrimaRisposta + Banda(e, 20, 5); }

std::array<int, 2> VasiDueCronometri(int e) { return kDueCronometri[static_cast<std::size_t>(Banda(e, 10, 10))]; }

// Rounds to the nearest whole second, so 9.6 reads 10, and 0.4 reads 0 while time is still left.
// The buffer has room for the longest 64-bit value, 20 characters.
void TestoCountdown(float seconds, std::string& out) {
  char buf[24];
  const long whole = std::lround(seconds);
  const auto end = std::to_chars(buf, buf + sizeof buf, whole).ptr;
  out.assign(buf, end);
}

eng::Ref<eng::Object> CountdownGame::Orologio(int k) const {
  switch (k) {
    case 4: return quartoOrologio;
    case 5: return quintoOrologio;
    case 6: return sestoOrologio;
    case 7: return settimoOrologio;
    case 8: return ottavoOrologio;
    default: return {};
  }
}

eng::Ref<eng::Object> CountdownGame::NumeroOrologio(int k) const {
  switch (k) {
    case 4: return quartoNumeroOrologio;
    case 5: return quintoNumeroOrologio;
    case 6: return sestoNumeroOrologio;
    case 7: return settimoNumeroOrologio;
    case 8: return ottavoNumeroOrologio;
    default: return {};
  }
}

// Records the start under the same name as the routine. A routine that asks DiQuestoTentativo is
// started here; RiprendiAudio doesn't ask and is started directly.
void CountdownGame::Avvia(std::string_view routine) {
  steps_.Started(routine, tentativo);
  StartRoutine(routine);
}

// --- scene start ---------------------------------------------------------------------------

void CountdownGame::Start() { SceneStart(); }

// Serves both Start and Ricomincia, so a restart reads the settings again and refills the time.
// contatore isn't set here directly; Ricomincia clears it itself.
void CountdownGame::SceneStart() {
  linguaGioco = Prefs().GetInt(key::lingua);
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  ControlloLivelloFinito();
  CalcoloErrori();
  DeterminaLinguaGioco();
  ControlloPresenzaOggetto();
  if (varianti_.nascondeAllaPartenza) NascondiPannelli();
  // The answers' round-start positions are the game's, recorded once at creation: a
  // time-out hides an answer where it lies, and recording again would keep it there.
  ResettaStelle();
  Resetta();
  DisattivaCronometri();
  tempoCorrente = kTempoPartita;
  gameOver = false;
  haiVinto = false;
}

void CountdownGame::NascondiPannelli() {
  Nascondi(pannello);
  NascondiTesto(giustoText);
  NascondiTesto(aggiungiSecondi);
  Nascondi(effettoStelle);
}

void CountdownGame::ControlloLivelloFinito() { livelloFinito = Prefs().GetInt(Servito().FinishedKey()); }

void CountdownGame::CalcoloErrori() {
  erroriP = Prefs().GetInt(Servito().ErrorKey());
  errori = 0;
}

void CountdownGame::DeterminaLinguaGioco() {
  const TestiCountdown* t = TextFor(kTestiCountdown, linguaGioco);
  if (!t) return;
  if (auto* p = giustoText.get()) p->text = t->giustoText;
  if (auto* p = haiPersoText.get()) p->text = t->haiPersoText;
  if (auto* p = ricominciaText.get()) p->text = t->ricominciaText;
}

void CountdownGame::ResettaStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

// --- frame step ----------------------------------------------------------------------------

void CountdownGame::Update() {
  if (!gameOver && !haiVinto) Countdown();
  if (giusto) {
    // Cleared at once, so one right answer adds one star instead of one per frame.
    giusto = false;
    // A right drop in the very frame of the time-out counts for nothing.
    if (!gameOver) {
      contatore += 1;
      DisattivaCollider();
      AvviaAnimazione();
    }
  }
  if (haiVinto) Nascondi(_orologio);
  auto stelle = Stelle();
  constexpr std::string_view kFuoriScala = "contatore: out of range";
  // FullStarDisplay would take a negative count as no stars and hide the row; here it is logged
  // and the row is left as it is.
  if (contatore < 0) {
    Log(kFuoriScala);
    return;
  }
  // Starts false on each frame, so a full row sets both flags again every time. They are set after
  // AvviaAnimazione above, whose gameOver test would otherwise skip the last right answer's
  // effects.
  bool sesta = false;
  FullStarDisplay(*this, stelle, contatore, sesta, kFuoriScala);
  if (sesta) {
    gameOver = true;
    haiVinto = true;
  }
}

void CountdownGame::Countdown() {
  tempoCorrente -= GetTime().DeltaTime();
  eng::Text* label = countDownText.get();
  if (label && std::isfinite(tempoCorrente)) TestoCountdown(tempoCorrente, label->text);
  // At exactly 10 seconds the label already turns red, and the trigger is set again on each frame
  // from there. At 0 or below the time-out runs once, since gameOver then keeps Update from
  // calling this.
  if (tempoCorrente > 10) {
    if (label) label->color = coloreNumeroOrologio;
    Azzera(orologio);
  } else if (tempoCorrente > 0) {
    if (label) label->color = kRosso;
    if (auto* a = orologio.get()) a->SetTrigger("ingrandimento");
  } else if (tempoCorrente <= 0) {
    HaiPerso();
    gameOver = true;
    Azzera(orologio);
  } else if (varianti_.rigaErrore) {
    // NaN fails the three comparisons above, so it is the one value that gets here.
    Log("Errore");
  }
}

// --- time-out and restart ------------------------------------------------------------------

void CountdownGame::HaiPerso() {
  Mostra(pannello);
  HideRound();
  audio_.Pause();
  audio_.Effect(haiPerso);
  // Not tied to the attempt: a restart within its wait still gets the music back.
  StartRoutine("RiprendiAudio");
}

void CountdownGame::RiprendiAudio() { audio_.Resume(); }

void CountdownGame::Ricomincia() {
  // Raised first, so that steps started through Avvia during SceneStart already belong to the new
  // attempt.
  tentativo += 1;
  Nascondi(pannello);
  // Cleared before the round reset, so nothing of the lost attempt is counted or won.
  gameOver = false;
  haiVinto = false;
  contatore = 0;
  // The lost attempt's TogliAggiungiSecondi, which would have put these away, does nothing;
  // a scene start that leaves the banner and label alone would keep them up.
  Azzera(dondolamentoOrologio);
  NascondiTesto(giustoText);
  NascondiTesto(aggiungiSecondi);
  SceneStart();
  contatore = 0;
  errori = 0;
}

void CountdownGame::HomeButton() { GoHome(*this, audio_, Servito()); }

// --- right answer --------------------------------------------------------------------------

void CountdownGame::AvviaAnimazione() {
  if (gameOver) return;
  ShowRightAnswer();
  MostraTesto(giustoText);
  audio_.Pause();
  audio_.Effect(youWin);
  Avvia("TogliAggiungiSecondi");
  Avvia("AvviaReset");
}

void CountdownGame::TogliAggiungiSecondi() {
  if (!DiQuestoTentativo("TogliAggiungiSecondi")) return;
  NascondiTesto(aggiungiSecondi);
  Azzera(dondolamentoOrologio);
  NascondiTesto(giustoText);
}

void CountdownGame::AvviaReset() {
  if (!DiQuestoTentativo("AvviaReset")) return;
  audio_.Resume();
  NascondiTesto(giustoText);
  Resetta();
}

// haiVinto is set in the same Update that fills the star row, so a call after that opens the
// closing sequence instead of another round.
void CountdownGame::Gioca() { Avvia(haiVinto ? "FinePartita" : "RitardaPartenza"); }

void CountdownGame::RitardaPartenza() {
  if (!DiQuestoTentativo("RitardaPartenza")) return;
  AccendiCollider();
  SetUpRound();
}

template <int K>
void CountdownGame::VisualizzaVaso() {
  constexpr std::size_t kStep = K - kPrimaRisposta;
  if (!DiQuestoTentativo(kVisualizzaVaso[kStep])) return;
  // A time-out ends the chain here: no next step is started and RiattivaCollider isn't reached.
  if (gameOver) return;
  Mostra(AnswerObject(K));
  ValoreBonus(K);
  audio_.Effect(tassello);
  if constexpr (K < kUltimaRisposta) Avvia(kVisualizzaVaso[kStep + 1]);
  else RiattivaCollider();
}

// The template body is in this .cpp, so instances used from other files have to be listed here.
template void CountdownGame::VisualizzaVaso<4>();
template void CountdownGame::VisualizzaVaso<5>();
template void CountdownGame::VisualizzaVaso<6>();
template void CountdownGame::VisualizzaVaso<7>();
template void CountdownGame::VisualizzaVaso<8>();

// --- game's end ----------------------------------------------------------------------------

void CountdownGame::FinePartita() {
  if (!DiQuestoTentativo("FinePartita")) return;
  // The music paused here comes back in EndOfGameSave, which the next step reaches through
  // RitornaAlSentiero.
  StartStarSequence(audio_, effettoStelle, win);
  Avvia("AttesaPostVittoria");
}

void CountdownGame::AttesaPostVittoria() {
  if (!DiQuestoTentativo("AttesaPostVittoria")) return;
  RitornaAlSentiero();
}

void CountdownGame::RitornaAlSentiero() {
  // The stored tally and this visit's are kept apart until now: erroriP 3 and errori 2 save 5. A
  // replay saves nothing.
  EndOfGameSave(*this, audio_, Servito(), livelloFinito, SaturatingAdd(erroriP, errori));
}

// --- rounds: right answers, bonus clocks, gates --------------------------------------------

void CountdownGame::DeterminaNumeroRisultatiCorretti() { pippo = Rand().Range(0, 100) <= 49 ? 2 : 1; }

void CountdownGame::DeterminaCronometriAttivi() {
  // Draws 0 to 59 mean one clock, 60 to 99 two.
  const bool uno = GateBelow(Rand(), 0, 100, 60);
  // The vases come from a second draw of their own, so every vase and pair can get a clock.
  const int e = Rand().Range(0, 100);
  if (uno) AttivoUnCronometro(e);
  else AttivoDueCronometri(e);
}

void CountdownGame::AttivoUnCronometro(int e) { AttivaCronometro(VasoUnCronometro(e)); }

void CountdownGame::AttivoDueCronometri(int e) {
  for (int k : VasiDueCronometri(e)) AttivaCronometro(k);
}

// Sets two marks, the visible clock and the answer's crono; DisattivaCronometri undoes the first
// and AzzeraCronometri the second.
void CountdownGame::AttivaCronometro(int k) {
  Mostra(Orologio(k));
  if (GatedAnswer* a = Answer(k)) a->crono = true;
}

void CountdownGame::ValoreBonus(int k) {
  // Drawn for every answer, clock or not.
  const bool cinque = GateBelow(Rand(), 0, 100, 70);
  GatedAnswer* a = Answer(k);
  const eng::Object* clock = Orologio(k).get();
  const bool conOrologio = clock && clock->ActiveInHierarchy();
  // A draw of 69 gives 5 seconds and 70 gives 10; without an active clock the answer is worth 0.
  // The picture list has to keep this order, the 5 at index 0 and the 10 at index 1.
  if (a) a->secondi = conOrologio ? (cinque ? 5 : 10) : 0;
  if (conOrologio) MostraFigura(NumeroOrologio(k), elencoNumeriColorati, cinque ? 0 : 1);
}

void CountdownGame::DisattivaCronometri() {
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k) Nascondi(Orologio(k));
}

void CountdownGame::AzzeraCronometri() {
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (GatedAnswer* a = Answer(k)) a->crono = false;
}

void CountdownGame::DisattivaCollider() {
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (GatedAnswer* a = Answer(k)) a->colliderOn = false;
}

void CountdownGame::RiattivaCollider() {
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (GatedAnswer* a = Answer(k)) a->colliderOn = true;
}

// Switches on the collider components themselves, where RiattivaCollider sets just the colliderOn
// flag of the answers.
void CountdownGame::AccendiCollider() {
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (auto* o = AnswerObject(k).get())
      if (auto* c = o->GetCollider()) c->enabled = true;
}

}  // namespace zb
