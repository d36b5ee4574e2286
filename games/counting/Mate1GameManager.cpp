/*
 * Drives four counting games from one template: flowers appear, three numbers are offered and the
 * child taps the one that matches. Each game's kRegole settles the differences, such as layouts,
 * routine names and what is saved. A round runs from Gioca through the three reveal steps to a
 * button; a right answer raises contatore and starts Next, which clears the scene and begins
 * again. Update watches the same counter each frame and, at six, starts the closing sequence that
 * ends in Livello2 with the save and the next scene.
 */
#include "games/counting/Mate1GameManager.h"

#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

namespace {
// The smaller scale marks a number that was tapped wrongly; the next reveal brings it back to the
// normal one.
constexpr float kScalaNumero = 0.12f, kScalaNumeroSbagliato = 0.07f;
constexpr const char* kFuoriRangeConteggi = "nInt: Out of Range";
}  // namespace

// The order matters: layouts and answer slots address these arrays by position.
template <class Gioco>
std::array<eng::Ref<eng::Object>, 10> ContaGioco<Gioco>::Fiori() const {
  return {fiore1, fiore2, fiore3, fiore4, fiore5, fiore6, fiore7, fiore8, fiore9, fiore10};
}

template <class Gioco>
std::array<eng::Ref<eng::Object>, 6> ContaGioco<Gioco>::Stelle() const {
  return {stella1, stella2, stella3, stella4, stella5, stella6};
}

template <class Gioco>
std::array<eng::Ref<eng::Object>, 3> ContaGioco<Gioco>::Numeri() const {
  return {numero1, numero2, numero3};
}

template <class Gioco>
std::array<eng::Ref<eng::Button>, 3> ContaGioco<Gioco>::Bottoni() const {
  return {button1, button2, button3};
}

// Games without the replay guard need not have a livelloFinito field at all, because the discarded
// branch is never instantiated for them.
template <class Gioco>
int ContaGioco<Gioco>::LivelloFinito() const {
  if constexpr (Gioco::kRegole.guardiaReplay) return G().livelloFinito;
  else return 0;
}

template <class Gioco>
void ContaGioco<Gioco>::Start() {
  constexpr const RegoleConta& R = Gioco::kRegole;
  Gioco& g = G();
  if constexpr (R.guardiaReplay) g.livelloFinito = Prefs().GetInt(key::fineLivello0);
  // Some games open a new tally, the others carry on from the stored one.
  g.errori = R.erroriDaZero ? 0 : Prefs().GetInt(key::errori1);
  g.b1 = g.b2 = g.b3 = false;
  g.fine = false;
  g.contatore = 0;
  Nascondi(g.effettoStelle);
  DisattivaButton();
  DisattivaRisultati();
  DisabilitaStelle();
  FioriOut();
  // The first round comes last, once the scene is cleared and the counters are at zero.
  Gioca();
}

template <class Gioco>
void ContaGioco<Gioco>::Update() {
  Gioco& g = G();
  // Setting test jumps straight to six stars; the flag drops at once, so it acts a single time.
  if (g.test) {
    g.test = false;
    g.contatore = 6;
  }
  // Noted before the display call, which is handed both the counter and fine, so the closing step
  // rests on the value from before it.
  const bool sesta = g.contatore == 6;
  auto stelle = Stelle();
  PerFrameStarDisplay(*this, stelle, g.contatore, g.fine, Gioco::kRegole.rigaFuoriRange);
  if (sesta) {
    DisattivaRisultati();
    LivelloSucessivo();
  }
}

// --- the round ---------------------------------------------------------------------------

template <class Gioco>
void ContaGioco<Gioco>::Gioca() {
  using Passo = void (ContaGioco::*)();
  // The count is known only at run time but Schema takes it as a template argument, so this table
  // bridges the two: a count of 7 picks entry 6, Schema<7>.
  static constexpr std::array<Passo, 10> kSchemi{&ContaGioco::Schema<1>, &ContaGioco::Schema<2>,
                                                 &ContaGioco::Schema<3>, &ContaGioco::Schema<4>,
                                                 &ContaGioco::Schema<5>, &ContaGioco::Schema<6>,
                                                 &ContaGioco::Schema<7>, &ContaGioco::Schema<8>,
                                                 &ContaGioco::Schema<9>, &ContaGioco::Schema<10>};
  Gioco& g = G();
  // An empty bag is turned into 0, which fails the range check below; the round is then logged and
  // not started.
  const int n = g.nInt.empty() ? 0 : BagDraw(Rand(), g.nInt);
  if (n < 1 || n > 10) {
    Log(kFuoriRangeConteggi);
    return;
  }
  // r1 is the true count, and r2 and r3 are the wrong offers.
  g.nFiori = g.r1 = n;
  g.r2 = RedrawUntilDistinct(Rand(), 1, 11, {n});
  // Both earlier values are excluded, so the three offers differ: with 4 flowers and r2 = 7, r3 is
  // one of the other eight numbers from 1 to 10.
  g.r3 = RedrawUntilDistinct(Rand(), 1, 11, {n, g.r2});
  (this->*kSchemi[static_cast<std::size_t>(n - 1)])();
  PosizionaRisultati();
  StartRoutine(Gioco::kRegole.rivela[0]);
}

// Lays out N flowers, either from the game's file entry, which also takes a, b and c, or from its
// fixed table. Entry N - 1 belongs to count N, and the unused branch isn't compiled for that game.
template <class Gioco>
template <int N>
void ContaGioco<Gioco>::Schema() {
  constexpr const RegoleConta& R = Gioco::kRegole;
  auto fiori = Fiori();
  if constexpr (R.conFiori) ApplicaSchema(fiori, SchemaDaFile((*R.fiori)[N - 1], N, G().a, G().b, G().c), N);
  else ApplicaSchema(fiori, (*R.schemi)[N - 1], N);
}

// Deals the three offers over the three places. With r1 = 4, r2 = 7, r3 = 2 and the places drawn
// as 3, 1, 2, the numbers read 2, 4, 7 and only b2 is true.
template <class Gioco>
void ContaGioco<Gioco>::PosizionaRisultati() {
  Gioco& g = G();
  g.posizione = {1, 2, 3};
  g.p1 = BagDraw(Rand(), g.posizione);
  g.p2 = BagDraw(Rand(), g.posizione);
  // After two draws a single entry is left, and it goes to the third place.
  g.p3 = g.posizione.empty() ? 0 : g.posizione.front();
  auto valore = [&g](int p) { return p == 1 ? g.r1 : p == 2 ? g.r2 : g.r3; };
  MostraFigura(g.numero1, g.immaginiNumeri, valore(g.p1));
  MostraFigura(g.numero2, g.immaginiNumeri, valore(g.p2));
  MostraFigura(g.numero3, g.immaginiNumeri, valore(g.p3));
  g.b1 = g.p1 == 1;
  g.b2 = g.p2 == 1;
  g.b3 = g.p3 == 1;
}

template <class Gioco>
template <int K>
void ContaGioco<Gioco>::MostraRisultato() {
  const auto numero = Numeri()[K - 1];
  // Undoes the shrinking that a wrong tap in the previous round may have left.
  Scala(numero, kScalaNumero);
  Mostra(numero);
  PlayEffect(G().blop);
  // rivela counts from 0 and K from 1, so rivela[K] is already the step after this one. The third
  // step enables the buttons instead, when all the offers are in view.
  if constexpr (K < 3) StartRoutine(Gioco::kRegole.rivela[K]);
  else
    for (const auto& b : Bottoni()) Attiva(b);
}

// --- answers -----------------------------------------------------------------------------

template <class Gioco>
void ContaGioco<Gioco>::Button1() { Risposta(1); }
template <class Gioco>
void ContaGioco<Gioco>::Button2() { Risposta(2); }
template <class Gioco>
void ContaGioco<Gioco>::Button3() { Risposta(3); }

// Judges the tap on button k by the flag that PosizionaRisultati set for its place.
template <class Gioco>
void ContaGioco<Gioco>::Risposta(int k) {
  Gioco& g = G();
  const auto premuto = Bottoni()[static_cast<std::size_t>(k - 1)];
  const bool giusta = k == 1 ? g.b1 : k == 2 ? g.b2 : g.b3;
  if (giusta) {
    // The star comes at once; the end waits for the next star display, so even the
    // sixth right tap starts Next.
    g.contatore += 1;
    // Where only the pressed button goes off, the others stay live until Next switches them off.
    if (Gioco::kRegole.spegneSoloIlPremuto) Disattiva(premuto);
    else DisattivaButton();
    PlayEffect(g.bene);
    if (!g.fine) StartRoutine("Next");
    return;
  }
  // A wrong tap leaves the round open: that button goes off, its number shrinks and the tally
  // rises without wrapping.
  PlayEffect(g.sbagliato);
  Disattiva(premuto);
  Scala(Numeri()[static_cast<std::size_t>(k - 1)], kScalaNumeroSbagliato);
  g.errori = SaturatingAdd(g.errori, 1);
}

// The old flowers and numbers are hidden before Gioca draws new ones, and no new round starts once
// fine is set.
template <class Gioco>
void ContaGioco<Gioco>::Next() {
  FioriOut();
  DisattivaRisultati();
  // Also the buttons a right answer left on, so none takes a tap during the next reveal.
  DisattivaButton();
  if (!G().fine) Gioca();
}

// --- the end -----------------------------------------------------------------------------

template <class Gioco>
void ContaGioco<Gioco>::LivelloSucessivo() {
  StartStarSequence(kGameAudio, G().effettoStelle, G().win);
  FioriOut();
  StartRoutine("Livello2");
}

template <class Gioco>
void ContaGioco<Gioco>::Livello2() {
  constexpr const RegoleConta& R = Gioco::kRegole;
  EndStarSequence(kGameAudio, G().effettoStelle);
  // With the guard on, a replay of a finished level saves nothing and just moves to the final
  // scene.
  if (!(R.guardiaReplay && Replay(LivelloFinito()))) {
    // A 0 in the rules means that the game leaves this key untouched.
    if (R.livelloCompletamento != 0) Prefs().SetInt(key::livelloCompletamento, R.livelloCompletamento);
    if (R.sequenza0 != 0) Prefs().SetInt(key::sequenza0, R.sequenza0);
    Prefs().SetInt(key::errori1, G().errori);
  }
  LoadScene(R.scenaFinale);
}

template <class Gioco>
void ContaGioco<Gioco>::HomeButton() {
  // The chain's Home leaves the music alone: the hub resumes it when it starts.
  LoadScene(Gioco::kRegole.casa);
  if (Gioco::kRegole.casaRiprendeMusica) kGameAudio.Resume();
}

template <class Gioco>
void ContaGioco<Gioco>::DisattivaButton() {
  for (const auto& b : Bottoni()) Disattiva(b);
}

template <class Gioco>
void ContaGioco<Gioco>::DisattivaRisultati() {
  for (const auto& n : Numeri()) Nascondi(n);
}

template <class Gioco>
void ContaGioco<Gioco>::DisabilitaStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

template <class Gioco>
void ContaGioco<Gioco>::FioriOut() {
  for (const auto& f : Fiori()) Nascondi(f);
}

// --- registration ------------------------------------------------------------------------

template <class Gioco>
void ContaGioco<Gioco>::Descrivi(eng::ClassDef<Gioco>& c) {
  constexpr const RegoleConta& R = Gioco::kRegole;
  using ZbSelf = ContaGioco;  // the shared fields, bound on Gioco
  // The shared fields are members of the base template, while the class definition expects members
  // of Gioco, so each pointer is converted on the way in.
  auto campo = [&c]<class M>(const char* name, M ContaGioco::* m, auto... extra) -> eng::ClassDef<Gioco>& {
    return c.Field(name, static_cast<M Gioco::*>(m), extra...);
  };
  campo(ZB_MEMBER(bene), eng::AsClip{}, eng::Required);
  campo(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required);
  campo(ZB_MEMBER(win), eng::AsClip{}, eng::Required);
  campo(ZB_MEMBER(blop), eng::AsClip{}, eng::Required);
  campo(ZB_MEMBER(fiore1));
  campo(ZB_MEMBER(fiore2));
  campo(ZB_MEMBER(fiore3));
  campo(ZB_MEMBER(fiore4));
  campo(ZB_MEMBER(fiore5));
  campo(ZB_MEMBER(fiore6));
  campo(ZB_MEMBER(fiore7));
  campo(ZB_MEMBER(fiore8));
  campo(ZB_MEMBER(fiore9));
  campo(ZB_MEMBER(fiore10));
  BindStarRow(c);
  campo(ZB_MEMBER(effettoStelle));
  campo(ZB_MEMBER(immaginiNumeri), eng::AsPicture{}, eng::Required);
  campo(ZB_MEMBER(nInt), eng::Required);
  campo(ZB_MEMBER(button1));
  campo(ZB_MEMBER(button2));
  campo(ZB_MEMBER(button3));
  campo(ZB_MEMBER(numero1));
  campo(ZB_MEMBER(numero2));
  campo(ZB_MEMBER(numero3));
  campo(ZB_MEMBER(test));
  // Six rounds draw from the bag without putting back; counts are shown by their own number
  // picture, entries 1 to 10.
  c.Length("nInt", 6)
      .Within("nInt", 1, 10)
      .Length("immaginiNumeri", 11)
      .Handler("Button1", &Gioco::Button1)
      .Handler("Button2", &Gioco::Button2)
      .Handler("Button3", &Gioco::Button3)
      .Handler("HomeButton", &Gioco::HomeButton)
      .Routine(R.rivela[0], 0.6, &Gioco::template MostraRisultato<1>)
      .Routine(R.rivela[1], 0.6, &Gioco::template MostraRisultato<2>)
      .Routine(R.rivela[2], 0.6, &Gioco::template MostraRisultato<3>)
      .Routine("Next", 1.0, &Gioco::Next)
      .Routine("Livello2", 3.0, &Gioco::Livello2);
}

// The template bodies live in this source file, so every game has to be instantiated here for
// other code to link against it. A new game also needs its own Registra call.
template class ContaGioco<Mate1GameManager>;
template class ContaGioco<Mate14GameManager>;
template class ContaGioco<Mate12GameManager>;
template class ContaGioco<Mate13GameManager>;

namespace {
template <class Gioco>
bool Registra(const char* nome) {
  return eng::RegisterScript<Gioco>(nome, [] { return std::make_unique<Gioco>(); }, &ContaGioco<Gioco>::Descrivi);
}

// Registration happens as this constant is initialised. The calls are chained with &&, so one that
// returns false keeps the later games from being registered.
[[maybe_unused]] const bool registrati =
    Registra<Mate1GameManager>("Mate1GameManager") && Registra<Mate14GameManager>("Mate14GameManager") &&
    Registra<Mate12GameManager>("Mate12GameManager") && Registra<Mate13GameManager>("Mate13GameManager");
}  // namespace

}  // namespace zb
