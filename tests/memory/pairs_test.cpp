// The three pairs games played as a child plays them: open two cards, see them close or
// leave the table, and after every third round drag the new piece into the puzzle.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "memory/Coppie.h"
#include "tests/memory/MemoryPlay.h"

namespace {

using zbmem::Due;
using zbmem::Effetti;

// Plays each pairs game through taps, drags and simulated time, then checks what the scene shows.
// Partita enters by the title scene, and its helpers must run in order: Distribuisci waits for the
// deal, RisolviTurno clears the table, and after every third round FinisciTappa places the piece
// and returns. Timings come from the level's row in kLivelli, so most tests need only the six-card
// row. Visita runs a full visit on every row, and Distribuite records the pictures dealt for the
// pool test.
struct Livello {
  const char* pulsante;  // the level button of "MenuMemory"
  const char* scena;
  int carte;
  double attesa;
  std::vector<std::string> pezzi;
  const char* successiva;
};

const std::vector<Livello> kLivelli = {
    {"livello1", "Memory1.0", 6, 0.5, {"orso", "alberi", "cervo", "casa", "pupazzo"}, "Memory1.1"},
    {"livello2", "Memory2.0", 12, 0.5, {"bimbo", "mammut", "mamma", "neonato", "babbo"}, "Memory2.1"},
    {"livello3", "Memory3.0", 18, 1.0, {"pesce", "pesce1", "pesce2", "pesce3", "granchio"}, "Memory3.1"},
};

/// A pairs game reached from the memory title scene, so the memory music plays.
struct Partita {
  zbtest::Harness h;
  const Livello& l;
  // l is a reference, so the row passed in must outlive the Partita; the rows of kLivelli do. The
  // checks here are EXPECT because a gtest ASSERT returns from its function and can't be used in a
  // constructor.
  explicit Partita(const Livello& livello, std::uint64_t seed = 7) : h(Opzioni(seed)), l(livello) {
    EXPECT_TRUE(h.Open("MenuMemory"));
    h.Step();
    h.Tap(l.pulsante);
    EXPECT_TRUE(h.WaitForScene(l.scena, 1));
    h.Step();  // the scene starts: the round set-up
  }
  static zbtest::HarnessOptions Opzioni(std::uint64_t seed) {
    zbtest::HarnessOptions o;
    o.seed = seed;
    return o;
  }
  std::string Faccia(int k) { return Due("immagine", k); }
  std::string Copertina(int k) { return Due("sfondo", k); }
  std::string Tasto(int k) { return "button" + std::to_string(k); }
  // The cover lies over a face that is itself shown, so open and closed differ only in the cover.
  // A card that has left the table is neither: both tests need its face.
  bool Aperta(int k) { return h.Shown(Faccia(k)) && !h.Shown(Copertina(k)); }
  bool Chiusa(int k) { return h.Shown(Faccia(k)) && h.Shown(Copertina(k)); }
  std::string Figura(int k) { return h.Get(Faccia(k)).GetSprite()->picture; }
  bool Attivo(int k) { return h.Get(Tasto(k)).GetButton()->enabled; }
  /// Waits for the whole deal: the wait, then one card every `tempo`.
  void Distribuisci() { h.Advance(l.attesa + 0.3 * l.carte + 0.05); }
  /// The cards still on the table, grouped by the picture they carry.
  std::map<std::string, std::vector<int>> Coppie() {
    // Cards whose face is hidden are skipped, so after a pair is taken the map holds only what is
    // left. Keys are sorted by picture name, and each list runs from the lowest card number up.
    std::map<std::string, std::vector<int>> out;
    for (int k = 1; k <= l.carte; ++k)
      if (h.Shown(Faccia(k))) out[Figura(k)].push_back(k);
    return out;
  }
  /// Finds every pair, one check after the other, and waits for the win sequence.
  void RisolviTurno() {
    // The grouping is taken once, before the first tap, so cards leaving the table don't disturb
    // the loop. Each picture must lie on two cards, since carte[1] is read without a check.
    for (auto& [figura, carte] : Coppie()) {
      h.Tap(Tasto(carte[0]));
      h.Tap(Tasto(carte[1]));
      // Every button is off until the check one second after the second card; a shorter wait would
      // lose the next pair's taps.
      h.Advance(1.05);
    }
    h.Advance(3.35);
  }
  // Stages count from 1 and pezzi from 0, hence the minus one. The piece has to be placed before
  // the tap, because the arrow shows only then. The 0.55 s outlasts the half second between the
  // arrow and what follows it.
  void FinisciTappa(int tappa) {
    zbmem::MettiAlPosto(h, l.pezzi[static_cast<std::size_t>(tappa - 1)]);
    h.Tap("ritorna");
    h.Advance(0.55);
  }
};

TEST(Coppie, TheDealShowsOneCardEveryTempoAndNoCardReactsUntilTheLast) {
  Partita p(kLivelli[0]);
  auto& h = p.h;
  // The first card is due at 0.5 + 0.3 = 0.8 s, so this stops at 0.75 s, just before it.
  h.Advance(0.5 + 0.3 - 0.05);
  EXPECT_FALSE(h.Shown(p.Faccia(1)));
  for (int k = 1; k <= 6; ++k) {
    // The first step is only 0.09 s, which brings the clock to 0.84 s. From then on each check
    // falls 0.04 s after its card is due: 1.14 s for the second, 2.34 s for the sixth.
    h.Advance(0.3 * (k == 1 ? 0.3 : 1.0));
    EXPECT_TRUE(p.Chiusa(k)) << "card " << k;
    if (k < 6) {
      EXPECT_FALSE(h.Shown(p.Faccia(k + 1)));
    }
    // All buttons must come on together with the sixth card, so every one is tested after every
    // deal step.
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(p.Attivo(j), k == 6) << "card " << j << " after deal step " << k;
  }
  // Each picture lies on exactly two cards.
  for (auto& [figura, carte] : p.Coppie()) EXPECT_EQ(carte.size(), 2u) << figura;
}

TEST(Coppie, TwoCardsCloseAgainOrLeaveTheTable) {
  Partita p(kLivelli[0]);
  auto& h = p.h;
  p.Distribuisci();
  auto coppie = p.Coppie();
  auto it = coppie.begin();
  // a and b carry the same picture. c comes from the next map entry and so carries another one,
  // which makes a with c a sure mismatch.
  const int a = it->second[0], b = it->second[1];
  ++it;
  const int c = it->second[0];

  // The open first card ignores a second tap.
  h.Tap(p.Tasto(a));
  EXPECT_TRUE(p.Aperta(a));
  // The play count is compared and not the clip name, which would stay the same if the same sound
  // were played again.
  const unsigned suoni = Effetti(h).PlayCount();
  h.Tap(p.Tasto(a));
  EXPECT_EQ(Effetti(h).PlayCount(), suoni);
  EXPECT_TRUE(p.Aperta(a));

  // No pair: both close after the 1 s check and stay in play.
  h.Tap(p.Tasto(c));
  EXPECT_TRUE(p.Aperta(c));
  // While two cards wait for their check no button works, so a third card can't be opened.
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(p.Attivo(k));
  h.Advance(1.05);
  EXPECT_TRUE(p.Chiusa(a));
  EXPECT_TRUE(p.Chiusa(c));
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(p.Attivo(k));

  // A pair leaves the table and its buttons are switched off.
  h.Tap(p.Tasto(a));
  h.Tap(p.Tasto(b));
  h.Advance(1.05);
  EXPECT_FALSE(h.Shown(p.Faccia(a)));
  EXPECT_FALSE(h.Shown(p.Faccia(b)));
  EXPECT_FALSE(p.Attivo(a));
  EXPECT_FALSE(p.Attivo(b));
  EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");

  // After a later check switches every button on again, the removed card stays silent.
  auto resto = p.Coppie();
  // Three pictures less the pair just taken leave two. This is an ASSERT because the next line
  // reads both entries.
  ASSERT_EQ(resto.size(), 2u);
  const int x = resto.begin()->second[0], y = std::next(resto.begin())->second[0];
  h.Tap(p.Tasto(x));
  h.Tap(p.Tasto(y));
  h.Advance(1.05);
  // The button must really be on again here; with it off, the silent tap below would prove nothing
  // about the removed card.
  ASSERT_TRUE(p.Attivo(a));
  const unsigned prima = Effetti(h).PlayCount();
  h.Tap(p.Tasto(a));
  EXPECT_EQ(Effetti(h).PlayCount(), prima);
  EXPECT_FALSE(h.Shown(p.Faccia(a)));
}

TEST(Coppie, TheLastPairPlaysTheWinPausesTheMusicAndTheNextRoundFollows) {
  Partita p(kLivelli[0]);
  auto& h = p.h;
  p.Distribuisci();
  auto coppie = p.Coppie();
  int fatte = 0;
  for (auto& [figura, carte] : coppie) {
    h.Tap(p.Tasto(carte[0]));
    h.Tap(p.Tasto(carte[1]));
    h.Advance(1.0);
    // The extra 0.05 s is left out after the third pair, so the win is looked at as it starts and
    // the waits below count from there.
    if (++fatte < 3) h.Advance(0.05);
  }
  // The last check: `vittoria` cut `coppiaOk` on the one effect channel.
  h.Step();
  EXPECT_EQ(Effetti(h).Clip(), "mem_vittoria");
  EXPECT_TRUE(Effetti(h).IsPlaying());
  EXPECT_TRUE(h.Shown("effettoSteffa"));
  // Musica gives null when no music object exists, and the next line dereferences it.
  ASSERT_NE(zbmem::Musica(h), nullptr);
  EXPECT_TRUE(zbmem::Musica(h)->IsPaused());
  // The music comes back between 2.75 and 2.85 s into the win, and by 3.3 s the effect is gone, so
  // the two ends are checked separately.
  h.Advance(2.75);
  EXPECT_TRUE(zbmem::Musica(h)->IsPaused());
  h.Advance(0.1);
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying());
  h.Advance(0.45);
  EXPECT_FALSE(h.Shown("effettoSteffa")) << "the next round set-up hides the effect";
  EXPECT_FALSE(h.Shown(p.Faccia(1)));
  p.Distribuisci();
  EXPECT_TRUE(p.Chiusa(6)) << "the next round is dealt";
}

class Visita : public ::testing::TestWithParam<Livello> {};

TEST_P(Visita, FifteenRoundsFiveStagesThenTheRecallGame) {
  Partita p(GetParam());
  auto& h = p.h;
  for (int turno = 1; turno <= 15; ++turno) {
    p.Distribuisci();
    std::map<std::string, int> volte;
    // All cards are counted, not only the shown ones; right after a deal that is the same, since
    // the whole table is laid out.
    for (int k = 1; k <= p.l.carte; ++k) ++volte[p.Figura(k)];
    for (auto& [f, n] : volte) EXPECT_EQ(n, 2) << "round " << turno << ", picture " << f;
    p.RisolviTurno();
    // Rounds 3, 6, 9, 12 and 15 end a stage; after the others the next deal follows by itself.
    if (turno % 3 != 0) continue;
    const int tappa = turno / 3;
    SCOPED_TRACE("stage " + std::to_string(tappa));
    EXPECT_FALSE(h.Shown("home"));
    EXPECT_EQ(zbmem::Sigla(h).Clip(), "jingle_bonus");
    EXPECT_TRUE(zbmem::Sigla(h).IsPlaying());
    // Pieces gather on the board: at stage 3 the first three are shown and the last two are still
    // hidden.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(h.Shown(p.l.pezzi[s - 1]), s <= tappa) << p.l.pezzi[s - 1];
    for (int k = 1; k <= p.l.carte; ++k) EXPECT_FALSE(h.Shown(p.Faccia(k)));
    EXPECT_FALSE(h.Shown("ritorna"));
    zbmem::MettiAlPosto(h, p.l.pezzi[tappa - 1]);
    EXPECT_TRUE(h.Shown("ritorna")) << "the placed piece shows the return arrow";
    // Earlier pieces are where they were placed.
    for (int s = 1; s < tappa; ++s) {
      const auto& nome = p.l.pezzi[s - 1];
      EXPECT_NEAR(h.Get(nome).Position().x, h.Get("posto_" + nome).Position().x, 1e-4);
    }
    h.Tap("ritorna");
    EXPECT_FALSE(zbmem::Sigla(h).IsPlaying()) << "the return stops the jingle";
    // The fifth return leads out of the game, so there is no home button to wait for; the scene
    // change is timed after the loop.
    if (tappa < 5) {
      h.Advance(0.55);
      EXPECT_TRUE(h.Shown("home"));
    }
  }
  // The scene must still be the old one at 0.45 s and the recall game at 0.55 s, which pins the
  // change to about half a second after the arrow.
  h.Advance(0.45);
  EXPECT_EQ(h.Scene(), p.l.scena);
  h.Advance(0.1);
  EXPECT_EQ(h.Scene(), p.l.successiva);
}

// The button name serves as the test name because gtest takes only letters, digits and underscores
// there; the dot in a scene name such as "Memory1.0" would be refused.
INSTANTIATE_TEST_SUITE_P(Livelli, Visita, ::testing::ValuesIn(kLivelli),
                         [](const auto& i) { return std::string(i.param.pulsante); });

// What each member deals over a visit, round by round.
std::vector<std::vector<int>> Distribuite(const Livello& l) {
  Partita p(l, 99);
  // g is read only before a round is solved, so its last use comes before the fifth return changes
  // the scene.
  auto& g = p.h.Script<zb::CoppieManager>("gioco");
  std::vector<std::vector<int>> out;
  for (int turno = 1; turno <= 15; ++turno) {
    p.Distribuisci();
    std::vector<int> round;
    // Pictures are turned into their index in allImages, which lets the pool test speak of
    // positions. One that is not in the list would give allImages.size().
    for (const auto& fig : g.lista1)
      round.push_back(static_cast<int>(std::find(g.allImages.begin(), g.allImages.end(), fig) - g.allImages.begin()));
    out.push_back(round);
    p.RisolviTurno();
    if (turno % 3 == 0) p.FinisciTappa(turno / 3);
  }
  return out;
}

TEST(Coppie, EachMemberDealsItsPoolAsItsRefillRuleSays) {
  {
    auto turni = Distribuite(kLivelli[0]);
    std::set<int> viste;
    for (auto& t : turni) viste.insert(t.begin(), t.end());
    EXPECT_EQ(viste.count(53), 0u) << "the 6-card game never deals its last picture";
    // Fifteen rounds of three pictures make 45 draws, so 45 different values mean that none came
    // twice.
    EXPECT_EQ(viste.size(), 45u);
  }
  {
    auto turni = Distribuite(kLivelli[1]);
    std::set<int> prime8, dopo;
    // Eight rounds of six take 48 different pictures and the last seven take 42. Each part must be
    // free of repeats in itself, while a picture may appear in both.
    for (int t = 0; t < 15; ++t) (t < 8 ? prime8 : dopo).insert(turni[t].begin(), turni[t].end());
    EXPECT_EQ(prime8.size(), 48u);
    EXPECT_EQ(dopo.size(), 42u) << "the pool starts again at the set-up of round 9";
    EXPECT_EQ(prime8.count(49) + dopo.count(49), 0u);
    for (int v : turni[8]) EXPECT_LT(v, 50);
  }
  {
    auto turni = Distribuite(kLivelli[2]);
    std::set<int> viste;
    for (auto& t : turni) viste.insert(t.begin(), t.end());
    // Nine pictures a round use up all 54 in six rounds. Index 53 therefore closes round 6, and
    // round 12 after the refill, which are entries 5 and 11 here.
    EXPECT_EQ(viste.size(), 54u);
    EXPECT_EQ(turni[5].back(), 53);
    EXPECT_EQ(turni[11].back(), 53);
  }
}

TEST(Coppie, ASecondPressOfTheReturnArrowIsIgnored) {
  Partita p(kLivelli[0]);
  auto& h = p.h;
  auto& g = h.Script<zb::CoppieManager>("gioco");
  for (int turno = 1; turno <= 3; ++turno) {
    p.Distribuisci();
    p.RisolviTurno();
  }
  zbmem::MettiAlPosto(h, "orso");
  // The pool is measured before the arrow is pressed. A round takes three pictures, so a second
  // accepted press would show as a drop of six.
  const auto pool = g.nImages.size();
  h.Tap("ritorna");
  h.Tap("ritorna");
  h.Advance(0.6 + 0.5 + 0.3 * 6);
  EXPECT_EQ(g.nImages.size(), pool - 3) << "one deal, not two";
  EXPECT_EQ(p.Coppie().size(), 3u);
  for (auto& [f, carte] : p.Coppie()) EXPECT_EQ(carte.size(), 2u);
}

TEST(Coppie, OpenedWithoutTheTitleSceneItPlaysWithoutMusic) {
  // Partita goes through the title scene and brings the music along, so this test drives the
  // harness by itself.
  zbtest::Harness h;
  ASSERT_TRUE(h.Open("Memory1.0"));
  h.Step();
  h.Advance(0.5 + 1.8 + 0.05);
  std::map<std::string, std::vector<int>> coppie;
  for (int k = 1; k <= 6; ++k) coppie[h.Get(Due("immagine", k)).GetSprite()->picture].push_back(k);
  for (auto& [f, carte] : coppie) {
    h.Tap("button" + std::to_string(carte[0]));
    h.Tap("button" + std::to_string(carte[1]));
    h.Advance(1.05);
  }
  EXPECT_TRUE(h.Shown("effettoSteffa"));
  h.Advance(3.4);
  EXPECT_FALSE(h.Shown("effettoSteffa"));
}

TEST(Coppie, HomeDuringTheWinLeavesAtOnceWithTheMusicPaused) {
  Partita p(kLivelli[0]);
  auto& h = p.h;
  p.Distribuisci();
  for (auto& [f, carte] : p.Coppie()) {
    h.Tap(p.Tasto(carte[0]));
    h.Tap(p.Tasto(carte[1]));
    h.Advance(1.05);
  }
  ASSERT_TRUE(h.Shown("effettoSteffa"));
  h.Tap("home");
  // No time passes between the tap and this check: the scene has to change without waiting for the
  // win to finish.
  EXPECT_EQ(h.Scene(), "MenuMemory");
  h.Step();
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying()) << "the title scene plays the music again";
}

}  // namespace
