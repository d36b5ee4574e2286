/*
 * Supplies the subtraction and the diamonds for the missing-term countdown whose frame is
 * TermineMancante. A question is built backwards: RiempiListRisultato lists the possible
 * differences, DeterminaR1 takes one, RiempiAltreListe lists the pairs that give it and
 * DeterminaOperazione picks v1 and v2 from them. Each step reads what an earlier one left in the
 * lists or in r1, so they must run in that order.
 */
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
// countdown that is not a number has no line of its own here, nor a stored difficulty
// below easy (read as easy).
Mate34::Mate34()
    : TermineMancante(kGameAudio, {.nascondeAllaPartenza = false, .rigaErrore = false}, {.rigaSottoZero = false}) {}

void Mate34::Awake() {
  if (!current) current = SelfAs<Mate34>();
  RicordaCase();
  NascondiPannelli();
  giusto = false;
  contatore = 0;
}

// Hands out the addresses of this object's own fields, so the positions can be written through
// them; entry 0 belongs to diamond 4 and entry 4 to diamond 8.
std::array<eng::Vec2*, 5> Mate34::PosizioniIniziali() {
  return {&diamante4InitialPosition, &diamante5InitialPosition, &diamante6InitialPosition, &diamante7InitialPosition,
          &diamante8InitialPosition};
}

ServedPath Mate34::Servito() const { return kPercorsi.For(nLivelloGioco).served; }

void Mate34::ControlloPresenzaOggetto() {
  ShowStoryObjects(kPercorsi.For(nLivelloGioco), livelloFinito, {{"tuta", tuta}, {"puntaAstronave", puntaAstronave}});
}

GatedAnswer* Mate34::Answer(int k) const { return Diamante::Membro(k); }

eng::Ref<eng::Animator> Mate34::AnimazioneRisposta(int k) const {
  // Answers are numbered 4 to 8 because 1 to 3 are the operation's diamonds; another k gives an
  // empty reference.
  switch (k) {
    case 4: return _diamante4;
    case 5: return _diamante5;
    case 6: return _diamante6;
    case 7: return _diamante7;
    case 8: return _diamante8;
    default: return {};
  }
}

// --- the difference ------------------------------------------------------------------------

void Mate34::RiempiListRisultato() {
  elencoRisultati.clear();
  for (int v = 0; v <= nMax; ++v) elencoRisultati.push_back(v);
}

void Mate34::DeterminaR1() {
  const int n = static_cast<int>(elencoRisultati.size());
  // Mostly a difference from 1 to nMax - 3; now and then any from 0 to nMax.
  const int i = GateBelow(Rand(), 0, 100, 95) ? Rand().Range(1, n - 3) : Rand().Range(0, n);
  // The list has nMax + 1 entries, so nMax = 10 gives n = 11 and the usual range 1 to 7. A very
  // small nMax can put i outside the list, which the clamp prevents; the size test must come first
  // because clamp needs a lower bound that is not above the upper.
  r1 = n > 0 ? elencoRisultati[static_cast<std::size_t>(std::clamp(i, 0, n - 1))] : 0;
  elencoRisultati.clear();
}

void Mate34::RiempiAltreListe() {
  primoValore.clear();
  secondoValore.clear();
  // Both lists share one index. With nMax = 10 and r1 = 7 they hold (10, 3), (9, 2), (8, 1) and
  // (7, 0).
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
}

// --- the diamonds --------------------------------------------------------------------------

void Mate34::MettiOmbra(std::size_t i) { MettiFigura(Operazione()[i], diamanteOmbra); }

// Each answer diamond has a colour of its own.
void Mate34::VestiRisposte(std::size_t) {
  const auto diamanti = DiamantiRisposta();
  const std::array<int*, 5> colori{&vaso4, &vaso5, &vaso6, &vaso7, &vaso8};
  // The draws are independent, so two diamonds can get the same picture; the vaso fields keep each
  // index drawn.
  for (std::size_t j = 0; j < diamanti.size(); ++j) {
    *colori[j] = Rand().Range(0, static_cast<int>(elencoDiamanti.size()));
    MostraFigura(diamanti[j], elencoDiamanti, *colori[j]);
  }
}

void Mate34::AnimaOperazione() {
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
      .Field(ZB_MEMBER(ottavoDiamante));
  DescriviTermine(c)
      .Field(ZB_MEMBER(tuta))
      .Field(ZB_MEMBER(puntaAstronave))
      .Length("elencoDiamanti", 1);
  // AnimaOperazione fires this same trigger name on diamonds 1 to 3, so the two strings must stay
  // equal.
  for (const char* animazione :
       {"_diamante1", "_diamante2", "_diamante3", "_diamante4", "_diamante5", "_diamante6", "_diamante7", "_diamante8"})
    c.Triggers(animazione, {"diamante"});
}

}  // namespace zb
