// "Mate3.4" played as a child plays it: drag the diamond with the missing number of the
// subtraction onto the shadow, six times before the countdown runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "games/subtraction/Diamante.h"
#include "games/subtraction/Mate34.h"
#include "tests/games/CountdownTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using countdown::Casa;
using countdown::kCaselle;
using countdown::kFrame;
using countdown::kGiro;
using countdown::Numero;
using countdown::NumeroOrologio;
using countdown::Orologio;
using countdown::Tiri;
using countdown::Tiro;
using eng::Vec2;

// Diamonds 1 to 3 form the operation and 4 to 8 are the answers. The tests count on this
// numbering, as in the k - 4 that turns an answer diamond into an index.
std::string Diamante(int k) { return countdown::Ordinale(k) + "Diamante"; }

// The first set-up comes 0.8 s after the scene start, the fifth diamond 2.0 s later.
constexpr double kPronti = 2.8 + kFrame;
/// Where a diamond is moved to see whether it follows: this far from home.
constexpr Vec2 kAccanto{0.6f, 0.6f};

/// One scripted round: the draws of its set-up and reveal, in the order they are made.
struct Giro : countdown::Risposte {
  int nMax = 10;
  std::array<int, 3> colori{0, 1, 2};  ///< operation diamonds 1..3, of four colours
  bool banda = true;                   ///< the difference drawn from 1 .. nMax - 3
  // r1 is the difference and v1 the first term; the second term is never stored but worked out as
  // v1 - r1. The defaults give 8 - 3 = 5.
  int r1 = 5, v1 = 8;
  // The slot of the missing term, 1 to 3. The default 3 hides the difference, so the value to find
  // is 5.
  int x = 3;
  std::array<int, 5> coloriRisposta{0, 1, 2, 3, 0};

  Giro() {
    // Four distractors that differ from the default missing value 5, so none of them is drawn
    // again. A round that changes the operation has to keep this true or script the redraws as
    // well.
    altri = {0, 1, 2, 4};
    e = 99;  // one clock, on diamond 8
  }

  // For 8 - 3 = 5 this gives 8 when x is 1, 3 when x is 2 and 5 when x is 3.
  int Mancante() const { return x == 1 ? v1 : x == 2 ? v1 - r1 : r1; }

  // Appends the round's draws to the script. Each Tiro takes the wanted value, the lowest possible
  // one and the limit just above the highest. The script is consumed by position, so a draw added,
  // dropped or moved here shifts the meaning of all that follow.
  void Tiri(std::vector<double>& out) const {
    for (int c : colori) Tiro(out, c, 0, 4);
    // A percentage draw chooses how the difference is drawn; 0 and 99 are its two ends, so they
    // land on opposite sides of the choice.
    Tiro(out, banda ? 0 : 99, 0, 100);
    // With nMax 10 the usual range is 1 to 7. The other branch covers 0 to 10, which is the only
    // way to reach a difference of 0 or of the whole range.
    if (banda) Tiro(out, r1, 1, nMax - 2);
    else Tiro(out, r1, 0, nMax + 1);
    // The first term is drawn as its distance from nMax. For nMax 10, r1 5 and v1 8 the script
    // holds 2, out of 0 to 5. That keeps v1 between r1 and nMax, so the second term is never
    // negative.
    Tiro(out, nMax - v1, 0, nMax - r1 + 1);
    Tiro(out, x, 1, 4);
    for (int c : coloriRisposta) Tiro(out, c, 0, 4);
    TiriRisposte(out, nMax);
  }
};

/// "Mate3.4" opened with the arithmetic music playing, as the map leaves it.
struct Gioco : countdown::Visita<zb::Mate34> {
  // Tests that script their rounds pass seed 0 and the draws. Those that pass only a seed do not
  // choose the operation and read it from the scene through Ombra and Cercato.
  explicit Gioco(std::uint64_t seed, std::vector<double> tiri = {})
      : Visita("Mate3.4", "Diamante", gioco::Opzioni(seed, {"games/subtraction/scenes/mappe"}, std::move(tiri))) {}

  /// The slot (1..3) of the operation diamond showing the shadow, or 0.
  int Ombra() override {
    // Finds the missing slot by its picture. A right drop gives that diamond its own colour back,
    // so this has to be asked before the drop; afterwards it returns 0.
    for (int i = 1; i <= 3; ++i)
      if (Figura(Diamante(i)) == Controllore().diamanteOmbra) return i;
    return 0;
  }
  /// The number the shadow stands for, worked out from the two shown.
  int Cercato() override {
    // All three numbers are read, but each case below uses only the two that are not under the
    // shadow. With 8 - 3 = 5, slot 1 gives 5 + 3, slot 2 gives 8 - 5 and slot 3 gives 8 - 3.
    const int a = Valore("primoNumero"), b = Valore("secondoNumero"), r = Valore("terzoNumero");
    switch (Ombra()) {
      case 1: return r + b;
      case 2: return a - r;
      case 3: return a - b;
      default: return -1;
    }
  }
};

// --- draws ---------------------------------------------------------------------------------

TEST(Mate34Draws, TheDifferenceAndTheTermsCoverTheRangeOfEachDifficulty) {
  struct Caso {
    const char* nome;
    int livelloGioco;
    Giro giro;
  };
  auto giro = [](int nMax, bool banda, int r1, int v1, int x) {
    Giro g;
    g.nMax = nMax;
    g.banda = banda;
    g.r1 = r1;
    g.v1 = v1;
    g.x = x;
    // The default distractors may contain this round's missing value, so they are replaced by the
    // four smallest numbers that differ from it. A missing 1 gives 0, 2, 3, 4 and a missing 10
    // gives 0, 1, 2, 3.
    g.altri.clear();
    for (int v = 0; g.altri.size() < 4; ++v)
      if (v != g.Mancante()) g.altri.push_back(v);
    return g;
  };
  // The rows stand on the edges of each range. The usual difference ends at nMax - 3, that is 7,
  // 17 and 47, while 0 and nMax itself need the full-range draw. Difficulties 0 and 1 both play up
  // to 10.
  const Caso casi[] = {
      {"easy, smallest usual difference", 1, giro(10, true, 1, 1, 1)},
      {"easy, largest usual difference", 0, giro(10, true, 7, 10, 2)},
      {"easy, difference of the whole range", 1, giro(10, false, 10, 10, 3)},
      {"easy, difference 0", 1, giro(10, false, 0, 6, 2)},
      {"medium, largest usual difference", 2, giro(20, true, 17, 17, 1)},
      {"medium, difference of the whole range", 2, giro(20, false, 20, 20, 2)},
      {"medium, difference 0", 2, giro(20, false, 0, 0, 3)},
      {"hard, largest usual difference", 3, giro(50, true, 47, 50, 3)},
      {"hard, difference of the whole range", 3, giro(50, false, 50, 50, 1)},
      {"hard, difference 0", 3, giro(50, false, 0, 50, 2)},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Gioco g(0, Tiri({c.giro}));
    g.h.SetPref("livelloGioco", c.livelloGioco);
    g.Apri();
    g.h.Advance(kPronti);
    // The missing term is compared too: its number object already holds the right picture and is
    // only hidden, as the check on the shadow below shows.
    const int mostrati[3] = {g.Valore("primoNumero"), g.Valore("secondoNumero"), g.Valore("terzoNumero")};
    const int attesi[3] = {c.giro.v1, c.giro.v1 - c.giro.r1, c.giro.r1};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mostrati[i], attesi[i]) << "term " << i + 1;
    EXPECT_EQ(g.Ombra(), c.giro.x);
    EXPECT_FALSE(g.h.Shown(Numero(c.giro.x))) << "the shadow shows no number";
    EXPECT_EQ(g.Cercato(), c.giro.Mancante());
    // Exactly one diamond may carry the missing value, because the distractors were chosen to
    // avoid it.
    EXPECT_EQ(g.RisposteCon(c.giro.Mancante()), std::vector<int>{4});
  }
}

TEST(Mate34Draws, TheDiamondsShowEveryValueOnceAndTheDistractorsAvoidTheRightOnes) {
  struct Caso {
    const char* nome;
    Giro giro;
    std::multiset<int> mostrati;
  };
  Giro uno;  // 8 - 3 = 5, the second term missing: 3
  uno.x = 2;
  // r5: 3 redrawn, 6; r6: 3 and 6 redrawn, 0; r7: 6 redrawn, 0 again; r8: 3 redrawn, 0 again.
  uno.altri = {3, 6, 3, 6, 0, 6, 0, 3, 0};
  // Entry i tells which of the five values diamond 4 + i shows, 1 being the missing one. Here 1
  // stands at index 2, so the right diamond is 6.
  uno.posizioni = {3, 5, 1, 2, 4};
  Giro alto;  // at hard the difference can be 50, and only the right diamond shows it
  alto.nMax = 50;
  alto.banda = false;
  alto.r1 = 50;
  alto.v1 = 50;
  // 49 is the largest distractor at this difficulty. 48 comes twice without a redraw, since a
  // repeat among the later distractors is allowed.
  alto.altri = {49, 48, 0, 48};
  alto.posizioni = {2, 1, 4, 3, 5};
  const Caso casi[] = {
      {"redrawn, repeats allowed", uno, {3, 6, 0, 0, 0}},
      {"hard difference of fifty", alto, {50, 49, 48, 0, 48}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Gioco g(0, Tiri({c.giro}));
    g.h.SetPref("livelloGioco", c.giro.nMax == 50 ? 3 : 1);
    g.Apri();
    g.h.Advance(kPronti);
    // A multiset counts repeated values and ignores which diamond shows them; the position of the
    // right one is checked separately.
    std::multiset<int> mostrati;
    for (int k = 4; k <= 8; ++k) mostrati.insert(g.Valore(Numero(k)));
    EXPECT_EQ(mostrati, c.mostrati);
    // Position 1 carries the missing value.
    const auto it = std::find(c.giro.posizioni.begin(), c.giro.posizioni.end(), 1);
    EXPECT_EQ(g.RisposteCon(g.Cercato()), std::vector<int>{4 + static_cast<int>(it - c.giro.posizioni.begin())});
  }
}

TEST(Mate34Draws, EachDiamondTakesItsOwnColour) {
  Giro giro;
  // Two operation diamonds share colour 3, since each colour is drawn on its own and may come
  // again.
  giro.colori = {3, 3, 0};
  giro.coloriRisposta = {2, 2, 1, 0, 3};
  giro.x = 1;
  Gioco g(0, Tiri({giro}));
  g.Apri();
  g.h.Advance(kPronti);
  const auto& colori = g.Controllore().elencoDiamanti;
  // Slot 1 is missing, so it shows the shadow in place of its drawn colour 3. That colour is
  // checked after the right drop.
  EXPECT_EQ(g.Figura("primoDiamante"), g.Controllore().diamanteOmbra);
  EXPECT_EQ(g.Figura("secondoDiamante"), colori[3]);
  EXPECT_EQ(g.Figura("terzoDiamante"), colori[0]);
  for (int k = 4; k <= 8; ++k) {
    EXPECT_EQ(g.Figura(Diamante(k)), colori[static_cast<std::size_t>(giro.coloriRisposta[std::size_t(k - 4)])]) << k;
  }
  g.Giusta();
  EXPECT_EQ(g.Figura("primoDiamante"), colori[3]) << "the missing diamond gets its own colour back";
  EXPECT_TRUE(g.h.Shown("primoNumero"));
}

TEST(Mate34Draws, WithTwoRightDiamondsEitherOneWinsAndOnlyItCollectsItsClock) {
  // Both diamonds carry 5, the missing difference. Each pass wins with one of them and then tries
  // the other, which must neither move nor give its bonus.
  for (int k : {5, 8}) {
    SCOPED_TRACE("diamond " + std::to_string(k));
    Giro giro;
    giro.dueGiuste = true;
    giro.altri = {1, 2, 3};            // r6..r8; r5 is the missing value again
    giro.posizioni = {3, 1, 4, 5, 2};  // diamonds 5 and 8 carry it
    giro.d = 60;
    giro.e = 60;  // two clocks, on 5 and 8
    // One draw for each of diamonds 4 to 8: the 0 of diamond 5 makes its clock worth 5 s, the 90
    // of diamond 8 makes it worth 10 s.
    giro.f = {0, 0, 0, 0, 90};
    Gioco g(0, Tiri({giro}));
    g.Apri();
    g.h.Advance(kPronti);
    EXPECT_EQ(g.RisposteCon(giro.Mancante()), (std::vector<int>{5, 8}));
    g.Prendi(k, kCaselle[2]);
    // Read while the diamond is already held over the slot, so just the frame of the release lies
    // between the two readings. That is the one kFrame subtracted below.
    const float prima = g.Tempo();
    g.h.TouchUp(kCaselle[2]);
    EXPECT_EQ(g.StelleMostrate(), 1);
    const float bonus = k == 5 ? 5.0f : 10.0f;
    EXPECT_NEAR(g.Tempo(), prima + bonus - float(kFrame), 1e-3);
    const int altro = k == 5 ? 8 : 5;
    EXPECT_TRUE(g.h.Shown(Orologio(altro)));
    g.Prendi(altro, kCaselle[2]);
    EXPECT_TRUE(g.RispostaA(altro, Casa(altro))) << "the gates are closed after the first";
    g.h.TouchUp(kCaselle[2]);
    EXPECT_EQ(g.StelleMostrate(), 1);
    EXPECT_TRUE(g.h.Shown(Orologio(altro))) << "its clock is not collected";
  }
}

// --- drops ---------------------------------------------------------------------------------

TEST(Mate34Drop, TheFirstSlotWithinTheBoxDecidesAndOnlyTheMissingSlotCounts) {
  // Esatto is the right value on the missing slot and Errato a wrong value on it. Nullo is a drop
  // that hits another slot or none, which costs no error and makes no sound whatever the value.
  enum Esito { Esatto, Errato, Nullo };
  struct Caso {
    const char* nome;
    bool valoreGiusto;
    int casella;  // 0 on the missing slot, 1 on the next slot, -1 on no slot
    Vec2 scarto;
    Esito esito;
  };
  // The box reaches 1.4 from the slot's centre on each axis, the edge included: a drop at the
  // corner (1.4, 1.4) counts, 1.41 on one axis does not.
  const Caso casi[] = {
      {"right on the shadow", true, 0, {0, 0}, Esatto},
      {"right at the box corner", true, 0, {1.4f, 1.4f}, Esatto},
      {"right at the other corner", true, 0, {-1.4f, -1.4f}, Esatto},
      {"right just outside on x", true, 0, {1.41f, 0}, Nullo},
      {"right just outside on y", true, 0, {0, -1.41f}, Nullo},
      {"right on another term", true, 1, {0.5f, -0.5f}, Nullo},
      {"right off the slots", true, -1, {0, 0}, Nullo},
      {"wrong on the shadow", false, 0, {0, 1.4f}, Errato},
      {"wrong just outside", false, 0, {-1.41f, 0}, Nullo},
      {"wrong on another term", false, 1, {0, 0}, Nullo},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Gioco g(11);
    g.Apri();
    g.h.Advance(kPronti);
    const int ombra = g.Ombra();
    ASSERT_GE(ombra, 1);
    // ombra % 3 + 1 is the next slot, going round: 1 to 2, 2 to 3, 3 to 1. It is never the missing
    // slot itself. The fixed point lies off the slots.
    const Vec2 dove = c.casella < 0 ? Vec2{-2.5f, -1.0f} : g.Casella(c.casella == 0 ? ombra : ombra % 3 + 1);
    const int k = c.valoreGiusto ? g.RispostaGiusta() : g.RispostaSbagliata();
    ASSERT_NE(k, 0);
    // Taken before the drag, so that a neutral drop can be shown to add no sound from pick-up to
    // release.
    const unsigned suoni = g.Effetti().PlayCount();
    g.Trascina(k, dove + c.scarto);
    EXPECT_EQ(g.StelleMostrate(), c.esito == Esatto ? 1 : 0);
    EXPECT_EQ(g.Controllore().errori, c.esito == Errato ? 1 : 0);
    // After any drop, right or not, the diamond is back in its resting layer, with its number one
    // layer above so that it stays readable.
    EXPECT_EQ(g.h.Get(Diamante(k)).GetSprite()->sortingOrder, 10);
    EXPECT_EQ(g.h.Get(Numero(k)).GetSprite()->sortingOrder, 11);
    if (c.esito == Esatto) {
      EXPECT_TRUE(g.RispostaA(k, g.Casella(ombra))) << "a right diamond snaps and stays on the slot";
      EXPECT_TRUE(g.h.Shown(Diamante(k)));
      EXPECT_FALSE(g.Collider(k));
      // Only the diamond that was used loses its collider. The others keep theirs, so it is not
      // the colliders that stop them from being dragged after a win.
      for (int j = 4; j <= 8; ++j) {
        if (j != k) {
          EXPECT_TRUE(g.Collider(j)) << j;
        }
      }
      EXPECT_EQ(g.Stato(Diamante(k)), "Brilla");
      EXPECT_EQ(g.Effetti().Clip(), "m24_corretto");
      EXPECT_TRUE(g.h.Shown("giustoText"));
    } else {
      EXPECT_TRUE(g.RispostaA(k, Casa(k))) << "back home";
      for (int j = 4; j <= 8; ++j) EXPECT_TRUE(g.Collider(j)) << j;
      EXPECT_FALSE(g.h.Shown("giustoText"));
    }
    if (c.esito == Nullo) {
      EXPECT_EQ(g.Effetti().PlayCount(), suoni) << "a neutral drop is silent";
    }
    if (c.esito == Errato) {
      EXPECT_EQ(g.Effetti().Clip(), "sbagliato");
    }
  }
}

// The slots are tried from 1 upwards and the first box that contains the drop settles it. If slot
// 2 is missing but slot 1 also contains the point, even the right value is neutral; if slot 1 is
// missing, the same point counts as a star or an error.
TEST(Mate34Drop, WhereSlotsOverlapTheLowerNumberedOneDecides) {
  struct Caso {
    const char* nome;
    int x;  // the missing slot
    bool valoreGiusto;
    int stelle, errori;
  };
  const Caso casi[] = {
      {"right value, the missing slot 2 under slot 1", 2, true, 0, 0},
      {"wrong value, the missing slot 2 under slot 1", 2, false, 0, 0},
      {"right value, the missing slot 1 over slot 2", 1, true, 1, 0},
      {"wrong value, the missing slot 1 over slot 2", 1, false, 0, 1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Giro giro;
    giro.x = c.x;
    Gioco g(0, Tiri({giro}));
    g.Apri();
    // Slot 1 moved beside slot 2: a drop between them lies in both boxes.
    g.h.Get("posizione1").SetPosition({-1.0f, 1.1f});
    g.h.Advance(kPronti);
    // Diamond 4 carries the missing value and diamond 6 a distractor, for both values of x used
    // here.
    const int k = c.valoreGiusto ? 4 : 6;
    g.Trascina(k, {-0.5f, 1.1f});
    EXPECT_EQ(g.StelleMostrate(), c.stelle);
    EXPECT_EQ(g.Controllore().errori, c.errori);
  }
}

TEST(Mate34Drop, AHeldDiamondIsRaisedAndLocksTheOthers) {
  Gioco g(12);
  g.Apri();
  g.h.Advance(kPronti);
  countdown::TenutaSollevata(g);
}

// --- timing --------------------------------------------------------------------------------

TEST(Mate34Timing, AnswersAreUsableAtTheLastRevealStepAndARightDropRunsTheBanner) {
  Gioco g(13);
  g.Apri();
  // At 2.6 s diamond 7 is out and the fifth answer, due at 2.8 s, is not. The four visible answers
  // must still refuse to move.
  g.h.Advance(2.6);
  EXPECT_TRUE(g.h.Shown("settimoDiamante"));
  EXPECT_FALSE(g.SiSposta(4, kAccanto)) << "shown one by one, usable together";
  g.AspettaFinoA(2.8);
  EXPECT_TRUE(g.SiSposta(4, kAccanto));

  g.Giusta();
  // The origin of the times that follow. Each is checked a little before and a little after, so a
  // shift of one frame does not fail the test.
  const double giusta = g.Adesso();
  EXPECT_EQ(g.StelleMostrate(), 1);
  EXPECT_TRUE(g.h.Shown("giustoText"));
  EXPECT_EQ(g.Effetti().Clip(), "m24_corretto");
  EXPECT_FALSE(g.musica->IsPlaying());
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.Stato(Diamante(i)), "Brilla") << i;

  g.AspettaFinoA(giusta + 1.45);
  EXPECT_TRUE(g.h.Shown("giustoText"));
  g.AspettaFinoA(giusta + 1.55);
  EXPECT_FALSE(g.h.Shown("giustoText")) << "the banner goes 1.5 s after the drop";
  const int altro = g.RispostaSbagliata();
  EXPECT_FALSE(g.SiSposta(altro, kAccanto));
  g.AspettaFinoA(giusta + 2.35);
  EXPECT_TRUE(g.musica->IsPlaying()) << "the music comes back with the round end";
  EXPECT_FALSE(g.h.Shown(Diamante(altro)));
  // Closed through the next round's reveal until its fifth diamond.
  g.AspettaFinoA(giusta + 4.95);
  ASSERT_TRUE(g.h.Shown("quartoDiamante"));
  EXPECT_FALSE(g.SiSposta(4, kAccanto));
  g.AspettaFinoA(giusta + kGiro);
  EXPECT_TRUE(g.h.Shown("ottavoDiamante"));
  EXPECT_TRUE(g.SiSposta(4, kAccanto)) << "usable again 5.1 s after the drop";
}

// --- a whole game --------------------------------------------------------------------------

struct Percorso {
  int livelloGioco;
  bool replay;
  const char* finito;  // the served path's finished flag
  const char* chiave;  // progress key
  const char* errori;  // error key
  // The tally of the path that is not served. It starts at a different number, so a mix-up of the
  // two keys can be told from the values.
  const char* altroErrori;
  const char* mappa;
  const char* oggetto;  // the story object shown, or nullptr
  int nMax;
};

void PrintTo(const Percorso& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (p.replay ? ", replay" : "");
}

class Mate34Game : public ::testing::TestWithParam<Percorso> {};

TEST_P(Mate34Game, SixRightDropsWinAndSaveTheServedPath) {
  const auto& c = GetParam();
  // Each difficulty gets its own seed, 21 to 24, so the rows do not share one sequence of draws.
  Gioco g(21 + static_cast<std::uint64_t>(c.livelloGioco));
  g.h.SetPref("livelloGioco", c.livelloGioco);
  g.h.SetPref(c.errori, 3);
  g.h.SetPref(c.altroErrori, 9);
  if (c.replay) g.h.SetPref(c.finito, 2);
  // Drops the writes made by the preparation above, so that only what the game itself saves is
  // compared at the end.
  g.h.ClearWrites();
  g.Apri();
  for (const char* o : {"tuta", "puntaAstronave"}) {
    // A replay row has a null oggetto. The test for null comes first because building a
    // std::string from a null pointer is not allowed.
    EXPECT_EQ(g.h.Shown(o), c.oggetto && std::string(c.oggetto) == o) << o;
  }
  g.h.Advance(kPronti);

  int sbagli = 0;
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Kept for the check after the drop, when the shadow is gone and Ombra could no longer tell
    // which slot was missing.
    const int ombra = g.Ombra();
    ASSERT_GE(ombra, 1);
    const int cercato = g.Cercato();
    EXPECT_GE(cercato, 0);
    // The first term is the largest of the three, as the sum of the other two, so bounding it
    // bounds the whole operation.
    EXPECT_LE(g.Valore("primoNumero"), c.nMax);
    const auto giusti = g.RisposteCon(cercato);
    EXPECT_GE(giusti.size(), 1u);
    EXPECT_LE(giusti.size(), 2u);
    for (int k = 4; k <= 8; ++k) {
      const int v = g.Valore(Numero(k));
      EXPECT_GE(v, 0);
      // The right value is left out because it may equal the top of the range, for example 10 in
      // 10 - 0.
      if (v != cercato) {
        EXPECT_LT(v, c.nMax) << "distractors stay below the top of the range";
      }
    }
    // Errors fall in rounds 2, 4 and 6, which makes three in all: the stored tally of 3 is
    // expected to become 6.
    if (round % 2 == 0) {
      g.Sbagliata();
      sbagli += 1;
    }
    g.Giusta();
    EXPECT_EQ(g.StelleMostrate(), round);
    EXPECT_TRUE(g.h.Shown("giustoText"));
    EXPECT_TRUE(g.h.Shown(Numero(ombra)));
    // The sixth drop ends the game, so no further round is waited for and SestaStella checks what
    // comes next.
    if (round < 6) g.h.Advance(kGiro);
  }
  std::vector<std::string> scritture;
  if (!c.replay) scritture = {std::string(c.chiave) + "=7", std::string(c.errori) + "=" + std::to_string(3 + sbagli)};
  countdown::SestaStella(g, sbagli, c.mappa, scritture, c.altroErrori);
}

// Difficulties 0 to 2 are served on the path of sequenza2 and errori3, and hard on the path of
// sequenza and errori2. The replay rows keep the same keys, which are still preset, but expect no
// writes and no story object.
INSTANTIATE_TEST_SUITE_P(
    Paths, Mate34Game,
    ::testing::Values(
        Percorso{1, false, "fineLivello2", "sequenza2", "errori3", "errori2", "MenuMate2.1", "puntaAstronave", 10},
        Percorso{0, false, "fineLivello2", "sequenza2", "errori3", "errori2", "MenuMate2.1", "puntaAstronave", 10},
        Percorso{2, false, "fineLivello2", "sequenza2", "errori3", "errori2", "MenuMate2.1", "puntaAstronave", 20},
        Percorso{3, false, "fineLivello1", "sequenza", "errori2", "errori3", "MenuMate1.1", "tuta", 50},
        Percorso{2, true, "fineLivello2", "sequenza2", "errori3", "errori2", "MenuMate2.1", nullptr, 20},
        Percorso{3, true, "fineLivello1", "sequenza", "errori2", "errori3", "MenuMate1.1", nullptr, 50}),
    [](const auto& info) {
      return "livello" + std::to_string(info.param.livelloGioco) + (info.param.replay ? "Replay" : "");
    });

TEST(Mate34Home, HomeLoadsTheServedMapResumesTheMusicAndWritesNothing) {
  countdown::CasaSenzaScritture<Gioco>(
      {{1, false, "MenuMate2.1"}, {2, true, "MenuMate2.1"}, {3, false, "MenuMate1.1"}, {3, true, "MenuMate1.1"}},
      kPronti);
}

// --- the countdown frame on this scene -------------------------------------------------------

TEST(Mate34Countdown, TheLabelCountsDownAndTurnsRedInTheLastTenThenTheTimeRunsOut) {
  Gioco g(1);
  g.Apri();
  const double inizio = g.Adesso();
  g.h.Step();
  EXPECT_EQ(g.Etichetta().text, "60");
  // At 10.3 s and at 9.8 s the label reads 10 both times, yet only the second is red: the colour
  // follows the time left, not the text.
  countdown::EtichettaNelTempo(g, {{59.5f, "60", "59", false}, {10.3f, "10", "10", false}, {9.8f, "10", "10", true}});
  g.AspettaPannello();
  // The limit is a full minute from the opening, with two frames of tolerance for the step in
  // which the panel is noticed.
  EXPECT_NEAR(g.Adesso() - inizio, 60.0, 2 * kFrame);
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(g.h.Shown(Diamante(i))) << i;
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(g.h.Get(Numero(i)).ActiveSelf()) << "operation number " << i;
  EXPECT_FALSE(g.h.Shown("segno"));
  EXPECT_FALSE(g.h.Shown("uguale"));
  EXPECT_EQ(g.Effetti().Clip(), "m24_hai_perso");
  EXPECT_EQ(g.Stato("_orologio"), "Normale");
  const double perso = g.Adesso();
  g.AspettaFinoA(perso + 2.55);
  EXPECT_FALSE(g.musica->IsPlaying());
  g.AspettaFinoA(perso + 2.65);
  EXPECT_TRUE(g.musica->IsPlaying()) << "the music comes back 2.6 s after the time-out";
  EXPECT_TRUE(g.h.Writes().empty()) << "a time-out saves nothing";
}

TEST(Mate34Countdown, ACountdownThatIsNotANumberWritesNoLine) {
  Gioco g(1);
  g.Apri();
  // Comparisons such as "less than zero" are false for a NaN, so the time-out must not start from
  // it. Three frames are run to show that the label stays quiet and the panel closed.
  g.Controllore().tempoCorrente = std::numeric_limits<float>::quiet_NaN();
  g.h.Steps(3);
  EXPECT_EQ(g.h.CountLog("Errore"), 0);
  EXPECT_FALSE(g.h.Shown("pannello"));
}

TEST(Mate34Bonus, EveryDecileOfTheSecondDrawPutsTheClocksOnItsDiamonds) {
  struct Caso {
    int d, e;
    std::vector<int> orologi;
  };
  std::vector<Caso> casi;
  // The diamond of a single clock, by decile of e: two deciles for each of the five answers.
  const int uno[10] = {4, 4, 5, 5, 6, 6, 7, 7, 8, 8};
  // The two diamonds of a double clock, by decile of e. Five diamonds make exactly ten pairs, one
  // for each decile.
  const std::array<int, 2> due[10] = {{4, 5}, {4, 6}, {4, 7}, {4, 8}, {5, 6}, {5, 7}, {5, 8}, {6, 7}, {6, 8}, {7, 8}};
  for (int dec = 0; dec < 10; ++dec) {
    // 59 is the last d that gives one clock and 60 the first that gives two. e alternates between
    // the ends of its decile: decile 3 is tried with 39 here and with 30 for the pair, decile 2
    // with 20 and then 29.
    casi.push_back({59, dec * 10 + (dec % 2 ? 9 : 0), {uno[dec]}});
    casi.push_back({60, dec * 10 + (dec % 2 ? 0 : 9), {due[dec][0], due[dec][1]}});
  }
  for (const auto& c : casi) {
    SCOPED_TRACE("d " + std::to_string(c.d) + ", e " + std::to_string(c.e));
    Giro giro;
    giro.d = c.d;
    giro.e = c.e;
    giro.f = {69, 70, 0, 99, 10};  // below 70 gives 5 s: drawn for every diamond, clock or not
    Gioco g(0, Tiri({giro}));
    g.Apri();
    g.h.Advance(kPronti);
    std::vector<int> dieci;
    // Lists the diamonds whose draw means 10 s, here 5 and 7, including any that carry no clock in
    // this case.
    for (int k = 4; k <= 8; ++k)
      if (giro.f[std::size_t(k - 4)] >= 70) dieci.push_back(k);
    countdown::OrologiMostrati(g, c.orologi, dieci);
  }
}

TEST(Mate34Bonus, ARightDropCollectsTheClockOfItsDiamond) {
  countdown::BonusRaccolto<Gioco, Giro>(
      {
          {"five at 3 s left", 3.0f, 5, true},
          {"ten at 3 s left", 3.0f, 10, false},
          {"ten with no cap", 0, 10, false},
          {"no clock", 0, 0, false},
      },
      kPronti, /*spegneOrologio=*/true);
}

// --- split tally, restart and the mends ----------------------------------------------------

TEST(Mate34Tally, ALostAttemptCostsNothingAndAWinSavesOnlyTheWinningAttemptsErrors) {
  countdown::ErroriDelTentativoVinto<Gioco>(2, "errori3", kPronti, "MenuMate2.1", {"sequenza2=7", "errori3=6"});
}

TEST(Mate34Restart, ARightDropInTheFrameOfTheTimeOutCountsNothing) {
  Gioco g(0, Tiri({Giro{}}));  // diamond 4 carries the missing value; the clock sits on diamond 8
  countdown::RilascioAlloScadere(g, kPronti);
}

TEST(Mate34Restart, ARestartDuringTheLostAttemptsBannerStartsOneFreshRound) {
  Giro primo;  // diamond 4 carries the missing value; the clock sits on diamond 8
  Giro nuovo;  // the new attempt's round
  // The new attempt is built to be recognised: its shadow is on slot 1, while the other two rounds
  // have it on slot 3, and its visible operation diamonds have colour 3.
  nuovo.x = 1;
  nuovo.colori = {3, 3, 3};
  nuovo.d = 60;
  nuovo.e = 0;  // two clocks, on 4 and 5
  // If the lost attempt's pending set-up also ran, this round would be dealt and the checks on
  // shadow, colour and sound count would fail.
  Giro scorta;  // drawn only by a second set-up
  scorta.colori = {2, 2, 2};
  scorta.d = 60;
  scorta.e = 99;  // two clocks, on 7 and 8
  Gioco g(0, Tiri({primo, nuovo, scorta}));
  g.Apri();
  g.h.Advance(kPronti);
  // Diamond 4 is held until 1 s is left and then released. It has no clock, so no bonus is added
  // and the time still runs out 1 s after the star.
  g.Prendi(4, kCaselle[2]);
  g.AspettaTempo(1.0f);
  g.h.TouchUp(kCaselle[2]);
  const double giusta = g.Adesso();
  EXPECT_EQ(g.StelleMostrate(), 1);
  g.AspettaPannello();
  const double perso = g.Adesso();
  EXPECT_NEAR(perso - giusta, 1.0, 2 * kFrame);
  // This is 1.4 s after the drop. The banner would go by itself at 1.5 s, so the restart below has
  // to be what removes it.
  g.AspettaFinoA(perso + 0.4);
  ASSERT_TRUE(g.h.Shown("giustoText")) << "the lost attempt's banner is still up";

  g.h.Tap("ricomincia");
  EXPECT_FALSE(g.h.Shown("pannello"));
  EXPECT_FALSE(g.h.Shown("giustoText"));
  EXPECT_FALSE(g.h.Shown("aggiungiSecondi"));
  EXPECT_EQ(g.Stato("dondolo"), "Fermo");
  EXPECT_EQ(g.StelleMostrate(), 0);
  // Counted from the restart, so that the sounds of the lost attempt do not enter the total
  // checked at the end.
  const unsigned pop = g.Effetti().PlayCount();
  g.AspettaFinoA(perso + 2.55);
  EXPECT_FALSE(g.musica->IsPlaying());
  g.AspettaFinoA(perso + 2.65);
  EXPECT_TRUE(g.musica->IsPlaying()) << "the time-out's own music step still runs";
  // Waits a second longer than one full reveal, so that a leftover set-up would have time to add
  // its own sounds and diamonds.
  g.h.Advance(kPronti + 1.0);
  EXPECT_FALSE(g.h.Shown("giustoText"));
  EXPECT_EQ(g.Ombra(), 1);
  EXPECT_EQ(g.Figura("secondoDiamante"), g.Controllore().elencoDiamanti[3]) << "the new attempt's round";
  EXPECT_EQ(g.Effetti().PlayCount(), pop + 6) << "one operation and five diamonds: a single set-up";
  int orologi = 0;
  for (int k = 4; k <= 8; ++k) orologi += g.h.Shown(Orologio(k));
  EXPECT_EQ(orologi, 2);
  g.Giusta();
  EXPECT_EQ(g.StelleMostrate(), 1);
}

// The two ends are treated differently: 7 plays hard and is logged, while -1 plays easy on the
// other path without a log line.
TEST(Mate34Difficulty, AStoredValueAboveHardPlaysHardOnTheAdditionPath) {
  struct Caso {
    int livelloGioco;
    int nMax;
    bool logged;
    const char* oggetto;
    const char* mappa;
  };
  const Caso casi[] = {
      {7, 50, true, "tuta", "MenuMate1.1"},
      {-1, 10, false, "puntaAstronave", "MenuMate2.1"},
      {3, 50, false, "tuta", "MenuMate1.1"},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.livelloGioco);
    Giro giro;  // the largest difference of the range, the difference missing
    giro.nMax = c.nMax;
    giro.banda = false;
    // With the difference equal to nMax, the first term shows which range is in play: a first term
    // of 50 is possible only at hard.
    giro.r1 = c.nMax;
    giro.v1 = c.nMax;
    Gioco g(0, Tiri({giro}));
    g.h.SetPref("livelloGioco", c.livelloGioco);
    g.Apri();
    EXPECT_TRUE(g.h.Shown(c.oggetto));
    g.h.Advance(kPronti);
    EXPECT_EQ(g.Valore("primoNumero"), c.nMax);
    EXPECT_EQ(g.Cercato(), c.nMax);
    EXPECT_EQ(g.h.CountLog("nLivelloGioco: out of range"), c.logged ? 1 : 0);
    g.h.Tap("home");
    EXPECT_EQ(g.h.Scene(), c.mappa);
  }
}

// --- scene data and texts ------------------------------------------------------------------

TEST(Mate34Scene, ListsTooShortForTheGameAreLoadErrors) {
  // The numbers 0 to 50 take 51 pictures, so a list of 50 would have none for the largest
  // difference at hard.
  countdown::ListeCorteRifiutate("Mate3.4", {
                                                {"elencoNumeri", 50},         // the hard range reaches 50
                                                {"elencoNumeriColorati", 1},  // 5 s and 10 s
                                                {"elencoDiamanti", 0},
                                            });
}

TEST(Mate34Texts, TheLanguageSetsTheBannerAndThePanel) {
  // Language 11 expects the same words as language 0, so the scene's own texts are what remains
  // for it.
  countdown::TestiDellaLingua<Gioco>({
      {0, "CORRECT !!!", "YOU LOSE !!!", "RESTART"},  // the scene's own texts
      {4, "RICHTIG !!!", "DU VERLIERST !!!", "NEUSTART"},
      {9, "正确 !!!", "你输了 !!!", "重新开始"},
      {11, "CORRECT !!!", "YOU LOSE !!!", "RESTART"},
  });
}

}  // namespace
