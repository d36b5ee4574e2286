// The number tiles of both crosswords, dragged as a child drags them: onto their own cell,
// onto another tile's cell, or anywhere else; and what a touch does once a grid is solved.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/games/subtraction/Cruciverba.h"

namespace {

using zbtest::Vec2;
using zbtest::Vicino;

/// Each game opened on a known deal: tile k belongs on the k-th empty cell in slot order.
///   "Mate3.2":   scheme 0 below hard, cells 1, 15, 21, 25 (tiles 4, 7, 6, 18)
///   "Mate3.2.0": layout 1, scheme 0, boxes 1, 9, 13 (tiles 1, 6, 7)
template <class Gioco>
class Tessere : public ::testing::Test {
 protected:
  using Gara = zbtest::Cruciverba<Gioco>;
  static constexpr int N = Gara::N;

  void Apri(bool conMusica = false) {
    std::vector<double> copione;
    if constexpr (Gara::kGrande) zbtest::GrigliaGrande(copione, 0, 24, {0.1, 0.2, 0.3, 0.4});
    else zbtest::GrigliaPiccola(copione, 1, 0, 0, {0.1, 0.2, 0.3});
    copione.resize(copione.size() + 40, 0.5);  // later grids: whatever comes
    g = std::make_unique<Gara>(zbtest::OpzioniCruciverba(1, copione), conMusica);
    g->h.SetPref("livelloGioco", 2);
    g->h.SetPref("errori2", 3);
    ASSERT_TRUE(g->Apri());
    g->Rivela();
  }

  /// Filled boxes (and, in the small crossword, a sign box): no tile belongs there.
  std::vector<Vec2> Altrove() const {
    if constexpr (Gara::kGrande) return {{0, 2.734f}, {0, -0.41f}};
    else return {{-2.05f, 2.5f}, {-3.624f, 2.5f}};
  }
  /// A spot on no box, for a tap.
  static constexpr Vec2 kVuoto{7.5f, -4.2f};

  std::string X(int k) const { return "X" + std::to_string(k); }
  std::string x(int k) const { return "x" + std::to_string(k); }

  std::unique_ptr<Gara> g;
};

using Giochi = ::testing::Types<zb::Mate32, zb::Mate320>;
class NomiGiochi {
 public:
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, zb::Mate32> ? "Mate32" : "Mate320";
  }
};
TYPED_TEST_SUITE(Tessere, Giochi, NomiGiochi);

TYPED_TEST(Tessere, WithinItsBoxATileSnapsOntoItsCellLocksAndCountsOnce) {
  struct Caso {
    Vec2 scarto;  // from the tile's own cell
    bool posata;
  };
  const Caso casi[] = {{{1.2f, -1.2f}, true}, {{-1.2f, 1.2f}, true}, {{1.21f, 0}, false}, {{0, -1.21f}, false}};
  for (const auto& c : casi) {
    SCOPED_TRACE("dropped " + std::to_string(c.scarto.x) + ", " + std::to_string(c.scarto.y) + " off its cell");
    this->Apri();
    auto& g = *this->g;
    const Vec2 casa = g.Dove(1), cella = g.Bersaglio(1);
    const unsigned suoni = g.Effetti().PlayCount();
    g.Porta(1, cella + c.scarto);
    EXPECT_EQ(g.G().errori, 3);
    if (!c.posata) {
      EXPECT_TRUE(Vicino(g.Dove(1), casa)) << "home";
      EXPECT_EQ(g.Effetti().PlayCount(), suoni) << "silently";
      EXPECT_EQ(g.G().contatore, 0);
      EXPECT_TRUE(g.Collider(1));
      EXPECT_FLOAT_EQ(g.Scala(1), 1.0f);
      continue;
    }
    EXPECT_EQ(g.Dove(1).x, cella.x) << "exactly on the cell";
    EXPECT_EQ(g.Dove(1).y, cella.y);
    EXPECT_EQ(g.h.Get(g.Tessera(1)).LocalScale(), (eng::Vec3{0.7874f, 0.7874f, 1}));
    EXPECT_FALSE(g.Collider(1));
    EXPECT_EQ(g.G().contatore, 1);
    EXPECT_EQ(g.Ordine(this->X(1)), 9);
    EXPECT_EQ(g.Ordine(this->x(1)), 10);
    EXPECT_EQ(g.Effetti().Clip(), "coppiaOk");
    EXPECT_EQ(g.Effetti().PlayCount(), suoni + 1);
    for (int k = 2; k <= TestFixture::N; ++k) EXPECT_TRUE(g.Collider(k)) << "tile " << k << " free again";

    // Every touch end runs the placed tile's drop again: it stays, counts nothing more and
    // stays silent; and it can no longer be picked up.
    g.h.TouchDown(TestFixture::kVuoto);
    g.h.TouchUp(TestFixture::kVuoto);
    g.Trascina(cella, cella + Vec2{3, 0});
    EXPECT_TRUE(Vicino(g.Dove(1), cella));
    EXPECT_EQ(g.G().contatore, 1);
    EXPECT_EQ(g.Effetti().PlayCount(), suoni + 1);
    EXPECT_FALSE(g.Collider(1));
  }
}

TYPED_TEST(Tessere, ADropOnAnotherTilesCellIsAnErrorEvenWhenThatTileIsPlacedThere) {
  this->Apri();
  auto& g = *this->g;
  const Vec2 casa = g.Dove(1);
  g.Porta(1, g.Bersaglio(2));
  EXPECT_EQ(g.Effetti().Clip(), "sbagliato");
  EXPECT_EQ(g.G().errori, 4);
  EXPECT_EQ(g.G().contatore, 0);
  EXPECT_TRUE(Vicino(g.Dove(1), casa));
  // The wrong drop itself changes nothing else: the tile stays raised until the next touch
  // end, and the tiles left at home are the ones that free the others.
  EXPECT_EQ(g.Ordine(this->X(1)), 20);
  EXPECT_EQ(g.Ordine(this->x(1)), 21);
  for (int k = 2; k <= TestFixture::N; ++k) EXPECT_TRUE(g.Collider(k)) << "tile " << k;
  g.h.TouchDown(TestFixture::kVuoto);
  g.h.TouchUp(TestFixture::kVuoto);
  EXPECT_EQ(g.Ordine(this->X(1)), 9);
  EXPECT_EQ(g.Ordine(this->x(1)), 10);
  EXPECT_EQ(g.G().errori, 4);

  // A cell filled by its own tile is still that tile's cell, not a free spot.
  g.Posa(2);
  const Vec2 posata = g.Dove(2);
  g.Porta(1, posata);
  EXPECT_EQ(g.Effetti().Clip(), "sbagliato");
  EXPECT_EQ(g.G().errori, 5);
  EXPECT_TRUE(Vicino(g.Dove(1), casa));
  EXPECT_TRUE(Vicino(g.Dove(2), posata));
  EXPECT_EQ(g.G().contatore, 1);
}

TYPED_TEST(Tessere, ADropAwayFromEveryEmptyCellGoesHomeWithNoSoundAndNoError) {
  this->Apri();
  auto& g = *this->g;
  const Vec2 casa = g.Dove(2);
  for (const Vec2 altrove : this->Altrove()) {
    const unsigned suoni = g.Effetti().PlayCount();
    g.Porta(2, altrove);
    EXPECT_TRUE(Vicino(g.Dove(2), casa));
    EXPECT_EQ(g.Effetti().PlayCount(), suoni);
    EXPECT_EQ(g.G().errori, 3);
    EXPECT_EQ(g.G().contatore, 0);
    EXPECT_EQ(g.Ordine(this->X(2)), 9);
    EXPECT_EQ(g.Ordine(this->x(2)), 10);
  }
}

TYPED_TEST(Tessere, AHeldTileRisesWithItsNumberAndPassesOverTheOthers) {
  this->Apri();
  auto& g = *this->g;
  g.Posa(3);
  const Vec2 da = g.Dove(1);
  g.h.TouchDown(da);
  EXPECT_EQ(g.Ordine(this->X(1)), 20);
  EXPECT_EQ(g.Ordine(this->x(1)), 21);
  EXPECT_GT(g.Ordine("NQuadrato1"), 21) << "its number stays on top of it";
  for (int k = 2; k <= TestFixture::N; ++k) EXPECT_FALSE(g.Collider(k)) << "tile " << k;

  // Across the second tile's home and on: it keeps following the finger.
  const Vec2 sopra = g.Dove(2), oltre = g.Dove(2) + Vec2{0, -1.9f};
  const int passi = static_cast<int>(std::ceil((sopra - da).Length() / 0.4f));
  for (int i = 1; i <= passi; ++i) g.h.TouchMove(da + (sopra - da) * (float(i) / float(passi)));
  for (int i = 1; i <= 6; ++i) g.h.TouchMove(sopra + (oltre - sopra) * (float(i) / 6));
  EXPECT_TRUE(Vicino(g.Dove(1), oltre, 1e-2f));
  g.h.TouchUp(oltre);
  EXPECT_TRUE(Vicino(g.Dove(1), da));
  EXPECT_EQ(g.Ordine("NQuadrato1"), 11);
  EXPECT_TRUE(g.Collider(2));
  EXPECT_FALSE(g.Collider(3)) << "a placed tile stays switched off";
}

TYPED_TEST(Tessere, ATouchBetweenTheLastPlacementAndTheStarCountsNothingAgain) {
  this->Apri();
  auto& g = *this->g;
  for (int k = 1; k < TestFixture::N; ++k) g.Posa(k);
  EXPECT_EQ(g.G().contatore, TestFixture::N - 1);
  g.h.TouchDown(TestFixture::kVuoto);  // mid-round: nothing is counted again
  g.h.TouchUp(TestFixture::kVuoto);
  EXPECT_EQ(g.G().contatore, TestFixture::N - 1);

  g.Posa(TestFixture::N);
  const double posata = g.Ora();
  const unsigned suoni = g.Effetti().PlayCount();
  const Vec2 cella = g.Dove(1);
  g.h.TouchDown(cella);  // a tap on a placed tile
  g.h.TouchUp(cella);
  g.Trascina(cella, cella + Vec2{2.5f, 0});  // and an attempt to drag it away
  ASSERT_LT(g.Ora() - posata, 0.7);

  g.FinoA(4.55, posata);
  EXPECT_EQ(g.G().contatoreStelle, 1);
  EXPECT_EQ(g.StelleMostrate(), 1);
  EXPECT_TRUE(g.h.Shown("riquadro")) << "the next grid";
  EXPECT_EQ(g.Effetti().PlayCount(), suoni + 2) << "one win, then one reveal pop";
  if constexpr (TestFixture::Gara::kGrande) {
    EXPECT_EQ(g.G().numeroCruciverba.size(), 22u) << "one scheme per grid";
  }
}

TYPED_TEST(Tessere, TheStarFollowsTheLastPlacementThenTheMusicThenTheNextGrid) {
  this->Apri(true);
  auto& g = *this->g;
  g.PosaTutte();
  const double posata = g.Ora();
  g.FinoA(0.68, posata);
  EXPECT_EQ(g.StelleMostrate(), 0);
  EXPECT_TRUE(g.h.Shown("riquadro"));
  g.FinoA(0.72, posata);
  EXPECT_EQ(g.StelleMostrate(), 1);
  EXPECT_TRUE(g.h.Shown("stella1"));
  EXPECT_FALSE(g.h.Shown("riquadro"));
  for (int k = 1; k <= TestFixture::N; ++k) EXPECT_FALSE(g.h.Shown(g.Tessera(k)));
  EXPECT_TRUE(g.h.Shown("effettoStelle"));
  EXPECT_EQ(g.Effetti().Clip(), "win");
  EXPECT_TRUE(g.Effetti().IsPlaying());
  EXPECT_TRUE(g.musica->IsPaused());
  g.FinoA(3.18, posata);
  EXPECT_TRUE(g.musica->IsPaused());
  g.FinoA(3.22, posata);
  EXPECT_TRUE(g.musica->IsPlaying());
  EXPECT_FALSE(g.h.Shown("effettoStelle"));
  g.FinoA(4.48, posata);
  EXPECT_FALSE(g.h.Shown("riquadro"));
  g.FinoA(4.52, posata);
  EXPECT_TRUE(g.h.Shown("riquadro"));

  // The next grid's tiles come back whole, and each chimes again when placed.
  g.Rivela();
  for (int k = 1; k <= TestFixture::N; ++k) {
    EXPECT_FLOAT_EQ(g.Scala(k), 1.0f);
    EXPECT_TRUE(g.Collider(k));
  }
  const unsigned suoni = g.Effetti().PlayCount();
  g.Posa(1);
  EXPECT_EQ(g.Effetti().Clip(), "coppiaOk");
  EXPECT_EQ(g.Effetti().PlayCount(), suoni + 1);
  EXPECT_EQ(g.G().contatore, 1);
}

}  // namespace
