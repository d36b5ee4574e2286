// "Mate2.1" played as a child plays it: wait for the trucks, then drag each result bubble
// onto the truck whose subtraction gives its number.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "games/addition/Mate21.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using eng::Vec2;
namespace fs = std::filesystem;

zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345, std::vector<fs::path> altre = {}) {
  zbtest::HarnessOptions o;
  o.seed = seed;
  o.extraSceneDirs = std::move(altre);
  o.extraSceneDirs.push_back(zbtest::TestScenes("games/addition/scenes/camion_rane"));
  return o;
}

std::string Bolla(int k) { return "risultato" + std::to_string(k); }
// k runs from 1 to 3; the array is read without a bounds check.
std::string Figlio(int k) {
  const char* nomi[] = {"figlioBollaUno", "figlioBollaDue", "figlioBollaTre"};
  return nomi[k - 1];
}
// The bubbles rest 4.5 apart on the line y = -3: x is -4.5, 0 and 4.5 for k = 1, 2, 3.
Vec2 Casa(int k) { return {-4.5f + 4.5f * float(k - 1), -3.0f}; }
bool Vicino(Vec2 a, Vec2 b, float eps = 1e-3f) { return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps; }

using gioco::Indice;

/// A truck as the child sees it.
struct Camion {
  int minuendo, sottraendo, figura;
  // True when both numbers and the sign are shown, so a single hidden part makes it false.
  bool numeriMostrati;
  int Differenza() const { return minuendo - sottraendo; }
};

/// One visit of "Mate2.1", with the clock counted in frames from when it opened.
struct Partita : gioco::VisitaAFotogrammi {
  explicit Partita(int livello, std::uint64_t seed = 12345, std::vector<fs::path> altre = {})
      : VisitaAFotogrammi(Opzioni(seed, std::move(altre))) {
    // The preferences are set before Apri opens the scene. The two error counts start from
    // different values, so a test can tell which one the game continued.
    h.SetPref("livelloGioco", livello);
    h.SetPref("errori3", 2);
    h.SetPref("errori2", 5);
  }
  bool Apri() { return h.Open("Mate2.1"); }
  zb::Mate21& Gioco() { return h.Script<zb::Mate21>("gioco"); }

  // The value is the index of the object's picture in the game's number list, so it can be read
  // while the object is hidden too.
  int Numero(const std::string& name) { return Indice(Gioco().immagineNumeri, h.Get(name).GetSprite()->picture); }
  Camion Truck(int t) {
    const std::string n = std::to_string(t);
    // Truck t owns the numbers 2t - 1 and 2t: for truck 2, number3 is the minuend and number4 the
    // subtrahend.
    return {Numero("number" + std::to_string(2 * t - 1)), Numero("number" + std::to_string(2 * t)),
            Indice(Gioco().immagineCamion, h.Get("camion" + n).GetSprite()->picture),
            h.Shown("number" + std::to_string(2 * t - 1)) && h.Shown("number" + std::to_string(2 * t)) &&
                h.Shown("segno" + n)};
  }
  /// The truck whose subtraction gives bubble k's number, as a child works it out.
  int CamionDi(int k) {
    // The three differences of a round are distinct, so the first match is the sole one. 0 means
    // that no truck fits, and callers must check for it before using the result as a truck number.
    const int valore = Numero(Bolla(k));
    for (int t = 1; t <= 3; ++t)
      if (Truck(t).Differenza() == valore) return t;
    return 0;
  }
  // Three similar names are in play: "camion1" is the truck that drives, "camion01" its fixed
  // stop, and "camion001" the marker of bubble 1, which sits at the stop of the truck that bubble
  // belongs to.
  Vec2 Fermata(int t) { return h.Get("camion0" + std::to_string(t)).Position(); }
  const eng::AudioSource& Effetti() { return gioco::Effetti(h); }
  int StelleMostrate() { return gioco::StelleMostrate(h); }
};

/// What one round showed, checked against the rules of the subtractions.
void ControllaRound(Partita& p, int round, int vMax, int daDifferenza) {
  SCOPED_TRACE("round " + std::to_string(round));
  // The sets drop duplicates, so a size of 3 after the loop proves that the trucks' differences
  // and pictures are distinct.
  std::set<int> differenze, figure;
  for (int t = 1; t <= 3; ++t) {
    const Camion c = p.Truck(t);
    EXPECT_TRUE(c.numeriMostrati) << "truck " << t;
    EXPECT_LE(c.minuendo, vMax);
    EXPECT_GE(c.Differenza(), daDifferenza);
    EXPECT_LE(c.Differenza(), vMax);
    // With minuends up to vMax, the largest difference can arise just by taking away 0. Smaller
    // differences must take away at least 1: at vMax 10, the result 9 has to be 10 - 1.
    if (c.Differenza() == vMax) {
      EXPECT_EQ(c.sottraendo, 0) << "only vMax - 0 gives vMax";
    } else {
      EXPECT_GE(c.sottraendo, 1) << c.minuendo << " - " << c.sottraendo;
    }
    differenze.insert(c.Differenza());
    EXPECT_GE(c.figura, 0);
    EXPECT_LE(c.figura, round == 1 ? 6 : 5) << "the bag's last picture is never drawn";
    figure.insert(c.figura);
  }
  EXPECT_EQ(differenze.size(), 3u) << "each bubble fits exactly one truck";
  EXPECT_EQ(figure.size(), 3u) << "the three trucks of a round differ";
  std::set<int> bolle;
  for (int k = 1; k <= 3; ++k) bolle.insert(p.Numero(Bolla(k)));
  // As the differences are already known to be distinct, equal sets mean a one-to-one match of
  // bubbles and trucks.
  EXPECT_EQ(bolle, differenze) << "the bubbles carry the three differences";
}

/// Drags bubble k onto its own truck and checks what a right drop shows. The third
/// delivery's chime may be cut at once by the round's own sound.
void Consegna(Partita& p, int k, bool ultima = false) {
  const int t = p.CamionDi(k);
  // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
  // next line.
  ASSERT_NE(t, 0) << "bubble " << k << " fits no truck";
  const unsigned suoni = p.Effetti().PlayCount();
  p.Trascina(Casa(k), p.Fermata(t));
  EXPECT_FALSE(p.h.Shown(Bolla(k)));
  EXPECT_FALSE(p.Truck(t).numeriMostrati) << "the truck's subtraction goes with its bubble";
  // The round's own sound may already have replaced the chime, so for the third delivery the clip
  // is not checked and the count is a lower bound.
  if (ultima) {
    EXPECT_GE(p.Effetti().PlayCount(), suoni + 1);
    return;
  }
  EXPECT_EQ(p.Effetti().Clip(), "coppiaOk");
  EXPECT_EQ(p.Effetti().PlayCount(), suoni + 1);
}

// --- whole games ---------------------------------------------------------------------------

struct PartitaIntera {
  int livello;
  // Each path has its own flag: a 2 in the flag of the path served makes the visit a replay, while
  // a 2 in the other changes nothing.
  int fineLivello1, fineLivello2;
  bool replay;
  const char* mappa;
  const char* progresso;
  const char* errori;
  // Matches what Partita's constructor stores under the key named in `errori`: 2 for errori3, 5
  // for errori2.
  int erroriIniziali;
  const char* storia;  // nullptr: none shown
  int vMax, daDifferenza;
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in failure
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const PartitaIntera& p, std::ostream* os) {
  *os << "livelloGioco " << p.livello << (p.replay ? ", replay" : "");
}

class Mate21Game : public ::testing::TestWithParam<PartitaIntera> {};

TEST_P(Mate21Game, SixRoundsOfThreeTrucksSaveTheStationOfTheServedPath) {
  const auto& c = GetParam();
  Partita p(c.livello, 7);
  p.h.SetPref("fineLivello1", c.fineLivello1);
  p.h.SetPref("fineLivello2", c.fineLivello2);
  ASSERT_TRUE(p.Apri());
  // Discards whatever was written up to the opening, so the final comparison sees just the writes
  // of the game itself.
  p.h.ClearWrites();
  // At most one of the two pictures is expected. The null test has to come first, because a
  // std::string must not be built from a null pointer.
  for (const char* s : {"astronaveCorpo", "casco"})
    EXPECT_EQ(p.h.Shown(s), c.storia && std::string(c.storia) == s) << s;
  EXPECT_EQ(p.StelleMostrate(), 0);

  // The first bubbles follow the drive-in: 10 s, then 0.8 s apart.
  p.Fino(0, 9.95);
  EXPECT_FALSE(p.h.Shown(Bolla(1)));
  for (int t = 1; t <= 3; ++t) EXPECT_TRUE(Vicino(p.h.Get("camion" + std::to_string(t)).Position(), p.Fermata(t)));
  p.Fino(0, 10.05);
  EXPECT_TRUE(p.h.Shown(Bolla(1)));
  EXPECT_FALSE(p.h.Shown(Bolla(2)));
  EXPECT_EQ(p.Effetti().Clip(), "pop");
  // The third bubble is due at 10 + 2 * 0.8 = 11.6 s.
  p.Fino(0, 11.65);
  EXPECT_TRUE(p.h.Shown(Bolla(2)) && p.h.Shown(Bolla(3)));

  int errori = 0;
  long long vinto = 0;
  for (int round = 1; round <= 6; ++round) {
    ControllaRound(p, round, c.vMax, c.daDifferenza);
    if (round == 2) {  // a bubble on another truck counts and comes home
      const int t = p.CamionDi(1);
      // Picks the next truck round the circle, 1 to 2, 2 to 3 and 3 to 1, so the target is sure to
      // be a wrong one.
      p.Trascina(Casa(1), p.Fermata(t % 3 + 1));
      errori += 1;
      EXPECT_EQ(p.Effetti().Clip(), "sbagliato");
      EXPECT_TRUE(p.h.Shown(Bolla(1)));
      EXPECT_TRUE(Vicino(p.h.Get(Bolla(1)).Position(), Casa(1)));
      EXPECT_TRUE(p.Truck(t).numeriMostrati);
    }
    Consegna(p, 1);
    Consegna(p, 2);
    EXPECT_EQ(p.StelleMostrate(), round - 1) << "two deliveries win nothing yet";
    Consegna(p, 3, true);
    // The frame of the winning drop is the zero point for the times that follow in this round, so
    // it is taken before the extra step.
    vinto = p.frames;
    p.Passo();
    EXPECT_EQ(p.StelleMostrate(), round);
    EXPECT_EQ(p.Effetti().Clip(), "m21_esatto");
    // Waits half a second with the round still won, so a star added on later frames would be
    // noticed.
    p.Fino(vinto, 0.5);
    EXPECT_EQ(p.StelleMostrate(), round) << "one star per round, not one per frame";

    // The trucks wait 1 s after the win before they leave; the check just before it shows that
    // they do not start early.
    p.Fino(vinto, 0.95);
    EXPECT_EQ(p.h.Get("camion1").GetAnimator()->CurrentState(), "Ingresso");
    p.Fino(vinto, 1.05);
    for (int t = 1; t <= 3; ++t)
      EXPECT_EQ(p.h.Get("camion" + std::to_string(t)).GetAnimator()->CurrentState(), "Uscita") << t;
    p.Fino(vinto, 9.95);
    for (int t = 1; t <= 3; ++t)
      EXPECT_GT(p.h.Get("camion" + std::to_string(t)).Position().x, 11.5f) << "truck " << t << " is off screen";
    // The sixth win brings no new trucks; the ending is checked after the loop, with the clock at
    // 9.95 s from the win.
    if (round == 6) break;

    // The next round repeats the opening's rhythm, 10 s after the win: trucks at 10 s, then
    // bubbles at 20, 20.8 and 21.6 s.
    p.Fino(vinto, 10.05);
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(p.h.Shown("camion" + std::to_string(t)));
    p.Fino(vinto, 19.95);
    EXPECT_FALSE(p.h.Shown(Bolla(1)));
    p.Fino(vinto, 20.05);
    EXPECT_TRUE(p.h.Shown(Bolla(1)));
    p.Fino(vinto, 20.75);
    EXPECT_FALSE(p.h.Shown(Bolla(2)));
    p.Fino(vinto, 20.85);
    EXPECT_TRUE(p.h.Shown(Bolla(2)));
    p.Fino(vinto, 21.65);
    EXPECT_TRUE(p.h.Shown(Bolla(3)));
    // The bubbles were left on their trucks by the last drops, so the new round has to bring them
    // back to their places.
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Vicino(p.h.Get(Bolla(k)).Position(), Casa(k))) << k;
  }

  // On a replay the list stays empty and no write is accepted. Otherwise the single wrong drop of
  // round 2 is added to the stored count: 2 + 1 = 3 on the subtraction path, 5 + 1 = 6 on the
  // addition path.
  std::vector<std::string> scritture;
  if (!c.replay)
    scritture = {std::string(c.progresso) + "=5", std::string(c.errori) + "=" + std::to_string(c.erroriIniziali + errori)};
  gioco::FineDellaPartita(p, vinto, "effettoStella", 10.2, 12.7, "Mate2.1", c.mappa, scritture);
  for (const auto& line : p.h.GameLog()) ADD_FAILURE() << "log: " << line;
  for (const auto& line : p.h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Mate21Game,
    ::testing::Values(
        // Below hard: the subtraction path, even when the addition path is finished.
        PartitaIntera{0, 2, 0, false, "MenuMate2.1", "sequenza2", "errori3", 2, "astronaveCorpo", 10, 1},
        PartitaIntera{2, 0, 2, true, "MenuMate2.1", "sequenza2", "errori3", 2, nullptr, 20, 4},
        // Hard: the addition path; its own flag decides replay mode.
        PartitaIntera{3, 0, 2, false, "MenuMate1.1", "sequenza", "errori2", 5, "casco", 50, 10},
        PartitaIntera{3, 2, 0, true, "MenuMate1.1", "sequenza", "errori2", 5, nullptr, 50, 10},
        // A stored value above hard saves to the addition path and so shows its helmet.
        PartitaIntera{4, 0, 0, false, "MenuMate1.1", "sequenza", "errori2", 5, "casco", 50, 10}),
    [](const auto& info) {
      // GoogleTest needs distinct names within a suite; level 3 appears twice and the suffix keeps
      // its two cases apart.
      return "livello" + std::to_string(info.param.livello) + (info.param.replay ? "Replay" : "");
    });

TEST(Mate21Draws, EveryRoundOfManyGamesKeepsTheSubtractionRules) {
  struct Livello {
    int livello, vMax, da;
  };
  // Count how often the rare outcomes turned up, so that the rules about them are not passed by
  // draws that never met them.
  int differenzaMassima = 0, figuraSei = 0;
  for (const Livello l : {Livello{1, 10, 1}, Livello{2, 20, 4}, Livello{3, 50, 10}}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("livello " + std::to_string(l.livello) + " seed " + std::to_string(seed));
      Partita p(l.livello, seed);
      ASSERT_TRUE(p.Apri());
      // Just past the third bubble at 11.6 s, when the whole round can be read and played.
      p.Fino(0, 11.7);
      for (int round = 1; round <= 6; ++round) {
        ControllaRound(p, round, l.vMax, l.da);
        for (int t = 1; t <= 3; ++t) {
          // The comparison adds 1 when it holds. Picture 6 is allowed in the first round alone, so
          // the second counter can grow there and nowhere else.
          differenzaMassima += p.Truck(t).Differenza() == l.vMax;
          figuraSei += p.Truck(t).figura == 6;
        }
        for (int k = 1; k <= 3; ++k) Consegna(p, k, k == 3);
        // Counted from the third delivery; the next round's last bubble comes at 21.6 s. After
        // round 6 there is nothing to wait for.
        if (round < 6) p.Fino(p.frames, 21.7);
      }
    }
  }
  // The draws above did reach the edge cases they check.
  EXPECT_GT(differenzaMassima, 0);
  EXPECT_GT(figuraSei, 0);
}

// --- the drag ------------------------------------------------------------------------------

/// The real scene with truck 2's stop point moved next to truck 1's, so that one release
/// point lies in two markers' boxes.
void FermateVicine(const zbtest::SceneEdit& copia) {
  copia.Copy("Mate2.1", [](nlohmann::json& doc) {
    // Edits the copied document, and truck 2's stop now lies close enough to truck 1's for the
    // point (-4.7, 0.5) to fall in both boxes.
    for (auto& o : doc["objects"])
      if (o["name"] == "camion02") o["position"] = {-3.7, 0.5};
  });
}

TEST(Mate21Drag, TheOwnMarkerIsTestedFirstAndItsBoxIncludesItsEdge) {
  const zbtest::SceneEdit copia;
  FermateVicine(copia);
  // A neutral release sends the bubble home like a wrong one, but makes no sound and adds no
  // error.
  enum Esito { Giusto, Sbagliato, Neutro };
  struct Caso {
    int camion;  // the truck the dragged bubble belongs to
    Vec2 rilascio;
    Esito esito;
  };
  // The corner case measures the box: truck 3 stops at x = 5.7, so a release at 4.3 is 1.4 away
  // and still counts, while 4.2 is 1.5 away and misses.
  const Caso casi[] = {
      {1, {-4.7f, 0.5f}, Giusto},     // in the boxes of trucks 1 and 2: own marker first
      {2, {-4.7f, 0.5f}, Giusto},     // the same point, from the other truck's side
      {3, {-4.7f, 0.5f}, Sbagliato},  // both boxes belong to other bubbles
      {3, {4.3f, -0.9f}, Giusto},     // truck 3's box, on its corner
      {3, {4.2f, 0.5f}, Neutro},      // 1.5 from truck 3 in x
      {1, {1.0f, 0.5f}, Neutro},      // between trucks 2 and 3
  };
  for (const auto& c : casi) {
    SCOPED_TRACE("truck " + std::to_string(c.camion) + " released at " + std::to_string(c.rilascio.x) + ", " +
                 std::to_string(c.rilascio.y));
    Partita p(1, 12345, {copia.Dir()});
    ASSERT_TRUE(p.Apri());
    p.Fino(0, 11.7);
    int k = 0;
    // Which bubble belongs to the truck depends on the draws, so it is looked up in the running
    // game. The loop ends at the first match.
    for (int b = 1; b <= 3 && !k; ++b)
      if (p.CamionDi(b) == c.camion) k = b;
    ASSERT_NE(k, 0);
    const unsigned suoni = p.Effetti().PlayCount();
    p.Trascina(Casa(k), c.rilascio);
    EXPECT_EQ(p.h.Shown(Bolla(k)), c.esito != Giusto);
    EXPECT_EQ(p.Truck(c.camion).numeriMostrati, c.esito != Giusto);
    // The tally starts from the stored 2, and the comparison adds 1 for a wrong drop: 3 after a
    // wrong one, 2 otherwise.
    EXPECT_EQ(p.Gioco().errori, 2 + (c.esito == Sbagliato));
    if (c.esito == Giusto) {
      EXPECT_TRUE(Vicino(p.h.Get(Bolla(k)).Position(), p.Fermata(c.camion))) << "snapped onto its truck";
      EXPECT_EQ(p.Effetti().Clip(), "coppiaOk");
    } else {
      EXPECT_TRUE(Vicino(p.h.Get(Bolla(k)).Position(), Casa(k)));
      EXPECT_EQ(p.Effetti().PlayCount(), suoni + (c.esito == Sbagliato));
      if (c.esito == Sbagliato) {
        EXPECT_EQ(p.Effetti().Clip(), "sbagliato");
      }
    }
  }
}

TEST(Mate21Drag, ABubbleOnATruckAlreadyServedIsWrong) {
  Partita p(1);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 11.7);
  const int servito = p.CamionDi(1);
  Consegna(p, 1);
  // The truck has already lost its subtraction, yet a release on it is a mistake and not a neutral
  // drop: the tally goes from the stored 2 to 3.
  p.Trascina(Casa(2), p.Fermata(servito));
  EXPECT_EQ(p.Effetti().Clip(), "sbagliato");
  EXPECT_EQ(p.Gioco().errori, 3);
  EXPECT_TRUE(p.h.Shown(Bolla(2)));
  EXPECT_TRUE(Vicino(p.h.Get(Bolla(2)).Position(), Casa(2)));
  // It still fits its own truck.
  Consegna(p, 2);
}

TEST(Mate21Drag, AHeldBubbleIsRaisedAndLocksTheOthersUntilItComesHome) {
  Partita p(1);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 11.7);
  auto ordini = [&](int k) {
    // First the order of the bubble object, then that of its child. Both rise by 10 while held,
    // which keeps the child one above its parent.
    return std::pair{p.h.Get(Bolla(k)).GetSprite()->sortingOrder, p.h.Get(Figlio(k)).GetSprite()->sortingOrder};
  };
  auto colliderOn = [&](int k) { return p.h.Get(Bolla(k)).GetCollider()->enabled; };
  EXPECT_EQ(ordini(2), std::pair(10, 11));

  // The touch lands 0.3 right of and 0.2 above the centre. After the move to (0.6, 0.6) the bubble
  // should stand at (0.6 - 0.3, 0.6 - 0.2) = (0.3, 0.4) from its place, with no jump to the
  // finger.
  p.h.TouchDown(Casa(2) + Vec2{0.3f, 0.2f});
  EXPECT_EQ(ordini(2), std::pair(20, 21)) << "the bubble picture stays above its number";
  // With their colliders off, the other bubbles cannot be picked up while this one is held.
  EXPECT_FALSE(colliderOn(1) || colliderOn(3));
  p.h.TouchMove(Casa(2) + Vec2{0.6f, 0.6f});
  EXPECT_TRUE(Vicino(p.h.Get(Bolla(2)).Position(), Casa(2) + Vec2{0.3f, 0.4f})) << "follows with its grab offset";
  p.h.TouchUp(Casa(2) + Vec2{0.6f, 0.6f});
  EXPECT_EQ(ordini(2), std::pair(10, 11));
  EXPECT_TRUE(colliderOn(1) && colliderOn(3));
  EXPECT_TRUE(Vicino(p.h.Get(Bolla(2)).Position(), Casa(2)));

  // Delivered, it keeps its raised orders until it next comes home.
  Consegna(p, 2);
  // A right drop unlocks the other bubbles but does not lower the orders; the two effects of a
  // release are separate.
  EXPECT_EQ(ordini(2), std::pair(20, 21));
  EXPECT_TRUE(colliderOn(1) && colliderOn(3));
  Consegna(p, 1);
  Consegna(p, 3, true);
  p.Fino(p.frames, 21.7);
  EXPECT_TRUE(p.h.Shown(Bolla(2)));
  EXPECT_EQ(ordini(2), std::pair(20, 21));
  // A short drag to a point away from the trucks sends the bubble home, and that return is what
  // sets the orders back. Being put in place for a new round did not.
  p.Trascina(Casa(2), Casa(2) + Vec2{0, 0.8f});
  EXPECT_EQ(ordini(2), std::pair(10, 11));
}

TEST(Mate21Trucks, TrucksShownAgainDriveInFromTheStartAndStopBeforeTheFirstBubble) {
  Partita p(1);
  ASSERT_TRUE(p.Apri());
  p.Fino(0, 11.7);
  for (int k = 1; k <= 3; ++k) Consegna(p, k, k == 3);
  const long long vinto = p.frames;
  p.Fino(vinto, 10.05);
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE("truck " + std::to_string(t));
    auto& camion = p.h.Get("camion" + std::to_string(t));
    EXPECT_EQ(camion.GetAnimator()->CurrentState(), "Ingresso");
    // The trucks left to the right, past x = 11.5, so this position shows that the entry animation
    // began again from its first pose.
    EXPECT_LT(camion.Position().x, -11.5f) << "back off the left edge, not in the exit pose";
    EXPECT_TRUE(p.Truck(t).numeriMostrati);
  }
  p.Fino(vinto, 14.0);
  EXPECT_GT(p.h.Get("camion3").Position().x, -11.5f) << "on its way";
  // Just before the first bubble at 20 s: the trucks must be standing at their stops by the time a
  // bubble can be dragged.
  p.Fino(vinto, 19.95);
  EXPECT_FALSE(p.h.Shown(Bolla(1)));
  for (int t = 1; t <= 3; ++t)
    EXPECT_TRUE(Vicino(p.h.Get("camion" + std::to_string(t)).Position(), p.Fermata(t))) << t;
  // Each marker sits on its bubble's new truck.
  for (int k = 1; k <= 3; ++k)
    EXPECT_TRUE(Vicino(p.h.Get("camion00" + std::to_string(k)).Position(), p.Fermata(p.CamionDi(k)))) << k;
}

TEST(Mate21, HomeLoadsTheServedMapAtOnceAndWritesNothing) {
  struct Caso {
    int livello;
    const char* mappa;
  };
  for (const Caso c : {Caso{1, "MenuMate2.1"}, Caso{3, "MenuMate1.1"}, Caso{4, "MenuMate1.1"}}) {
    SCOPED_TRACE(c.livello);
    Partita p(c.livello);
    eng::AudioSource& musica = gioco::MusicaAvviata(p.h);
    // Paused on purpose before the scene opens, so music playing at the end proves that the home
    // button resumed it.
    musica.Pause();
    ASSERT_TRUE(p.Apri());
    p.h.ClearWrites();
    p.Fino(0, 3.0);  // the trucks are still driving in
    p.h.Tap("home");
    EXPECT_EQ(p.h.Scene(), c.mappa);
    EXPECT_TRUE(musica.IsPlaying());
    // Lets the times of the abandoned round pass, including the first bubble's 10 s, to show that
    // leaving also stopped later writes.
    p.h.Advance(12);
    EXPECT_TRUE(p.h.Writes().empty());
  }
}

}  // namespace
