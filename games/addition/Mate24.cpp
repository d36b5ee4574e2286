/*
 * Supplies the vase addition to the TermineMancante frame through its overrides. The sum is built
 * in four steps that depend on one another: a list of possible sums, one of them drawn as r1, the
 * lists of addend pairs for it, and one pair drawn as v1 and v2. The rest dresses the scene: the
 * missing vase's shadow, the answer vases and the three animators.
 */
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

Mate24::Mate24() : TermineMancante(kGameAudio, {}, {}) {}

void Mate24::Awake() {
  if (!current) current = SelfAs<Mate24>();
  RicordaCase();
}

// Hands out addresses, so positions can be written straight into the fields. The order is that of
// VasiRisposta: vaso4 goes with quartoVaso, vaso8 with ottavoVaso.
std::array<eng::Vec2*, 5> Mate24::PosizioniIniziali() {
  return {&vaso4InitialPosition, &vaso5InitialPosition, &vaso6InitialPosition, &vaso7InitialPosition,
          &vaso8InitialPosition};
}

ServedPath Mate24::Servito() const { return Serve(nLivelloGioco, {2, 4}, {1, 4}); }

void Mate24::ControlloPresenzaOggetto() { StoryObjectRule(oggetto, BelowHard(nLivelloGioco), livelloFinito); }

GatedAnswer* Mate24::Answer(int k) const { return Vaso::Membro(k); }

// --- the sum -------------------------------------------------------------------------------

void Mate24::RiempiListRisultato() {
  elencoRisultati.clear();
  for (int v = 1; v <= nMax; ++v) elencoRisultati.push_back(v);
}

void Mate24::DeterminaR1() {
  // Index i holds the sum i + 1, so index 8 means 9: with nMax 20 the usual draw gives 9 to 20.
  const int n = static_cast<int>(elencoRisultati.size());
  // Mostly a sum of 9 or more; now and then any sum from 1.
  const int i = GateBelow(Rand(), 0, 100, 95) ? Rand().Range(8, n) : Rand().Range(0, n);
  // The cut to n - 1 covers lists shorter than nine entries: an index of 8 in a list of 5 becomes
  // 4, a sum of 5. An empty list gives 0.
  r1 = n > 0 ? elencoRisultati[static_cast<std::size_t>(std::min(i, n - 1))] : 0;
  // RiempiListRisultato must run again before the next draw, or the sum comes out as 0.
  elencoRisultati.clear();
}

void Mate24::RiempiAltreListe() {
  primoValore.clear();
  secondoValore.clear();
  // For r1 = 4 the lists are 0 1 2 3 4 and 4 3 2 1 0, and one index into both gives a pair. Even a
  // sum of 0 has one pair, so DeterminaOperazione finds an entry.
  for (int v = 0; v <= r1; ++v) {
    primoValore.push_back(v);
    secondoValore.push_back(r1 - v);
  }
}

void Mate24::DeterminaOperazione() {
  const int n = static_cast<int>(primoValore.size());
  // Mostly neither addend is 0; a small sum cannot avoid it.
  const bool ancheZero = GateAbove(Rand(), 0, 100, 90) || r1 < 3;
  // Leaving out index 0 and index r1 drops the pairs with a zero: r1 = 4 leaves 1 + 3, 2 + 2 and 3
  // + 1.
  const int i = std::min(ancheZero ? Rand().Range(0, n) : Rand().Range(1, r1), n - 1);
  v1 = primoValore[static_cast<std::size_t>(i)];
  v2 = secondoValore[static_cast<std::size_t>(i)];
}

// --- the vases -----------------------------------------------------------------------------

// The shadow is the missing vase's own picture's, and the answer vases all wear that picture.
void Mate24::MettiOmbra(std::size_t i) { MostraFigura(Operazione()[i], elencoVasiOmbra, FiguraTermine(i)); }

void Mate24::VestiRisposte(std::size_t i) {
  px1 = x == 1;
  px2 = x == 2;
  px3 = x == 3;
  for (const auto& v : VasiRisposta()) MostraFigura(v, elencoVasi, FiguraTermine(i));
}

void Mate24::AnimaOperazione() {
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
      .Field(ZB_MEMBER(ottavoVaso));
  DescriviTermine(c)
      .Field(ZB_MEMBER(oggetto))
      // Every vase picture needs its shadow at the same index.
      .Length("elencoVasi", 1)
      .Check("elencoVasiOmbra",
             [](const Mate24& g) -> std::string {
               // MettiOmbra looks up shadows with the same index as the vase pictures, so five
               // shadows for six vases are reported, while spare shadows pass.
               if (g.elencoVasiOmbra.size() >= g.elencoVasi.size()) return "";
               return "expected at least as many shadows as vase pictures (" + std::to_string(g.elencoVasi.size()) +
                      "), found " + std::to_string(g.elencoVasiOmbra.size());
             })
      .Triggers("_vaso1", {"Vaso1"})
      .Triggers("_vaso2", {"Vaso2"})
      .Triggers("_vaso3", {"Vaso3"});
}

}  // namespace zb
