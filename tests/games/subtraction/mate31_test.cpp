// "Mate3.1" played as a child plays it: wait for the train, read a - b and drag the bubble
// that carries the answer onto the empty slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "games/subtraction/Bolla.h"
#include "games/subtraction/Mate32GameManager.h"
#include "tests/frame/SceneEdit.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/games/subtraction/SottrazioneTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;

using sottrazione::Opzioni;

// Looked up by object name on each call, so tests hold no script pointer across a scene change.
// Bubbles are numbered from 1, as in the scene: "bolla1" to "bolla3".
zb::Mate32GameManager& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate32GameManager>("gioco"); }
zb::Bolla& Bolla(zbtest::Harness& h, int k) { return h.Script<zb::Bolla>("bolla" + std::to_string(k)); }
std::string Nome(int k) { return "bolla" + std::to_string(k); }

// The number on an object is read back from its picture, looked up in the manager's own
// immagineNumeri. Tests therefore check what the child sees and not the values the manager keeps
// inside.
int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).immagineNumeri, h, name); }

// Resting places of bubbles 1, 2 and 3 once the train has stopped. The arrays count from 0 and the
// bubbles from 1, hence the k - 1 at each use.
const eng::Vec2 kCase[3] = {{0.27f, -1.58f}, {3.52f, -1.58f}, {6.69f, -1.58f}};
// Where the bubbles stand when a new train appears: each home shifted right by 20.75, for example
// 0.27 + 20.75 = 21.02.
const eng::Vec2 kIngressi[3] = {{21.02f, -1.58f}, {24.27f, -1.58f}, {27.44f, -1.58f}};
const char* const kOperazione[] = {"primoNumero", "segno", "secondoNumero", "uguale", "risultato"};
const char* const kRuote[] = {"ruota1",        "ruota2",        "ruota3",        "ruota4",        "ruota5",
                              "ruota6",        "ruotaMotrice1", "ruotaMotrice2", "ruotaMotrice3", "ruotaMotrice4"};

// Positions come out of animation and drag arithmetic in floats, so they are compared per axis
// within a thousandth and not for equality.
bool Vicino(eng::Vec2 a, eng::Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
bool ACasa(zbtest::Harness& h, int k) { return Vicino(h.Get(Nome(k)).Position(), kCase[k - 1]); }
int Ordine(zbtest::Harness& h, const std::string& name) { return h.Get(name).GetSprite()->sortingOrder; }
bool Anima(zbtest::Harness& h, int k) { return h.Get(Nome(k)).GetAnimator()->enabled; }
// The gate flag of the Bolla script, which opens with the operation. It is not the collider's own
// enabled switch, which the drag tests check separately and which goes off for the other bubbles
// while one is held.
bool Aperto(zbtest::Harness& h, int k) { return Bolla(h, k).colliderOn; }

eng::Vec2 Fessura(zbtest::Harness& h) { return h.Get("risultato").Position(); }

/// Seconds measured from a moment of the game (the scene start, a drop).
struct Orologio {
  zbtest::Harness& h;
  // The initializer reads h, so h has to stay declared before t0. Writing Orologio{h} takes the
  // current game time as zero.
  double t0 = h.World().GetTime().Now();
  // The argument is a moment counted from t0, not a duration: after Fino(1.45), Fino(1.55)
  // advances only 0.1 s. Calls on one clock must therefore go forward in time.
  void Fino(double t) { h.Advance(t - (h.World().GetTime().Now() - t0)); }
};

/// What a round shows once its operation is up.
struct Giro {
  int a = 0, b = 0;
  int numeri[3] = {};
  int giusta = 0;  // the bubble that carries a - b
  // Counts down n over the bubbles that are not giusta. With giusta = 2, n = 1 gives bubble 1 and
  // n = 2 skips bubble 2 and gives 3. A larger n finds nothing and gives 0, which names no bubble.
  int Sbagliata(int n) const {  // the n-th (1 or 2) bubble that does not
    for (int k = 1; k <= 3; ++k)
      if (k != giusta && --n == 0) return k;
    return 0;
  }
};

// Works only while the operation and the bubbles show their numbers, that is after the 6.5 s
// opening and before the right drop. It also checks that exactly one bubble carries a - b, so each
// test that reads a round checks this too.
Giro Leggi(zbtest::Harness& h) {
  Giro g;
  g.a = Valore(h, "primoNumero");
  g.b = Valore(h, "secondoNumero");
  for (int k = 1; k <= 3; ++k) {
    g.numeri[k - 1] = Valore(h, "risultato" + std::to_string(k));
    if (g.numeri[k - 1] == g.a - g.b) {
      // Checked before giusta is overwritten, so a second bubble with the same result fails here.
      EXPECT_EQ(g.giusta, 0) << "two bubbles carry the answer";
      g.giusta = k;
    }
  }
  EXPECT_NE(g.giusta, 0) << g.a << " - " << g.b << " is on no bubble";
  return g;
}

/// Drags bubble k from where it is to `to`, in steps short enough to stay on it.
void Porta(zbtest::Harness& h, int k, eng::Vec2 to) { h.Drag(h.Get(Nome(k)).Position(), to, 15); }

/// From a train's arrival (scene start or a new train) to its open operation.
Giro AspettaOperazione(zbtest::Harness& h) {
  Orologio o{h};
  // The operation opens 6.5 s after the train arrives. The extra 0.05 s puts the reading just past
  // that moment, whatever frame it falls on.
  o.Fino(6.5 + 0.05);
  return Leggi(h);
}

/// One round from a train's arrival: waits, optionally drops wrong bubbles, drops the
/// right one and waits for the next train (when one comes).
Giro GiocaRound(zbtest::Harness& h, int sbagliate = 0) {
  const Giro g = AspettaOperazione(h);
  // Each wrong bubble vanishes when it hits the slot, so the next one needs a different n.
  for (int n = 1; n <= sbagliate; ++n) Porta(h, g.Sbagliata(n), Fessura(h));
  Porta(h, g.giusta, Fessura(h));
  return g;
}

// --- a train, at every difficulty -----------------------------------------------------------

struct Livello {
  int livelloGioco;
  int n;      // the largest number
  int primo;  // the smallest right result
};

// GoogleTest finds this overload by argument lookup and prints the difficulty in failure messages
// in place of the raw bytes of the struct.
void PrintTo(const Livello& l, std::ostream* os) { *os << "livelloGioco " << l.livelloGioco; }

class Mate31Train : public ::testing::TestWithParam<Livello> {};

// Follows one full cycle on two clocks. From the arrival: open at 6.5 s. From the right drop:
// departure at 1.5 s, banner gone at 2.0 s, train hidden at 6.5 s, next train at 7.5 s. Most
// moments are checked 0.05 s before and after, so an event that comes early fails as well as one
// that comes late.
TEST_P(Mate31Train, ATrainArrivesOpensIsAnsweredLeavesAndTheNextComes) {
  const Livello& l = GetParam();
  zbtest::Harness h(Opzioni(21));
  h.SetPref("livelloGioco", l.livelloGioco);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate3.1"));
  Orologio inizio{h};

  // Arriving: the operation hidden and the gates closed, the bubbles home well before 6.5 s.
  inizio.Fino(6.5 - 0.05);
  for (const char* p : kOperazione) EXPECT_FALSE(h.Shown(p)) << p;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FALSE(Aperto(h, k)) << k;
    EXPECT_TRUE(ACasa(h, k)) << k;
  }
  inizio.Fino(6.5 + 0.05);
  for (const char* p : kOperazione) EXPECT_TRUE(h.Shown(p)) << p;
  EXPECT_EQ(h.Get("risultato").GetSprite()->picture, "") << "the slot is empty";
  EXPECT_TRUE(h.Shown("anelloRisultato"));
  EXPECT_EQ(Effetti(h).Clip(), "pop");
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Aperto(h, k)) << k;

  const Giro g = Leggi(h);
  const int r1 = g.a - g.b;
  EXPECT_TRUE(r1 >= l.primo && r1 <= l.n) << r1;
  EXPECT_LE(g.a, l.n);
  // Kept from before the drop, to be compared with the next train's picture and to count only the
  // sounds the drop itself makes.
  const std::string pictureBefore = h.Get("trenoPlayer").GetSprite()->picture;
  const unsigned suoniPrima = Effetti(h).PlayCount();

  Porta(h, g.giusta, Fessura(h));
  // Started as soon as the drag has ended, so the times below count from the release and not from
  // the start of the drag.
  Orologio goccia{h};
  EXPECT_EQ(Valore(h, "risultato"), r1) << "the slot shows the answer";
  EXPECT_TRUE(h.Shown("giustoText"));
  EXPECT_FALSE(musica.IsPlaying());
  EXPECT_EQ(StelleMostrate(h), 1);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(h.Shown(Nome(k))) << k;
  // The banner's sound first, then the bubble's on the same channel: the bubble's is heard.
  EXPECT_EQ(Effetti(h).PlayCount(), suoniPrima + 2);
  EXPECT_EQ(Effetti(h).Clip(), Bolla(h, g.giusta).giusto);
  EXPECT_TRUE(Effetti(h).IsPlaying());

  goccia.Fino(1.5 - 0.05);
  EXPECT_NE(h.Get("trenoPlayer").GetAnimator()->CurrentState(), "partenza");
  goccia.Fino(1.5 + 0.05);
  EXPECT_EQ(h.Get("trenoPlayer").GetAnimator()->CurrentState(), "partenza");
  for (const char* r : kRuote) EXPECT_EQ(h.Get(r).GetAnimator()->CurrentState(), "partenza") << r;
  EXPECT_TRUE(h.Shown("giustoText"));

  goccia.Fino(2.0 + 0.05);
  EXPECT_FALSE(h.Shown("giustoText"));
  EXPECT_TRUE(musica.IsPlaying());

  goccia.Fino(6.5 - 0.05);
  EXPECT_TRUE(h.Shown("trenoPlayer"));
  goccia.Fino(6.5 + 0.05);
  for (const char* p : kOperazione) EXPECT_FALSE(h.Shown(p)) << p;
  EXPECT_FALSE(h.Shown("trenoPlayer"));
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FALSE(h.Shown(Nome(k))) << k;
    EXPECT_FALSE(Aperto(h, k)) << k;
  }
  EXPECT_FALSE(h.Shown("effettoStelle")) << "only the sixth answer brings the star effect";

  goccia.Fino(7.5 - 0.05);
  EXPECT_FALSE(h.Shown("trenoPlayer"));
  // Steps frame by frame and stops on the first one that shows the train, because the entry
  // positions checked below hold only before the bubbles start to travel. The limit of ten frames
  // keeps a train that never comes from hanging the test.
  int frames = 0;
  while (!h.Shown("trenoPlayer") && frames++ < 10) h.Step();
  EXPECT_NE(h.Get("trenoPlayer").GetSprite()->picture, pictureBefore) << "a new train";
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(h.Shown(Nome(k))) << k;
    EXPECT_TRUE(Vicino(h.Get(Nome(k)).Position(), kIngressi[k - 1])) << k << " enters with its train";
    // The bubble that won the last round must have its flag cleared and its gate shut again before
    // it can take part in a new one.
    EXPECT_FALSE(Bolla(h, k).suonato) << k;
    EXPECT_FALSE(Aperto(h, k)) << k;
  }
  Orologio treno2{h};
  treno2.Fino(6.5 - 0.05);
  EXPECT_FALSE(h.Shown("primoNumero"));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(ACasa(h, k)) << k;
  treno2.Fino(6.5 + 0.05);
  EXPECT_TRUE(h.Shown("primoNumero"));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Aperto(h, k)) << k;
  // 7.5 s from the drop to the new train plus 6.5 s until it opens make 14 s. The clock is read
  // about 0.05 s past that, within the 0.1 s tolerance.
  EXPECT_NEAR(h.World().GetTime().Now() - goccia.t0, 14.0, 0.1);
  const Giro g2 = Leggi(h);
  EXPECT_TRUE(g2.a - g2.b >= l.primo && g2.a - g2.b <= l.n);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// A difficulty only a damaged store gives plays as the difficulty it is nearest to.
INSTANTIATE_TEST_SUITE_P(Difficulties, Mate31Train,
                         ::testing::Values(Livello{0, 10, 1}, Livello{1, 10, 1}, Livello{2, 20, 4},
                                           Livello{3, 50, 10}, Livello{-1, 10, 1}, Livello{7, 50, 10}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so -1 cannot be written with its minus sign.
                           const int v = info.param.livelloGioco;
                           return v < 0 ? std::string("Negative") : "Level" + std::to_string(v);
                         });

// --- a whole game ---------------------------------------------------------------------------

struct Visita {
  int livello;
  bool replay;
  std::vector<std::string> scritture;  // with errori stored at 4 and one wrong drop
  const char* mappa;
  bool ali, guanti;  // story objects shown
};

void PrintTo(const Visita& v, std::ostream* os) { *os << "level " << v.livello << (v.replay ? " replay" : ""); }

class Mate31Visit : public ::testing::TestWithParam<Visita> {};

// Plays all six rounds with one wrong drop in the second, then checks the ending on a clock
// started at the sixth right drop. The wrong drop matters for the expected writes: 4 stored errors
// become 5.
TEST_P(Mate31Visit, TheSixthAnswerBringsTheStarsAtSixPointFiveAndTheMapAtNinePointFour) {
  const Visita& v = GetParam();
  zbtest::Harness h(Opzioni(8));
  eng::AudioSource& musica = sottrazione::PreparaVisita(h, v.livello, v.replay);
  ASSERT_TRUE(h.Open("Mate3.1"));
  EXPECT_EQ(h.Shown("aliAstronave"), v.ali);
  EXPECT_EQ(h.Shown("guanti"), v.guanti);

  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    GiocaRound(h, round == 1 ? 1 : 0);
    Orologio o{h};
    // By 7.55 s the next train has just arrived, so the following GiocaRound may take its own
    // start as the arrival. It opens its reading about 0.05 s later than needed, which does no
    // harm.
    o.Fino(7.5 + 0.05);
    EXPECT_EQ(StelleMostrate(h), round + 1);
  }
  GiocaRound(h);
  Orologio fine{h};
  EXPECT_EQ(StelleMostrate(h), 6);
  fine.Fino(6.5 - 0.05);
  EXPECT_FALSE(h.Shown("effettoStelle"));
  // The music pauses for the right answer and is back after 2 s, so it has to be playing here for
  // its stop at the star effect to mean anything.
  EXPECT_TRUE(musica.IsPlaying());
  fine.Fino(6.5 + 0.05);
  EXPECT_TRUE(h.Shown("effettoStelle"));
  EXPECT_EQ(Effetti(h).Clip(), "win");
  EXPECT_FALSE(musica.IsPlaying());
  EXPECT_FALSE(h.Shown("trenoPlayer"));
  fine.Fino(9.4 - 0.05);
  EXPECT_EQ(h.Scene(), "Mate3.1");
  EXPECT_FALSE(h.Shown("trenoPlayer")) << "no train comes after the sixth";
  // Together with the check after the map has loaded, this pins the saving to the end of the game:
  // nothing is stored while the stars are still showing.
  EXPECT_TRUE(h.Writes().empty());
  fine.Fino(9.4 + 0.05);
  EXPECT_EQ(h.Scene(), v.mappa);
  EXPECT_TRUE(musica.IsPlaying());
  EXPECT_EQ(h.Writes(), v.scritture);
  EXPECT_TRUE(h.GameLog().empty());
}

// Levels 1 and 2 save under sequenza2 and errori3 and return to MenuMate2.1; level 3 uses sequenza
// and errori2 and returns to MenuMate1.1. A replay goes to the same map but stores nothing, not
// even the wrong drop made on the way.
INSTANTIATE_TEST_SUITE_P(
    Paths, Mate31Visit,
    ::testing::Values(Visita{1, false, {"sequenza2=3", "errori3=5"}, "MenuMate2.1", true, false},
                      Visita{2, false, {"sequenza2=3", "errori3=5"}, "MenuMate2.1", true, false},
                      Visita{3, false, {"sequenza=3", "errori2=5"}, "MenuMate1.1", false, true},
                      Visita{2, true, {}, "MenuMate2.1", false, false},
                      Visita{3, true, {}, "MenuMate1.1", false, false}),
    [](const auto& info) {
      return "Level" + std::to_string(info.param.livello) + (info.param.replay ? "Replay" : "Unfinished");
    });

TEST(Mate31, HomeGoesToTheMapResumingTheMusicAndWritesNothing) {
  for (int livello : {0, 3}) {
    SCOPED_TRACE("level " + std::to_string(livello));
    zbtest::Harness h(Opzioni());
    h.SetPref("livelloGioco", livello);
    eng::AudioSource& musica = gioco::MusicaAvviata(h);
    // Drops whatever the setup above recorded, so the last check sees only writes made by the
    // game.
    h.ClearWrites();
    ASSERT_TRUE(h.Open("Mate3.1"));
    // Home is tapped straight after a right answer, while the music is paused, so that hearing it
    // on the map proves it was resumed. The wrong drop gives the game an error that must not be
    // saved.
    GiocaRound(h, 1);
    EXPECT_FALSE(musica.IsPlaying());
    h.Tap("home");
    EXPECT_EQ(h.Scene(), livello == 3 ? "MenuMate1.1" : "MenuMate2.1");
    EXPECT_TRUE(musica.IsPlaying());
    EXPECT_TRUE(h.Writes().empty());
  }
}

// --- the draws ------------------------------------------------------------------------------

TEST(Mate31, SeededGamesDrawDistinctBubblesWithinTheirRangeAndCycleTheTrains) {
  for (const Livello& l : {Livello{0, 10, 1}, Livello{2, 20, 4}, Livello{3, 50, 10}}) {
    // Gathered over all 24 rounds of a difficulty (4 seeds by 6 rounds), since a single game need
    // not put the answer on every bubble or draw a low wrong result.
    std::set<int> posti;
    bool sottoIlPiuPiccolo = false;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE("level " + std::to_string(l.livelloGioco) + ", seed " + std::to_string(seed));
      zbtest::Harness h(Opzioni(seed));
      h.SetPref("livelloGioco", l.livelloGioco);
      ASSERT_TRUE(h.Open("Mate3.1"));
      // The first train is noted before any round is played; the loop adds the five that follow.
      std::vector<std::string> treni{h.Get("trenoPlayer").GetSprite()->picture};
      for (int round = 0; round < 6; ++round) {
        const Giro g = GiocaRound(h);
        const int r1 = g.a - g.b;
        EXPECT_TRUE(r1 >= l.primo && r1 <= l.n) << r1;
        // With numbers up to N, a result of N can only be N - 0. For a smaller result b must be at
        // least 1, so "minus zero" never shows up there.
        if (r1 == l.n) {
          EXPECT_EQ(g.b, 0) << l.n << " - 0";
        } else {
          EXPECT_TRUE(g.b >= 1 && g.a <= l.n) << g.a << " - " << g.b;
        }
        const std::set<int> numeri(std::begin(g.numeri), std::end(g.numeri));
        EXPECT_EQ(numeri.size(), 3u);
        EXPECT_GE(*numeri.begin(), 1);
        EXPECT_LE(*numeri.rbegin(), l.n);
        sottoIlPiuPiccolo = sottoIlPiuPiccolo || *numeri.begin() < l.primo;
        posti.insert(g.giusta);
        // No train comes after the sixth answer, so there is no further picture to collect.
        if (round < 5) {
          Orologio o{h};
          o.Fino(7.5 + 0.05);
          treni.push_back(h.Get("trenoPlayer").GetSprite()->picture);
        }
      }
      // Six trains: the first four all differ, the fifth starts a new cycle with the sixth.
      EXPECT_EQ(std::set<std::string>(treni.begin(), treni.begin() + 4).size(), 4u);
      EXPECT_NE(treni[4], treni[5]);
    }
    EXPECT_EQ(posti.size(), 3u) << "the answer rides on every bubble";
    // Where the smallest right result is 1, no bubble can go below it, so the check makes sense
    // only for the harder levels.
    if (l.primo > 1) {
      EXPECT_TRUE(sottoIlPiuPiccolo) << "wrong results cover 1 to N";
    }
  }
}

/// A random value that makes the engine's Range(a, b) give k.
double Per(int k, int a, int b) { return (k - a + 0.5) / (b - a); }

// Fixes the order in which the game draws: first train, right result, pair, wrong results until
// two differ, bubble of the right result, then which of the two bubbles left gets the first wrong
// one. A draw added, dropped or moved in the game shifts every later value and breaks these cases.
TEST(Mate31, ScriptedDrawsPlaceTheRoundOnTheBubbles) {
  struct Caso {
    int livello;
    // In the fifth case, result 4 up to 20, pair 15 of 0 to 15 gives 20 - 15 = 5, so 5 - 1. The
    // wrong draws 4, 4, 3, 4, 3, 1 keep 3 and 1. The last two zeros put 4 on bubble 1 and 3 on the
    // first bubble left, giving 4, 3, 1.
    std::vector<double> tiri;  // after the first train's picture
    int a, b;
    int numeri[3];  // on bubbles 1, 2, 3
  };
  const Caso casi[] = {
      // r1 = N leaves one pair, N - 0, drawn from the empty range without a value.
      {0, {Per(10, 1, 11), Per(3, 1, 11), Per(7, 1, 11), Per(0, 0, 3), Per(0, 0, 2)}, 10, 0, {10, 3, 7}},
      {2, {Per(20, 4, 21), Per(1, 1, 21), Per(2, 1, 21), Per(1, 0, 3), Per(1, 0, 2)}, 20, 0, {2, 20, 1}},
      {3, {Per(50, 10, 51), Per(9, 1, 51), Per(50, 1, 51), Per(8, 1, 51), Per(2, 0, 3), Per(0, 0, 2)}, 50, 0, {9, 8, 50}},
      // Otherwise never the last pair: N - 1 at easy has pairs 10 - 1 and 9 - 0.
      {1, {Per(9, 1, 11), Per(0, 0, 1), Per(4, 1, 11), Per(5, 1, 11), Per(2, 0, 3), Per(1, 0, 2)}, 10, 1, {5, 4, 9}},
      // The lowest right result, and wrong results drawn again until they differ.
      {2, {Per(4, 4, 21), Per(15, 0, 16), Per(4, 1, 21), Per(4, 1, 21), Per(3, 1, 21), Per(4, 1, 21), Per(3, 1, 21),
           Per(1, 1, 21), Per(0, 0, 3), Per(0, 0, 2)},
       5, 1, {4, 3, 1}},
      {3, {Per(10, 10, 51), Per(0, 0, 40), Per(10, 1, 51), Per(11, 1, 51), Per(10, 1, 51), Per(11, 1, 51), Per(12, 1, 51),
           Per(1, 0, 3), Per(1, 0, 2)},
       50, 40, {12, 10, 11}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE("level " + std::to_string(c.livello) + ": " + std::to_string(c.a) + " - " + std::to_string(c.b));
    zbtest::HarnessOptions o = Opzioni();
    // The first value picks one of the four train pictures. It is the same in every case, so it is
    // put in front here and left out of the table.
    o.scriptedRandom = {Per(0, 0, 4)};
    o.scriptedRandom.insert(o.scriptedRandom.end(), c.tiri.begin(), c.tiri.end());
    zbtest::Harness h(o);
    h.SetPref("livelloGioco", c.livello);
    ASSERT_TRUE(h.Open("Mate3.1"));
    const Giro g = AspettaOperazione(h);
    EXPECT_EQ(g.a, c.a);
    EXPECT_EQ(g.b, c.b);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(g.numeri[k - 1], c.numeri[k - 1]) << "bubble " << k;
      // The flag that decides the drop must agree with the number painted on the bubble.
      EXPECT_EQ(Bolla(h, k).corretto, g.numeri[k - 1] == c.a - c.b) << "bubble " << k;
    }
  }
}

// --- the bubbles ----------------------------------------------------------------------------

TEST(Mate31, ADropWithinOnePointFourOfTheSlotOnBothAxesHitsIt) {
  struct Caso {
    float dx, dy;
    bool colpisce;
  };
  const Caso casi[] = {{1.4f, 0, true},      {0, -1.4f, true},       {1.4f, 1.4f, true},
                       {-1.4f, 1.4f, true},   {-1.4f, -1.4f, true},   {1.41f, 0, false},
                       {0, 1.41f, false},     {-1.41f, -1.0f, false}, {1.0f, -1.41f, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    zbtest::Harness h(Opzioni());
    ASSERT_TRUE(h.Open("Mate3.1"));
    const Giro g = AspettaOperazione(h);
    const unsigned suoni = Effetti(h).PlayCount();
    Porta(h, g.giusta, Fessura(h) + eng::Vec2{c.dx, c.dy});
    EXPECT_EQ(h.Shown(Nome(g.giusta)), !c.colpisce);
    EXPECT_EQ(StelleMostrate(h), c.colpisce ? 1 : 0);
    if (!c.colpisce) {
      EXPECT_TRUE(ACasa(h, g.giusta));
      EXPECT_EQ(Effetti(h).PlayCount(), suoni) << "a neutral drop is silent";
    }
  }
}

TEST(Mate31, AWrongBubbleVanishesWithOneSoundAndOneErrorLeavingTheRightOne) {
  zbtest::Harness h(Opzioni(4));
  h.SetPref("livelloGioco", 2);
  // Starting from a stored count other than zero shows that the game adds to it: the two wrong
  // drops must give 3 and then 4.
  h.SetPref("errori3", 2);
  ASSERT_TRUE(h.Open("Mate3.1"));
  const Giro g = AspettaOperazione(h);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("wrong drop " + std::to_string(n));
    const int k = g.Sbagliata(n);
    const unsigned suoni = Effetti(h).PlayCount();
    Porta(h, k, Fessura(h));
    EXPECT_FALSE(h.Shown(Nome(k)));
    EXPECT_EQ(Effetti(h).PlayCount(), suoni + 1);
    EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
    EXPECT_EQ(Gioco(h).errori, 2 + n);
    EXPECT_EQ(h.Get("risultato").GetSprite()->picture, "") << "the slot stays empty";
    EXPECT_EQ(StelleMostrate(h), 0);
    // Lets half a minute's worth of nothing but frames pass, so a hit counted again on each frame
    // would show up as extra errors.
    h.Steps(30);
    EXPECT_EQ(Gioco(h).errori, 2 + n) << "counted once";
  }
  EXPECT_TRUE(h.Shown(Nome(g.giusta)));
  EXPECT_TRUE(ACasa(h, g.giusta));
  Porta(h, g.giusta, Fessura(h));
  EXPECT_EQ(StelleMostrate(h), 1);
  // The right drop adds no error, so the count stays at 2 + 2.
  EXPECT_EQ(Gioco(h).errori, 4);
}

TEST(Mate31, AReleaseAnywhereSendsEveryShownBubbleHomeSilently) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate3.1"));
  const Giro g = AspettaOperazione(h);
  const unsigned suoni = Effetti(h).PlayCount();
  // A bubble off its home that nobody holds (nudged here) goes home too.
  const int altra = g.Sbagliata(1);
  // Moved by hand and never touched, so only the release of the other bubble can bring it back.
  h.Get(Nome(altra)).SetPosition({-4.0f, -3.0f});
  const int presa = g.Sbagliata(2);
  Porta(h, presa, {-6.0f, 2.5f});
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(ACasa(h, k)) << k;
    EXPECT_TRUE(h.Shown(Nome(k))) << k;
    EXPECT_EQ(Ordine(h, Nome(k)), 3) << k;
    EXPECT_EQ(Ordine(h, "risultato" + std::to_string(k)), 4) << k;
    EXPECT_TRUE(h.Get(Nome(k)).GetCollider()->enabled) << k;
    // Picking a bubble up switches its animation off and a neutral drop does not switch it on
    // again. At rest a bubble has order 3 and its number 4, so the number stays in front.
    EXPECT_EQ(Anima(h, k), k != presa) << k << ": only the picked bubble stops bobbing";
  }
  EXPECT_EQ(Effetti(h).PlayCount(), suoni);
  EXPECT_EQ(Gioco(h).errori, 0);
  EXPECT_EQ(StelleMostrate(h), 0);
}

// While held, the bubble and its number go up by two, to 5 and 6, above the resting 3 and 4 of the
// others. The colliders of the others are off until the release, so a drag across them cannot pick
// up a second one.
TEST(Mate31, AHeldBubbleRisesLocksTheOthersAndFollowsOnlyAFingerOnIt) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate3.1"));
  AspettaOperazione(h);
  const eng::Vec2 casa = kCase[0];
  h.TouchDown(casa);
  EXPECT_EQ(Ordine(h, "bolla1"), 5);
  EXPECT_EQ(Ordine(h, "risultato1"), 6);
  EXPECT_FALSE(Anima(h, 1));
  EXPECT_FALSE(h.Get("bolla2").GetCollider()->enabled);
  EXPECT_FALSE(h.Get("bolla3").GetCollider()->enabled);
  h.TouchMove(casa + eng::Vec2{0.5f, 0.4f});
  EXPECT_TRUE(Vicino(h.Get("bolla1").Position(), casa + eng::Vec2{0.5f, 0.4f}));
  // Off the bubble the finger leaves it where it is, until it comes back over it.
  h.TouchMove({-6.0f, 2.0f});
  EXPECT_TRUE(Vicino(h.Get("bolla1").Position(), casa + eng::Vec2{0.5f, 0.4f}));
  h.TouchMove(casa + eng::Vec2{0.2f, 0.1f});
  EXPECT_TRUE(Vicino(h.Get("bolla1").Position(), casa + eng::Vec2{0.2f, 0.1f}));
  h.TouchUp(casa);
  EXPECT_TRUE(h.Get("bolla2").GetCollider()->enabled);
  EXPECT_TRUE(h.Get("bolla3").GetCollider()->enabled);
  EXPECT_TRUE(ACasa(h, 1));
}

TEST(Mate31, WithTheGatesClosedNoBubbleMoves) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate3.1"));
  Orologio o{h};
  o.Fino(5.0);  // the train has stopped; the operation comes at 6.5 s
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(ACasa(h, k)) << k;
  // The same gesture as a normal answer, made with the bubbles at rest but the gates shut. The
  // order and the animation show that the bubble was not even picked up, which its position alone
  // would not tell.
  h.Drag(kCase[1], Fessura(h), 15);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(ACasa(h, k)) << k;
    EXPECT_TRUE(h.Shown(Nome(k))) << k;
    EXPECT_EQ(Ordine(h, Nome(k)), 3) << k;
    EXPECT_TRUE(Anima(h, k)) << k;
  }
  EXPECT_EQ(StelleMostrate(h), 0);
}

// A slot hit hides the bubble without the return home that puts the orders back to 3 and 4, so it
// comes in with the next train still at 5 and 6.
TEST(Mate31, ABubbleDroppedOnTheSlotKeepsItsRaisedOrderIntoTheNextTrain) {
  zbtest::Harness h(Opzioni(6));
  ASSERT_TRUE(h.Open("Mate3.1"));
  const Giro g = GiocaRound(h);
  Orologio o{h};
  o.Fino(7.5 + 0.05);
  EXPECT_TRUE(h.Shown(Nome(g.giusta)));
  EXPECT_EQ(Ordine(h, Nome(g.giusta)), 5);
  EXPECT_EQ(Ordine(h, "risultato" + std::to_string(g.giusta)), 6);
  EXPECT_TRUE(Anima(h, g.giusta)) << "a slot hit switches its animation back on";
}

// Bubbles left still by a neutral drop are brought in by the train all the same, and the
// one that carries the next answer wins with it.
TEST(Mate31, AfterNeutralDropsEveryBubbleIsHomeWhenTheNextGatesOpenAndCanWin) {
  int vinteDaFerme = 0;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    zbtest::Harness h(Opzioni(seed));
    h.SetPref("livelloGioco", 2);
    ASSERT_TRUE(h.Open("Mate3.1"));
    const Giro g = AspettaOperazione(h);
    // Picks up and lets go of all three bubbles in turn, which leaves every animation off. The
    // right drop that follows switches on only the winner's.
    for (int k = 1; k <= 3; ++k) Porta(h, k, {-6.0f, 2.5f});
    for (int k = 1; k <= 3; ++k) ASSERT_FALSE(Anima(h, k)) << k;
    Porta(h, g.giusta, Fessura(h));
    ASSERT_EQ(StelleMostrate(h), 1);
    Orologio o{h};
    o.Fino(7.5 + 0.05);
    const Giro g2 = AspettaOperazione(h);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(ACasa(h, k)) << k;
      EXPECT_EQ(Anima(h, k), k == g.giusta) << k;
    }
    // Adds 1 when the new answer sits on a bubble whose animation is off. Which bubble that is
    // depends on the seed, so three seeds are tried and the last check makes sure the case really
    // came up.
    vinteDaFerme += !Anima(h, g2.giusta);
    Porta(h, g2.giusta, Fessura(h));
    EXPECT_EQ(StelleMostrate(h), 2);
    EXPECT_FALSE(h.Shown(Nome(g2.giusta)));
  }
  EXPECT_GT(vinteDaFerme, 0) << "some second round was won by a bubble whose animation was off";
}

// Writes the manager's counter directly and lets one frame pass for the row to follow. Each case
// starts again from two stars, so an ignored value such as 7 leaves two showing, while -3 becomes
// 0 and clears the row.
TEST(Mate31, TheStarRowPutsANegativeCounterToZeroAndIgnoresOneAboveSix) {
  zbtest::Harness h(Opzioni());
  ASSERT_TRUE(h.Open("Mate3.1"));
  h.Step();
  auto& gioco = Gioco(h);
  struct Caso {
    int contatore, dopo, stelle;  // shown afterwards, starting from two
  };
  const Caso casi[] = {{-3, 0, 0}, {0, 0, 0}, {4, 4, 4}, {6, 6, 6}, {7, 7, 2}, {40, 40, 2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE("contatoreStelle " + std::to_string(c.contatore));
    gioco.contatoreStelle = 2;
    h.Step();
    gioco.contatoreStelle = c.contatore;
    h.Step();
    EXPECT_EQ(gioco.contatoreStelle, c.dopo);
    EXPECT_EQ(StelleMostrate(h), c.stelle);
  }
  EXPECT_TRUE(h.GameLog().empty());
}

// --- scene data -----------------------------------------------------------------------------

nlohmann::json& Oggetto(nlohmann::json& doc, const std::string& name) {
  for (auto& o : doc["objects"])
    if (o["name"] == name) return o;
  throw std::runtime_error("no object " + name);
}

// Makes the harness look for scenes in the edited copy's folder too. Callers declare the copy
// before the harness, so it is destroyed after it.
zbtest::HarnessOptions Con(const zbtest::SceneEdit& copia) {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {copia.Dir()};
  return o;
}

TEST(Mate31, TheLanguageSetsTheBannerAndNoLanguageKeepsTheScenesText) {
  zbtest::SceneEdit copia;
  nlohmann::json doc = zbtest::SceneEdit::Read("Mate3.1");
  // A text that matches no translation, so languages 0 and 11, which have none, can be seen to
  // leave the scene's own words in place.
  Oggetto(doc, "giustoText")["text"]["text"] = "?!";
  copia.Write("Mate3.1", doc);
  const std::pair<int, const char*> casi[] = {
      {0, "?!"},
      {1, "CORRECT !!!"},
      {2, "CORRECTO !!!"},
      {3, "CORRECT !!!"},
      {4, "RICHTIG !!!"},
      {5, "CORRETTO !!!"},
      {6, "CORRIGIR !!!"},
      {7, "ВЕРНЫЙ !!!"},
      {8, "KORREKT !!!"},
      {9, "正确 !!!"},
      {10, "正しい !!!"},
      {11, "?!"},
  };
  for (const auto& [lingua, testo] : casi) {
    SCOPED_TRACE("lingua " + std::to_string(lingua));
    zbtest::Harness h(Con(copia));
    h.SetPref("lingua", lingua);
    ASSERT_TRUE(h.Open("Mate3.1"));
    EXPECT_FALSE(h.Shown("giustoText")) << "hidden until a right answer";
    EXPECT_EQ(h.Get("giustoText").GetText()->text, testo);
  }
}

TEST(Mate31, ListsTooShortForTheDrawnValuesAreLoadErrors) {
  struct Caso {
    const char* field;
    std::size_t keep;
  };
  // Fifty pictures cover 0 to 49, one short of the 50 the hardest level can show; three trains are
  // one short of the four drawn from. Both lists are cut by just one needed entry, to test the
  // limit itself.
  for (const Caso& c : {Caso{"immagineNumeri", 50}, Caso{"immagineTreni", 3}}) {
    SCOPED_TRACE(c.field);
    zbtest::SceneEdit copia;
    nlohmann::json doc = zbtest::SceneEdit::Read("Mate3.1");
    auto& list = zbtest::SceneEdit::Fields(doc, "Mate32GameManager")[c.field];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(c.keep), list.end());
    copia.Write("Mate3.1", doc);
    zbtest::Harness h(Con(copia));
    // The scene is validated without being opened, and the message must name both the field and
    // the scene so that whoever edits the data can find the list.
    const std::string why = h.World().ValidateScene("Mate3.1");
    EXPECT_NE(why.find(c.field), std::string::npos) << why;
    EXPECT_NE(why.find("Mate3.1"), std::string::npos) << why;
  }
}

}  // namespace
