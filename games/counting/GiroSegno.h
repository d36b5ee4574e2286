#pragma once
// The answer round of the two missing-sign games: the sign buttons come out one by one, a
// wrong press switches that button off and counts, the right one shows the sign and runs the
// star step, then the next round. The game keeps the fields its scene binds (named alike in
// both games), its draws, Resetta, VerificaStelle and Gioca.
#include <cstddef>

#include "common/RoundFrame.h"
#include "common/Saturating.h"
#include "engine/Behaviour.h"
#include "frame/audio/AudioPlayers.h"
#include "frame/audio/GameAudio.h"

namespace zb {

/// Base of a missing-sign controller `G` with N answer buttons, `G::Bottoni()` in order:
/// button k answers the operation numbered k (`G::operazione`).
template <class G, std::size_t N>
class GiroSegno : public eng::Behaviour {
  static_assert(N == 2 || N == 3, "the games offer two or three signs");

 public:
  // Reveal steps, each started by name from the one before.
  void MostraPrimoButton() { MostraBottone(0); }
  void MostraSecondoButton() { MostraBottone(1); }
  void MostraTerzoButton()
    requires(N == 3)
  {
    MostraBottone(2);
  }

  void Button1() { Risposta(0); }
  void Button2() { Risposta(1); }
  void Button3()
    requires(N == 3)
  {
    Risposta(2);
  }

  void Esatto() {
    G& g = Gioco();
    PlayEffect(g.coppiaOk);
    for (const auto& b : g.Bottoni()) Disattiva(b);
    Mostra(g.segno);
    StartRoutine("Esatto2");
  }

  void Sbagliato() { PlayEffect(Gioco().sbagliato); }

  void Esatto2() {
    G& g = Gioco();
    g.Resetta();
    StartStarSequence(kGameAudio, g.effettoStelle, g.win);
    g.contatoreStelle += 1;
    g.VerificaStelle();
    StartRoutine("Riavvia");
  }

  void Riavvia() {
    EndStarSequence(kGameAudio, Gioco().effettoStelle);
    Gioco().Gioca();
  }

 private:
  static constexpr float kScalaBottone = 1.2f;
  static constexpr const char* kPassi[] = {"MostraPrimoButton", "MostraSecondoButton", "MostraTerzoButton"};

  G& Gioco() { return static_cast<G&>(*this); }

  // Button i comes out larger with a blop; the last one switches them all on.
  void MostraBottone(std::size_t i) {
    G& g = Gioco();
    const auto bottoni = g.Bottoni();
    Scala(OggettoDi(bottoni[i]), kScalaBottone);
    Mostra(bottoni[i]);
    PlayEffect(g.blop);
    if (i + 1 < N) {
      StartRoutine(kPassi[i + 1]);
      return;
    }
    for (const auto& b : bottoni) Attiva(b);
  }

  void Risposta(std::size_t i) {
    G& g = Gioco();
    if (g.operazione == static_cast<int>(i) + 1) {
      Esatto();
      return;
    }
    const auto bottoni = g.Bottoni();
    Disattiva(bottoni[i]);
    Scala(OggettoDi(bottoni[i]), 1);
    Sbagliato();
    g.errori = SaturatingAdd(g.errori, 1);
  }
};

}  // namespace zb
