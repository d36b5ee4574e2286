#include "games/subtraction/Mate34.h"

#include <algorithm>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Object.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Diamante.h"
#include "games/subtraction/SubtractionPaths.h"

namespace zb {

namespace {

constexpr const SubtractionGame& kPercorsi = SubtractionPaths("Mate34");

}  // namespace

eng::Ref<Mate34> Mate34::current;

// The panels are hidden once, at creation, so a restart leaves them to Ricomincia; a
// countdown that is not a number has no line of its own here.
Mate34::Mate34() : CountdownGame(kGameAudio, {.nascondeAllaPartenza = false, .rigaErrore = false}) {}

void Mate34::Awake() {
  if (!current) current = SelfAs<Mate34>();
  posizione = {1, 2, 3, 4, 5};
  const auto diamanti = DiamantiRisposta();
  const auto posizioni = PosizioniIniziali();
  for (std::size_t i = 0; i < diamanti.size(); ++i)
    if (auto* o = diamanti[i].get()) *posizioni[i] = o->Position();
  NascondiPannelli();
  giusto = false;
  contatore = 0;
}

std::array<eng::Vec2*, 5> Mate34::PosizioniIniziali() {
  return {&diamante4InitialPosition, &diamante5InitialPosition, &diamante6InitialPosition, &diamante7InitialPosition,
          &diamante8InitialPosition};
}

ServedPath Mate34::Servito() const { return kPercorsi.For(nLivelloGioco).served; }

void Mate34::ControlloPresenzaOggetto() {
  ShowStoryObjects(kPercorsi.For(nLivelloGioco), livelloFinito, {{"tuta", tuta}, {"puntaAstronave", puntaAstronave}});
}

GatedAnswer* Mate34::Answer(int k) const { return Diamante::Membro(k); }

eng::Ref<eng::Object> Mate34::AnswerObject(int k) const {
  const int i = k - kPrimaRisposta;
  if (i < 0 || i >= 5) return {};
  return DiamantiRisposta()[static_cast<std::size_t>(i)];
}

eng::Ref<eng::Animator> Mate34::AnimazioneRisposta(int k) const {
  switch (k) {
    case 4: return _diamante4;
    case 5: return _diamante5;
    case 6: return _diamante6;
    case 7: return _diamante7;
    case 8: return _diamante8;
    default: return {};
  }
}

// --- round end -----------------------------------------------------------------------------

void Mate34::NascondiOperazione() {
  for (const auto& d : Operazione()) Nascondi(d);
  // The numbers lie on their diamonds: switched on now, they show again with them.
  for (const auto& n : NumeriOperazione()) Mostra(n);
  for (const auto& d : DiamantiRisposta()) Nascondi(d);
  Nascondi(segno);
  Nascondi(uguale);
}

void Mate34::HideRound() {
  for (const auto& d : Operazione()) Nascondi(d);
  for (const auto& n : NumeriOperazione()) Nascondi(n);
  for (const auto& d : DiamantiRisposta()) Nascondi(d);
  Nascondi(segno);
  Nascondi(uguale);
}

void Mate34::Resetta() {
  NascondiOperazione();
  const auto diamanti = DiamantiRisposta();
  const auto posizioni = PosizioniIniziali();
  for (std::size_t i = 0; i < diamanti.size(); ++i)
    if (auto* o = diamanti[i].get()) o->SetPosition(*posizioni[i]);
  DisattivaCronometri();
  Gioca();
  AzzeraCronometri();
  DisattivaCollider();
}

// --- round set-up --------------------------------------------------------------------------

void Mate34::SetUpRound() {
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

int Mate34::Colore() { return Rand().Range(0, static_cast<int>(elencoDiamanti.size())); }

void Mate34::DeterminaImmagine1() {
  rand1 = Colore();
  MostraFigura(primoDiamante, elencoDiamanti, rand1);
}
void Mate34::DeterminaImmagine2() {
  rand2 = Colore();
  MostraFigura(secondoDiamante, elencoDiamanti, rand2);
}
void Mate34::DeterminaImmagine3() {
  rand3 = Colore();
  MostraFigura(terzoDiamante, elencoDiamanti, rand3);
}

void Mate34::ScegliRangeRisultati() {
  // A stored value above 3 is logged and then read as the menu reads it (hard, the path
  // this visit serves), so the lists below are never filled from a range nobody set.
  if (nLivelloGioco > 3) Log("nLivelloGioco: out of range");
  switch (DifficultyOf(nLivelloGioco)) {
    case Difficulty::Easy: nMax = 10; break;
    case Difficulty::Medium: nMax = 20; break;
    case Difficulty::Hard: nMax = 50; break;
  }
}

void Mate34::RiempiListRisultato() {
  elencoRisultati.clear();
  for (int v = 0; v <= nMax; ++v) elencoRisultati.push_back(v);
}

void Mate34::DeterminaR1() {
  const int n = static_cast<int>(elencoRisultati.size());
  // Mostly a difference from 1 to nMax - 3; now and then any from 0 to nMax.
  const int i = GateBelow(Rand(), 0, 100, 95) ? Rand().Range(1, n - 3) : Rand().Range(0, n);
  r1 = n > 0 ? elencoRisultati[static_cast<std::size_t>(std::clamp(i, 0, n - 1))] : 0;
  elencoRisultati.clear();
}

void Mate34::RiempiAltreListe() {
  primoValore.clear();
  secondoValore.clear();
  for (int v = nMax; v >= r1; --v) {
    primoValore.push_back(v);
    secondoValore.push_back(v - r1);
  }
}

void Mate34::DeterminaOperazione() {
  // r1 lies in 0..nMax, so the lists hold at least one pair.
  const auto i = static_cast<std::size_t>(Rand().Range(0, static_cast<int>(primoValore.size())));
  v1 = primoValore[i];
  v2 = secondoValore[i];
  MostraFigura(terzoNumero, elencoNumeri, r1);
  MostraFigura(primoNumero, elencoNumeri, v1);
  MostraFigura(secondoNumero, elencoNumeri, v2);
  primoValore.clear();
  secondoValore.clear();
}

void Mate34::DeterminaVasoMancante() {
  x = Rand().Range(1, 4);
  const std::size_t i = static_cast<std::size_t>(x - 1);
  MettiFigura(Operazione()[i], diamanteOmbra);
  Nascondi(NumeriOperazione()[i]);
  r4 = std::array<int, 3>{v1, v2, r1}[i];
  for (int k = kPrimaRisposta; k <= kUltimaRisposta; ++k)
    if (GatedAnswer* a = Answer(k)) {
      a->px1 = x == 1;
      a->px2 = x == 2;
      a->px3 = x == 3;
    }
  // Each answer diamond has a colour of its own.
  const auto diamanti = DiamantiRisposta();
  const std::array<int*, 5> colori{&vaso4, &vaso5, &vaso6, &vaso7, &vaso8};
  for (std::size_t j = 0; j < diamanti.size(); ++j) {
    *colori[j] = Colore();
    MostraFigura(diamanti[j], elencoDiamanti, *colori[j]);
  }
}

void Mate34::DeterminaRisultati() {
  DeterminaR5();
  DeterminaR6();
  DeterminaR7();
  DeterminaR8();
}

// The distractors avoid the right values but not one another.
void Mate34::DeterminaR5() { r5 = pippo == 2 ? r4 : RedrawUntilDistinct(Rand(), 0, nMax, {r4}); }
void Mate34::DeterminaR6() { r6 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }
void Mate34::DeterminaR7() { r7 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }
void Mate34::DeterminaR8() { r8 = RedrawUntilDistinct(Rand(), 0, nMax, {r4, r5}); }

int Mate34::ValoreInPosizione(int p) const {
  switch (p) {
    case 1: return r4;
    case 2: return r5;
    case 3: return r6;
    case 4: return r7;
    default: return r8;
  }
}

void Mate34::PosizionaRisultati() {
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

void Mate34::VisualizzaOperazione() {
  if (gameOver) return;
  Mostra(primoDiamante);
  Mostra(segno);
  Mostra(secondoDiamante);
  Mostra(uguale);
  Mostra(terzoDiamante);
  Audio().Effect(tassello);
  Avvia(kVisualizzaVaso[0]);
}

void Mate34::ShowRightAnswer() {
  if (x < 1 || x > 3) return;
  const std::size_t i = static_cast<std::size_t>(x - 1);
  MostraFigura(Operazione()[i], elencoDiamanti, std::array<int, 3>{rand1, rand2, rand3}[i]);
  Mostra(NumeriOperazione()[i]);
  for (const auto* animazione : {&_diamante1, &_diamante2, &_diamante3})
    if (auto* a = animazione->get()) a->SetTrigger("diamante");
}

ZB_SCRIPT(Mate34, c) {
  DescriviCountdown(c);
  c.Field(ZB_MEMBER(_diamante1))
      .Field(ZB_MEMBER(_diamante2))
      .Field(ZB_MEMBER(_diamante3))
      .Field(ZB_MEMBER(_diamante4))
      .Field(ZB_MEMBER(_diamante5))
      .Field(ZB_MEMBER(_diamante6))
      .Field(ZB_MEMBER(_diamante7))
      .Field(ZB_MEMBER(_diamante8))
      .Field(ZB_MEMBER(elencoDiamanti), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(diamanteOmbra), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(primoDiamante))
      .Field(ZB_MEMBER(secondoDiamante))
      .Field(ZB_MEMBER(terzoDiamante))
      .Field(ZB_MEMBER(quartoDiamante))
      .Field(ZB_MEMBER(quintoDiamante))
      .Field(ZB_MEMBER(sestoDiamante))
      .Field(ZB_MEMBER(settimoDiamante))
      .Field(ZB_MEMBER(ottavoDiamante))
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
      .Field(ZB_MEMBER(tuta))
      .Field(ZB_MEMBER(puntaAstronave))
      // Numbers up to 50, the top of the hard range, are shown by their own picture.
      .Length("elencoNumeri", 51)
      .Length("elencoDiamanti", 1);
  for (const char* animazione :
       {"_diamante1", "_diamante2", "_diamante3", "_diamante4", "_diamante5", "_diamante6", "_diamante7", "_diamante8"})
    c.Triggers(animazione, {"diamante"});
}

}  // namespace zb
