/*
 * Plays rounds of finding the missing number in a row of four. Gioca draws the children, the row,
 * the gap and the three answers, then a chain of named routines reveals the row and finally
 * switches the buttons on. A wrong tap leaves the round open; a right one completes the row and
 * schedules Next, which clears the screen and starts another round or, once `fine` is set, saves
 * and leaves.
 */
#include "games/counting/Mate01.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Animator.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

eng::Ref<Mate01> Mate01::current;

namespace {
// Looks in the child list: at rest, then right, then wrong.
constexpr int kGiusto = 5, kSbagliato = 10;
// The carried number's scale, and after a wrong tap on its child.
constexpr float kScalaNumero = 0.1f, kScalaNumeroSbagliato = 0.08f;
}  // namespace

ServedPath Mate01::Servito() { return Serve(Station{1, 3}); }

void Mate01::Awake() {
  if (!current) current = SelfAs<Mate01>();
  // The routines for the second to fourth number read this field as their delay, so it has to be
  // set before the reveal chain starts.
  tempoIntervallo = 0.7f;
}

void Mate01::Start() {
  // Errors go on from the stored count for this station rather than from zero.
  errori = Prefs().GetInt(Servito().ErrorKey());
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  Gioca();
}

void Mate01::Update() {
  auto stelle = Stelle();
  // Giusto only raises `contatore`; the star row follows from here, and `fine` is handed over for
  // Next to read.
  PerFrameStarDisplay(*this, stelle, contatore, fine, "contatore: Out of Range");
}

// The order is binding: the row fills `numerazione`, the gap is cut from that row, the wrong
// answers are drawn from `numerazione`, and only then can all three be dealt to the children. The
// buttons go off first so that no tap meets a half-built round.
void Mate01::Gioca() {
  DisattivaButton();
  DeterminaBambini();
  DeterminaSequenza();
  DeterminaNumeroMancante();
  DeterminaRisultati();
  PosizionaRisultati();
  StartRoutine("VisualizzaRisultato1");
}

void Mate01::DisattivaButton() {
  Disattiva(button1);
  Disattiva(button2);
  Disattiva(button3);
}

void Mate01::AttivaButton() {
  Attiva(button1);
  Attiva(button2);
  Attiva(button3);
}

void Mate01::DeterminaBambini() {
  // Drawing from a bag gives three different looks out of five.
  std::vector<int> sguardi{0, 1, 2, 3, 4};
  n1 = BagDraw(Rand(), sguardi);
  n2 = BagDraw(Rand(), sguardi);
  n3 = BagDraw(Rand(), sguardi);
  const auto bambini = Bambini();
  const auto sguardo = Sguardi();
  for (std::size_t k = 0; k < 3; ++k) MostraFigura(bambini[k], elencoBambini, sguardo[k]);
}

void Mate01::DeterminaSequenza() {
  // The row starts at 7 at most, so it never passes 10.
  r1 = Rand().Range(0, 8);
  r2 = r1 + 1;
  r3 = r1 + 2;
  r4 = r1 + 3;
  const auto posti = Posti();
  const auto fila = Fila();
  for (std::size_t k = 0; k < 4; ++k) MostraFigura(posti[k], elencoNumeriBianchi, fila[k]);
  numerazione.clear();
  // Keeps the numbers from 0 to 10 that are not in the row. With r1 = 3 the row is 3 to 6 and 0,
  // 1, 2, 7, 8, 9, 10 remain: seven in each round, enough for two wrong answers.
  for (int v = 0; v <= 10; ++v)
    if (v < r1 || v > r4) numerazione.push_back(v);
}

// Needs the row already drawn, as it covers one of its places. With r1 = 3 and posto = 2 the third
// place shows the question picture and the answer is 5.
void Mate01::DeterminaNumeroMancante() {
  const int posto = Rand().Range(0, 4);
  MettiFigura(Posti()[static_cast<std::size_t>(posto)], interrogativo);
  risultatoEsatto = Fila()[static_cast<std::size_t>(posto)];
}

// Wrong answers come from outside the row, so neither can repeat a number that is on show, and the
// bag keeps them different from each other.
void Mate01::DeterminaRisultati() {
  risultatoErrato1 = BagDraw(Rand(), numerazione);
  risultatoErrato2 = BagDraw(Rand(), numerazione);
  numerazione.clear();
}

// Deals codes to the children: 0 is the right number, 1 and 2 the wrong ones. With p1 = 2, p2 = 0,
// p3 = 1 the second child carries the answer and only b2 is true. Two draws from three leave one
// code, so front() has something to read.
void Mate01::PosizionaRisultati() {
  posizione = {0, 1, 2};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  p3 = posizione.front();
  const int codici[3] = {p1, p2, p3};
  const int valori[3] = {risultatoEsatto, risultatoErrato1, risultatoErrato2};
  const auto numeri = NumeriBambini();
  for (std::size_t k = 0; k < 3; ++k) MostraFigura(numeri[k], elencoNumeriColorati, valori[codici[k]]);
  b1 = p1 == 0;
  b2 = p2 == 0;
  b3 = p3 == 0;
}

// --- reveal chain --------------------------------------------------------------------------

void Mate01::VisualizzaRisultato1() {
  Mostra(numero1);
  PlayEffect(blip);
  // The children start moving together with the first number; without an animator the chain simply
  // goes on.
  if (auto* a = spostamentoBambini.get()) a->SetTrigger("spostamento");
  StartRoutine("VisualizzaRisultato2");
}

void Mate01::VisualizzaRisultato2() {
  Mostra(numero2);
  PlayEffect(blip);
  StartRoutine("VisualizzaRisultato3");
}

void Mate01::VisualizzaRisultato3() {
  Mostra(numero3);
  PlayEffect(blip);
  StartRoutine("VisualizzaRisultato4");
}

void Mate01::VisualizzaRisultato4() {
  PlayEffect(blip);
  Mostra(numero4);
  StartRoutine("_AttivaButton");
}

// Last link of the chain: answers are accepted only after the whole row is out.
void Mate01::_AttivaButton() { AttivaButton(); }

// --- answers -------------------------------------------------------------------------------

void Mate01::Button1() { Risposta(1); }
void Mate01::Button2() { Risposta(2); }
void Mate01::Button3() { Risposta(3); }

// Takes k from 1 to 3. After a wrong tap only that child's button goes off, so the others can
// still be tried and the same mistake is not counted twice in a round.
void Mate01::Risposta(int k) {
  const bool giusta = k == 1 ? b1 : k == 2 ? b2 : b3;
  if (giusta) {
    Giusto();
    return;
  }
  const auto i = static_cast<std::size_t>(k - 1);
  PlayEffect(errato);
  Disattiva(k == 1 ? button1 : k == 2 ? button2 : button3);
  // Look 3 becomes picture 13, the same child in the wrong group.
  MostraFigura(Bambini()[i], elencoBambini, Sguardi()[i] + kSbagliato);
  Scala(NumeriBambini()[i], kScalaNumeroSbagliato);
  errori = SaturatingAdd(errori, 1);
}

void Mate01::Giusto() {
  contatore += 1;
  const auto bambini = Bambini();
  const auto sguardo = Sguardi();
  // All three children change, including one tapped wrongly before: look 3 becomes picture 8.
  for (std::size_t k = 0; k < 3; ++k) MostraFigura(bambini[k], elencoBambini, sguardo[k] + kGiusto);
  DisattivaButton();
  PauseArithmeticMusic();
  PlayEffect(esatto);
  const auto posti = Posti();
  const auto fila = Fila();
  // Redrawing the four numbers replaces the question picture with the missing one.
  for (std::size_t k = 0; k < 4; ++k) MostraFigura(posti[k], elencoNumeriBianchi, fila[k]);
  // The music comes back while the completed row is still on screen.
  StartRoutine("RiprendiMusica");
  // Next waits 2.2 against 1.5 for the music, so the music resumes before the row is cleared.
  StartRoutine("Next");
}

void Mate01::RiprendiMusica() { ResumeArithmeticMusic(); }

void Mate01::Next() {
  for (const auto& p : Posti()) Nascondi(p);
  for (const auto& b : Bambini()) Nascondi(b);
  // Undoes the shrinking left by wrong taps before the numbers are used again.
  for (const auto& n : NumeriBambini()) Scala(n, kScalaNumero);
  if (auto* a = spostamentoBambini.get()) a->Reset();
  if (fine) TornaAlSentiero();
  else Ricomincia();
}

// Only the children are brought back here; the row's places return one by one through the reveal
// chain.
void Mate01::Ricomincia() {
  for (const auto& b : Bambini()) Mostra(b);
  Gioca();
}

// The music is back since RiprendiMusica: the save leaves it alone.
void Mate01::TornaAlSentiero() { EndOfGameSave(*this, FrameAudio{}, Servito(), livelloFinito, errori); }

void Mate01::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

ZB_SCRIPT(Mate01, c) {
  c.Field("esatto", &Mate01::esatto, eng::AsClip{}, eng::Required)
      .Field("errato", &Mate01::errato, eng::AsClip{}, eng::Required)
      .Field("blip", &Mate01::blip, eng::AsClip{}, eng::Required)
      .Field("spostamentoBambini", &Mate01::spostamentoBambini)
      .Field("elencoBambini", &Mate01::elencoBambini, eng::AsPicture{}, eng::Required)
      .Field("elencoNumeriBianchi", &Mate01::elencoNumeriBianchi, eng::AsPicture{}, eng::Required)
      .Field("elencoNumeriColorati", &Mate01::elencoNumeriColorati, eng::AsPicture{}, eng::Required)
      .Field("interrogativo", &Mate01::interrogativo, eng::AsPicture{}, eng::Required)
      .Field("bambino1", &Mate01::bambino1)
      .Field("bambino2", &Mate01::bambino2)
      .Field("bambino3", &Mate01::bambino3)
      .Field("numeroBambino1", &Mate01::numeroBambino1)
      .Field("numeroBambino2", &Mate01::numeroBambino2)
      .Field("numeroBambino3", &Mate01::numeroBambino3)
      .Field("numero1", &Mate01::numero1)
      .Field("numero2", &Mate01::numero2)
      .Field("numero3", &Mate01::numero3)
      .Field("numero4", &Mate01::numero4)
      .Field("button1", &Mate01::button1)
      .Field("button2", &Mate01::button2)
      .Field("button3", &Mate01::button3);
  // The names below must match the strings given to StartRoutine. From Gioca to live buttons the
  // delays add up to 1.0 + 3 x 0.7 + 1.0 = 4.1.
  BindStarRow(c)
      // Three groups of five child looks; the numbers 0 to 10 in the row and carried.
      .Length("elencoBambini", 15, 15)
      .Length("elencoNumeriBianchi", 11, 11)
      .Length("elencoNumeriColorati", 11, 11)
      .Triggers("spostamentoBambini", {"spostamento"})
      .Handler("Button1", &Mate01::Button1)
      .Handler("Button2", &Mate01::Button2)
      .Handler("Button3", &Mate01::Button3)
      .Handler("HomeButton", &Mate01::HomeButton)
      .Routine("VisualizzaRisultato1", 1.0, &Mate01::VisualizzaRisultato1)
      .Routine("VisualizzaRisultato2", &Mate01::tempoIntervallo, &Mate01::VisualizzaRisultato2)
      .Routine("VisualizzaRisultato3", &Mate01::tempoIntervallo, &Mate01::VisualizzaRisultato3)
      .Routine("VisualizzaRisultato4", &Mate01::tempoIntervallo, &Mate01::VisualizzaRisultato4)
      .Routine("_AttivaButton", 1.0, &Mate01::_AttivaButton)
      .Routine("RiprendiMusica", 1.5, &Mate01::RiprendiMusica)
      .Routine("Next", 2.2, &Mate01::Next);
}

}  // namespace zb
