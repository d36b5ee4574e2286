// "Mate0.1" played as a child plays it: read the row, find the missing number, tap the
// child who carries it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/counting/Mate01.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::Indice;
using gioco::StelleMostrate;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

zb::Mate01& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate01>("gioco"); }

std::string Posto(int k) { return "numero" + std::to_string(k); }
std::string Bambino(int k) { return "bambino" + std::to_string(k); }
std::string Bottone(int k) { return "button" + std::to_string(k); }
std::string Portato(int k) { return "numeroBambino" + std::to_string(k); }

/// The number a row place shows, -1 for the question mark.
int Fila(zbtest::Harness& h, int k) {
  // The row is drawn from the white number list and the children's numbers from the coloured one,
  // so a picture has to be looked up in its own list to give a value.
  return Indice(Gioco(h).elencoNumeriBianchi, h.Get(Posto(k)).GetSprite()->picture);
}
bool Domanda(zbtest::Harness& h, int k) { return h.Get(Posto(k)).GetSprite()->picture == "question"; }
/// The number child k carries.
int Porta(zbtest::Harness& h, int k) {
  return Indice(Gioco(h).elencoNumeriColorati, h.Get(Portato(k)).GetSprite()->picture);
}
/// The look child k shows: its index in the child list (rest 0-4, right 5-9, wrong 10-14).
int Sguardo(zbtest::Harness& h, int k) { return Indice(Gioco(h).elencoBambini, h.Get(Bambino(k)).GetSprite()->picture); }
float Scala(zbtest::Harness& h, int k) { return h.Get(Portato(k)).LocalScale().x; }

// All three conditions count: an object hidden through a parent, a disabled component or a button
// that is not interactable each make the answer untappable.
bool Usabile(zbtest::Harness& h, int k) {
  auto& o = h.Get(Bottone(k));
  return o.ActiveInHierarchy() && o.GetButton()->enabled && o.GetButton()->interactable;
}

const std::string& Animazione(zbtest::Harness& h) { return h.Get("bambini").GetAnimator()->CurrentState(); }

/// What a child reads off the screen once the row is out: the missing number and who carries it.
struct Lettura {
  // 0 is a possible missing number, so "not read yet" has to be -1. Children and places are
  // numbered from 1, which leaves 0 free to mean "none found" in the two fields below.
  int mancante = -1;
  int giusto = 0;  // the child carrying it
  int posto = 0;   // the place of the question mark
};

// The first visible number gives the start of the row, and the place of the question mark gives
// the rest. For "4 ? 6 7" the start is 4 and the mark stands on place 2, so 5 is missing; for "? 5
// 6 7" place 2 gives 5 - 1 = 4, which is the missing number itself. If no child carries it, giusto
// stays 0.
Lettura Leggi(zbtest::Harness& h) {
  Lettura l;
  int primo = -1;
  for (int k = 1; k <= 4; ++k) {
    if (Domanda(h, k)) l.posto = k;
    else if (primo < 0) primo = Fila(h, k) - (k - 1);
  }
  l.mancante = primo + (l.posto - 1);
  for (int k = 1; k <= 3; ++k)
    if (Porta(h, k) == l.mancante) l.giusto = k;
  return l;
}

// --- a whole game ----------------------------------------------------------------------------

class Mate01Game : public ::testing::TestWithParam<bool> {};

TEST_P(Mate01Game, SixMissingNumbersTappedSaveTheStation) {
  const bool replay = GetParam();
  zbtest::Harness h(Opzioni(4));
  h.SetPref("errori1", 6);
  if (replay) h.SetPref("fineLivello0", 2);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate0.1"));
  // From here on the log holds only what is written during play, which the empty checks and the
  // exact comparison at the end rely on.
  h.ClearWrites();
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(h.Shown(Bambino(k)) && h.Shown(Portato(k))) << "the children stand from the start";
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(h.Shown(Posto(k)));
  EXPECT_EQ(StelleMostrate(h), 0);
  h.Step();

  int errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The row place by place: 1.0 s, then every 0.7 s; the buttons at 4.1 s.
    h.Advance(round == 0 ? 0.95 : 0.9);
    // Checked 0.95 s into the round in either case. Later rounds advance 0.05 s less because the
    // previous pass ended 2.25 s after the tap, 0.05 s beyond the set-up of the new round.
    EXPECT_FALSE(h.Shown(Posto(1)));
    EXPECT_EQ(Animazione(h), "Fermi");
    // Taken before the first blip, so that the four places account for exactly four more sounds
    // and the buttons for none.
    const unsigned suoni = Effetti(h).PlayCount();
    h.Advance(0.1);
    EXPECT_TRUE(h.Shown(Posto(1)));
    EXPECT_EQ(Effetti(h).Clip(), "blip");
    EXPECT_EQ(Animazione(h), "Saltello") << "the children move as the row comes up";
    for (int k = 2; k <= 4; ++k) {
      EXPECT_FALSE(h.Shown(Posto(k))) << k;
      // The checks fall at 1.75, 2.45 and 3.15 s, each 0.05 s after its place is due, and the next
      // place must still be hidden.
      h.Advance(0.7);
      EXPECT_TRUE(h.Shown(Posto(k))) << k;
    }
    EXPECT_EQ(Effetti(h).PlayCount(), suoni + 4) << "one blip per place";
    h.Advance(0.9);
    // At 4.05 s the buttons are still off, and 0.1 s later they are on.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Usabile(h, k)) << k;
    h.Advance(0.1);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Usabile(h, k)) << k;
    EXPECT_EQ(Effetti(h).PlayCount(), suoni + 4) << "the buttons come on without a sound";

    // The row: four consecutive numbers within 0..10, one of them asked.
    const Lettura l = Leggi(h);
    ASSERT_NE(l.posto, 0);
    std::set<int> fila;
    // The missing number is put in for the question mark. Four different values whose largest is
    // the smallest plus 3 can only be consecutive, so these checks prove the row without looking
    // at its order; the highest possible row is 7 to 10.
    for (int k = 1; k <= 4; ++k) fila.insert(k == l.posto ? l.mancante : Fila(h, k));
    EXPECT_EQ(fila.size(), 4u);
    EXPECT_GE(*fila.begin(), 0);
    EXPECT_EQ(*fila.rbegin(), *fila.begin() + 3);
    EXPECT_LE(*fila.rbegin(), 10);
    std::set<int> portati;
    for (int k = 1; k <= 3; ++k) {
      portati.insert(Porta(h, k));
      // Together with the three values being different, this leaves exactly one child who fits the
      // question mark.
      EXPECT_TRUE(Porta(h, k) == l.mancante || !fila.count(Porta(h, k))) << "a wrong value is never in the row";
      EXPECT_LT(Sguardo(h, k), 5) << "at rest";
      EXPECT_FLOAT_EQ(Scala(h, k), 0.1f);
    }
    EXPECT_EQ(portati.size(), 3u);
    // The test stops here when nobody carries the number, since the tap below would otherwise look
    // for a button numbered 0.
    ASSERT_NE(l.giusto, 0);

    if (round == 2) {  // both wrong children first: each switches off only its own button
      for (int k = 1; k <= 3; ++k) {
        if (k == l.giusto) continue;
        h.Tap(Bottone(k));
        errori += 1;
        EXPECT_EQ(Effetti(h).Clip(), "errato");
        EXPECT_FALSE(Usabile(h, k));
        EXPECT_GE(Sguardo(h, k), 10) << "the wrong-answer look";
        EXPECT_FLOAT_EQ(Scala(h, k), 0.08f);
        EXPECT_TRUE(Usabile(h, l.giusto));
        EXPECT_TRUE(Domanda(h, l.posto));
      }
      // The counter carries on from the stored 6, on a replay too, so two wrong taps bring it to
      // 8.
      EXPECT_EQ(Gioco(h).errori, 6 + errori);
    }

    h.Tap(Bottone(l.giusto));
    EXPECT_EQ(Effetti(h).Clip(), "esatto");
    EXPECT_FALSE(musica.IsPlaying()) << "a right tap pauses the music";
    // Reading the place through the white list also proves that the question mark's picture was
    // replaced.
    EXPECT_EQ(Fila(h, l.posto), l.mancante) << "the missing number takes the place of the question mark";
    for (int k = 1; k <= 3; ++k) {
      EXPECT_FALSE(Usabile(h, k));
      // This includes the children tapped wrongly in the third round, who must leave the looks 10
      // to 14 for 5 to 9.
      EXPECT_GE(Sguardo(h, k), 5);
      EXPECT_LT(Sguardo(h, k), 10) << "every child shows its right-answer look";
    }
    EXPECT_EQ(StelleMostrate(h), round + 1) << "the star comes at once";
    EXPECT_FALSE(h.Find("effettoStelle")) << "no star effect in this game";

    // The pause is bracketed at 1.45 s and 1.55 s after the tap.
    h.Advance(1.45);
    EXPECT_FALSE(musica.IsPlaying());
    h.Advance(0.1);
    EXPECT_TRUE(musica.IsPlaying()) << "1.5 s of silence";
    h.Advance(0.6);
    EXPECT_TRUE(h.Shown(Posto(1))) << "the completed row stays for 2.2 s";
    EXPECT_EQ(h.Scene(), "Mate0.1");
    // At 2.15 s nothing is saved yet, not even after the sixth star; the save comes with the
    // return to the map.
    EXPECT_TRUE(h.Writes().empty());
    h.Advance(0.1);
    // After the sixth round the map is open by now, so the objects checked below belong to a scene
    // that has been left.
    if (round == 5) break;
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(h.Shown(Posto(k)));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(h.Shown(Bambino(k)));
      EXPECT_LT(Sguardo(h, k), 5);
      EXPECT_FLOAT_EQ(Scala(h, k), 0.1f) << "the carried numbers back to their size";
    }
    EXPECT_EQ(Animazione(h), "Fermi");
  }
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
  EXPECT_TRUE(musica.IsPlaying());
  if (replay) {
    EXPECT_TRUE(h.Writes().empty());
  } else {
    // The order matters as well: progress first, then the tally, which is 6 plus the two wrong
    // taps, "errori1=8".
    EXPECT_EQ(h.Writes(), (std::vector<std::string>{"sequenza0=5", "errori1=" + std::to_string(6 + errori)}));
  }
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

INSTANTIATE_TEST_SUITE_P(Counting, Mate01Game, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Replay" : "FirstVisit"; });

// Twelve fixed seeds with six rounds each give 72 rows, the same ones on every run, enough for
// each place and both ends of the range to turn up.
TEST(Mate01, TheQuestionMarkStandsOnEveryPlaceAndTheRowNeverPasses10) {
  std::set<int> posti, primi;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    zbtest::Harness h(Opzioni(seed));
    ASSERT_TRUE(h.Open("Mate0.1"));
    h.Step();
    for (int round = 0; round < 6; ++round) {
      h.Advance(round == 0 ? 4.15 : 4.1);
      const Lettura l = Leggi(h);
      posti.insert(l.posto);
      // Counting back from the question mark gives the first number: 9 missing on place 3 means
      // the row starts at 7.
      primi.insert(l.mancante - (l.posto - 1));
      h.Tap(Bottone(l.giusto));
      h.Advance(2.25);
    }
    EXPECT_EQ(h.Scene(), "MenuMate0.1");
  }
  EXPECT_EQ(posti, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(*primi.begin(), 0);
  EXPECT_EQ(*primi.rbegin(), 7) << "the row starts from 0 to 7";
}

TEST(Mate01, TheStarLineIsWrittenEveryFrameWhileTheCounterIs0) {
  const std::string riga = "contatore: Out of Range";
  zbtest::Harness h(Opzioni(2));
  ASSERT_TRUE(h.Open("Mate0.1"));
  h.Step();
  int prima = h.CountLog(riga);
  h.Steps(30);
  EXPECT_EQ(h.CountLog(riga), prima + 30);
  // The 30 steps above count for 0.5 s, so the tap again comes 4.15 s into the round, just after
  // the buttons come on.
  h.Advance(4.15 - 0.5);
  h.Tap(Bottone(Leggi(h).giusto));
  // Counted right after the tap, when the star is already won; the 3 s that follow run into the
  // next round and must add no line.
  const int dopo = h.CountLog(riga);
  h.Advance(3);
  EXPECT_EQ(h.CountLog(riga), dopo) << "no line once a star is won";
}

TEST(Mate01, HomeResumesTheMusicAndWritesNothing) {
  zbtest::Harness h(Opzioni());
  h.SetPref("errori1", 3);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate0.1"));
  h.ClearWrites();
  h.Step();
  h.Advance(4.15);
  const Lettura l = Leggi(h);
  // The wrong child is the next one round, 3 going back to 1, and comes first because the right
  // tap switches off every button.
  h.Tap(Bottone(l.giusto % 3 + 1));  // a wrong tap, kept in memory only
  h.Tap(Bottone(l.giusto));
  // Without the music paused here, finding it playing after the home button would prove nothing.
  ASSERT_FALSE(musica.IsPlaying());
  h.Tap("home");
  EXPECT_EQ(h.Scene(), "MenuMate0.1");
  EXPECT_TRUE(musica.IsPlaying());
  // Longer than both the 1.5 s pause and the 2.2 s wait, so anything still pending from the right
  // tap would have shown itself.
  h.Advance(3);
  EXPECT_TRUE(h.Writes().empty());
  EXPECT_EQ(h.Pref("errori1"), 3);
}

}  // namespace
