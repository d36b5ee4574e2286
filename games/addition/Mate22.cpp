/*
 * Runs an addition game round by round: it draws a sum, two wrong values and two addends, shows
 * the operation with an empty slot, then reveals three frogs and their balls one after another.
 * ValoriRound settles the values, while the reveal and the round's end run as a chain of named
 * routines. The balls (PallaRana) reach this object through current, call RisultatoEsatto on the
 * right drop and count wrong ones in errori and _errori. A right answer adds a star and leads to a
 * new round or, once finito is set, to the star sequence and the menu.
 */
#include "games/addition/Mate22.h"

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/StarRowFields.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/addition/Palla1.h"

namespace zb {

eng::Ref<Mate22> Mate22::current;

namespace {
// The operation's row, by how many digits each addend has.
struct Disposizione {
  float primo, piu, secondo, uguale, casella;
};
constexpr float kRigaOperazione = 1.21f;
constexpr Disposizione kStesseCifre{-5.53f, -2.72f, 0.07f, 2.89f, 5.56f};
constexpr Disposizione kPrimoCorto{-4.93f, -2.21f, -0.04f, 2.13f, 4.76f};
constexpr Disposizione kSecondoCorto{-4.97f, -2.21f, -0.04f, 2.13f, 4.76f};

void Metti(const eng::Ref<eng::Object>& o, float x) {
  if (auto* p = o.get()) p->SetPosition({x, kRigaOperazione});
}
}  // namespace

ServedPath Mate22::Servito() const { return Serve(nLivelloGioco, {2, 2}, {1, 2}); }

eng::Animator* Mate22::Rana(int k) const {
  switch (k) {
    case 1: return rana1.get();
    case 2: return rana2.get();
    case 3: return rana3.get();
    default: return nullptr;
  }
}

void Mate22::Awake() {
  if (!current) current = SelfAs<Mate22>();
}

void Mate22::Start() {
  // Read before the first Servito() call: the path is worked out from nLivelloGioco, so both keys
  // below would otherwise be those of difficulty 0.
  nLivelloGioco = Prefs().GetInt(key::livelloGioco);
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  _errori = Prefs().GetInt(Servito().ErrorKey());
  Nascondi(effettoStelle);
  finito = false;
  errori = 0;
  contatoreStelle = 0;
  StoryObjectRule(oggetto, BelowHard(nLivelloGioco), livelloFinito);
  DisattivaOperazione();
  auto stelle = Stelle();
  HideStars(stelle);
  DisattivaBolle();
  FermaRane();
  // Has to precede ValoriRound, which draws up to nMax; the field is 0 until this call.
  ScegliRangeRisultati();
  ValoriRound();
  StartRoutine("AttivoOperazione");
}

void Mate22::Update() {
  if (test) {
    RisultatoEsatto();
    test = false;
  }
}

void Mate22::DisattivaOperazione() {
  for (const auto* o : {&primoNumero, &secondoNumero, &risultato, &segno, &uguale}) Nascondi(*o);
}

void Mate22::DisattivaBolle() {
  for (const auto* o : {&bolla1, &bolla2, &bolla3, &risultato1, &risultato2, &risultato3}) Nascondi(*o);
}

void Mate22::FermaRane() {
  for (const auto* o : {&rana01, &rana02, &rana03}) Nascondi(*o);
  for (int k = 1; k <= 3; ++k)
    if (eng::Animator* a = Rana(k)) {
      a->Reset();
      a->enabled = false;
    }
}

void Mate22::ScegliRangeRisultati() {
  switch (nLivelloGioco) {
    case 0:
    case 1: nMax = 10; return;
    case 2: nMax = 20; return;
    case 3: nMax = 50; return;
    default: break;
  }
  // Reached only by values outside 0 to 3. Without the second switch nMax would stay 0 and leave
  // no range to draw from.
  Log("nLivelloGioco: out of range");
  // A stored value no menu writes still plays, by the rule every reader of the key uses.
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy: nMax = 10; break;
    case Difficulty::Medium: nMax = 20; break;
    case Difficulty::Hard: nMax = 50; break;
  }
}

// --- round values --------------------------------------------------------------------------

void Mate22::ValoriRound() {
  // The order matters: the wrong values must differ from r1, the addends must add up to it, and
  // AssegnaPalle needs all three results. The pictures go onto objects that are still hidden.
  SceGliRisultato();
  RisultatoFalso2();
  RisultatoFalso3();
  ScegliOperazione();
  AssegnaPalle();
  MostraFigura(primoNumero, immagineNumeri, v1);
  MostraFigura(secondoNumero, immagineNumeri, v2);
}

void Mate22::SceGliRisultato() {
  // 91 rounds in 100 ask a sum of at least 5.
  const bool piccole = GateAbove(Rand(), 0, 100, 90);
  // The upper bound is exclusive, hence nMax + 1: with nMax 10 the usual draw gives 5 to 10, the
  // rarer one 1 to 10.
  r1 = Rand().Range(piccole ? 1 : 5, nMax + 1);
}

void Mate22::RisultatoFalso2() { r2 = RedrawUntilDistinct(Rand(), 1, nMax + 1, {r1}); }
void Mate22::RisultatoFalso3() { r3 = RedrawUntilDistinct(Rand(), 1, nMax + 1, {r1, r2}); }

void Mate22::ScegliOperazione() {
  // A zero addend only for the smallest sums, or in 9 rounds in 100.
  const bool qualsiasi = GateAbove(Rand(), 0, 100, 90) || r1 < 3;
  // With r1 = 8 the stricter draw gives v1 from 1 to 7, for example 3 + 5. With r1 = 1 it would
  // have nothing to draw, as Range(1, 1) is empty, so 0 + 1 and 1 + 0 are allowed.
  v1 = qualsiasi ? Rand().Range(0, r1 + 1) : Rand().Range(1, r1);
  v2 = r1 - v1;
}

void Mate22::AssegnaPalle() {
  posizione = {1, 2, 3};
  // p1 is the ball that gets the sum, p2 and p3 get the wrong values. If the draws give 2 and then
  // 3, ball 1 is left for p3: ball 2 shows r1, ball 3 shows r2 and ball 1 shows r3.
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  p3 = posizione.empty() ? 0 : posizione.front();
  const eng::Ref<eng::Object> numeri[3] = {risultato1, risultato2, risultato3};
  const int palle[3] = {p1, p2, p3};
  const int valori[3] = {r1, r2, r3};
  for (int i = 0; i < 3; ++i) {
    const int k = palle[i];
    if (k < 1 || k > 3) continue;
    MostraFigura(numeri[k - 1], immagineNumeri, valori[i]);
    if (PallaRana* palla = PallaRana::Membro(k)) palla->corretto = i == 0;
  }
}

// --- reveal chain --------------------------------------------------------------------------

void Mate22::AttivoOperazione() { AttivaOperazione(); }

void Mate22::AttivaOperazione() {
  const bool primoCorto = v1 < 10, secondoCorto = v2 < 10;
  // 3 + 4 and 12 + 15 use kStesseCifre, 5 + 12 uses kPrimoCorto and 12 + 5 uses kSecondoCorto.
  const Disposizione& d = primoCorto == secondoCorto ? kStesseCifre : primoCorto ? kPrimoCorto : kSecondoCorto;
  Metti(primoNumero, d.primo);
  Metti(segno, d.piu);
  Metti(secondoNumero, d.secondo);
  Metti(uguale, d.uguale);
  Metti(risultato, d.casella);
  // Takes away the sum that RisultatoEsatto put in the slot last round; otherwise the old answer
  // would be on view.
  MettiFigura(risultato, {});
  for (const auto* o : {&primoNumero, &segno, &secondoNumero, &uguale, &risultato}) Mostra(*o);
  PlayEffect(blop);
  StartRoutine("MostraRisultato1");
}

void Mate22::MostraRisultato(int k) {
  const auto bolle = Bolle();
  const eng::Ref<eng::Object> numeri[3] = {risultato1, risultato2, risultato3};
  const eng::Ref<eng::Object> rane[3] = {rana01, rana02, rana03};
  const auto i = static_cast<std::size_t>(k - 1);
  // Placed before it is shown, because PallaRana::Start takes the position it finds as home, and a
  // ball dropped in the last round was left on the slot.
  if (auto* b = bolle[i].get()) b->SetPosition(kPostiPalle[i]);
  Mostra(bolle[i]);
  Mostra(numeri[i]);
  Mostra(rane[i]);
  if (eng::Animator* a = Rana(k)) a->enabled = true;
  PlayEffect(blop);
}

void Mate22::MostraRisultato1() {
  MostraRisultato(1);
  StartRoutine("MostraRisultato2");
}

void Mate22::MostraRisultato2() {
  MostraRisultato(2);
  StartRoutine("MostraRisultato3");
}

void Mate22::MostraRisultato3() { MostraRisultato(3); }

// --- the right ball and the round end ------------------------------------------------------

void Mate22::RisultatoEsatto() {
  MostraFigura(risultato, immagineNumeri, r1);
  contatoreStelle += 1;
  VerificaStelle();
  // errori covers one round and picks the frog's reaction; _errori goes on counting until the
  // return to the menu.
  errori = 0;
  StartRoutine("RipartenzaGioco");
}

void Mate22::VerificaStelle() {
  auto stelle = Stelle();
  if (contatoreStelle < 0) contatoreStelle = 0;
  // Above six nothing changes, silently.
  FullStarDisplay(*this, stelle, contatoreStelle, finito, {});
}

void Mate22::RipartenzaGioco() {
  // A right drop has already hidden the balls, but a round closed through the test flag arrives
  // here with them still in view.
  DisattivaBolle();
  FermaRane();
  DisattivaOperazione();
  StartRoutine("Resetta");
}

void Mate22::Resetta() {
  if (!finito) {
    StartRoutine("Ripartenza");
    return;
  }
  finito = false;
  StartStarSequence(kGameAudio, effettoStelle, win);
  StartRoutine("Ricomincia");
}

void Mate22::Ripartenza() {
  // Started first but run after its delay of 1.2, when ValoriRound has already set the v1 and v2
  // that choose the row's layout.
  StartRoutine("AttivoOperazione");
  ValoriRound();
  // A ball keeps suonato set after its verdict and would ignore a wrong drop in the new round.
  for (int k = 1; k <= 3; ++k)
    if (PallaRana* palla = PallaRana::Membro(k)) palla->suonato = false;
}

// Despite the name no round begins here: it ends the star sequence and leads to the menu.
void Mate22::Ricomincia() {
  EndStarSequence(kGameAudio, effettoStelle);
  StartRoutine("RitornaAlMenu");
}

void Mate22::RitornaAlMenu() { EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, _errori); }

void Mate22::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

// Routine names must match the StartRoutine strings. The delays add up along the chain: after a
// right drop 1.5 + 0.8 + 0.5 + 1.2 = 4.0 pass before the next operation appears.
ZB_SCRIPT(Mate22, c) {
  const std::vector<std::string> trigger{"vittoria", "Sconfitta1", "Sconfitta2"};
  c.Field(ZB_MEMBER(blop), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(win), eng::AsClip{}, eng::Required)
      .Field(ZB_MEMBER(primoNumero))
      .Field(ZB_MEMBER(secondoNumero))
      .Field(ZB_MEMBER(risultato))
      .Field(ZB_MEMBER(segno))
      .Field(ZB_MEMBER(uguale));
  BindStarRow(c)
      .Field(ZB_MEMBER(effettoStelle))
      .Field(ZB_MEMBER(bolla1))
      .Field(ZB_MEMBER(bolla2))
      .Field(ZB_MEMBER(bolla3))
      .Field(ZB_MEMBER(risultato1))
      .Field(ZB_MEMBER(risultato2))
      .Field(ZB_MEMBER(risultato3))
      .Field(ZB_MEMBER(oggetto))
      .Field(ZB_MEMBER(rana01))
      .Field(ZB_MEMBER(rana02))
      .Field(ZB_MEMBER(rana03))
      .Field(ZB_MEMBER(rana1))
      .Field(ZB_MEMBER(rana2))
      .Field(ZB_MEMBER(rana3))
      .Field(ZB_MEMBER(immagineNumeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(test))
      // Sums and wrong values reach 50 at hard.
      .Length("immagineNumeri", 51)
      .Triggers("rana1", trigger)
      .Triggers("rana2", trigger)
      .Triggers("rana3", trigger)
      .Handler("HomeButton", &Mate22::HomeButton)
      .Routine("AttivoOperazione", 1.2, &Mate22::AttivoOperazione)
      .Routine("MostraRisultato1", 0.6, &Mate22::MostraRisultato1)
      .Routine("MostraRisultato2", 0.6, &Mate22::MostraRisultato2)
      .Routine("MostraRisultato3", 0.6, &Mate22::MostraRisultato3)
      .Routine("RipartenzaGioco", 1.5, &Mate22::RipartenzaGioco)
      .Routine("Resetta", 0.8, &Mate22::Resetta)
      .Routine("Ripartenza", 0.5, &Mate22::Ripartenza)
      .Routine("Ricomincia", 2.5, &Mate22::Ricomincia)
      .Routine("RitornaAlMenu", 0.5, &Mate22::RitornaAlMenu);
}

}  // namespace zb
