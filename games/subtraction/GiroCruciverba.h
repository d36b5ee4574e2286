#pragma once
// The steps both addition crosswords share ("Mate3.2" and "Mate3.2.0"): the grid's numbers
// put up, the missing ones dealt to the N tiles, the grid shown, and once every tile is
// placed the star, the tiles freed and the check for the end. The game keeps the fields its
// scene binds (named alike in both), its schemes and layouts, AzzeraRiquadri, TogliNumeri,
// the tiles' reveal steps, Verifica and Servito.
#include <algorithm>
#include <cstddef>
#include <string>

#include "common/RandomHelpers.h"
#include "common/RoundFrame.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Quadrato.h"

namespace zb {

/// Base of a crossword controller `G` whose N number tiles are `Quadrato<G, N>`.
template <class G, int N>
class GiroCruciverba : public eng::Behaviour {
 public:
  using Tessera = Quadrato<G, N>;

  void AssociaNumeri() {
    G& g = Gioco();
    for (std::size_t i = 0; i < g.numero.size(); ++i) MostraFigura(g.numero[i], g.numeri, g.q[i]);
  }

  /// Tile k carries the value of the empty cell p[k] drawn for it, and its target moves there.
  void DisponiNumeriMancanti() {
    G& g = Gioco();
    Shuffle(Rand(), g.pos);
    std::copy_n(g.pos.begin(), g.p.size(), g.p.begin());
    for (std::size_t k = 0; k < g.p.size(); ++k) {
      const auto s = static_cast<std::size_t>(g.p[k]);
      MostraFigura(g.NQuadrato[k], g.numeri, g.x[s]);
      auto* bersaglio = g.fantasma0[k].get();
      auto* slot = g.fantasma[s].get();
      if (bersaglio && slot) bersaglio->SetPosition(slot->Position());
    }
  }

  void AzzeraRisultati() {
    for (const auto& t : Gioco().quadrato) Nascondi(t);
  }

  // The tiles start every grid uncounted and pickable. This happens at the set-up, not when
  // the grid is solved: the tiles stay on screen for the star delay, and a touch then would
  // count them all again.
  void ContatoreAzzerato() {
    G& g = Gioco();
    g.contatore = 0;
    risolto_ = false;
    for (int k = 1; k <= N; ++k)
      if (auto* t = Tessera::Membro(k)) t->ok = false;
    for (const auto& t : g.quadrato)
      if (auto* o = t.get())
        if (auto* collider = o->GetCollider()) collider->enabled = true;
  }

  void MostraRiquadro() {
    Mostra(Gioco().riquadro);
    PlayEffect(Gioco().blop);
    StartRoutine("Mostra1");
  }

  void Update() override {
    if (Gioco().contatore == N && !risolto_) {
      risolto_ = true;
      FineCruciverba();
    }
  }

  void FineCruciverba() { StartRoutine("AvviaEffetti"); }

  void AvviaEffetti() {
    G& g = Gioco();
    g.contatoreStelle += 1;
    VerificaStelle();
    Nascondi(g.riquadro);
    g.AzzeraRiquadri();
    AzzeraRisultati();
    StartStarSequence(kGameAudio, g.effettoStelle, g.win);
    StartRoutine("Resetta");
  }

  void VerificaStelle() {
    G& g = Gioco();
    FullStarDisplay(*this, g.stella, g.contatoreStelle, g.finito, "");
  }

  void Resetta() {
    for (int k = 1; k <= N; ++k)
      if (auto* t = Tessera::Membro(k)) {
        t->bloccato = false;
        t->suonato = false;
      }
    EndStarSequence(kGameAudio, Gioco().effettoStelle);
    StartRoutine("Verifica");
  }

  void HomeButton() { GoHome(*this, kGameAudio, Gioco().Servito()); }

 protected:
  /// Tile K comes out at `casa` with a blop and starts the next tile's step.
  template <int K>
  void MostraTessera(eng::Vec2 casa) {
    const auto& tessera = Gioco().quadrato[K - 1];
    if (auto* o = tessera.get()) o->SetPosition(casa);
    Scala(tessera, 1.0f);
    Mostra(tessera);
    PlayEffect(Gioco().blop);
    if constexpr (K < N) StartRoutine("Mostra" + std::to_string(K + 1));
  }

 private:
  G& Gioco() { return static_cast<G&>(*this); }
  bool risolto_ = false;  // the star step of this grid has started
};

}  // namespace zb
