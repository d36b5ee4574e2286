// "Mate2.4" played as a child plays it: drag the vase with the missing number onto the
// shadow, six times before the countdown runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/addition/Mate24.h"
#include "games/addition/Vaso4.h"
#include "tests/games/CountdownTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using countdown::Casa;
using countdown::kCaselle;
using countdown::kFrame;
using countdown::kGiro;
using countdown::Tiri;
using countdown::Tiro;
using eng::Vec2;

// Vases 4 to 8 are the five answers and 1 to 3 the terms of the operation, so k = 5 gives
// "quintoVaso".
std::string Vaso(int k) { return countdown::Ordinale(k) + "Vaso"; }
std::string NumeroVaso(int k) { return countdown::Numero(k); }
using countdown::NumeroOrologio;
using countdown::Orologio;
// Index i holds the name for slot i + 1. The same order is used by kNumeriOperazione and kCaselle,
// so one index serves all three.
const std::array<std::string, 3> kOperazione{"primoVaso", "secondoVaso", "terzoVaso"};
const std::array<std::string, 3> kNumeriOperazione{"primoNumero", "secondoNumero", "terzoNumero"};

// The first set-up comes 0.8 s after the scene start, the fifth vase 2.0 s later.
constexpr double kPronti = 2.9;

/// One scripted round: the draws of its set-up and reveal, in the order they are made.
struct Giro : countdown::Risposte {
  // The top of the sum's range. It has to match the level set in the preferences (10, 20 or 50),
  // because the draws below are written for ranges that end at it.
  int nMax = 10;
  // One draw for each operation vase, an index into the five vase pictures.
  std::array<int, 3> figure{0, 1, 2};
  // The sum and its first addend. The second addend is not stored: it is r1 - v1, here 10 - 4 = 6.
  int r1 = 10, v1 = 4;
  // Which term is missing: 1 the first addend, 2 the second, 3 the sum.
  int x = 3;

  // None of these equals 10, the default missing value, so no redraw is needed unless a test
  // changes the round.
  Giro() { altri = {1, 2, 3, 5}; }

  // With the defaults 4 + 6 = 10 this gives 4, 6 or 10 for x = 1, 2 or 3.
  int Mancante() const { return x == 1 ? v1 : x == 2 ? r1 - v1 : r1; }

  // The order of the calls is the contract: each scripted value answers the next draw the game
  // makes, so a step added or moved here shifts every later one. The high end of each range is
  // exclusive.
  void Tiri(std::vector<double>& out) const {
    for (int fig : figure) Tiro(out, fig, 0, 5);
    // A sum of 9 or more goes through the gate value 0 and the narrow range from 8; a smaller one
    // takes 99 and the full range. The draw is one less than the sum: 10 is scripted as 9 in [8,
    // 10).
    const bool banda = r1 >= 9;
    Tiro(out, banda ? 0 : 99, 0, 100);
    Tiro(out, r1 - 1, banda ? 8 : 0, nMax);
    // An addend of zero needs the high gate value, and then the first addend comes from 0 to r1
    // inclusive. Otherwise it comes from 1 to r1 - 1, as 4 in [1, 10) does. Sums below 3 use the
    // wide range whatever the gate says.
    const bool zero = v1 == 0 || v1 == r1;
    Tiro(out, zero ? 95 : 50, 0, 100);
    if (zero || r1 < 3) Tiro(out, v1, 0, r1 + 1);
    else Tiro(out, v1, 1, r1);
    Tiro(out, x, 1, 4);
    // The draws for the answers and the clocks follow those of the operation, so they have to stay
    // last.
    TiriRisposte(out, nMax);
  }
};

/// "Mate2.4" opened with the arithmetic music playing, as the map leaves it.
struct Gioco : countdown::Visita<zb::Mate24> {
  // Tests that need a known round pass the scripted draws; the others pass a seed and work out the
  // answer from what is on screen.
  explicit Gioco(std::uint64_t seed, std::vector<double> tiri = {})
      : Visita("Mate2.4", "Vaso", gioco::Opzioni(seed, {"games/addition/mate24"}, std::move(tiri))) {}

  /// The slot (1..3) of the operation vase showing a shadow, or 0.
  int Ombra() override {
    // The missing term is recognised by its picture alone: it is the slot whose picture is in the
    // list of shadows. Once a right drop has restored the vase's own picture, this returns 0.
    const auto& ombre = Controllore().elencoVasiOmbra;
    for (int i = 0; i < 3; ++i) {
      const auto& pic = Figura(kOperazione[static_cast<std::size_t>(i)]);
      if (std::find(ombre.begin(), ombre.end(), pic) != ombre.end()) return i + 1;
    }
    return 0;
  }
  /// The number the shadow stands for, worked out from the two shown.
  int Cercato() override {
    // Each case uses just the two terms that are shown, since the shadow has no visible number.
    // For 4 + 6 = 10 with the first addend missing, s - b = 10 - 6 = 4.
    const int a = Valore("primoNumero"), b = Valore("secondoNumero"), s = Valore("terzoNumero");
    switch (Ombra()) {
      case 1: return s - b;
      case 2: return s - a;
      case 3: return a + b;
      default: return -1;
    }
  }
};

// --- the countdown -------------------------------------------------------------------------

TEST(Mate24Countdown, TheLabelShowsWholeSecondsAndTurnsRedInTheLastTen) {
  // The rows at 10.3 and 9.8 seconds both expect "10" but only the second expects red, so the
  // colour follows the time left and not the rounded text. The two texts of a row differ only at a
  // half second.
  Gioco g(1);
  g.Apri();
  g.h.Step();
  EXPECT_EQ(g.Etichetta().text, "60");
  countdown::EtichettaNelTempo(g, {
                                      {59.5f, "60", "59", false},
                                      {10.3f, "10", "10", false},
                                      {9.8f, "10", "10", true},
                                      {5.5f, "6", "5", true},
                                      {0.45f, "0", "0", true},
                                  });
  EXPECT_EQ(g.Etichetta().text, "0");
  EXPECT_TRUE(g.h.Shown("quartoVaso")) << "nothing is played, the round waits";
}

TEST(Mate24Countdown, WithNoBonusTheTimeRunsOutAfterSixtySeconds) {
  Gioco g(2);
  g.Apri();
  int frames = 0;
  // The frame cap ends the loop if the panel never opens; the time check after it then fails
  // instead of the test hanging.
  while (!g.h.Shown("pannello") && frames < 4000) {
    g.h.Step();
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 60.0, 2 * kFrame);
  EXPECT_LE(g.Tempo(), 0.0f);
  for (const auto& o : kOperazione) EXPECT_FALSE(g.h.Shown(o)) << o;
  for (int k = 4; k <= 8; ++k) EXPECT_FALSE(g.h.Shown(Vaso(k))) << k;
  EXPECT_FALSE(g.h.Shown("segno"));
  EXPECT_FALSE(g.h.Shown("uguale"));
  EXPECT_EQ(g.Effetti().Clip(), "m24_hai_perso");
  EXPECT_TRUE(g.Effetti().IsPlaying());
  EXPECT_FALSE(g.musica->IsPlaying());
  EXPECT_EQ(g.h.Get("_orologio").GetAnimator()->CurrentState(), "Normale");

  // Kept from the moment of the time-out, to show below that neither the clock nor its label moves
  // while the music step is pending.
  const std::string ultimo = g.Etichetta().text;
  const float fermo = g.Tempo();
  // 2.55 s and then 0.1 s more bracket the return of the music at 2.6 s.
  g.h.Advance(2.55);
  EXPECT_FALSE(g.musica->IsPlaying());
  g.h.Advance(0.1);
  EXPECT_TRUE(g.musica->IsPlaying()) << "the music comes back 2.6 s after the time-out";
  EXPECT_EQ(g.Tempo(), fermo) << "the countdown has stopped";
  EXPECT_EQ(g.Etichetta().text, ultimo);
  EXPECT_EQ(g.StelleMostrate(), 0);
  EXPECT_TRUE(g.h.Writes().empty()) << "a time-out saves nothing";
}

// --- bonus clocks ----------------------------------------------------------------------------

TEST(Mate24Bonus, TheClocksAndTheirSecondsComeFromTheirOwnDraws) {
  struct Caso {
    // d decides how many clocks there are: 59 still gives one, 60 gives two. e then picks the vase
    // or the pair: 45 with one clock picks vase 6, 30 with two picks vases 4 and 8.
    int d, e;
    // One draw per vase, f[0] for vase 4 up to f[4] for vase 8. 69 makes a clock worth 5 s and 70
    // makes it worth 10 s.
    std::array<int, 5> f;
    std::vector<int> orologi;  // vases with a clock
    std::vector<int> dieci;    // of those, the ones worth 10 s
  };
  const Caso casi[] = {
      {0, 0, {69, 0, 0, 0, 0}, {4}, {}},
      {59, 99, {0, 0, 0, 0, 70}, {8}, {8}},  // one clock can land on the last vase too
      {30, 45, {0, 0, 99, 0, 0}, {6}, {6}},
      {60, 0, {70, 10, 0, 0, 0}, {4, 5}, {4}},
      {99, 99, {0, 0, 0, 10, 95}, {7, 8}, {8}},
      // Every vase draws, clock or not: vase 8's draw is its own, not vase 5's.
      {60, 30, {10, 10, 10, 10, 90}, {4, 8}, {8}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("d " + std::to_string(c.d) + ", e " + std::to_string(c.e));
    Giro giro;
    giro.d = c.d;
    giro.e = c.e;
    giro.f = c.f;
    Gioco g(0, Tiri({giro}));
    g.Apri();
    g.h.Advance(kPronti);
    countdown::OrologiMostrati(g, c.orologi, c.dieci);
  }
}

TEST(Mate24Bonus, ARightDropCollectsTheClockOfItsVase) {
  // The set-up time is passed along because a vase cannot be dragged before the fifth one is
  // shown.
  countdown::BonusRaccolto<Gioco, Giro>(
      {
          {"ten at 4 s left", 4.0f, 10, false},
          {"ten with no cap", 0, 10, false},
          {"five at 3 s left", 3.0f, 5, true},
          {"no clock", 0, 0, false},
      },
      kPronti, /*spegneOrologio=*/false);
}

// --- rounds ----------------------------------------------------------------------------------

TEST(Mate24Drop, TheFirstSlotWhoseBoxHoldsTheVaseDecides) {
  // Esatto wins the round, Errato costs one error, and Nullo leaves score, errors and sound as
  // they were.
  enum Esito { Esatto, Errato, Nullo };
  struct Caso {
    const char* nome;
    bool valoreGiusto;
    bool sullOmbra;  // on the missing term's slot, else on the next slot
    // Offset of the release point from the slot's centre. The rows put the edge of the box between
    // 1.4 and 1.45 on each axis.
    Vec2 scarto;
    Esito esito;
  };
  const Caso casi[] = {
      {"right on the shadow", true, true, {0, 0}, Esatto},
      {"right at the box corner", true, true, {1.4f, 1.4f}, Esatto},
      {"right at the other corner", true, true, {-1.4f, -1.4f}, Esatto},
      {"right just outside", true, true, {1.45f, 0}, Nullo},
      {"right on another term", true, false, {0.5f, -0.5f}, Nullo},
      {"wrong on the shadow", false, true, {0, 1.4f}, Errato},
      {"wrong just outside", false, true, {0, -1.45f}, Nullo},
      {"wrong on another term", false, false, {0, 0}, Nullo},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Gioco g(11);
    g.Apri();
    g.h.Advance(kPronti);
    const int ombra = g.Ombra();
    ASSERT_GE(ombra, 1);
    // The next slot wraps round, so a shadow on slot 3 tests slot 1.
    const int casella = c.sullOmbra ? ombra : ombra % 3 + 1;
    const int k = c.valoreGiusto ? g.RispostaGiusta() : g.RispostaSbagliata();
    ASSERT_NE(k, 0);
    // Counted before the drop: the clip name alone could not show silence, as it may remain from
    // an earlier sound.
    const unsigned suoni = g.Effetti().PlayCount();
    g.Trascina(k, kCaselle[static_cast<std::size_t>(casella - 1)] + c.scarto);
    auto& gioco = g.Controllore();
    EXPECT_EQ(g.h.Shown(Vaso(k)), c.esito != Esatto);
    EXPECT_EQ(g.StelleMostrate(), c.esito == Esatto ? 1 : 0);
    EXPECT_EQ(gioco.errori, c.esito == Errato ? 1 : 0);
    // Wrong and neutral drops end alike: the vase goes home, its drawing order drops back to 10
    // and 11, and the other vases can be touched again.
    if (c.esito != Esatto) {
      EXPECT_TRUE(g.RispostaA(k, Casa(k))) << "back home";
      EXPECT_EQ(g.h.Get(Vaso(k)).GetSprite()->sortingOrder, 10);
      EXPECT_EQ(g.h.Get(NumeroVaso(k)).GetSprite()->sortingOrder, 11);
      for (int j = 4; j <= 8; ++j) EXPECT_TRUE(g.h.Get(Vaso(j)).GetCollider()->enabled) << j;
    }
    if (c.esito == Nullo) {
      EXPECT_EQ(g.Effetti().PlayCount(), suoni) << "a neutral drop is silent";
    }
    if (c.esito == Errato) {
      EXPECT_EQ(g.Effetti().Clip(), "sbagliato");
    }
    if (c.esito == Esatto) {
      EXPECT_EQ(g.Effetti().Clip(), "m24_corretto");
      EXPECT_TRUE(g.h.Shown("giustoText"));
    }
  }
}

TEST(Mate24Drop, AHeldVaseIsRaisedAndLocksTheOthers) {
  Gioco g(12);
  g.Apri();
  g.h.Advance(kPronti);
  countdown::TenutaSollevata(g);
}

TEST(Mate24Rounds, WithTwoRightVasesEitherOneWins) {
  for (int k : {4, 7}) {
    SCOPED_TRACE("vase " + std::to_string(k));
    Giro giro;
    giro.dueGiuste = true;
    giro.altri = {2, 3, 5};  // r6..r8; r5 is the missing value again
    // Entry j names the answer that vase 4 + j shows. Answers 1 and 2 both hold the missing value,
    // and they stand at entries 0 and 3, hence vases 4 and 7.
    giro.posizioni = {1, 3, 4, 2, 5};  // vases 4 and 7 carry it
    Gioco g(0, Tiri({giro}));
    g.Apri();
    g.h.Advance(kPronti);
    EXPECT_EQ(g.RisposteCon(giro.Mancante()), (std::vector<int>{4, 7}));
    // The default round misses the sum, so the shadow is on the third slot.
    g.Trascina(k, kCaselle[2]);
    EXPECT_EQ(g.StelleMostrate(), 1);
    const int altro = k == 4 ? 7 : 4;
    EXPECT_TRUE(g.h.Shown(Vaso(altro)));
    // The second right vase is still on screen here, so only the closed gates keep it from being
    // picked up and earning another star.
    g.Prendi(altro, kCaselle[2]);
    EXPECT_TRUE(g.RispostaA(altro, Casa(altro))) << "the gates are closed after the first";
    g.h.TouchUp(kCaselle[2]);
    EXPECT_EQ(g.StelleMostrate(), 1);
    g.h.Advance(2.3);
    EXPECT_FALSE(g.h.Shown(Vaso(altro))) << "removed at the round reset";
  }
}

TEST(Mate24Rounds, TheOtherValuesAvoidTheRightOnesButMayRepeat) {
  struct Caso {
    const char* nome;
    Giro giro;
    // A multiset, because two wrong vases may show the same number and the repeat has to be
    // counted.
    std::multiset<int> mostrati;
  };
  Giro uno;  // 4 + 6 = 10, the first addend missing: 4
  uno.x = 1;
  // Eight draws fill four values, because a draw equal to the right value 4 or to r5 is thrown
  // away. The kept ones are 2, 3, 3 and 9, which with the right 4 make the five numbers expected
  // below.
  uno.altri = {4, 2, 4, 2, 3, 3, 2, 9};  // r5: 4 redrawn; r6: 4, 2 redrawn; r7 repeats r6; r8: 2 redrawn
  Giro dure;  // at hard the sum can be 50, and only the right vase shows it
  dure.nMax = 50;
  dure.r1 = 50;
  dure.v1 = 20;
  dure.x = 3;
  dure.altri = {49, 48, 0, 48};
  const Caso casi[] = {
      {"redrawn", uno, {4, 2, 3, 3, 9}},
      {"hard sum of fifty", dure, {50, 49, 48, 0, 48}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Gioco g(0, Tiri({c.giro}));
    // The level has to select the same range as the script, and it is set before the scene opens,
    // when the first round is still to be drawn.
    g.h.SetPref("livelloGioco", c.giro.nMax == 50 ? 3 : 1);
    g.Apri();
    g.h.Advance(kPronti);
    EXPECT_EQ(g.Cercato(), c.giro.Mancante());
    std::multiset<int> mostrati;
    for (int k = 4; k <= 8; ++k) mostrati.insert(g.Valore(NumeroVaso(k)));
    EXPECT_EQ(mostrati, c.mostrati);
    EXPECT_EQ(g.RisposteCon(g.Cercato()), std::vector<int>{4});
  }
}

TEST(Mate24Rounds, NoVaseMovesBeforeTheFifthIsShownNorBetweenARightDropAndTheNextRound) {
  Gioco g(13);
  g.Apri();
  auto provaASpostare = [&](int k) { return g.SiSposta(k, {0.8f, 0.8f}); };
  // At 2.6 s four answer vases are out; the fifth follows at 2.8 s, that is 0.8 s plus 2.0 s.
  g.h.Advance(2.6);
  EXPECT_TRUE(g.h.Shown("settimoVaso"));
  EXPECT_FALSE(provaASpostare(4)) << "the fifth vase is not shown yet";
  g.h.Advance(kPronti - 2.6);
  EXPECT_TRUE(provaASpostare(4));

  g.Giusta();
  const double giusta = g.Adesso();
  // The seed has to give a wrong vase other than 8: at 4.9 s this one must already be shown again
  // while "ottavoVaso" is not.
  const int altro = g.RispostaSbagliata();
  // Closed through the banner, the reset and the next round's first four vases.
  for (double dopo : {0.5, 2.0, 4.9}) {
    SCOPED_TRACE(dopo);
    // Waits to a time measured from the right drop, so the frames spent on each attempted move do
    // not add up.
    g.AspettaFinoA(giusta + dopo);
    ASSERT_TRUE(g.h.Shown(Vaso(altro)));
    EXPECT_FALSE(provaASpostare(altro));
  }
  EXPECT_FALSE(g.h.Shown("ottavoVaso"));
  g.AspettaFinoA(giusta + kGiro);
  EXPECT_TRUE(g.h.Shown("ottavoVaso"));
  EXPECT_TRUE(provaASpostare(altro)) << "usable again once the fifth is shown";
}

// --- a whole game ------------------------------------------------------------------------------

struct Percorso {
  int livelloGioco;
  bool replay;
  const char* finito;   // the served path's finished flag
  const char* chiave;   // progress key
  const char* errori;   // error key
  // The error key of the path not being played. It is preset to 9 and handed to the final check
  // along with the expected writes.
  const char* altroErrori;
  const char* mappa;
  bool oggetto;
  int nMax;
  int salvati = 3;  // the stored tally
};

void PrintTo(const Percorso& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (p.replay ? ", replay" : "") << ", stored tally " << p.salvati;
}

class Mate24Game : public ::testing::TestWithParam<Percorso> {};

TEST_P(Mate24Game, SixRightDropsWinAndSaveTheServedPath) {
  const auto& c = GetParam();
  Gioco g(21 + static_cast<std::uint64_t>(c.livelloGioco));
  g.h.SetPref("livelloGioco", c.livelloGioco);
  // Preferences are set before ClearWrites, so the writes compared at the end are the game's own
  // and not this preparation.
  g.h.SetPref(c.errori, c.salvati);
  g.h.SetPref(c.altroErrori, 9);
  if (c.replay) g.h.SetPref(c.finito, 2);
  g.h.ClearWrites();
  g.Apri();
  EXPECT_EQ(g.h.Shown("oggetto"), c.oggetto);
  g.h.Advance(kPronti);

  int sbagli = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int ombra = g.Ombra();
    ASSERT_GE(ombra, 1);
    const auto& gioco = g.Controllore();
    const std::string& ombraFigura = g.h.Get(kOperazione[static_cast<std::size_t>(ombra - 1)]).GetSprite()->picture;
    // The two picture lists run in parallel: the index of the shadow in elencoVasiOmbra gives the
    // vase's own picture in elencoVasi.
    const auto it = std::find(gioco.elencoVasiOmbra.begin(), gioco.elencoVasiOmbra.end(), ombraFigura);
    const std::string propria = gioco.elencoVasi[static_cast<std::size_t>(it - gioco.elencoVasiOmbra.begin())];
    EXPECT_FALSE(g.h.Shown(kNumeriOperazione[static_cast<std::size_t>(ombra - 1)])) << "the shadow shows no number";
    // The answers all wear the missing vase's picture, so only their numbers tell them apart.
    for (int k = 4; k <= 8; ++k) EXPECT_EQ(g.h.Get(Vaso(k)).GetSprite()->picture, propria) << k;
    const int cercato = g.Cercato();
    const auto giusti = g.RisposteCon(cercato);
    EXPECT_GE(giusti.size(), 1u);
    EXPECT_LE(giusti.size(), 2u);
    EXPECT_GE(cercato, 0);
    EXPECT_LE(g.Valore("terzoNumero"), c.nMax);
    for (int k = 4; k <= 8; ++k) {
      const int v = g.Valore(NumeroVaso(k));
      EXPECT_GE(v, 0);
      if (v != cercato) {
        // The right value is exempt because a missing sum may equal nMax itself, for example 50 at
        // hard.
        EXPECT_LT(v, c.nMax) << "other values stay below the top of the range";
      }
    }

    // Rounds 2, 4 and 6 each add one error, so a full game makes 3 and a stored tally of 3 becomes
    // 6.
    if (round % 2 == 0) {  // a wrong vase on the shadow
      g.Trascina(g.RispostaSbagliata(), kCaselle[static_cast<std::size_t>(ombra - 1)]);
      sbagli += 1;
    }
    g.Giusta();
    EXPECT_EQ(g.StelleMostrate(), round);
    EXPECT_TRUE(g.h.Shown("giustoText"));
    // The missing vase gets its own picture and number back, and the three vases bounce.
    EXPECT_EQ(g.h.Get(kOperazione[static_cast<std::size_t>(ombra - 1)]).GetSprite()->picture, propria);
    EXPECT_TRUE(g.h.Shown(kNumeriOperazione[static_cast<std::size_t>(ombra - 1)]));
    for (const auto& o : kOperazione) EXPECT_EQ(g.h.Get(o).GetAnimator()->CurrentState(), "Salta") << o;
    EXPECT_FALSE(g.musica->IsPlaying()) << "each banner pauses the music";
    // After the sixth drop no new round follows; the closing check takes over from that moment.
    if (round < 6) {
      g.h.Advance(2.35);
      EXPECT_TRUE(g.musica->IsPlaying());
      EXPECT_FALSE(g.h.Shown("giustoText"));
      // The rest of the round's length, so the next pass starts with all five vases on screen.
      g.h.Advance(kGiro - 2.35);
    }
  }
  // Added in 64 bits because the last row stores 2147483647: adding 3 would overflow an int, and
  // the saved value has to stay at that maximum.
  const long long somma = 0LL + c.salvati + sbagli;
  const int salvato = static_cast<int>(std::min<long long>(somma, 2147483647));  // held at the top
  std::vector<std::string> scritture;
  // A replay expects no writes at all; otherwise progress comes first and then the errors.
  if (!c.replay) scritture = {std::string(c.chiave) + "=7", std::string(c.errori) + "=" + std::to_string(salvato)};
  countdown::SestaStella(g, sbagli, c.mappa, scritture, c.altroErrori);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Mate24Game,
    ::testing::Values(Percorso{1, false, "fineLivello1", "sequenza", "errori2", "errori1", "MenuMate1.1", true, 10},
                      Percorso{0, false, "fineLivello1", "sequenza", "errori2", "errori1", "MenuMate1.1", true, 10},
                      Percorso{2, false, "fineLivello1", "sequenza", "errori2", "errori1", "MenuMate1.1", true, 20},
                      Percorso{3, false, "fineLivello0", "sequenza0", "errori1", "errori2", "MenuMate0.1", false, 50},
                      Percorso{1, true, "fineLivello1", "sequenza", "errori2", "errori1", "MenuMate1.1", false, 10},
                      Percorso{3, true, "fineLivello0", "sequenza0", "errori1", "errori2", "MenuMate0.1", false, 50},
                      Percorso{1, false, "fineLivello1", "sequenza", "errori2", "errori1", "MenuMate1.1", true, 10,
                               2147483647}),
    [](const auto& info) {
      // Test names must be unique within a suite. Level 1 without replay occurs twice, so the row
      // with the full tally needs its own suffix.
      return "livello" + std::to_string(info.param.livelloGioco) + (info.param.replay ? "Replay" : "") +
             (info.param.salvati == 2147483647 ? "TallyAtTheTop" : "");
    });

TEST(Mate24Home, HomeLoadsTheServedMapResumesTheMusicAndWritesNothing) {
  countdown::CasaSenzaScritture<Gioco>({{1, false, "MenuMate1.1"}, {2, false, "MenuMate1.1"}, {3, false, "MenuMate0.1"}},
                                       kPronti);
}

// --- split tally and restart --------------------------------------------------------------------

TEST(Mate24Tally, ARestartDropsTheLostAttemptAndAWinSavesOnlyTheNewErrors) {
  countdown::ErroriDelTentativoVinto<Gioco>(1, "errori2", kPronti, "MenuMate1.1", {"sequenza=7", "errori2=6"});
}

TEST(Mate24Restart, AVaseHiddenWhereItLayComesBackHome) {
  Gioco g(42);
  g.Apri();
  g.h.Advance(kPronti);
  // The finger stays down until the time runs out, so the vase is hidden away from its home; the
  // release comes only after that.
  g.Prendi(5, {-1.5f, -1.2f});
  g.AspettaPannello();
  EXPECT_FALSE(g.h.Shown("quintoVaso"));
  g.h.TouchUp({-1.5f, -1.2f});
  g.h.Tap("ricomincia");
  g.h.Advance(kPronti);
  ASSERT_TRUE(g.h.Shown("quintoVaso"));
  EXPECT_TRUE(g.RispostaA(5, Casa(5))) << "the round starts from the scene's places";
  // A second drag shows that the place a vase returns to was kept as well, not just its position
  // at the start of the round.
  g.Trascina(5, {-1, -1.2f});
  EXPECT_TRUE(g.RispostaA(5, Casa(5)));
}

TEST(Mate24Restart, TheLostAttemptsPendingStepsDoNothingAfterARestart) {
  struct Caso {
    const char* nome;
    // Chooses which delayed step is still waiting when the time runs out: the less time left at
    // the drop, the earlier the step that is cut off.
    float a;       // seconds left at the right drop
    int rivelati;  // the lost attempt's next round: vases shown before the time-out (-1: no set-up)
  };
  const Caso casi[] = {
      {"round reset pending", 1.0f, -1},
      {"set-up pending", 2.7f, -1},
      {"first reveal step pending", 3.3f, 0},
      {"second reveal step pending", 3.75f, 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Giro primo;  // vase 4 carries the missing value; the clock sits on vase 8
    // With the clock on vase 8, dropping vase 4 earns no seconds, so the time left stays the one
    // the row asks for.
    primo.e = 99;
    Giro prima = primo;
    // Limits the scripted draws to the vases revealed before the time-out; values left over would
    // be taken by the new attempt.
    prima.rivelati = c.rivelati;
    Giro nuovo;          // the new attempt's round
    nuovo.x = 1;
    nuovo.figure = {3, 3, 4};
    // Its pictures differ from those of nuovo, so a leftover set-up would change the third vase,
    // which is checked twice below.
    Giro scorta;  // drawn only by a second set-up in the new attempt
    scorta.figure = {2, 2, 2};
    // The lost attempt's second round is scripted only if its set-up is reached. With -1 it has to
    // be left out, or the new attempt would draw it.
    Gioco g(0, c.rivelati >= 0 ? Tiri({primo, prima, nuovo, scorta}) : Tiri({primo, nuovo, scorta}));
    g.Apri();
    g.h.Advance(kPronti);
    // The vase is picked up first and held over the slot, so the release alone fixes the moment of
    // the right drop.
    g.Prendi(4, kCaselle[2]);
    g.AspettaTempo(c.a);
    g.h.TouchUp(kCaselle[2]);
    EXPECT_EQ(g.StelleMostrate(), 1);
    g.AspettaPannello();

    g.h.Tap("ricomincia");
    // Read after the tap, so only sounds of the new attempt are counted.
    const unsigned pop = g.Effetti().PlayCount();
    // Still short of the 2.6 s the music takes to return after a time-out; the restart does not
    // bring it back sooner.
    g.h.Advance(2.5);
    EXPECT_FALSE(g.musica->IsPlaying());
    g.h.Advance(kPronti - 2.5);
    EXPECT_TRUE(g.musica->IsPlaying()) << "the time-out's own music step still runs";
    EXPECT_EQ(g.StelleMostrate(), 0);
    EXPECT_EQ(g.Ombra(), 1);
    EXPECT_EQ(g.h.Get("terzoVaso").GetSprite()->picture, "m24_vaso_arancio");
    for (int k = 4; k <= 8; ++k) EXPECT_TRUE(g.h.Shown(Vaso(k))) << k;
    // Extra time in which a step left from the lost attempt would add a sound or change a picture.
    g.h.Advance(2.0);
    EXPECT_EQ(g.Effetti().PlayCount(), pop + 6) << "one operation and five vases: a single set-up";
    EXPECT_EQ(g.h.Get("terzoVaso").GetSprite()->picture, "m24_vaso_arancio");
    g.Giusta();
    EXPECT_EQ(g.StelleMostrate(), 1);
  }
}

TEST(Mate24Restart, ARightDropInTheFrameOfTheTimeOutCountsNothing) {
  Giro giro;  // vase 4 carries the missing value; the clock sits on vase 8
  // The dropped vase carries no clock, so no bonus can lift the time back above zero in that
  // frame.
  giro.e = 99;
  Gioco g(0, Tiri({giro}));
  countdown::RilascioAlloScadere(g, kPronti);
}

// --- scene data and scene start ---------------------------------------------------------------

TEST(Mate24Scene, ListsTooShortForTheDrawnValuesAreLoadErrors) {
  // The numbers are lengths that are too short: showing 50 needs 51 pictures counting zero, two
  // clock values need 2, and five vase pictures need 5 shadows.
  countdown::ListeCorteRifiutate("Mate2.4", {
                                                {"elencoNumeri", 50},         // the hard sum reaches 50
                                                {"elencoNumeriColorati", 1},  // 5 s and 10 s
                                                {"elencoVasiOmbra", 4},  // a shadow for each of the five vase pictures
                                                {"elencoVasi", 0},
                                            });
}


TEST(Mate24Texts, TheLanguageSetsTheBannerAndThePanel) {
  // Languages 0 and 11 expect the same three texts, so 11 keeps the ones set in the scene.
  countdown::TestiDellaLingua<Gioco>({
      {0, "CORRETTO !!!", "HAI PERSO !!!", "RICOMINCIA"},  // the scene's own texts
      {1, "CORRECT !!!", "YOU LOSE !!!", "RESTART"},
      {7, "ВЕРНЫЙ !!!", "ТЫ ПРОИГРАЛА !!!", "НАЧАТЬ СНОВА"},
      {10, "正しい !!!", "あなたが失う !!!", "再起動"},
      {11, "CORRETTO !!!", "HAI PERSO !!!", "RICOMINCIA"},
  });
}

TEST(Mate24Difficulty, AStoredValueOutsideTheMenusIsReadAsTheMenuReadsIt) {
  struct Caso {
    int livelloGioco;
    int nMax;
    bool logged;
    const char* mappa;
  };
  // A value above the menu's levels plays as hard and one below as the easiest level, each with a
  // log line; 2 is a normal level and logs nothing.
  const Caso casi[] = {{7, 50, true, "MenuMate0.1"}, {-1, 10, true, "MenuMate1.1"}, {2, 20, false, "MenuMate1.1"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.livelloGioco);
    Giro giro;  // the largest sum of the range, the first addend missing
    // The script asks for the largest sum of the expected range. With the first addend missing,
    // the sum stays visible and shows which range was used.
    giro.nMax = c.nMax;
    giro.r1 = c.nMax;
    giro.x = 1;
    Gioco g(0, Tiri({giro}));
    g.h.SetPref("livelloGioco", c.livelloGioco);
    g.Apri();
    EXPECT_EQ(g.h.Shown("oggetto"), c.nMax < 50) << "the suit is earned on the addition path";
    g.h.Advance(kPronti);
    EXPECT_EQ(g.Valore("terzoNumero"), c.nMax);
    EXPECT_EQ(g.h.CountLog("nLivelloGioco: out of range"), c.logged ? 1 : 0);
    g.h.Tap("home");
    EXPECT_EQ(g.h.Scene(), c.mappa);
  }
}

}  // namespace
