// The three recall games played as a child plays them: watch where the picture flashes,
// wait for the cards to close, tap those cards; every third won round builds the puzzle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "memory/Richiamo.h"
#include "tests/memory/MemoryPlay.h"

namespace {

using zbmem::Effetti;

// Plays the recall games by reading the right cards from the scene and tapping them, or by tapping
// an empty one to lose. Each round runs through the same steps: the cards appear, open, close and
// get their buttons, and AspettaTasti waits for all of that. Vinci and Perdi start with that wait
// and end after the three-second pause, so they can be chained. After every third win the puzzle
// stage must be finished before another round comes. The later tests count rounds to check how the
// picture pool and the layout bag run out.
struct Livello {
  const char* scena;
  int carte;
  int figure;
  double esposizione;
  std::vector<std::string> pezzi;
};

const std::vector<Livello> kLivelli = {
    {"Memory1.1", 6, 3, 3, {"faro", "bambino", "sdraio", "palla", "stella"}},
    {"Memory2.1", 12, 4, 4, {"mongolfiera1", "casa", "arcobaleno", "alberi", "mongolfiera2"}},
    {"Memory3.1", 12, 4, 3, {"mongolfiera1", "casa", "arcobaleno", "alberi", "mongolfiera2"}},
};

/// A recall game entered with the memory music playing, as after its pairs game.
struct Partita {
  zbtest::Harness h;
  const Livello& l;
  explicit Partita(const Livello& livello, std::uint64_t seed = 5) : h(Opzioni(seed)), l(livello) {
    EXPECT_TRUE(h.Open("MenuMemory"));
    h.Step();
    // The recall scene is opened directly, without playing its pairs game first; the stop at the
    // title scene is what provides the music.
    EXPECT_TRUE(h.Open(l.scena));
    h.Step();  // scene start: the first round set-up
  }
  static zbtest::HarnessOptions Opzioni(std::uint64_t seed) {
    zbtest::HarnessOptions o;
    o.seed = seed;
    return o;
  }
  zb::RichiamoManager& Gioco() { return h.Script<zb::RichiamoManager>("gioco"); }
  std::string N(const char* stem, int k) { return stem + std::to_string(k); }
  // The drawing order of the card tells its state once the covers are gone: 5 hides the picture, 2
  // lets it show.
  int Strato(int k) { return h.Get(N("carta", k)).GetSprite()->sortingOrder; }
  /// How long the showing sequence takes, from the round set-up to the card buttons.
  double Sequenza() { return 1 + 0.3 * (l.carte - 1) + 1 + l.esposizione + 1; }
  // Six cards with 3 s of showing take 1 + 1.5 + 1 + 3 + 1 = 7.5 s; twelve cards with 4 s take
  // 10.3 s. The 0.02 s puts the clock just past the last step.
  void AspettaTasti() { h.Advance(Sequenza() + 0.02); }
  /// The cards that showed the picture while they were open.
  std::vector<int> Figure() {
    // A card without a picture has an empty name, so this finds the right cards even when they are
    // closed again.
    std::vector<int> out;
    for (int k = 1; k <= l.carte; ++k)
      if (!h.Get(N("immagine", k)).GetSprite()->picture.empty()) out.push_back(k);
    return out;
  }
  int Vuota() {
    auto f = Figure();
    for (int k = 1; k <= l.carte; ++k)
      if (std::find(f.begin(), f.end(), k) == f.end()) return k;
    // Not reached with the levels above, which have fewer pictures than cards; a 0 would name a
    // button that is no card's.
    return 0;
  }
  void Vinci() {
    AspettaTasti();
    for (int k : Figure()) h.Tap(N("button", k));
    // The win is found by a per-frame test and not by the tap, so one frame has to pass before the
    // three-second pause is waited out.
    h.Step();
    h.Advance(3.02);
  }
  void Perdi() {
    AspettaTasti();
    // One wrong card ends the round within the tap itself, so no extra frame is needed as in
    // Vinci.
    h.Tap(N("button", Vuota()));
    h.Advance(3.02);
  }
  void FinisciTappa(int tappa) {
    zbmem::MettiAlPosto(h, l.pezzi[static_cast<std::size_t>(tappa - 1)]);
    h.Tap("ritorna");
    h.Advance(0.52);
  }
};

class Sequenza : public ::testing::TestWithParam<Livello> {};

TEST_P(Sequenza, CardsComeOnePerClickThenOpenCloseAndOpenClosed) {
  Partita p(GetParam());
  auto& h = p.h;
  const int n = p.l.carte;
  // The scene started inside Open, one frame before the constructor's step.
  h.Advance(0.95);
  EXPECT_FALSE(h.Shown("immagine1"));
  // Together with the 0.95 s above this makes one second, when the first card is due.
  h.Advance(0.05);
  EXPECT_TRUE(h.Shown("immagine1") && h.Shown("sfondo1"));
  EXPECT_EQ(Effetti(h).Clip(), "mem_click");
  for (int k = 2; k <= n; ++k) {
    EXPECT_FALSE(h.Shown(p.N("immagine", k)));
    h.Advance(0.3);
    EXPECT_TRUE(h.Shown(p.N("immagine", k))) << "card " << k;
  }
  h.Advance(1.0);
  for (int k = 1; k <= n; ++k) EXPECT_FALSE(h.Shown(p.N("sfondo", k))) << "open: the pictures show";
  EXPECT_EQ(static_cast<int>(p.Figure().size()), p.l.figure);
  h.Advance(p.l.esposizione);
  // Here the covers come back, and the buttons follow only a second later; until then a tap can't
  // count.
  for (int k = 1; k <= n; ++k) EXPECT_TRUE(h.Shown(p.N("sfondo", k)));
  EXPECT_FALSE(h.Shown("button1"));
  h.Advance(1.0);
  for (int k = 1; k <= n; ++k) {
    // The covers go away again as the buttons appear. From here on the card's own drawing order
    // hides the picture.
    EXPECT_FALSE(h.Shown(p.N("sfondo", k)));
    EXPECT_EQ(p.Strato(k), 5) << "closed";
    EXPECT_TRUE(h.Shown(p.N("button", k)));
  }
}

// Builds names such as "1_1" from "Memory1.1": character 6 is the level and character 8 the digit
// after the dot, which gtest would not accept in a name.
INSTANTIATE_TEST_SUITE_P(Livelli, Sequenza, ::testing::ValuesIn(kLivelli),
                         [](const auto& i) { return std::string(i.param.scena).substr(6, 1) + "_" + std::string(i.param.scena).substr(8); });

TEST(Richiamo, EveryRoundOfTheSixCardGameIsOneOfTheTwentyLayouts) {
  Partita p(kLivelli[0], 11);
  std::set<std::vector<int>> viste;
  // Three rounds are the most that follow each other without a puzzle stage in between.
  for (int turno = 1; turno <= 3; ++turno) {
    p.AspettaTasti();
    auto f = p.Figure();
    bool trovata = false;
    for (const auto& s : zb::kSchemi) {
      std::vector<int> carte;
      for (int k = 0; k < 6; ++k)
        if (s[static_cast<std::size_t>(k)]) carte.push_back(k + 1);
      trovata = trovata || carte == f;
    }
    EXPECT_TRUE(trovata);
    EXPECT_TRUE(viste.insert(f).second) << "a layout comes once per visit";
    for (int k : f) p.h.Tap(p.N("button", k));
    p.h.Step();
    p.h.Advance(3.02);
  }
}

TEST(Richiamo, RightCardsOpenOneByOneAndTheLastWinsAtTheNextFrame) {
  Partita p(kLivelli[1]);
  auto& h = p.h;
  p.AspettaTasti();
  const auto f = p.Figure();
  ASSERT_EQ(f.size(), 4u);
  const std::string prima = h.Get(p.N("immagine", f[0])).GetSprite()->picture;
  // Stops one short of the end: three of the four right cards are tapped here, and the last one is
  // handled below because it wins.
  for (std::size_t i = 0; i + 1 < f.size(); ++i) {
    h.Tap(p.N("button", f[i]));
    EXPECT_EQ(p.Strato(f[i]), 2) << "its picture shows";
    EXPECT_FALSE(h.Shown(p.N("button", f[i]))) << "a card counts once";
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
  }
  EXPECT_FALSE(h.Shown("effettoStelle"));
  // The last tap: its frame's per-frame test may already have run, so the win shows at
  // the latest one frame later.
  h.Tap(p.N("button", f.back()));
  h.Step();
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_EQ(Effetti(h).Clip(), "mem_vittoria");
  EXPECT_TRUE(zbmem::Musica(h)->IsPaused());
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(p.Strato(k), 2);
    EXPECT_FALSE(h.Shown(p.N("button", k)));
  }
  // contatore goes up by one for a won round.
  EXPECT_EQ(p.Gioco().contatore, 1);
  h.Advance(3.0);
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying());
  EXPECT_FALSE(h.Shown("effettoStelle"));
  p.AspettaTasti();
  EXPECT_NE(h.Get(p.N("immagine", p.Figure()[0])).GetSprite()->picture, prima) << "a new picture";
}

TEST(Richiamo, AWrongCardOpensEveryCardAndLosesTheRoundOnly) {
  Partita p(kLivelli[0]);
  auto& h = p.h;
  p.AspettaTasti();
  const auto f = p.Figure();
  h.Tap(p.N("button", f[0]));
  // A right card came first, so this also shows that a good start does not save the round.
  h.Tap(p.N("button", p.Vuota()));
  EXPECT_EQ(Effetti(h).Clip(), "mem_perso");
  EXPECT_EQ(p.Gioco().variabile, 0);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(p.Strato(k), 2);
    EXPECT_FALSE(h.Shown(p.N("button", k)));
  }
  // Gives the per-frame win test a chance to run, so a loss mistaken for a win would show here.
  h.Step();
  EXPECT_FALSE(h.Shown("effettoStelle"));
  EXPECT_EQ(p.Gioco().contatore, 0);
  h.Advance(3.0);
  // The first card of a round appears one second after its set-up, so 1.02 s is enough to see the
  // new round begin.
  h.Advance(1.02);
  EXPECT_TRUE(h.Shown("immagine1")) << "a new round is being shown";
}

class Visita : public ::testing::TestWithParam<Livello> {};

TEST_P(Visita, FifteenWinsWithLossesBetweenBuildThePuzzleAndEndOnThePanel) {
  Partita p(GetParam());
  auto& h = p.h;
  int vinti = 0;
  while (vinti < 15) {
    // True at 1, 5, 9 and 13 wins, so four rounds are lost in the visit, and none of them may move
    // the stages.
    if (vinti % 4 == 1) p.Perdi();  // a lost round now and then changes nothing
    p.Vinci();
    ++vinti;
    if (vinti % 3 != 0) {
      EXPECT_TRUE(h.Shown("home"));
      continue;
    }
    const int tappa = vinti / 3;
    SCOPED_TRACE("stage " + std::to_string(tappa));
    EXPECT_FALSE(h.Shown("home"));
    EXPECT_EQ(zbmem::Sigla(h).Clip(), "jingle_bonus");
    EXPECT_TRUE(zbmem::Sigla(h).IsPlaying());
    EXPECT_TRUE(zbmem::Musica(h)->IsPaused());
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(h.Shown(p.l.pezzi[s - 1]), s <= tappa);
    for (int k = 1; k <= p.l.carte; ++k) EXPECT_FALSE(h.Shown(p.N("immagine", k)));
    zbmem::MettiAlPosto(h, p.l.pezzi[tappa - 1]);
    ASSERT_TRUE(h.Shown("ritorna"));
    h.Tap("ritorna");
    h.Tap("ritorna");  // a second press is ignored
    h.Advance(0.52);
    // At the fifth stage this channel already plays "jingle_complete", so only the bonus clip
    // still sounding counts as a failure.
    EXPECT_FALSE(zbmem::Sigla(h).Clip() == "jingle_bonus" && zbmem::Sigla(h).IsPlaying()) << "the return stops the jingle";
    EXPECT_TRUE(h.Shown("home"));
    // A stage adds three wins and one return, so the values are 4, 8, 12, 16 and 20. A second
    // accepted press would make it one more.
    EXPECT_EQ(p.Gioco().contatore, 4 * tappa) << "one return, counted once";
  }
  EXPECT_TRUE(h.Shown("livelloCompletato"));
  EXPECT_EQ(zbmem::Sigla(h).Clip(), "jingle_complete");
  EXPECT_TRUE(zbmem::Sigla(h).IsPlaying());
  EXPECT_TRUE(zbmem::Musica(h)->IsPaused());
  // A new round would show its first card after one second, so ten seconds leave ample room for
  // one to appear.
  h.Advance(10);
  EXPECT_FALSE(h.Shown("immagine1")) << "no round starts again";
  h.Tap("livelloCompletatoHome");
  ASSERT_TRUE(h.WaitForScene("MenuMemory", 1));
  h.Step();
  EXPECT_TRUE(zbmem::Musica(h)->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Livelli, Visita, ::testing::ValuesIn(kLivelli),
                         [](const auto& i) { return std::string(i.param.scena).substr(6, 1) + "_" + std::string(i.param.scena).substr(8); });

// A whole visit with `persi` lost rounds, all before the wins.
void VisitaConPerse(Partita& p, int persi) {
  for (int i = 0; i < persi; ++i) p.Perdi();
  for (int vinti = 1; vinti <= 15; ++vinti) {
    p.Vinci();
    // The fifth stage is left open: the game stays in the state its last draw gave it, and the
    // callers read it there.
    if (vinti % 3 == 0 && vinti < 15) p.FinisciTappa(vinti / 3);
  }
}

TEST(Richiamo, AVisitDrawsTwentyPicturesPlusOnePerLostRound) {
  {
    Partita p(kLivelli[1]);
    // 34 lost and 15 won rounds make 49 draws; the other five match the five puzzle stages, which
    // brings the total to 54.
    VisitaConPerse(p, 34);
    EXPECT_TRUE(p.Gioco().nImmagie.empty()) << "exactly the 54 pictures";
    EXPECT_EQ(p.Gioco().sprite, p.Gioco().allImages[53]) << "the last picture comes only as the 54th draw";
  }
  {
    Partita p(kLivelli[1]);
    VisitaConPerse(p, 35);
    // One more loss makes 55 draws: the refill puts 54 pictures back and the draw takes one,
    // leaving 53.
    EXPECT_EQ(p.Gioco().nImmagie.size(), 53u) << "the 55th draw refilled the pool first";
  }
}

TEST(Richiamo, TheSixCardGameUsesLayoutTwentyLastAndStartsTheBagAgainWhenEmpty) {
  {
    Partita p(kLivelli[0]);
    // Layouts are used up only by rounds that are shown: 5 lost and 15 won empty the bag of
    // twenty. Index 19 is the twentieth layout.
    VisitaConPerse(p, 5);
    EXPECT_TRUE(p.Gioco().numeri.empty());
    EXPECT_EQ(p.Gioco().schemaX, zb::kSchemi[19]) << "layout 20 only as the 20th";
  }
  {
    Partita p(kLivelli[0]);
    VisitaConPerse(p, 6);
    // Four finished stages give 16, and three more make 19, the count at which the fifth stage
    // stands. "stella" is that stage's piece.
    EXPECT_EQ(p.Gioco().contatore, 19) << "the 21st round found the bag empty and went on to the last stage";
    EXPECT_TRUE(p.h.Shown("stella"));
  }
}

TEST(Richiamo, OpenedWithoutTheTitleSceneItPlaysWithoutMusic) {
  zbtest::Harness h;
  ASSERT_TRUE(h.Open("Memory2.1"));
  h.Step();
  // Twelve cards take 1 + 3.3 + 1 + 1 = 6.3 s, and the pictures stay open for 4 s in this scene.
  h.Advance(6.3 + 4 + 0.02);
  for (int k = 1; k <= 12; ++k)
    if (!h.Get("immagine" + std::to_string(k)).GetSprite()->picture.empty()) h.Tap("button" + std::to_string(k));
  h.Step();
  EXPECT_TRUE(h.Shown("effettoStelle"));
  h.Advance(3.1);
  EXPECT_FALSE(h.Shown("effettoStelle"));
}

}  // namespace
