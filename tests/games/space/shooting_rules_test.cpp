// The rules the three shooting games share, on small test scenes: the target number, the
// star row and its part ends, the save, the carriers' operations and contacts, and the
// spawners' timing. Contacts are delivered to the carriers as the physics would, between
// frames; the ship and the cannon are not part of these scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/audio/AudioPlayers.h"
#include "games/space/Generatori.h"
#include "games/space/Portatori.h"
#include "games/space/Sparo.h"
#include "tests/support/Harness.h"

namespace {

using eng::Vec2;

/// The scripted value that makes Range(a, b) give k.
double Tira(int k, int a, int b) { return (k - a + 0.5) / double(b - a); }

// The scripted values are handed out in draw order, so a test that scripts must first supply the
// draws the controller makes at scene start, and only then those of the carrier or spawner it is
// about. Tests that pass none depend on the seed alone.
zbtest::HarnessOptions Opzioni(std::vector<double> scripted = {}, std::uint64_t seed = 3) {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {zbtest::TestScenes("games/space/scenes")};
  o.scriptedRandom = std::move(scripted);
  o.seed = seed;
  return o;
}

/// One visit of a test scene with its controller, its music playing.
struct Visita {
  zbtest::Harness h;
  // fine and errori are the saved state the visit begins with: fineLivello3 at 2 makes it a
  // replay, errori4 is the error total so far. The preferences go in before Open because the
  // controller draws its targets by difficulty as soon as the scene starts.
  Visita(const std::string& classe, int livello, std::vector<double> scripted = {}, int fine = 0, int errori = 0)
      : h(Opzioni(std::move(scripted))) {
    h.SetPref("livelloGioco", livello);
    h.SetPref("fineLivello3", fine);
    h.SetPref("errori4", errori);
    // Without this the preferences just set would stand in Writes() next to the game's own saves,
    // and the tests that expect an empty list would fail.
    h.ClearWrites();
    EXPECT_TRUE(h.Open("Prova" + classe));
    h.Get("musica").GetAudio()->Play();
    h.Step();
  }
  zb::SparoManager& Gioco() { return h.Script<zb::SparoManager>("gioco"); }
  int Stelle() {
    int n = 0;
    for (int i = 1; i <= 8; ++i) n += h.Shown("stella" + std::to_string(i));
    return n;
  }
  const eng::AudioSource& Musica() { return *h.Get("musica").GetAudio(); }
  const eng::AudioSource& Effetti() { return *h.Get("effetti").GetAudio(); }
  /// A carrier made from a template of the scene (0 saucer, 1 comet, 2 balloon) and started.
  zb::Portatore& Portatore(int quale, Vec2 dove = {0, 0}) {
    const auto& modelli = h.Script<zb::Generatore>("modelli").modelli;
    auto ref = h.World().Instantiate(modelli[static_cast<std::size_t>(quale)], dove);
    // The carrier draws its operation in its first frame, from the target the controller holds at
    // that moment. A test that wants a certain target sets numeroRisultato before calling this.
    h.Step();
    return *ref.get()->GetScript<zb::Portatore>();
  }
  // Calls the handler directly, without a physics step, so the counters can be read before the
  // controller's next frame. Several calls in a row stand for contacts in the same step.
  void Colpisci(zb::Portatore& p, const char* chi) { p.OnCollisionEnter(h.Get(chi)); }
};

// ---- the controller --------------------------------------------------------------------------

TEST(Sparo, TheStarRowFollowsTheCounterAndEightEndsAPartOnce) {
  Visita v("Mate4GameManager", 1);
  auto& g = v.Gioco();
  for (int c = 0; c <= 7; ++c) {
    g.contatoreStelle = c;
    v.h.Step();
    EXPECT_EQ(v.Stelle(), c);
  }
  g.contatoreStelle = -1;
  v.h.Step();
  EXPECT_EQ(g.contatoreStelle, 0);
  EXPECT_EQ(v.Stelle(), 0);
  g.contatoreStelle = 9;  // two true hits between frames at 7
  v.h.Step();
  EXPECT_EQ(v.Stelle(), 8);
  EXPECT_EQ(g.parziale, 1);
  EXPECT_TRUE(g.stelle);
  v.h.Step();
  // Fills the row again while g.stelle is still true. If the controller looked at the counter
  // alone, this frame would count a second part and parziale would be 2.
  g.contatoreStelle = 8;
  v.h.Step();
  EXPECT_EQ(g.parziale, 1) << "the latch holds while the part end runs";
}

TEST(Sparo, TheTestSwitchCompletesThePart) {
  Visita v("Mate41Manager", 2);
  v.Gioco().test = true;
  v.h.Step();
  EXPECT_EQ(v.Gioco().parziale, 1);
  EXPECT_FALSE(v.Gioco().test);
  EXPECT_EQ(v.Stelle(), 8);
}

TEST(Sparo, APartEndClearsTheSkyCelebratesAndStartsTheNextPartFiveSecondsLater) {
  Visita v("Mate4GameManager", 1);
  auto& g = v.Gioco();
  const int primo = g.numeroRisultato;
  auto& volante = v.Portatore(0);
  // The carrier is destroyed below, which leaves the volante reference dangling. Its Id can still
  // be asked for, and Resolve then answers null.
  const auto volanteId = volante.GetObject().Id();
  g.contatoreStelle = 8;
  v.h.Step();
  EXPECT_FALSE(v.h.Shown("numero"));
  EXPECT_TRUE(g.distruttore);
  EXPECT_NE(g.numeroRisultato, primo);
  EXPECT_EQ(v.h.Get("numero").GetSprite()->picture, "num" + std::to_string(g.numeroRisultato)) << "set while hidden";
  v.h.Step();
  EXPECT_EQ(v.h.World().Resolve(volanteId), nullptr) << "carriers are gone by the end of the next frame";

  // A carrier born now vanishes in its first frame, silently and without an explosion.
  const unsigned suoni = v.Effetti().PlayCount();
  const auto& modelli = v.h.Script<zb::Generatore>("modelli").modelli;
  const auto tardivo = v.h.World().Instantiate(modelli[1], {1, 1}).get()->Id();
  v.h.Step();
  EXPECT_EQ(v.h.World().Resolve(tardivo), nullptr);
  EXPECT_EQ(v.h.Find("Botto"), nullptr);
  EXPECT_EQ(v.Effetti().PlayCount(), suoni);

  // Two frames have passed since the part end, so this stops at frame 89 of the 90 that make 1.5
  // s: 2 + 87. The next Advance crosses the mark, and its extra 0.01 s keeps rounding from leaving
  // it a frame short.
  v.h.Advance(1.5 - 3.0 / 60);
  EXPECT_FALSE(v.h.Shown("effettoStelle"));
  v.h.Advance(1.0 / 60 + 0.01);
  EXPECT_TRUE(v.h.Shown("effettoStelle"));
  EXPECT_TRUE(v.Musica().IsPaused());
  EXPECT_EQ(v.Effetti().Clip(), "win");
  v.h.Advance(3.5);
  EXPECT_TRUE(v.h.Shown("numero"));
  EXPECT_EQ(v.Effetti().Clip(), "pop") << "bing";
  EXPECT_TRUE(v.Musica().IsPlaying());
  EXPECT_EQ(g.contatoreStelle, 0);
  EXPECT_FALSE(g.stelle);
  EXPECT_FALSE(g.distruttore);
  EXPECT_FALSE(v.h.Shown("effettoStelle"));
  v.h.Step();
  EXPECT_EQ(v.Stelle(), 0);
}

struct Salvataggio {
  const char* classe;
  // Value of fineLivello3 at the start: 0 for a first walk, 2 for a path already finished, where
  // nothing is saved.
  int fine;
  int sequenza3;      // 0: nothing written
  // The total expected in the save. The visit starts with 4 and makes one error: Mate4GameManager
  // starts the count afresh and writes 1, while the other two add to it and write 5.
  int errori4;
  const char* scena;
};

class Salvataggi : public ::testing::TestWithParam<Salvataggio> {};

TEST_P(Salvataggi, TheSecondPartEndSavesAndLeaves) {
  const auto& c = GetParam();
  Visita v(c.classe, 1, {}, c.fine, 4);
  auto& falso = [&]() -> zb::Portatore& {
    for (;;) {
      auto& p = v.Portatore(0);
      if (!p.esatto) return p;
    }
  }();
  v.Colpisci(falso, "proiettile");
  v.h.Step();
  for (int parte = 0; parte < 2; ++parte) {
    v.Gioco().contatoreStelle = 8;
    v.h.Step();
    // 5.1 s takes the first part past its end, so that the latch is open again for the second. 4.9
    // s stops the second just before the save at 5 s, which the 0.2 s below then crosses.
    v.h.Advance(parte == 0 ? 5.1 : 4.9);
  }
  EXPECT_TRUE(v.h.Writes().empty());
  v.h.Advance(0.2);
  std::vector<std::string> attese;
  if (c.sequenza3) attese = {"sequenza3=" + std::to_string(c.sequenza3), "errori4=" + std::to_string(c.errori4)};
  // The map then turns the marker into its next state; the game's own writes come first.
  const auto& scritte = v.h.Writes();
  // Only the first writes are compared, because the map adds its own. The min keeps the range
  // inside the list when the game wrote less than expected, which then shows as a mismatch and not
  // as a read past the end.
  EXPECT_EQ(std::vector<std::string>(scritte.begin(), scritte.begin() + std::min(scritte.size(), attese.size())), attese);
  // On a replay attese is empty and the prefix check above passes whatever was written, so the
  // emptiness needs its own check.
  if (!c.sequenza3) {
    EXPECT_TRUE(scritte.empty());
  }
  EXPECT_EQ(v.h.Scene(), c.scena);
  if (std::string(c.scena) == "MenuMate3.1") {
    EXPECT_TRUE(v.Musica().IsPlaying()) << "the music is resumed after the load request";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Membri, Salvataggi,
    ::testing::Values(Salvataggio{"Mate4GameManager", 0, 1, 1, "MenuMate3.1"}, Salvataggio{"Mate41Manager", 0, 3, 5, "MenuMate3.1"},
                      Salvataggio{"Mate42", 0, 5, 5, "Sequenza12"}, Salvataggio{"Mate4GameManager", 2, 0, 0, "MenuMate3.1"},
                      Salvataggio{"Mate41Manager", 2, 0, 0, "MenuMate3.1"}, Salvataggio{"Mate42", 2, 0, 0, "MenuMate3.1"}),
    [](const auto& i) { return std::string(i.param.classe) + (i.param.fine ? "_replay" : ""); });

TEST(Sparo, HomeResumesTheMusicAtTimeScaleOneAndSavesNothing) {
  Visita v("Mate42", 3);
  for (int parte = 0; parte < 2; ++parte) {
    v.Gioco().contatoreStelle = 8;
    v.h.Step();
    // Only the first part is waited out. The second would save and leave the scene by itself at 5
    // s, so the test stops 2 s into it, after the music's pause at 1.5 s.
    if (parte == 0) v.h.Advance(5.1);
  }
  v.h.Advance(2);  // the second part end has paused the music
  ASSERT_TRUE(v.Musica().IsPaused());
  v.h.World().GetTime().SetTimeScale(0);
  v.h.Tap("home");
  EXPECT_EQ(v.h.Scene(), "MenuMate3.1");
  EXPECT_EQ(v.h.World().GetTime().TimeScale(), 1.0f);
  EXPECT_TRUE(v.h.Writes().empty());
  EXPECT_TRUE(v.Musica().IsPlaying());
}

struct Bersagli {
  int livello;
  std::vector<int> lista;
};

class ListeBersagli : public ::testing::TestWithParam<Bersagli> {};

TEST_P(ListeBersagli, AVisitDrawsThreeDistinctTargetsFromItsDifficultysList) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    zbtest::Harness h(Opzioni({}, seed));
    h.SetPref("livelloGioco", GetParam().livello);
    ASSERT_TRUE(h.Open("ProvaMate4GameManager"));
    h.Step();
    auto& g = h.Script<zb::SparoManager>("gioco");
    std::set<int> visti;
    for (int parte = 0; parte < 3; ++parte) {
      visti.insert(g.numeroRisultato);
      const auto& l = GetParam().lista;
      EXPECT_NE(std::find(l.begin(), l.end(), g.numeroRisultato), l.end()) << g.numeroRisultato;
      if (parte < 2) {
        g.contatoreStelle = 8;
        h.Step();
        // The first wait has to outlast the 5 s until the latch opens. After the second end 0.1 s
        // is enough, as the new target is there at once, and a full wait would leave the scene and
        // take g with it.
        h.Advance(parte == 0 ? 5.1 : 0.1);
      }
    }
    EXPECT_EQ(visti.size(), 3u);
  }
}

// The lists hold 10, 15 and 20 targets. Operazioni relies on these lengths, since the controller
// draws one shuffle key per target: changing a list's length means changing chiavi there too.
const std::vector<int> kFacile{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const std::vector<int> kMedio{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<int> kDifficile{12, 14, 15, 16, 18, 20, 21, 24, 25, 27, 28, 30, 32, 35, 36, 40, 42, 45, 48, 50};
// Difficulties outside 1 to 3 fall to the nearest list: 0 and -2 draw from the easy one, 7 from
// the hard one.
INSTANTIATE_TEST_SUITE_P(Livelli, ListeBersagli,
                         ::testing::Values(Bersagli{0, kFacile}, Bersagli{1, kFacile}, Bersagli{-2, kFacile}, Bersagli{2, kMedio},
                                           Bersagli{3, kDifficile}, Bersagli{7, kDifficile}));

// ---- the carriers -----------------------------------------------------------------------------

TEST(FattoriA50, TheRowsToThirtyAreTheSharedOnesThenThirtyTwoToFifty) {
  const auto& righe = zb::TabellaFattori50().Rows();
  ASSERT_EQ(righe.size(), zb::kRigheFattori30.size() + 8);
  for (std::size_t i = 0; i < zb::kRigheFattori30.size(); ++i) {
    EXPECT_EQ(righe[i].product, zb::kRigheFattori30[i].product);
    EXPECT_EQ(righe[i].count, zb::kRigheFattori30[i].count);
    // The order of the pairs counts too, because a carrier picks its pair by index:
    // difficile36Moltiplicazione draws index 2 and expects 9 x 4.
    for (int k = 0; k < righe[i].count; ++k) EXPECT_EQ(righe[i].pairs[k], zb::kRigheFattori30[i].pairs[k]);
  }
  for (const auto& r : righe)
    for (int k = 0; k < r.count; ++k) EXPECT_EQ(r.pairs[k].first * r.pairs[k].second, r.product);
  eng::Random rand(std::make_unique<eng::SeededRandom>(1));
  EXPECT_EQ(zb::TabellaFattori50().Pair(rand, 49), (zb::Fattori{7, 7}));
  EXPECT_EQ(zb::TabellaFattori50().Pair(rand, 25), (zb::Fattori{5, 5}));
  EXPECT_EQ(zb::TabellaFattori50().Row(40)->count, 2);
}

struct Operazione {
  const char* caso;
  int livello;
  int bersaglio;
  std::vector<double> tiri;  // the carrier's own draws, in order
  // segno is 0 for plus, 1 for minus and 2 for times.
  int primo, segno, secondo;
  bool esatto;
  int mostrato;  // the result the operation gives
};

class Operazioni : public ::testing::TestWithParam<Operazione> {};

TEST_P(Operazioni, TheCarrierBuildsItsOperationFromItsDraws) {
  const auto& c = GetParam();
  const int chiavi = c.livello <= 1 ? 10 : c.livello == 2 ? 15 : 20;
  // Equal keys do no harm, because the target this shuffle gives is overwritten below. What
  // matters is that exactly this many values are used up, or the carrier's draws would be shifted.
  std::vector<double> tiri(static_cast<std::size_t>(chiavi), 0.5);  // the controller's shuffle keys
  tiri.insert(tiri.end(), c.tiri.begin(), c.tiri.end());
  Visita v("Mate4GameManager", c.livello, tiri);
  // Must come before the carrier is made, as its operands and their ranges follow from the target:
  // at target 5 the first addend is drawn from [0,6).
  v.Gioco().numeroRisultato = c.bersaglio;
  auto& p = v.Portatore(0);
  EXPECT_EQ(p.primoNumero, c.primo);
  EXPECT_EQ(p.segno, c.segno);
  EXPECT_EQ(p.secondoNumero, c.secondo);
  EXPECT_EQ(p.esatto, c.esatto);
  EXPECT_EQ(p.numero, c.mostrato);
  EXPECT_TRUE(p.primoValore.empty() && p.secondoValore.empty());
  EXPECT_EQ(v.h.Get("primo").GetSprite()->picture, "num" + std::to_string(c.primo));
}

// Draw order: true/false [0,10) (above 5 false), then the operation ([0,12) at exactly 3,
// else [0,10)), then the operands.
const Operazione kOperazioni[] = {
    {"facile10SottrazioneVera", 1, 10, {Tira(0, 0, 10), Tira(5, 0, 10)}, 10, 1, 0, true, 10},
    {"facileAddizioneVeraTPiuZero", 0, 5, {Tira(5, 0, 10), Tira(4, 0, 10), Tira(5, 0, 6)}, 5, 0, 0, true, 5},
    {"facileAddizioneVeraZeroPiuT", 0, 5, {Tira(5, 0, 10), Tira(0, 0, 10), Tira(0, 0, 6)}, 0, 0, 5, true, 5},
    {"facile7AddizioneFalsaSale", 1, 7, {Tira(6, 0, 10), Tira(0, 0, 10), Tira(1, 1, 3), Tira(3, 0, 9)}, 3, 0, 5, false, 8},
    {"facile8SottrazioneFalsaScende", 1, 8, {Tira(9, 0, 10), Tira(9, 0, 10), Tira(2, 1, 3), Tira(0, 0, 4)}, 10, 1, 4, false, 6},
    {"medio19AddizioneFalsa", 2, 19, {Tira(7, 0, 10), Tira(2, 0, 10), Tira(1, 1, 3), Tira(18, 0, 19)}, 18, 0, 0, false, 18},
    {"medio20SottrazioneZero", 2, 20, {Tira(0, 0, 10), Tira(5, 0, 10)}, 20, 1, 0, true, 20},
    {"medioSottrazioneVeraMaiMenoZero", 2, 12, {Tira(0, 0, 10), Tira(5, 0, 10), Tira(7, 0, 8)}, 13, 1, 1, true, 12},
    {"difficile48SottrazioneFalsa", 3, 48, {Tira(8, 0, 10), Tira(5, 0, 12), Tira(2, 1, 3), Tira(3, 0, 4)}, 47, 1, 1, false, 46},
    {"difficile50AddizioneFalsa", 3, 50, {Tira(6, 0, 10), Tira(0, 0, 12), Tira(1, 1, 3), Tira(0, 0, 50)}, 0, 0, 49, false, 49},
    {"difficile20Moltiplicazione", 3, 20, {Tira(0, 0, 10), Tira(8, 0, 12), Tira(1, 0, 2)}, 10, 2, 2, true, 20},
    {"difficile36Moltiplicazione", 3, 36, {Tira(0, 0, 10), Tira(11, 0, 12), Tira(2, 0, 3)}, 9, 2, 4, true, 36},
    {"difficile12MoltiplicazioneFalsaRitirata",
     3,
     12,
     {Tira(6, 0, 10), Tira(9, 0, 12), Tira(3, 1, 8), Tira(4, 1, 8), Tira(2, 1, 8), Tira(6, 1, 8), Tira(5, 1, 8), Tira(2, 1, 8)},
     5,
     2,
     2,
     false,
     12},
    {"difficileSpartizione3Addizione", 3, 15, {Tira(0, 0, 10), Tira(3, 0, 12), Tira(15, 0, 16)}, 15, 0, 0, true, 15},
    {"difficileSpartizione4Sottrazione", 3, 15, {Tira(0, 0, 10), Tira(4, 0, 12), Tira(34, 0, 35)}, 16, 1, 1, true, 15},
    {"sopraDifficileSoloPiuEMeno", 7, 20, {Tira(0, 0, 10), Tira(9, 0, 10), Tira(0, 0, 30)}, 50, 1, 30, true, 20},
    {"sottoDifficileSpartizione4Addizione", 2, 9, {Tira(0, 0, 10), Tira(4, 0, 10), Tira(2, 0, 10)}, 2, 0, 7, true, 9},
};

// Trace of facile7AddizioneFalsaSale, target 7: 6 is above 5, so the carrier is false; 0 picks the
// addition; 1 moves the result up to 8; 3 is the first operand, which leaves 8 - 3 = 5 for the
// second. In difficile12MoltiplicazioneFalsaRitirata the pairs 3 x 4 and 2 x 6 both give the
// target 12 and are drawn again, until 5 x 2 does not.
INSTANTIATE_TEST_SUITE_P(Casi, Operazioni, ::testing::ValuesIn(kOperazioni), [](const auto& i) { return std::string(i.param.caso); });

TEST(Portatori, ABalloonShowsAnyOfItsPictures) {
  std::vector<double> tiri(10, 0.5);
  // In order: true, addition, first operand 0 (so 0 + 5), and then the balloon's own draw, index 2
  // of its three pictures.
  for (double d : {Tira(0, 0, 10), Tira(0, 0, 10), Tira(0, 0, 6), Tira(2, 0, 3)}) tiri.push_back(d);
  Visita v("Mate42", 1, tiri);
  v.Gioco().numeroRisultato = 5;
  auto& p = v.Portatore(2);
  EXPECT_EQ(p.GetObject().FindChild("pallone")->GetSprite()->picture, "star_grey");
  EXPECT_FLOAT_EQ(p.GetObject().GetBody()->Velocity().y, -0.5f);
}

TEST(Portatori, EachMemberStartsFallingAtItsOwnVelocity) {
  Visita v("Mate41Manager", 1);
  EXPECT_EQ(v.Portatore(0, {-4, 0}).GetObject().GetBody()->Velocity(), (Vec2{0, -0.5f}));
  EXPECT_EQ(v.Portatore(1, {4, 0}).GetObject().GetBody()->Velocity(), (Vec2{0.2f, -0.7f}));
}

TEST(Portatori, HitsCountStarsAndErrorsOnceAndTheBarRemovesSilently) {
  Visita v("Mate4GameManager", 1);
  auto& g = v.Gioco();
  auto crea = [&](bool esatto) -> zb::Portatore& {
    for (;;) {
      auto& p = v.Portatore(0, {2, 1});
      if (p.esatto == esatto) return p;
      // The bar takes an unwanted carrier away without touching stars, errors or sound, so the
      // search leaves the counts under test alone.
      v.Colpisci(p, "barra");
      v.h.Step();
    }
  };
  // A false hit at 0 stars: -1, then 0 at the next frame, and one error.
  auto& falso = crea(false);
  v.Colpisci(falso, "proiettile");
  EXPECT_EQ(g.contatoreStelle, -1);
  EXPECT_EQ(g.errori, 1);
  v.h.Step();
  EXPECT_EQ(g.contatoreStelle, 0);
  // Lets the first explosion die, so that the Botto found further down can only be the one of the
  // true hit.
  v.h.Advance(2.1);
  ASSERT_EQ(v.h.Find("Botto"), nullptr) << "an explosion is gone 2 s after it starts";

  // A true hit: a star, the explosion where the carrier was, with its rotation, and its sound.
  auto& vero = crea(true);
  vero.GetObject().SetRotation(30);
  const Vec2 dove = vero.GetObject().Position();
  v.Colpisci(vero, "proiettile");
  v.Colpisci(vero, "proiettile");  // a second projectile in the same step
  v.Colpisci(vero, "barra");
  EXPECT_EQ(g.contatoreStelle, 1) << "a carrier counts once";
  EXPECT_EQ(v.Effetti().Clip(), "pop");
  v.h.Step();
  auto* botto = v.h.Find("Botto");
  ASSERT_NE(botto, nullptr);
  EXPECT_EQ(botto->Position(), dove);
  EXPECT_FLOAT_EQ(botto->Rotation(), 30);

  // The bar: no count, no sound.
  auto& altro = crea(false);
  const unsigned suoni = v.Effetti().PlayCount();
  v.Colpisci(altro, "barra");
  v.h.Step();
  EXPECT_EQ(g.contatoreStelle, 1);
  EXPECT_EQ(g.errori, 1);
  EXPECT_EQ(v.Effetti().PlayCount(), suoni);
}

TEST(Portatori, ThePlayerSwitchesTheColliderOffForElevenSecondsOfGameTime) {
  Visita v("Mate4GameManager", 1);
  auto& p = v.Portatore(0);
  auto* collider = p.GetObject().FindChild("corpo")->GetCollider();
  p.OnTriggerEnter(v.h.Get("giocatore"));
  p.OnTriggerEnter(v.h.Get("proiettile"));  // other trigger tags are ignored
  EXPECT_EQ(v.h.CountLog("DisattivaCollider"), 1);
  EXPECT_FALSE(collider->enabled);
  v.h.Advance(5);
  v.h.World().GetTime().SetTimeScale(0);
  v.h.Advance(20);
  EXPECT_FALSE(collider->enabled) << "the wait holds while the game is paused";
  v.h.World().GetTime().SetTimeScale(1);
  // A second contact, 5 s of game time after the first; the 20 s at time scale 0 add nothing. The
  // first routine ends at 11 s, which 5 + 6.05 passes. The second ends at 5 + 11 = 16 s, and the
  // last 5.0 s reach 16.05.
  p.OnTriggerEnter(v.h.Get("giocatore"));
  v.h.Advance(6.05);
  EXPECT_TRUE(collider->enabled);
  // Switched off by hand, since the collider is already on and the second routine's work could not
  // be seen otherwise.
  collider->enabled = false;
  v.h.Advance(5.0);
  EXPECT_TRUE(collider->enabled) << "the second contact's routine switches it on again";
}

// ---- the spawners -----------------------------------------------------------------------------

struct Tempi {
  const char* nome;
  int ritardo, periodo;  // the integer draws
  int ritardoDa, ritardoA, periodoDa, periodoA;
};

class Generatori : public ::testing::TestWithParam<Tempi> {};

// "ProvaGeneratori" starts, in order: the controller (10 shuffle keys), then ufo1, comete1
// and alieni1, two draws each.
TEST_P(Generatori, SpawnsLandAtTheDelayThenEveryPeriodAndWaitDuringAPause) {
  const auto& t = GetParam();
  std::vector<double> tiri(10, 0.5);
  for (const char* nome : {"ufo1", "comete1", "alieni1"}) {
    const bool questo = std::string(nome) == t.nome;
    // The other two spawners get the last value of their ranges, which delays them as far as
    // possible. They may still spawn in the time tested, which is why the count below goes by the
    // template's name.
    tiri.push_back(questo ? Tira(t.ritardo, t.ritardoDa, t.ritardoA) : 0.999);
    tiri.push_back(questo ? Tira(t.periodo, t.periodoDa, t.periodoA) : 0.999);
  }
  // Each spawn draws its template and then the carrier's own draws: plenty of them.
  for (int i = 0; i < 400; ++i) tiri.push_back(0.3);
  zbtest::Harness h(Opzioni(tiri));
  h.SetPref("livelloGioco", 1);
  ASSERT_TRUE(h.Open("ProvaGeneratori"));
  const auto& g = h.Script<zb::Generatore>(t.nome);
  EXPECT_EQ(g.initialTime, float(t.ritardo));
  EXPECT_EQ(g.spawTime, float(t.periodo));
  // Each spawner of the scene makes carriers of its own template.
  const std::string modello = std::string(t.nome) == "ufo1" ? "Disco" : std::string(t.nome) == "comete1" ? "Cometa" : "Palloncino";
  auto contaPortatori = [&] {
    int n = 0;
    for (const auto* o : h.World().Objects()) n += o->Name() == modello;
    return n;
  };
  // With delay 1 and period 15 the checks fall at 0.95 s, 1.05 s and 15.95 s, just before the
  // second spawn at 16 s. The pause begins there, and 0.1 s after it game time is 16.05 s.
  h.Advance(t.ritardo - 0.05);
  EXPECT_EQ(contaPortatori(), 0);
  h.Advance(0.1);
  EXPECT_EQ(contaPortatori(), 1);
  h.Advance(t.periodo - 0.1);
  EXPECT_EQ(contaPortatori(), 1);
  h.World().GetTime().SetTimeScale(0);
  h.Advance(30);
  EXPECT_EQ(contaPortatori(), 1) << "a spawn due during a pause waits";
  h.World().GetTime().SetTimeScale(1);
  h.Advance(0.1);
  EXPECT_EQ(contaPortatori(), 2);
}

// The pairs are the smallest and largest values of each spawner's ranges, whose upper ends are
// excluded: for comete1, delay 1 or 6 from [1, 7) and period 4 or 9 from [4, 10).
INSTANTIATE_TEST_SUITE_P(
    Estremi, Generatori,
    ::testing::Values(Tempi{"ufo1", 1, 15, 1, 20, 15, 25}, Tempi{"ufo1", 19, 24, 1, 20, 15, 25},
                      Tempi{"comete1", 1, 4, 1, 7, 4, 10}, Tempi{"comete1", 6, 9, 1, 7, 4, 10},
                      Tempi{"alieni1", 1, 15, 1, 20, 15, 35}, Tempi{"alieni1", 19, 34, 1, 20, 15, 35}),
    [](const auto& i) { return std::string(i.param.nome) + "_" + std::to_string(i.param.ritardo); });

}  // namespace
