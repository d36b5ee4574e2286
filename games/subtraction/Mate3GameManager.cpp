/*
 * Runs a subtraction game in which bees brought into a hive stand for the subtrahend and one of
 * three buttons gives the difference. Start opens with a fixed guided round or with Turno, which
 * draws the right result first and builds the operation, the wrong results and their slots from
 * it. Timed routines then reveal the frame and the results one after another. Update compares the
 * bee count with v2 and unlocks the buttons once they meet. A right press goes through Esatto,
 * RipartiSuono and RipartiGioco into the next round, until the full star row ends the game.
 */
#include "games/subtraction/Mate3GameManager.h"

#include <span>

#include "common/Progress.h"
#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Ape.h"
#include "games/subtraction/SubtractionPaths.h"

namespace zb {

eng::Ref<Mate3GameManager> Mate3GameManager::current;

namespace {

// One path at every difficulty: the game reads no livelloGioco.
constexpr const SubtractionServed& kServito = SubtractionPaths("Mate3GameManager").belowHard;

// The pair lists: for result K, minuends 10, 9, ..., K with subtrahends 10 - K, ..., 0.
constexpr int kOperazione1PrimoNV[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr int kOperazione1SeconNV[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr int kOperazione2PrimoNV[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kOperazione2SeconNV[] = {8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr int kOperazione3PrimoNV[] = {10, 9, 8, 7, 6, 5, 4, 3};
constexpr int kOperazione3SeconNV[] = {7, 6, 5, 4, 3, 2, 1, 0};
constexpr int kOperazione4PrimoNV[] = {10, 9, 8, 7, 6, 5, 4};
constexpr int kOperazione4SeconNV[] = {6, 5, 4, 3, 2, 1, 0};
constexpr int kOperazione5PrimoNV[] = {10, 9, 8, 7, 6, 5};
constexpr int kOperazione5SeconNV[] = {5, 4, 3, 2, 1, 0};
constexpr int kOperazione6PrimoNV[] = {10, 9, 8, 7, 6};
constexpr int kOperazione6SeconNV[] = {4, 3, 2, 1, 0};
constexpr int kOperazione7PrimoNV[] = {10, 9, 8, 7};
constexpr int kOperazione7SeconNV[] = {3, 2, 1, 0};
constexpr int kOperazione8PrimoNV[] = {10, 9, 8};
constexpr int kOperazione8SeconNV[] = {2, 1, 0};
constexpr int kOperazione9PrimoNV[] = {10, 9};
constexpr int kOperazione9SeconNV[] = {1, 0};

// Two parallel lists: one index picks a minuend and its subtrahend, so both must have the same
// length.
struct Coppie {
  std::span<const int> primo, secondo;
};
// Result K sits at index K - 1. Result 10 has no row, because 10 - 0 is its one pair and
// DeterminaOperazione sets it directly.
constexpr std::array<Coppie, 9> kOperazioni{{
    {kOperazione1PrimoNV, kOperazione1SeconNV},
    {kOperazione2PrimoNV, kOperazione2SeconNV},
    {kOperazione3PrimoNV, kOperazione3SeconNV},
    {kOperazione4PrimoNV, kOperazione4SeconNV},
    {kOperazione5PrimoNV, kOperazione5SeconNV},
    {kOperazione6PrimoNV, kOperazione6SeconNV},
    {kOperazione7PrimoNV, kOperazione7SeconNV},
    {kOperazione8PrimoNV, kOperazione8SeconNV},
    {kOperazione9PrimoNV, kOperazione9SeconNV},
}};

// The bees shown for minuends 1 to 10 (0 ends a row).
constexpr std::array<std::array<int, 10>, 10> kApiDiPartenza{{
    /*  1 */ {1},
    /*  2 */ {3, 4},
    /*  3 */ {1, 3, 6},
    /*  4 */ {1, 3, 4, 6},
    /*  5 */ {1, 3, 4, 6, 9},
    /*  6 */ {1, 3, 4, 6, 9, 10},
    /*  7 */ {1, 3, 4, 6, 8, 9, 10},
    /*  8 */ {1, 3, 4, 5, 6, 8, 9, 10},
    /*  9 */ {1, 2, 3, 4, 5, 6, 8, 9, 10},
    /* 10 */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
}};

constexpr eng::Vec2 kPosizioneAlveare{-3.96f, 2.19f};
constexpr eng::Vec3 kScalaRisultato{0.14f, 0.16f, 1};
constexpr eng::Vec3 kScalaRisultatoSbagliato{0.1f, 0.12f, 1};
// From this percent gate on (9 rounds in 100) a small result's operation may also start
// from 10 or take 0 away.
constexpr int kSogliaEstremi = 91;

void Ridimensiona(const eng::Ref<eng::Object>& o, eng::Vec3 s) {
  if (auto* p = o.get()) p->SetLocalScale(s);
}

// An empty reference, or an object without a collider, is passed over.
void Collider(const eng::Ref<eng::Object>& o, bool on) {
  if (auto* p = o.get())
    if (auto* c = p->GetCollider()) c->enabled = on;
}

}  // namespace

void Mate3GameManager::Awake() {
  // The first instance registers itself; one that wakes while current is set leaves it alone.
  if (!current) current = SelfAs<Mate3GameManager>();
  elencoRisultati = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void Mate3GameManager::Start() {
  // Read before ControlloPresenzaOggetto, which passes this value on.
  livelloFinito = Prefs().GetInt(kServito.served.FinishedKey());
  demoMode = Prefs().GetInt(key::demoOn);
  ControlloPresenzaOggetto();
  errori = StartingTally(*this, kServito);
  demo = true;
  Nascondi(freccia);
  RisultatiAlleDimensioni();
  Nascondi(corniceOperazioni);
  Nascondi(effettoStelle);
  // Ricomincia puts the hive back here before each later round as well.
  if (auto* a = alveare.get()) a->SetPosition(kPosizioneAlveare);
  contatoreApi = 0;
  maxApi = false;
  DisattivaStelle();
  DisattivaButton();
  DisattivaApi();
  Mostra(chiudi, demoMode != 1);
  if (demoMode == 1) {
    Turno();  // the first round comes without the pop of the later ones
    return;
  }
  // contatore counts right answers from 0, and -1 marks the guided round; ChiudiTutorial relies on
  // that value.
  contatore = -1;  // the demonstration's right answer brings it to 0
  // Demo must come first: the three calls after it read the v, r and p values it sets.
  // ApiDiPartenza then shows bees 3 and 4, the row for minuend 2.
  Demo();
  PosizionamentoRisultati();
  ApiDiPartenza();
  PosizioneApi();
  StartRoutine("MostraCorniceOperazioni");
  StartRoutine("AvviaTutorial");
}

void Mate3GameManager::Update() {
  // maxApi makes this fire once a round. Without it a round with v2 = 0 would match again on each
  // frame, since the count is put back to 0 below. Such a round unlocks the buttons at its first
  // Update, with no bee moved.
  if (!maxApi && contatoreApi == v2) {
    maxApi = true;
    AbilitaButton();
    contatoreApi = 0;
  }
  auto stelle = Stelle();
  // Called on each frame with the current count; sestaStella_ is the latch that keeps the closing
  // routine from being started again.
  FullStarDisplay(*this, stelle, contatore, sestaStella_, "", [this] { StartRoutine("TornaAlSentiero"); });
}

void Mate3GameManager::ControlloPresenzaOggetto() { ShowStoryObjects(kServito, livelloFinito, {{"oggetto", oggetto}}); }

void Mate3GameManager::DisattivaStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

// Takes away the results and their frames along with the buttons, so that the reveal chain of the
// next round starts from a blank row.
void Mate3GameManager::DisattivaButton() {
  for (auto* b : {&button1, &button2, &button3}) Disattiva(*b);
  for (auto* o : {&Risultat1, &Risultat2, &Risultat3, &cornice1, &cornice2, &cornice3}) Nascondi(*o);
}

void Mate3GameManager::DisattivaApi() {
  for (const auto& ape : Api()) Nascondi(ape);
}

void Mate3GameManager::RisultatiAlleDimensioni() {
  for (auto* o : {&Risultat1, &Risultat2, &Risultat3}) Ridimensiona(*o, kScalaRisultato);
}

// --- round set-up ------------------------------------------------------------------------

void Mate3GameManager::Ricomincia() {
  PlayEffect(blop);
  RisultatiAlleDimensioni();
  Nascondi(effettoStelle);
  if (auto* a = alveare.get()) a->SetPosition(kPosizioneAlveare);
  Turno();
}

// The order matters: the operation and the wrong results depend on r1, the slots on r1 to r3, and
// the bees shown on v1.
void Mate3GameManager::Turno() {
  ScegliRisultato();
  DeterminaOperazione();
  RisultatiFalsi();
  PosizionaRisult();
  ApiDiPartenza();
  PosizioneApi();
  StartRoutine("MostraCorniceOperazioni");
}

void Mate3GameManager::ScegliRisultato() {
  // Six rounds take six of the ten results; the bag is refilled rather than run dry.
  if (elencoRisultati.empty()) elencoRisultati = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The drawn result leaves the bag, so no result comes back before a refill.
  r1 = ShuffleAndTake(Rand(), elencoRisultati);
}

void Mate3GameManager::DeterminaOperazione() {
  // 0 to 99: the upper bound is left out, as it is in the index draws below.
  const int g = Rand().Range(0, 100);
  if (r1 == 10) {
    v1 = 10;
    v2 = 0;
  } else if (r1 >= 1 && r1 <= 9) {
    // For r1 = 4 this is row 3, with seven pairs. A usual draw gives i from 1 to 5, and i = 2
    // gives 8 - 4. From r1 = 8 on the whole row is used: row 9 has just two pairs, and cutting off
    // both ends would leave nothing to draw.
    const Coppie& coppie = kOperazioni[static_cast<std::size_t>(r1 - 1)];
    const int count = static_cast<int>(coppie.primo.size());
    // Mostly neither the pair from 10 (first) nor the one taking 0 away (last).
    const int i = r1 >= 8 || g >= kSogliaEstremi ? Rand().Range(0, count) : Rand().Range(1, count - 1);
    v1 = coppie.primo[static_cast<std::size_t>(i)];
    v2 = coppie.secondo[static_cast<std::size_t>(i)];
  }
  MostraFigura(primoNumero, immagineNumeri, v1);
  MostraFigura(secondoNumero, immagineNumeri, v2);
}

void Mate3GameManager::RisultatiFalsi() {
  // Both wrong results come from 1 to 10. r2 has to be settled before r3, which must differ from
  // it as well as from r1.
  r2 = RedrawUntilDistinct(Rand(), 1, 11, {r1});
  r3 = RedrawUntilDistinct(Rand(), 1, 11, {r2, r1});
}

void Mate3GameManager::PosizionaRisult() {
  // Each p says which result its slot shows: 1 for r1, the right one, 2 for r2 and 3 for r3. Two
  // draws empty the bag down to one number, which falls to the third slot.
  posizione = {1, 2, 3};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  p3 = posizione.front();
  PosizionamentoRisultati();
}

void Mate3GameManager::PosizionamentoRisultati() {
  // With p1 = 3, p2 = 1 and p3 = 2 the slots show r3, r1 and r2, and only b2 is true. The flags
  // follow the slot and not the value, so exactly one button is right.
  auto valore = [&](int p) { return p == 1 ? r1 : p == 2 ? r2 : r3; };
  MostraFigura(Risultat1, immagineNumeri, valore(p1));
  MostraFigura(Risultat2, immagineNumeri, valore(p2));
  MostraFigura(Risultat3, immagineNumeri, valore(p3));
  b1 = p1 == 1;
  b2 = p2 == 1;
  b3 = p3 == 1;
}

void Mate3GameManager::ApiDiPartenza() {
  // A minuend outside the table leaves the bees as they are.
  if (v1 < 1 || v1 > 10) return;
  const auto& riga = kApiDiPartenza[static_cast<std::size_t>(v1 - 1)];
  const auto api = Api();
  for (int k = 1; k <= 10; ++k) {
    bool mostrata = false;
    // The zeros that fill up a short row match no bee, since k starts at 1. For v1 = 3 the row
    // shows bees 1, 3 and 6 and hides the other seven.
    for (int a : riga) mostrata = mostrata || a == k;
    Mostra(api[static_cast<std::size_t>(k - 1)], mostrata);
  }
}

// Moves all ten bees, hidden ones too, so that none dragged in an earlier round reappears away
// from its place. kCaseApi must keep the order of Api().
void Mate3GameManager::PosizioneApi() {
  const auto api = Api();
  for (std::size_t i = 0; i < api.size(); ++i)
    if (auto* a = api[i].get()) a->SetPosition(kCaseApi[i]);
}

// Fixes the guided round at 2 - 1 with the right result in the first slot. It fills in by hand
// what the draws of Turno set in other rounds, except the b flags, which PosizionamentoRisultati
// derives from p1 to p3.
void Mate3GameManager::Demo() {
  v1 = 2;
  v2 = 1;
  MostraFigura(primoNumero, immagineNumeri, v1);
  MostraFigura(secondoNumero, immagineNumeri, v2);
  r1 = 1;
  r2 = 3;
  r3 = 2;
  p1 = 1;
  p2 = 2;
  p3 = 3;
  // Bee 3 comes alive when the hand shows it (AvviaTouch) or at the first touch end.
  Collider(ape4, false);
  Collider(ape3, false);
}

// --- reveal chain ------------------------------------------------------------------------

void Mate3GameManager::MostraCorniceOperazioni() {
  // First link of the reveal chain: each step starts the next, so the third result appears about 3
  // s after the set-up (1 + 1 + 0.5 + 0.5). The chain only shows pictures; whether a button can be
  // pressed depends on the bee count in Update.
  Mostra(corniceOperazioni);
  PlayEffect(blop);
  StartRoutine("MostraPrimoButton");
}

void Mate3GameManager::MostraPrimoButton() {
  Mostra(Risultat1);
  Mostra(cornice1);
  PlayEffect(blop);
  StartRoutine("MostraSecondoButton");
}

void Mate3GameManager::MostraSecondoButton() {
  Mostra(Risultat2);
  Mostra(cornice2);
  PlayEffect(blop);
  StartRoutine("MostraTerzoButton");
}

void Mate3GameManager::MostraTerzoButton() {
  Mostra(Risultat3);
  Mostra(cornice3);
  PlayEffect(blop);
  Log("Button disattivati");
}

// --- answers -----------------------------------------------------------------------------

void Mate3GameManager::AbilitaButton() {
  for (auto* b : {&button1, &button2, &button3}) Attiva(*b);
  StartRoutine("AvviaAnimazioneMano");
}

void Mate3GameManager::AvviaAnimazioneMano() {
  if (auto* a = _touch2.get()) a->SetTrigger("spostamentoTouch");
}

void Mate3GameManager::Button1() { Risposta(1); }
void Mate3GameManager::Button2() { Risposta(2); }
void Mate3GameManager::Button3() { Risposta(3); }

// k is the slot, 1 to 3. A wrong button stays off and its number small for the rest of the round;
// AbilitaButton and RisultatiAlleDimensioni undo this in the next one. Wrong presses in the guided
// round count as errors too.
void Mate3GameManager::Risposta(int k) {
  const bool giusta = k == 1 ? b1 : k == 2 ? b2 : b3;
  if (giusta) {
    Esatto();
    return;
  }
  PlayEffect(sbagliato);
  Disattiva(k == 1 ? button1 : k == 2 ? button2 : button3);
  Ridimensiona(k == 1 ? Risultat1 : k == 2 ? Risultat2 : Risultat3, kScalaRisultatoSbagliato);
  errori = SaturatingAdd(errori, 1);
}

void Mate3GameManager::Esatto() {
  StartStarSequence(kGameAudio, effettoStelle, win);
  Nascondi(corniceOperazioni);
  contatore += 1;
  if (contatore == 0) Nascondi(chiudi);  // the demonstration is over
  DisattivaApi();
  // With the buttons off, a second press during the pause before the next round cannot add another
  // star.
  DisattivaButton();
  StartRoutine("RipartiSuono");
}

void Mate3GameManager::RipartiSuono() {
  kGameAudio.Resume();
  StartRoutine("RipartiGioco");
}

void Mate3GameManager::RipartiGioco() {
  // The count and its latch are cleared here and not in Esatto: the old v2 holds until Ricomincia
  // draws a new one, and after a round with v2 = 0 an earlier reset would let Update unlock the
  // buttons during the stars.
  contatoreApi = 0;
  maxApi = false;
  if (auto* a = _alveare.get()) a->Reset();
  Ricomincia();
}

void Mate3GameManager::AnimazioneAlveare() {
  if (auto* a = _alveare.get()) a->SetTrigger("Alveare");
  StartRoutine("RipristinaAlveare");
}

void Mate3GameManager::RipristinaAlveare() {
  if (auto* a = _alveare.get()) a->Reset();
}

void Mate3GameManager::TornaAlSentiero() {
  // Written on every completed game, in replay too: the save below writes only outside it.
  Prefs().SetInt(key::demoOn, 1);
  // Start reads the flag set above, so the next visit skips the guided round.
  EndOfGameSave(*this, kGameAudio, kServito.served, livelloFinito, errori);
}

void Mate3GameManager::HomeButton() { GoHome(*this, kGameAudio, kServito.served); }

// --- demonstration -----------------------------------------------------------------------

void Mate3GameManager::AvviaTutorial() {
  // Due 4.2 s after Start, when the reveal chain has finished; the hand follows 3 s later.
  Mostra(freccia);
  StartRoutine("AvviaTouch");
}

void Mate3GameManager::AvviaTouch() {
  Nascondi(freccia);
  if (auto* a = _touch.get()) a->SetTrigger("attivaMano");
  Collider(ape3, true);
}

void Mate3GameManager::ChiudiTutorial() {
  // Only while the demonstration runs; a later press would wipe the stars and add a round.
  if (contatore != -1) return;
  // Leaves the same count as a right answer in the guided round, but goes straight to RipartiGioco
  // without the star sequence. It also makes a second press return at the check above.
  contatore = 0;
  demo = false;
  Nascondi(corniceOperazioni);
  DisattivaApi();
  DisattivaButton();
  Nascondi(chiudi);
  StartRoutine("RipartiGioco");
}

ZB_SCRIPT(Mate3GameManager, c) {
  // StartRoutine finds a routine by the name given here, so renaming one means changing both
  // strings. The number beside it is the wait in seconds. After a right answer the next round is
  // due at 2.7 + 0.7 = 3.4 s, while TornaAlSentiero waits 3.1 s; lengthening that wait could let a
  // new round begin before the game closes.
  c.Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(freccia))
      .Field(ZB_MEMBER(_touch))
      .Field(ZB_MEMBER(_touch2))
      .Field(ZB_MEMBER(immagineNumeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(primoNumero))
      .Field(ZB_MEMBER(secondoNumero))
      .Field(ZB_MEMBER(Risultat1))
      .Field(ZB_MEMBER(Risultat2))
      .Field(ZB_MEMBER(Risultat3))
      .Field(ZB_MEMBER(corniceOperazioni))
      .Field(ZB_MEMBER(ape1))
      .Field(ZB_MEMBER(ape2))
      .Field(ZB_MEMBER(ape3))
      .Field(ZB_MEMBER(ape4))
      .Field(ZB_MEMBER(ape5))
      .Field(ZB_MEMBER(ape6))
      .Field(ZB_MEMBER(ape7))
      .Field(ZB_MEMBER(ape8))
      .Field(ZB_MEMBER(ape9))
      .Field(ZB_MEMBER(ape10));
  BindStarRow(c)
      .Field(ZB_MEMBER(alveare))
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(_alveare))
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(sbagliato), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(button1))
      .Field(ZB_MEMBER(button2))
      .Field(ZB_MEMBER(button3))
      .Field(ZB_MEMBER(cornice1))
      .Field(ZB_MEMBER(cornice2))
      .Field(ZB_MEMBER(cornice3))
      .Field(ZB_MEMBER(oggetto))
      .Field(ZB_MEMBER(chiudi))
      // Every number shown (operands and results) lies in 0..10.
      .Length("immagineNumeri", 11)
      .Triggers("_touch", {"attivaMano"})
      .Triggers("_touch2", {"spostamentoTouch"})
      .Triggers("_alveare", {"Alveare"})
      .Handler("Button1", &Mate3GameManager::Button1)
      .Handler("Button2", &Mate3GameManager::Button2)
      .Handler("Button3", &Mate3GameManager::Button3)
      .Handler("HomeButton", &Mate3GameManager::HomeButton)
      .Handler("ChiudiTutorial", &Mate3GameManager::ChiudiTutorial)
      .Routine("MostraCorniceOperazioni", 1.0, &Mate3GameManager::MostraCorniceOperazioni)
      .Routine("MostraPrimoButton", 1.0, &Mate3GameManager::MostraPrimoButton)
      .Routine("MostraSecondoButton", 0.5, &Mate3GameManager::MostraSecondoButton)
      .Routine("MostraTerzoButton", 0.5, &Mate3GameManager::MostraTerzoButton)
      .Routine("AvviaAnimazioneMano", 2.0, &Mate3GameManager::AvviaAnimazioneMano)
      .Routine("RipartiSuono", 2.7, &Mate3GameManager::RipartiSuono)
      .Routine("RipartiGioco", 0.7, &Mate3GameManager::RipartiGioco)
      .Routine("RipristinaAlveare", 0.6, &Mate3GameManager::RipristinaAlveare)
      .Routine("TornaAlSentiero", 3.1, &Mate3GameManager::TornaAlSentiero)
      .Routine("AvviaTutorial", 4.2, &Mate3GameManager::AvviaTutorial)
      .Routine("AvviaTouch", 3.0, &Mate3GameManager::AvviaTouch);
}

}  // namespace zb
