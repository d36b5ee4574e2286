/*
 * Runs an addition game in rounds. Awake builds the table of addend pairs for the sums 1 to 10,
 * and Start resets the scene and prepares the first round. Each round draws a sum, a pair and two
 * wrong answers, then reveals fish, numbers and answer bubbles through a chain of timed routines,
 * each starting the next. A right answer adds a star and leads to Next, which either prepares
 * another round or, once `finito` is set, saves and leaves. Update refreshes the star row on every
 * frame.
 */
#include "games/addition/Mate20.h"

#include <iterator>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "common/StarRowFields.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

namespace {

// Ties a fish name to the member that holds it, so fish can be bound, hidden and looked up in
// loops instead of one by one.
struct CampoPesce {
  const char* nome;
  eng::Ref<eng::Object> Mate20::*campo;
};

// Every fish field with the object name it binds, in declaration order.
#define ZB_PESCE(n) CampoPesce{#n, &Mate20::n}
// The macro makes the text from the member name itself, so the two cannot drift apart.
// Registration, Pesce and DisattivaPesci all work from this table; a fish left out of it would be
// neither bound nor hidden.
constexpr CampoPesce kPesci[] = {
    ZB_PESCE(pesce1e1s),   ZB_PESCE(pesce1e1d),   ZB_PESCE(pesce2e0s1),  ZB_PESCE(pesce2e0s2),
    ZB_PESCE(pesce0e2d1),  ZB_PESCE(pesce0e2d2),  ZB_PESCE(pesce3e0s1),  ZB_PESCE(pesce3e0s2),
    ZB_PESCE(pesce3e0s3),  ZB_PESCE(pesce2e1s1),  ZB_PESCE(pesce2e1s2),  ZB_PESCE(pesce1e2s1),
    ZB_PESCE(pesce0e3d1),  ZB_PESCE(pesce0e3d2),  ZB_PESCE(pesce0e3d3),  ZB_PESCE(pesce4e0s1),
    ZB_PESCE(pesce4e0s2),  ZB_PESCE(pesce4e0s3),  ZB_PESCE(pesce4e0s4),  ZB_PESCE(pesce1e3d1),
    ZB_PESCE(pesce1e3d2),  ZB_PESCE(pesce1e3d3),  ZB_PESCE(pesce0e4d1),  ZB_PESCE(pesce0e4d2),
    ZB_PESCE(pesce0e4d3),  ZB_PESCE(pesce0e4d4),  ZB_PESCE(pesce5e0s1),  ZB_PESCE(pesce5e0s2),
    ZB_PESCE(pesce5e0s3),  ZB_PESCE(pesce5e0s4),  ZB_PESCE(pesce5e0s5),  ZB_PESCE(pesce0e5d1),
    ZB_PESCE(pesce0e5d2),  ZB_PESCE(pesce0e5d3),  ZB_PESCE(pesce0e5d4),  ZB_PESCE(pesce0e5d5),
    ZB_PESCE(pesce6e0s1),  ZB_PESCE(pesce6e0s2),  ZB_PESCE(pesce6e0s3),  ZB_PESCE(pesce6e0s4),
    ZB_PESCE(pesce6e0s5),  ZB_PESCE(pesce6e0s6),  ZB_PESCE(pesce0e6d1),  ZB_PESCE(pesce0e6d2),
    ZB_PESCE(pesce0e6d3),  ZB_PESCE(pesce0e6d4),  ZB_PESCE(pesce0e6d5),  ZB_PESCE(pesce0e6d6),
    ZB_PESCE(pesce7e0s1),  ZB_PESCE(pesce7e0s2),  ZB_PESCE(pesce7e0s3),  ZB_PESCE(pesce7e0s4),
    ZB_PESCE(pesce7e0s5),  ZB_PESCE(pesce7e0s6),  ZB_PESCE(pesce7e0s7),  ZB_PESCE(pesce0e7d7),
    ZB_PESCE(pesce8e0s1),  ZB_PESCE(pesce8e0s2),  ZB_PESCE(pesce8e0s3),  ZB_PESCE(pesce8e0s4),
    ZB_PESCE(pesce8e0s5),  ZB_PESCE(pesce8e0s6),  ZB_PESCE(pesce8e0s7),  ZB_PESCE(pesce8e0s8),
    ZB_PESCE(pesce0e8d1),  ZB_PESCE(pesce0e8d2),  ZB_PESCE(pesce0e8d3),  ZB_PESCE(pesce0e8d4),
    ZB_PESCE(pesce0e8d5),  ZB_PESCE(pesce0e8d6),  ZB_PESCE(pesce0e8d7),  ZB_PESCE(pesce0e8d8),
    ZB_PESCE(pesce10e0s1), ZB_PESCE(pesce10e0s2), ZB_PESCE(pesce10e0s3), ZB_PESCE(pesce10e0s4),
    ZB_PESCE(pesce10e0s5), ZB_PESCE(pesce10e0s6), ZB_PESCE(pesce10e0s7), ZB_PESCE(pesce10e0s8),
    ZB_PESCE(pesce10e0s9), ZB_PESCE(pesce10e0s10), ZB_PESCE(pesce0e10d9), ZB_PESCE(pesce0e10d10),
};
#undef ZB_PESCE
// Stops the build when an entry is added or dropped without updating the count.
static_assert(std::size(kPesci) == 84);

}  // namespace

eng::Ref<eng::Object>* Mate20::Pesce(std::string_view nome) {
  // Compares the text, not the pointers. The result points at the member of this instance, so the
  // caller reaches the reference itself; an unknown name gives null.
  for (const CampoPesce& p : kPesci)
    if (nome == p.nome) return &(this->*p.campo);
  return nullptr;
}

std::pair<std::vector<int>*, std::vector<int>*> Mate20::Operazioni(int n) {
  // Gives the lists of first and second addends for sum n; the same index in both makes one pair.
  // Outside 1 to 10 both pointers are null, and callers use them unchecked, so n must stay in that
  // range.
  switch (n) {
    case 1: return {&operazione1PrimoNV, &operazione1SeconNV};
    case 2: return {&operazione2PrimoNV, &operazione2SeconNV};
    case 3: return {&operazione3PrimoNV, &operazione3SeconNV};
    case 4: return {&operazione4PrimoNV, &operazione4SeconNV};
    case 5: return {&operazione5PrimoNV, &operazione5SeconNV};
    case 6: return {&operazione6PrimoNV, &operazione6SeconNV};
    case 7: return {&operazione7PrimoNV, &operazione7SeconNV};
    case 8: return {&operazione8PrimoNV, &operazione8SeconNV};
    case 9: return {&operazione9PrimoNV, &operazione9SeconNV};
    case 10: return {&operazione10PrimoNV, &operazione10SeconNV};
    default: return {nullptr, nullptr};
  }
}

void Mate20::Awake() {
  // Row N runs (0, N), (1, N - 1), ..., (N, 0): the two pairs with a 0 at its ends, the
  // others rising by the first addend. Row 1 is (1, 0), (0, 1).
  for (int n = 1; n <= 10; ++n) {
    auto [primi, secondi] = Operazioni(n);
    primi->clear();
    secondi->clear();
    for (int i = 0; i <= n; ++i) {
      // For n = 3 this gives (0, 3), (1, 2), (2, 1), (3, 0). Row 1 counts down instead: i = 0
      // gives (1, 0) and i = 1 gives (0, 1).
      const int a = n == 1 ? 1 - i : i;
      primi->push_back(a);
      secondi->push_back(n - a);
    }
  }
}

void Mate20::Start() {
  elencoRisultati.clear();
  // Each value sits at its own index, which ScegliRisultato relies on.
  for (int v = 0; v <= 10; ++v) elencoRisultati.push_back(v);
  // Read before ControlloPresenzaOggetto, which decides by it whether the story object is present.
  livelloFinito = Prefs().GetInt(Servito().FinishedKey());
  intervallo1 = intervallo2 = 2.5f;
  errori = 0;  // the first station starts the path's tally afresh
  finito = false;
  contatoreStelle = 0;
  Nascondi(primoNumero);
  Nascondi(secondoNumero);
  Nascondi(segno);
  Nascondi(effettoStelle);
  ControlloPresenzaOggetto();
  TogliRisultati();
  // Everything is hidden before the round is prepared, since the reveal chain only shows things
  // and counts on starting from an empty scene.
  DisattivaPesci();
  DisattivaStelle();
  ScegliRisultato();
  PosizionaRisultati();
}

void Mate20::Update() {
  if (test) {
    // Cleared first, so the shortcut fires once and not on every frame. Esatto adds one more, so
    // the count goes from 5 to 6.
    test = false;
    contatoreStelle = 5;
    Esatto();
  }
  VerificaStelle();
}

void Mate20::ControlloPresenzaOggetto() { StoryObjectRule(oggetto, true, livelloFinito); }

void Mate20::TogliRisultati() {
  // Hidden and off: each button comes back switched off and only the last reveal step
  // switches the three on.
  for (const auto* b : {&button1, &button2, &button3}) {
    Disattiva(*b);
    Nascondi(*b);
  }
  for (const auto* o : {&bolla1, &bolla2, &bolla3, &numeroBolla1, &numeroBolla2, &numeroBolla3}) Nascondi(*o);
}

void Mate20::DisattivaPesci() {
  // Hides every fish, not just those of the current pair, so nothing has to remember which groups
  // were shown.
  for (const CampoPesce& p : kPesci) Nascondi(this->*p.campo);
}

void Mate20::DisattivaStelle() {
  auto stelle = Stelle();
  HideStars(stelle);
}

// --- round set-up --------------------------------------------------------------------------

void Mate20::ScegliRisultato() {
  // Nine rounds in ten ask a sum from 4 to 10.
  const int indice = GateBelow(Rand(), 0, 100, 90) ? Rand().Range(4, 11) : Rand().Range(1, 11);
  // The index runs from 1 to 10, so a sum of 0 is not asked. Both branches can give 4 to 10, which
  // makes such a sum 0.9 + 0.1 * 0.7 = 97% likely and leaves 1% each for 1, 2 and 3.
  risultato = elencoRisultati[static_cast<std::size_t>(indice)];

  auto [primi, secondi] = Operazioni(risultato);
  // One more than the sum: 5 has six pairs, at indexes 0 to 5.
  const int n = static_cast<int>(primi->size());
  int i = 0;
  // Sum 1 has no pair without a 0, so Range(1, n - 1) would be the empty Range(1, 1). For sum 5
  // that inner range is Range(1, 5), which gives the pairs from (1, 4) to (4, 1).
  if (risultato <= 2) i = Rand().Range(0, n);
  // From 3 on, nine rounds in ten leave out the two pairs with a 0 at the row's ends.
  else if (GateBelow(Rand(), 0, 100, 90)) i = Rand().Range(1, n - 1);
  else i = Rand().Range(0, n);
  v1 = (*primi)[static_cast<std::size_t>(i)];
  v2 = (*secondi)[static_cast<std::size_t>(i)];

  // Wrong answers also lie between 1 and 10. They must differ from the sum and from each other, or
  // two bubbles would show the same number with just one counted as right.
  falso1 = RedrawUntilDistinct(Rand(), 1, 11, {risultato});
  falso2 = RedrawUntilDistinct(Rand(), 1, 11, {risultato, falso1});
}

void Mate20::PosizionaRisultati() {
  // Refilled each round because the draws take positions out. If 3 and then 1 are drawn, 2 is
  // left: bubble 3 gets the sum, bubble 1 gets falso1 and bubble 2 gets falso2.
  posizione = {1, 2, 3};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  p3 = posizione.front();
  const eng::Ref<eng::Object> numeri[] = {numeroBolla1, numeroBolla2, numeroBolla3};
  // Positions count from 1, the array from 0.
  auto numero = [&](int bolla) { return numeri[bolla - 1]; };
  MostraFigura(numero(p1), immagineNumeri, risultato);
  MostraFigura(numero(p2), immagineNumeri, falso1);
  MostraFigura(numero(p3), immagineNumeri, falso2);
  // Exactly one of the three flags is true, and Risposta judges the tap by it alone.
  b1 = p1 == 1;
  b2 = p1 == 2;
  b3 = p1 == 3;
  // Starts the reveal chain. With both groups present its delays add up to 1 + 2.5 + 1 + 0.5 + 2.5
  // + 3 * 0.6 = 9.3 s before the buttons work; an addend of 0 takes 1.5 s off.
  StartRoutine("PrimoNumero");
}

// --- reveal chain --------------------------------------------------------------------------

bool Mate20::MostraGruppo(LatoPesci lato, int addendo) {
  const auto nomi = NomiPesci(lato, risultato, addendo);
  // Names without a field of their own are passed over.
  for (const auto& nome : nomi)
    if (auto* pesce = Pesce(nome)) Mostra(*pesce);
  // Tells whether the group has names at all, not whether a fish was really shown.
  return !nomi.empty();
}

void Mate20::PrimoNumero() {
  // No group to look at (an addend of 0): the number follows sooner.
  if (!MostraGruppo(LatoPesci::Sinistro, v1)) {
    Log("tuttoOk");
    // Must be set before the routine below is started, as that routine takes its delay from this
    // field.
    intervallo1 = 1.0f;
  }
  StartRoutine("MostraPrimoNumero");
}

void Mate20::MostraPrimoNumero() {
  // The picture is set while the object is still hidden, so the number of the round before does
  // not flash up.
  MostraFigura(primoNumero, immagineNumeri, v1);
  Mostra(primoNumero);
  PlayEffect(plop);
  StartRoutine("MostraSegno");
}

void Mate20::MostraSegno() {
  Mostra(segno);
  PlayEffect(plop);
  StartRoutine("SecondoNumero");
}

void Mate20::SecondoNumero() {
  if (!MostraGruppo(LatoPesci::Destro, v2)) {
    Log("tuttoOk");
    // Same shortening as in PrimoNumero, on the delay of the second number.
    intervallo2 = 1.0f;
  }
  StartRoutine("MostraSecondoNumero");
}

void Mate20::MostraSecondoNumero() {
  MostraFigura(secondoNumero, immagineNumeri, v2);
  Mostra(secondoNumero);
  PlayEffect(plop);
  StartRoutine("MostraRisultato1");
}

template <int K>
void Mate20::MostraRisultato() {
  // One body serves the three reveal steps, with K as the bubble number from 1 to 3. Each step
  // starts the next by name, and the third ends the chain.
  const eng::Ref<eng::Object> bolle[] = {bolla1, bolla2, bolla3};
  const eng::Ref<eng::Object> numeri[] = {numeroBolla1, numeroBolla2, numeroBolla3};
  const eng::Ref<eng::Button> bottoni[] = {button1, button2, button3};
  Mostra(bolle[K - 1]);
  Mostra(bottoni[K - 1]);
  // Brings back the full size, since a wrong answer in an earlier round may have left this number
  // shrunk to 0.07.
  Scala(numeri[K - 1], 0.12f);
  Mostra(numeri[K - 1]);
  PlayEffect(plop);
  if constexpr (K == 1) {
    StartRoutine("MostraRisultato2");
  } else if constexpr (K == 2) {
    StartRoutine("MostraRisultato3");
  } else {
    // Switched on together at the end. An answer in the middle of the chain would clear the round
    // while later steps were still due to show their parts.
    for (const auto& b : bottoni) Attiva(b);
  }
}

// --- answers -------------------------------------------------------------------------------

void Mate20::Button1() { Risposta(1); }
void Mate20::Button2() { Risposta(2); }
void Mate20::Button3() { Risposta(3); }

void Mate20::Risposta(int k) {
  const eng::Ref<eng::Button> bottoni[] = {button1, button2, button3};
  const eng::Ref<eng::Object> numeri[] = {numeroBolla1, numeroBolla2, numeroBolla3};
  const bool giuste[] = {b1, b2, b3};
  // Off before anything else, so one bubble counts once per round. With two wrong bubbles, a round
  // adds at most 2 errors.
  Disattiva(bottoni[k - 1]);
  if (giuste[k - 1]) {
    Esatto();
    return;
  }
  Scala(numeri[k - 1], 0.07f);
  // The tally runs over the whole path, and the saturating sum keeps it from overflowing.
  errori = SaturatingAdd(errori, 1);
  Sbagliato();
}

void Mate20::Esatto() {
  // Raised first: Update passes the new count to the star row during the 3 s before Next runs, and
  // Next then looks at `finito`.
  contatoreStelle += 1;
  DisattivaPesci();
  // Also switches the buttons off, so no further tap can add a star while the effect plays.
  TogliRisultati();
  Nascondi(primoNumero);
  Nascondi(secondoNumero);
  Nascondi(segno);
  StartStarSequence(kGameAudio, effettoStelle, win);
  StartRoutine("Next");
}

// The round goes on after this: the fish and the other bubbles stay, and the child can try again.
void Mate20::Sbagliato() { PlayEffect(errato); }

void Mate20::VerificaStelle() {
  // Before the first star the row stays as the scene start left it.
  if (contatoreStelle <= 0) {
    // Brings a negative count back to 0, so the next right answer gives the first star.
    contatoreStelle = 0;
    return;
  }
  auto stelle = Stelle();
  // Gets `finito` along with the count, as this is where the end of the game shows up.
  FullStarDisplay(*this, stelle, contatoreStelle, finito, "OK");
}

void Mate20::Next() {
  if (finito) {
    // The star effect stays on until the map is loaded.
    Livello2();
    ResumeArithmeticMusic();
    return;
  }
  // Restores both delays, which an addend of 0 shortens to 1 s; otherwise later rounds would keep
  // the short wait even with fish to count.
  intervallo1 = intervallo2 = 2.5f;
  EndStarSequence(kGameAudio, effettoStelle);
  // Must come before PosizionaRisultati, which places the sum and the wrong answers drawn here.
  ScegliRisultato();
  PosizionaRisultati();
}

// Leaves half a second between the end of the game and the save.
void Mate20::Livello2() { StartRoutine("NextLevel"); }

// Hands over the finished level as read in Start and the errors gathered since.
void Mate20::NextLevel() { EndOfGameSave(*this, kGameAudio, Servito(), livelloFinito, errori); }

void Mate20::HomeButton() { GoHome(*this, kGameAudio, Servito()); }

// Binds scene data, buttons and timers to the members. StartRoutine finds its target by the texts
// given here, so renaming a routine means changing both places. Two routines take a member instead
// of a number as their delay, which lets PrimoNumero and SecondoNumero shorten the wait round by
// round.
ZB_SCRIPT(Mate20, c) {
  c.Field("win", &Mate20::win, eng::AsClip{}, eng::Required)
      .Field("plop", &Mate20::plop, eng::AsClip{}, eng::Required)
      .Field("errato", &Mate20::errato, eng::AsClip{}, eng::Required)
      .Field("effettoStelle", &Mate20::effettoStelle)
      .Field("primoNumero", &Mate20::primoNumero)
      .Field("secondoNumero", &Mate20::secondoNumero)
      .Field("segno", &Mate20::segno);
  // Binds the fish from the same table that hides and finds them.
  for (const CampoPesce& p : kPesci) c.Field(p.nome, p.campo);
  c.Field("button1", &Mate20::button1)
      .Field("button2", &Mate20::button2)
      .Field("button3", &Mate20::button3)
      .Field("bolla1", &Mate20::bolla1)
      .Field("bolla2", &Mate20::bolla2)
      .Field("bolla3", &Mate20::bolla3)
      .Field("numeroBolla1", &Mate20::numeroBolla1)
      .Field("numeroBolla2", &Mate20::numeroBolla2)
      .Field("numeroBolla3", &Mate20::numeroBolla3);
  // The star fields are bound by a shared helper, and the chain carries on from what it returns.
  BindStarRow(c)
      .Field("immagineNumeri", &Mate20::immagineNumeri, eng::AsPicture{}, eng::Required)
      .Field("oggetto", &Mate20::oggetto)
      .Field("test", &Mate20::test)
      // Sums and addends reach 10 and each is shown by its own picture.
      .Length("immagineNumeri", 11)
      .Handler("Button1", &Mate20::Button1)
      .Handler("Button2", &Mate20::Button2)
      .Handler("Button3", &Mate20::Button3)
      .Handler("HomeButton", &Mate20::HomeButton)
      .Routine("PrimoNumero", 1.0, &Mate20::PrimoNumero)
      .Routine("MostraPrimoNumero", &Mate20::intervallo1, &Mate20::MostraPrimoNumero)
      .Routine("MostraSegno", 1.0, &Mate20::MostraSegno)
      .Routine("SecondoNumero", 0.5, &Mate20::SecondoNumero)
      .Routine("MostraSecondoNumero", &Mate20::intervallo2, &Mate20::MostraSecondoNumero)
      .Routine("MostraRisultato1", 0.6, &Mate20::MostraRisultato<1>)
      .Routine("MostraRisultato2", 0.6, &Mate20::MostraRisultato<2>)
      .Routine("MostraRisultato3", 0.6, &Mate20::MostraRisultato<3>)
      .Routine("Next", 3.0, &Mate20::Next)
      .Routine("NextLevel", 0.5, &Mate20::NextLevel);
}

}  // namespace zb
