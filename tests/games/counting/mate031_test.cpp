// "Mate0.3.1" played as a child plays it: below hard pick the sign of a ? b = r, at hard
// call a × b = c true or false, by tapping one of the two children.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "games/counting/Mate031.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::Indice;
using gioco::StelleMostrate;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed = 12345) { return gioco::Opzioni(seed, {"games/counting/scenes"}); }

zb::Mate031& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate031>("gioco"); }

// The index of the picture in numeri is taken as the number itself, so the checks judge what the
// screen shows and not what the script holds in its own variables.
int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).numeri, h, name); }
const eng::Picture& Figura(zbtest::Harness& h, const std::string& name) { return h.Get(name).GetSprite()->picture; }
/// The look child k shows: its index in the child list (rest 0-4, right 5-9, wrong 10-14).
int Sguardo(zbtest::Harness& h, int k) {
  // The three bands of five looks let a test ask for a kind of look without knowing which child
  // was drawn: 3 is a resting look, 7 a right-answer look, 12 a wrong-answer look.
  return Indice(Gioco(h).elencoBambini, Figura(h, "bambino" + std::to_string(k)));
}
std::string Bottone(int k) { return "button" + std::to_string(k); }

// All three conditions must hold: a hidden button, a disabled one and one that is not interactable
// are alike to the child, who gets no answer from a tap.
bool Usabile(zbtest::Harness& h, int k) {
  auto& o = h.Get(Bottone(k));
  return o.ActiveInHierarchy() && o.GetButton()->enabled && o.GetButton()->interactable;
}

const std::string& Animazione(zbtest::Harness& h) { return h.Get("bambini").GetAnimator()->CurrentState(); }

// The five parts of the equation and the two children. Each round checks that all seven are hidden
// twice: before its first part appears, and again once the star step has cleared it.
const char* const kEquazione[] = {"primoNumero", "segno", "secondoNumero", "uguale", "risultato", "bambino1", "bambino2"};

/// One round as the child reads it once the result is out.
struct Lettura {
  // Leggi fills a, b and c by position from the first, second and result numbers, so these three
  // must stay first and in this order.
  int a = 0, b = 0, c = 0;
  bool somma = false;  // sign mode: a + b = c (else a - b = c)
  bool vero = false;   // product mode: a × b = c
  int giusto = 0;      // the button of the right answer
};

// Works out the right button from the numbers alone, as a counting child would, and so may run
// only once the result is shown. Below hard, 7 ? 3 = 10 gives button 1 and 7 ? 3 = 4 gives button
// 2; at hard, 3 × 4 = 12 gives button 1 and 3 × 4 = 13 gives button 2.
Lettura Leggi(zbtest::Harness& h, bool difficile) {
  Lettura l{Valore(h, "primoNumero"), Valore(h, "secondoNumero"), Valore(h, "risultato")};
  if (difficile) {
    l.vero = l.a * l.b == l.c;
    l.giusto = l.vero ? 1 : 2;
  } else {
    // The sum is tried first. With b = 0 both signs would fit and the sum would win, which is why
    // the whole-game test also demands that neither number is 0.
    l.somma = l.a + l.b == l.c;
    EXPECT_TRUE(l.somma || l.a - l.b == l.c) << l.a << " ? " << l.b << " = " << l.c;
    l.giusto = l.somma ? 1 : 2;
  }
  return l;
}

// --- a whole game ----------------------------------------------------------------------------

struct Partita {
  // 3 and above plays the true-or-false products, anything lower the signs. The other fields are
  // what that level should read, save and open, so a row must be changed as a whole.
  int livelloGioco;
  bool replay;
  const char* finishedKey;
  const char* progressKey;
  int marker;
  const char* errorKey;
  const char* otherErrorKey;
  const char* map;
  bool ala;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Partita; failures then name the level instead of dumping bytes.
void PrintTo(const Partita& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (p.replay ? ", replay" : "");
}

// The fixture is empty because the harness needs the parameter for its seed and preferences, and
// is therefore built inside the test body.
class Mate031Game : public ::testing::TestWithParam<Partita> {};

// Plays six rounds and checks each timed event from both sides, just before and just after it is
// due. The saves are compared at the end, once the sixth star sequence has led to the map.
TEST_P(Mate031Game, SixRoundsAnsweredByTheChildrenSaveTheServedStation) {
  const Partita& c = GetParam();
  const bool difficile = c.livelloGioco >= 3;
  zbtest::Harness h(Opzioni(11 + static_cast<std::uint64_t>(c.livelloGioco)));
  h.SetPref("livelloGioco", c.livelloGioco);
  h.SetPref(c.errorKey, 2);
  // The two tallies start at different values so that a mix-up shows: one error must save 3 under
  // errorKey, while counting from the other key would give 10.
  h.SetPref(c.otherErrorKey, 9);
  if (c.replay) h.SetPref(c.finishedKey, 2);
  eng::AudioSource& musica = gioco::MusicaAvviata(h);
  ASSERT_TRUE(h.Open("Mate0.3.1"));
  // Clearing after Open drops whatever setting up and opening recorded, so the list compared at
  // the end holds nothing but the writes of the play itself.
  h.ClearWrites();
  h.Step();
  EXPECT_EQ(h.Shown("ala"), c.ala);
  EXPECT_FALSE(h.Shown("effettoStelle"));
  EXPECT_EQ(StelleMostrate(h), 0);
  // The children hold their marks for the whole visit.
  EXPECT_EQ(Figura(h, "segnoBambino1"), difficile ? "m031_vero" : "sign_plus");
  EXPECT_EQ(Figura(h, "segnoBambino2"), difficile ? "m031_falso" : "sign_minus");

  // Holds products at hard and results below it. At hard 2 × 6 and 3 × 4 therefore count as the
  // same question, since both insert 12.
  std::set<int> chiesti;
  int somme = 0, veri = 0, errori = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // First number and children at 0.9 s, then one part every 0.5 s; the answers at 2.9 s.
    h.Advance(round == 0 ? 0.85 : 0.8);
    for (const char* o : kEquazione) EXPECT_FALSE(h.Shown(o)) << o;
    h.Advance(0.1);
    EXPECT_TRUE(h.Shown("primoNumero") && h.Shown("bambino1") && h.Shown("bambino2"));
    EXPECT_FALSE(h.Shown("segno"));
    EXPECT_EQ(Effetti(h).Clip(), "pop");
    h.Advance(0.5);
    EXPECT_TRUE(h.Shown("segno"));
    EXPECT_EQ(Figura(h, "segno"), difficile ? "sign_times" : "question");
    EXPECT_FALSE(h.Shown("secondoNumero"));
    h.Advance(0.5);
    EXPECT_TRUE(h.Shown("secondoNumero"));
    EXPECT_FALSE(h.Shown("uguale"));
    h.Advance(0.5);
    EXPECT_TRUE(h.Shown("uguale"));
    h.Advance(0.4);
    EXPECT_FALSE(h.Shown("risultato"));
    EXPECT_FALSE(Usabile(h, 1) || Usabile(h, 2));
    // This step goes from 2.85 s to 2.95 s, across the 2.9 s mark at which the result appears and
    // both buttons open together.
    h.Advance(0.1);
    EXPECT_TRUE(h.Shown("risultato"));
    ASSERT_TRUE(Usabile(h, 1) && Usabile(h, 2));
    EXPECT_NE(Sguardo(h, 1), Sguardo(h, 2));
    EXPECT_LT(Sguardo(h, 1), 5);
    EXPECT_LT(Sguardo(h, 2), 5);

    const Lettura l = Leggi(h, difficile);
    if (difficile) {
      const int prodotto = l.a * l.b;
      EXPECT_TRUE(chiesti.insert(prodotto).second) << prodotto << " asked twice";
      veri += l.vero;
      // A false product lies one above or one below the real one, but 1 and 2 may only go up: 1 ×
      // 2 may be shown as 3, not as 1.
      if (!l.vero) {
        EXPECT_EQ(std::abs(l.c - prodotto), 1) << "a false product is off by exactly 1";
        if (prodotto <= 2) {
          EXPECT_EQ(l.c, prodotto + 1);
        }
      }
    } else {
      EXPECT_TRUE(chiesti.insert(l.c).second) << l.c << " asked twice";
      EXPECT_GE(l.c, 5);
      EXPECT_LE(l.c, 17);
      EXPECT_GE(std::min(l.a, l.b), 1) << "no number is 0";
      EXPECT_LE(l.a, 20);
      somme += l.somma;
    }

    // One error in the third of six rounds is enough to prove the tally. As the buttons are 1 and
    // 2, 3 - giusto is the other one.
    if (round == 2) {  // the wrong child first
      const int sbagliato = 3 - l.giusto;
      h.Tap(Bottone(sbagliato));
      errori += 1;
      EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
      EXPECT_FALSE(Usabile(h, sbagliato));
      EXPECT_TRUE(Usabile(h, l.giusto));
      EXPECT_GE(Sguardo(h, sbagliato), 10) << "the wrong-answer look";
      EXPECT_LT(Sguardo(h, l.giusto), 5);
      EXPECT_EQ(Figura(h, "segno"), difficile ? "sign_times" : "question");
    }
    h.Tap(Bottone(l.giusto));
    EXPECT_EQ(Effetti(h).Clip(), "coppiaOk");
    EXPECT_FALSE(Usabile(h, 1) || Usabile(h, 2));
    for (int k = 1; k <= 2; ++k) {
      EXPECT_GE(Sguardo(h, k), 5) << k;
      EXPECT_LT(Sguardo(h, k), 10) << "both children show their right-answer looks";
    }
    // Below hard the right answer replaces the question mark with the real sign. At hard the times
    // sign was there from the start and stays.
    EXPECT_EQ(Figura(h, "segno"), difficile ? "sign_times" : l.somma ? "sign_plus" : "sign_minus");

    // The star step is due 1.3 s after the right tap: at 1.25 s the equation is still up and the
    // row has one star per earlier round, at 1.35 s the new star is in and the equation is gone.
    h.Advance(1.25);
    EXPECT_TRUE(h.Shown("risultato"));
    EXPECT_EQ(StelleMostrate(h), round);
    h.Advance(0.1);
    EXPECT_EQ(StelleMostrate(h), round + 1);
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_EQ(Effetti(h).Clip(), "win");
    EXPECT_FALSE(musica.IsPlaying());
    for (const char* o : kEquazione) EXPECT_FALSE(h.Shown(o)) << o;
    EXPECT_EQ(Animazione(h), "Fuori") << "the children's walk is reset";

    h.Advance(2.3);
    EXPECT_EQ(h.Scene(), "Mate0.3.1");
    EXPECT_TRUE(h.Writes().empty());
    // Now 3.75 s have passed since the right tap and the next round, set up at 3.7 s, is already
    // 0.05 s old. That is why rounds after the first open with a wait of 0.8 s instead of 0.85 s.
    h.Advance(0.1);
    // After the sixth round the scene has changed to the map, so the two checks below would look
    // at the wrong scene.
    if (round == 5) break;
    EXPECT_FALSE(h.Shown("effettoStelle"));
    EXPECT_TRUE(musica.IsPlaying());
  }
  if (difficile) {
    EXPECT_EQ(veri, 2) << "four false and two true products";
  } else {
    EXPECT_EQ(somme, 4) << "four sums and two differences";
  }
  EXPECT_EQ(h.Scene(), c.map);
  EXPECT_TRUE(musica.IsPlaying());
  if (c.replay) {
    EXPECT_TRUE(h.Writes().empty());
  } else {
    // The comparison includes the order: progress first, then errors. For level 2 that is
    // "sequenza0=5" followed by "errori1=3", the starting 2 plus the one wrong tap.
    EXPECT_EQ(h.Writes(), (std::vector<std::string>{std::string(c.progressKey) + "=" + std::to_string(c.marker),
                                                    std::string(c.errorKey) + "=" + std::to_string(2 + errori)}));
  }
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// Level 0 must save and leave exactly like 2, and 4 like 3. The one difference is "ala", expected
// at level 3 on an unfinished path and at no other row.
INSTANTIATE_TEST_SUITE_P(
    ByDifficulty, Mate031Game,
    ::testing::Values(Partita{2, false, "fineLivello0", "sequenza0", 5, "errori1", "errori3", "MenuMate0.1", false},
                      Partita{2, true, "fineLivello0", "sequenza0", 5, "errori1", "errori3", "MenuMate0.1", false},
                      Partita{0, false, "fineLivello0", "sequenza0", 5, "errori1", "errori3", "MenuMate0.1", false},
                      Partita{3, false, "fineLivello2", "sequenza2", 3, "errori3", "errori1", "MenuMate2.1", true},
                      Partita{3, true, "fineLivello2", "sequenza2", 3, "errori3", "errori1", "MenuMate2.1", false},
                      Partita{4, false, "fineLivello2", "sequenza2", 3, "errori3", "errori1", "MenuMate2.1", false}),
    [](const auto& info) {
      return "livello" + std::to_string(info.param.livelloGioco) + (info.param.replay ? "Replay" : "");
    });

TEST(Mate031, SignGamesNeverAsk18AndProductGamesNeverRepeat) {
  std::set<int> risultati;
  // Fifteen sign games give 90 results, and both 5 and 17 must turn up among them for the last two
  // checks. Changing the seeds can thus fail the test with no change in the game.
  for (std::uint64_t seed = 1; seed <= 15; ++seed) {
    for (int livello : {2, 3}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", livelloGioco " + std::to_string(livello));
      zbtest::Harness h(Opzioni(seed));
      h.SetPref("livelloGioco", livello);
      ASSERT_TRUE(h.Open("Mate0.3.1"));
      h.Step();
      std::set<int> chiesti;
      for (int round = 0; round < 6; ++round) {
        h.Advance(round == 0 ? 2.95 : 2.9);
        const Lettura l = Leggi(h, livello >= 3);
        if (livello >= 3) {
          EXPECT_TRUE(chiesti.insert(l.a * l.b).second);
          if (!l.vero) {
            EXPECT_EQ(std::abs(l.c - l.a * l.b), 1);
          }
        } else {
          EXPECT_TRUE(chiesti.insert(l.c).second);
          risultati.insert(l.c);
        }
        h.Tap(Bottone(l.giusto));
        // 3.75 s covers the star sequence and 0.05 s of the next round, hence the shorter 2.9 s
        // wait above. After the sixth round it is enough for the scene to change.
        h.Advance(3.75);
      }
      EXPECT_NE(h.Scene(), "Mate0.3.1");
    }
  }
  EXPECT_EQ(*risultati.begin(), 5);
  EXPECT_EQ(*risultati.rbegin(), 17) << "18 stays last in its bag and is never drawn";
}

TEST(Mate031, TheChildrenWalkInAlthoughTheirWalkStartsWhileTheyAreHidden) {
  zbtest::Harness h(Opzioni());
  h.SetPref("livelloGioco", 2);
  ASSERT_TRUE(h.Open("Mate0.3.1"));
  h.Step();
  // The children appear at 0.9 s, so the walk is caught near its beginning and the positions read
  // below still have a way to go.
  h.Advance(0.95);
  ASSERT_TRUE(h.Shown("bambino1"));
  EXPECT_EQ(Animazione(h), "Entrata");
  const float x1 = h.Get("bambino1").Position().x, x2 = h.Get("bambino2").Position().x;
  h.Advance(0.3);
  EXPECT_GT(h.Get("bambino1").Position().x, x1) << "child 1 comes in from the left";
  EXPECT_LT(h.Get("bambino2").Position().x, x2) << "child 2 comes in from the right";
  h.Advance(0.3);
  EXPECT_EQ(Animazione(h), "Dentro");
  // Each button lies over its own child.
  for (int k = 1; k <= 2; ++k) {
    const std::string b = "bambino" + std::to_string(k);
    EXPECT_EQ(h.Get(Bottone(k)).Position().x, h.Get(b).Position().x) << k;
    EXPECT_EQ(h.Get("segnoBambino" + std::to_string(k)).Parent(), &h.Get(b)) << k;
  }
}

TEST(Mate031, HomeDuringTheStarSequenceWritesNothingAndResumesTheMusic) {
  for (int livello : {2, 3}) {
    SCOPED_TRACE("livelloGioco " + std::to_string(livello));
    zbtest::Harness h(Opzioni());
    h.SetPref("livelloGioco", livello);
    h.SetPref("errori1", 3);
    h.SetPref("errori3", 3);
    eng::AudioSource& musica = gioco::MusicaAvviata(h);
    ASSERT_TRUE(h.Open("Mate0.3.1"));
    h.ClearWrites();
    h.Step();
    h.Advance(2.95);
    // Read before any tap: the star step hides the numbers, and the later taps depend on this
    // answer.
    const int giusto = Leggi(h, livello >= 3).giusto;
    h.Tap(Bottone(3 - giusto));  // one wrong press, kept in memory only
    h.Tap(Bottone(giusto));
    h.Advance(1.35);
    ASSERT_FALSE(musica.IsPlaying()) << "the star step pauses the music";
    h.Tap("home");
    EXPECT_EQ(h.Scene(), livello >= 3 ? "MenuMate2.1" : "MenuMate0.1");
    EXPECT_TRUE(musica.IsPlaying());
    // About 2.35 s of the star sequence were left when home was tapped. Waiting 4 s outlasts them,
    // so a save still pending from the abandoned game would show up here.
    h.Advance(4);
    EXPECT_TRUE(h.Writes().empty());
  }
}

TEST(Mate031, TheSaveThatSavesAsIfWonIsBoundToNoControl) {
  // RitornaAlMenu writes the station as won; a control bound to it would let a child skip the game.
  const eng::ClassInfo* info = eng::ClassRegistry::Global().Find("Mate031");
  ASSERT_NE(info, nullptr);
  EXPECT_NE(info->FindHandler("RitornaAlMenu"), nullptr) << "the handler is built";
  std::ifstream in(std::filesystem::path(ZB_SOURCE_DIR) / "scenes" / "Mate0.3.1.json");
  const std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // If the scene file could not be opened the text would be empty, the search below would find
  // nothing and the test would pass without having looked.
  ASSERT_FALSE(testo.empty());
  // This searches the raw text, so any mention of the name in the scene fails the test, whatever
  // key it stands under.
  EXPECT_EQ(testo.find("RitornaAlMenu"), std::string::npos);
}

}  // namespace
