#include "games/addition/Mate24.h"

#include <algorithm>
#include <string>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "frame/audio/GameAudio.h"
#include "games/addition/Vaso4.h"

namespace zb {

eng::Ref<Mate24> Mate24::current;

Mate24::Mate24() : CountdownGame(kGameAudio) {}

void Mate24::Awake() {
  if (!current) current = SelfAs<Mate24>();
  posizione = {1, 2, 3, 4, 5};
  const auto vasi = VasiRisposta();
  const auto posizioni = PosizioniIniziali();
  for (std::size_t i = 0; i < vasi.size(); ++i)
    if (auto* o = vasi[i].get()) *posizioni[i] = o->Position();
}

std::array<eng::Vec2*, 5> Mate24::PosizioniIniziali() {
  return {&vaso4InitialPosition, &vaso5InitialPosition, &vaso6InitialPosition, &vaso7InitialPosition,
          &vaso8InitialPosition};
}

ServedPath Mate24::Servito() const { return Serve(nLivelloGioco, {2, 4}, {1, 4}); }

void Mate24::ControlloPresenzaOggetto() { StoryObjectRule(oggetto, BelowHard(nLivelloGioco), livelloFinito); }

GatedAnswer* Mate24::Answer(int k) const { return Vaso::Membro(k); }

eng::Ref<eng::Object> Mate24::AnswerObject(int k) const {
  const int i = k - kPrimaRisposta;
  if (i < 0 || i >= 5) return {};
  return VasiRisposta()[static_cast<std::size_t>(i)];
}

// --- round reset ---------------------------------------------------------------------------

void Mate24::NascondiOperazione() {
  for (const auto& v : Operazione()) Nascondi(v);
  // The numbers lie on their vases: switched on now, they show again with them.
  for (const auto& n : NumeriOperazione()) Mostra(n);
  for (const auto& v : VasiRisposta()) Nascondi(v);
  Nascondi(segno);
  Nascondi(uguale);
}

void Mate24::HideRound() { NascondiOperazione(); }

void Mate24::Resetta() {
  NascondiOperazione();
  const auto vasi = VasiRisposta();
  const auto posizioni = PosizioniIniziali();
  for (std::size_t i = 0; i < vasi.size(); ++i)
    if (auto* o = vasi[i].get()) o->SetPosition(*posizioni[i]);
  DisattivaCronometri();
  AzzeraCronometri();
  DisattivaCollider();
  Gioca();
}

// --- round set-up --------------------------------------------------------------------------

void Mate24::SetUpRound() {
  DeterminaImmagine1();
  DeterminaImmagine2();
  DeterminaImmagine3();
  ScegliRangeRisultati();
  RiempiListRisultato();
  DeterminaR1();
  RiempiAltreListe();
  DeterminaOperazione();
  DeterminaVasoMancante();
  DeterminaNumeroRisultatiCorretti();
  DeterminaRisultati();
  PosizionaRisultati();
  DeterminaCronometriAttivi();
  VisualizzaOperazione();
}

int Mate24::DeterminaImmagine(const eng::Ref<eng::Object>& vaso) {
  const int i = Rand().Range(0, static_cast<int>(elencoVasi.size()));
  MostraFigura(vaso, elencoVasi, i);
  return i;
}

void Mate24::DeterminaImmagine1() { rand1 = DeterminaImmagine(primoVaso); }
void Mate24::DeterminaImmagine2() { rand2 = DeterminaImmagine(secondoVaso); }
void Mate24::DeterminaImmagine3() { rand3 = DeterminaImmagine(terzoVaso); }

void Mate24::ScegliRangeRisultati() {
  // A stored value outside 0..3 is logged and then read as the menu reads it, so the
  // lists below are never filled from a range that was not set.
  if (nLivelloGioco < 0 || nLivelloGioco > 3) Log("nLivelloGioco: out of range");
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy: nMax = 10; break;
    case Difficulty::Medium: nMax = 20; break;
    case Difficulty::Hard: nMax = 50; break;
  }
}

void Mate24::RiempiListRisultato() {
  elencoRisultati.clear();
  for (int v = 1; v <= nMax; ++v) elencoRisultati.push_back(v);
}

void Mate24::DeterminaR1() {
  const int n = static_cast<int>(elencoRisultati.size());
  // Mostly a sum of 9 or more; now and then any sum from 1.
  const int i = GateBelow(Rand(), 0, 100, 95) ? Rand().Range(8, n) : Rand().Range(0, n);
  r1 = n > 0 ? elencoRisultati[static_cast<std::size_t>(std::min(i, n - 1))] : 0;
  elencoRisultati.clear();
}

void Mate24::RiempiAltreListe() {
  primoValore.clear();
  secondoValore.clear();
  for (int v = 0; v <= r1; ++v) {
    primoValore.push_back(v);
    secondoValore.push_back(r1 - v);
  }
}

void Mate24::DeterminaOperazione() {
  const int n = static_cast<int>(primoValore.size());
  // Mostly neither addend is 0; a small sum cannot avoid it.
  const bool ancheZero = GateAbove(Rand(), 0, 100, 90) || r1 < 3;
  const int i = std::min(ancheZero ? Rand().Range(0, n) : Rand().Range(1, r1), n - 1);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
  MostraFigura(terzoNumero, elencoNumeri, r1);
  MostraFigura(primoNumero, elencoNumeri, v1);
  MostraFigura(secondoNumero, elencoNumeri, v2);
  primoValore.clear();
  secondoValore.clear();
}

void Mate24::DeterminaVasoMancante() {
  x = Rand().Range(1, 4);
  const std::size_t i = static_cast<std::size_t>(x - 1);
  const int figura = std::array<int, 3>{rand1, rand2, rand3}[i];
  MostraFigura(Operazione()[i], elencoVasiOmbra, figura);
  Nascondi(NumeriOperazione()[i]);
  r4 = std::array<int, 3>{v1, v2, r1}[i];
  px1 = x == 1;
  px2 = x == 2;
  px3 = x == 3;
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (GatedAnswer* a = Answer(k)) {
      a->px1 = px1;
      a->px2 = px2;
      a->px3 = px3;
    }
  for (const auto& v : VasiRisposta()) MostraFigura(v, elencoVasi, figura);
}

void Mate24::DeterminaRisultati() {
  DeterminaR5();
  DeterminaR6();
  DeterminaR7();
  DeterminaR8();
}

void Mate24::DeterminaR5() { r5 = pippo == 2 ? r4 : RedrawUntilDistinct(Rand(), 0, nMax, {r4}); }
void Mate24::DeterminaR6() { r6 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }
void Mate24::DeterminaR7() { r7 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }
void Mate24::DeterminaR8() { r8 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }

int Mate24::ValoreInPosizione(int p) const {
  switch (p) {
    case 1: return r4;
    case 2: return r5;
    case 3: return r6;
    case 4: return r7;
    default: return r8;
  }
}

void Mate24::PosizionaRisultati() {
  posizione = {1, 2, 3, 4, 5};
  p1 = BagDraw(Rand(), posizione);
  p2 = BagDraw(Rand(), posizione);
  p3 = BagDraw(Rand(), posizione);
  p4 = BagDraw(Rand(), posizione);
  p5 = posizione.front();
  const std::array<int, 5> posizioni{p1, p2, p3, p4, p5};
  const auto numeri = NumeriRisposta();
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - kPrimaRisposta);
    const int p = posizioni[i];
    MostraFigura(numeri[i], elencoNumeri, ValoreInPosizione(p));
    if (GatedAnswer* a = Answer(k)) a->giusta = p == 1 || (p == 2 && pippo == 2);
  }
}

// --- reveal and right answer ---------------------------------------------------------------

void Mate24::VisualizzaOperazione() {
  if (gameOver) return;
  Mostra(primoVaso);
  Mostra(segno);
  Mostra(secondoVaso);
  Mostra(uguale);
  Mostra(terzoVaso);
  Audio().Effect(tassello);
  Avvia(kVisualizzaVaso[0]);
}

void Mate24::ShowRightAnswer() {
  if (x < 1 || x > 3) return;
  const std::size_t i = static_cast<std::size_t>(x - 1);
  MostraFigura(Operazione()[i], elencoVasi, std::array<int, 3>{rand1, rand2, rand3}[i]);
  Mostra(NumeriOperazione()[i]);
  const std::array<std::pair<const eng::Ref<eng::Animator>*, const char*>, 3> scatti{
      {{&_vaso1, "Vaso1"}, {&_vaso2, "Vaso2"}, {&_vaso3, "Vaso3"}}};
  for (const auto& [animazione, trigger] : scatti)
    if (auto* a = animazione->get()) a->SetTrigger(trigger);
}

ZB_SCRIPT(Mate24, c) {
  DescriviCountdown(c);
  c.Field(ZB_MEMBER(_vaso1))
      .Field(ZB_MEMBER(_vaso2))
      .Field(ZB_MEMBER(_vaso3))
      .Field(ZB_MEMBER(elencoVasi), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(elencoVasiOmbra), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(primoVaso))
      .Field(ZB_MEMBER(secondoVaso))
      .Field(ZB_MEMBER(terzoVaso))
      .Field(ZB_MEMBER(quartoVaso))
      .Field(ZB_MEMBER(quintoVaso))
      .Field(ZB_MEMBER(sestoVaso))
      .Field(ZB_MEMBER(settimoVaso))
      .Field(ZB_MEMBER(ottavoVaso))
      .Field(ZB_MEMBER(primoNumero))
      .Field(ZB_MEMBER(secondoNumero))
      .Field(ZB_MEMBER(terzoNumero))
      .Field(ZB_MEMBER(quartoNumero))
      .Field(ZB_MEMBER(quintoNumero))
      .Field(ZB_MEMBER(sestoNumero))
      .Field(ZB_MEMBER(settimoNumero))
      .Field(ZB_MEMBER(ottavoNumero))
      .Field(ZB_MEMBER(segno))
      .Field(ZB_MEMBER(uguale))
      .Field(ZB_MEMBER(elencoNumeri), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(oggetto))
      // Numbers up to the hard sum 50 are shown by their own picture; every vase picture
      // needs its shadow at the same index.
      .Length("elencoNumeri", 51)
      .Length("elencoVasi", 1)
      .Check("elencoVasiOmbra",
             [](const Mate24& g) -> std::string {
               if (g.elencoVasiOmbra.size() >= g.elencoVasi.size()) return "";
               return "expected at least as many shadows as vase pictures (" + std::to_string(g.elencoVasi.size()) +
                      "), found " + std::to_string(g.elencoVasiOmbra.size());
             })
      .Triggers("_vaso1", {"Vaso1"})
      .Triggers("_vaso2", {"Vaso2"})
      .Triggers("_vaso3", {"Vaso3"});
}

}  // namespace zb
