// "Mate2.0.1" played as a child plays it: watch the sum come piece by piece, then press
// true or false.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/addition/Mate201.h"
#include "tests/games/GiocoTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using gioco::Effetti;
using gioco::StelleMostrate;
using gioco::Usabile;

// Stand-in maps, so that what the game saved is seen before any map turns it into progress.
zbtest::HarnessOptions Opzioni(std::uint64_t seed, std::vector<double> copione = {}) {
  return gioco::Opzioni(seed, {"games/addition/scenes_mate20"}, std::move(copione));
}

zb::Mate201& Gioco(zbtest::Harness& h) { return h.Script<zb::Mate201>("gioco"); }

// A picture's index in elencoNumeri is taken as the number it stands for, so the checks hold only
// while that list runs 0, 1, 2 and on. A picture that is not in the list reads as -1.
int Valore(zbtest::Harness& h, const std::string& name) { return gioco::Indice(Gioco(h).elencoNumeri, h, name); }

float Scala(zbtest::Harness& h, const std::string& name) { return h.Get(name).LocalScale().x; }

// Call this before opening the game, because it opens the music's own scene. The tests keep using
// the returned reference after later scene loads, so the music object has to outlive them.
eng::AudioSource& Musica(zbtest::Harness& h) { return gioco::MusicaAvviata(h); }

/// The draws of a game, in the order the game asks for them.
class Copione {
 public:
  // nMax must be the one the game will use at the level under test (20 or 50). It scales the
  // draws, so a mismatch would make the same scripted values give other numbers.
  explicit Copione(int nMax) : nMax_(nMax) {}

  /// A round that shows the result r; a true one with first addend a, or a false one whose
  /// total misses r by d.
  Copione& Vero(int r, int a) {
    // The three calls follow the order of the game's draws: the result, true or false, then the
    // first addend from 1 to r. With r 15 and a 12 the second addend comes out as 3.
    Risultato(r);
    Prendi(true);
    return Intero(a, 1, r + 1);
  }
  Copione& Falso(int r, int d, int a) {
    Risultato(r);
    Prendi(false);
    // The total that the addends really make. With nMax 20, r 17 and d 2 it is 19, while r 18 and
    // d 1 turn downwards to 17, so a false total never passes nMax. The first addend then runs
    // from 0 to s, and either addend may be 0.
    const int s = r > nMax_ - 3 ? r - d : r + d;
    Intero(d, 1, 3);
    return Intero(a, 0, s + 1);
  }
  const std::vector<double>& Valori() const { return valori_; }

 private:
  Copione& Intero(int k, int a, int b) {
    // Aims at the middle of k's share of [0, 1), so rounding cannot tip it into a neighbour. For
    // 15 in [6, 21) the value is 9.5 / 15; scaled by 15 and cut down it gives 9, and 6 + 9 is 15.
    valori_.push_back((k - a + 0.5) / (b - a));
    return *this;
  }
  void Risultato(int r) {
    // A result takes two draws: one out of ten that picks the range, then the value itself. The
    // range starting at 6 cannot give a smaller result, so 1 to 5 must go through the range
    // starting at 1.
    if (r >= 6) {
      Intero(2, 0, 10);
      Intero(r, 6, nMax_ + 1);
    } else {
      Intero(8, 0, 10);
      Intero(r, 1, nMax_ + 1);
    }
  }
  // The shuffle puts the chosen value first (the smallest key) and keeps the others' order.
  void Prendi(bool vero) {
    // Values 0 to 3 stand for a true round and 4 to 7 for a false one. One key is written for each
    // value still in the bag, so the first round uses eight draws, the second seven, and so on.
    const auto it = std::find_if(sacco_.begin(), sacco_.end(), [&](int v) { return (v <= 3) == vero; });
    for (auto v = sacco_.begin(); v != sacco_.end(); ++v) valori_.push_back(v == it ? 0.1 : 0.5);
    // Removed only after the keys are written, since the chosen value needs its own key. The bag
    // is never refilled, so a script can hold at most four true and four false rounds.
    sacco_.erase(it);
  }
  int nMax_;
  std::vector<int> sacco_{0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<double> valori_;
};

// --- a whole game on each served path ------------------------------------------------------

struct Partita {
  int livelloGioco;
  const char* finitoPosto;  // a finished flag set to 2 before the visit, or ""
  bool replay;              // that flag is the served path's own
  const char* progressKey;
  const char* errorKey;
  const char* otherProgressKey;
  const char* otherErrorKey;
  const char* map;
  bool oggetto;
  int nMax;
};

// GoogleTest finds this by its name and the parameter's type, and uses it to describe a failing
// case.
void PrintTo(const Partita& p, std::ostream* os) {
  *os << "livelloGioco " << p.livelloGioco << (*p.finitoPosto ? std::string(", ") + p.finitoPosto + " 2" : "");
}

class Mate201Game : public ::testing::TestWithParam<Partita> {};

TEST_P(Mate201Game, SixSumsJudgedTrueOrFalseSaveTheServedStation) {
  const Partita& c = GetParam();
  // The terms added to 70 give each of the eight cases below its own seed, from 70 for level 0 to
  // 103 for the level 3 replay.
  zbtest::Harness h(Opzioni(70 + c.livelloGioco + (c.replay ? 10 : 0) + (*c.finitoPosto ? 20 : 0)));
  auto ora = [&] { return h.World().GetTime().Now(); };
  // Advances to an absolute time, so the small overshoots of earlier waits do not add up over six
  // rounds.
  auto fino = [&](double t) { h.Advance(t - ora()); };
  eng::AudioSource& musica = Musica(h);
  h.SetPref("livelloGioco", c.livelloGioco);
  h.SetPref(c.errorKey, 9);
  h.SetPref(c.otherErrorKey, 5);
  if (*c.finitoPosto) h.SetPref(c.finitoPosto, 2);
  ASSERT_TRUE(h.Open("Mate2.0.1"));
  h.Step();
  EXPECT_EQ(h.Shown("oggetto"), c.oggetto);
  EXPECT_EQ(Gioco(h).nMax, c.nMax);

  double inizio = ora(), risposta = 0;
  int veri = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    // The checks stand 0.05 s before or after the step they look for. The first addend is out by
    // 1.05 s, and the buttons are missing at 3.95 s but usable at 4.05 s.
    fino(inizio + 1.05);
    EXPECT_TRUE(h.Shown("primoNumero"));
    EXPECT_FALSE(h.Shown("segno"));
    EXPECT_EQ(Effetti(h).Clip(), "pop");
    fino(inizio + 3.95);
    EXPECT_TRUE(h.Shown("RisultatoNumero"));
    EXPECT_FALSE(h.Shown("giustoButton") || h.Shown("sbagliatoButton"));
    fino(inizio + 4.05);
    for (const char* b : {"giustoButton", "sbagliatoButton"}) {
      EXPECT_TRUE(Usabile(h, b)) << b;
      EXPECT_FLOAT_EQ(Scala(h, b), 1.5f) << b;
    }

    const int a = Valore(h, "primoNumero"), b = Valore(h, "secondoNumero"), r = Valore(h, "RisultatoNumero");
    EXPECT_GE(r, 1);
    EXPECT_LE(r, c.nMax);
    // Judged from the three pictures on screen and not from the controller's own answer, so a
    // round whose flag disagrees with its picture is caught.
    const bool vero = a + b == r;
    if (vero) {
      veri += 1;
      EXPECT_GE(a, 1) << "a true sum never starts with 0";
    } else {
      EXPECT_TRUE(std::abs(a + b - r) == 1 || std::abs(a + b - r) == 2) << a << " + " << b << " vs " << r;
      EXPECT_EQ(a + b < r, r > c.nMax - 3) << "near the top the true total lies below r";
      EXPECT_GE(a, 0);
      EXPECT_GE(b, 0);
    }
    const std::string giusto = vero ? "giustoButton" : "sbagliatoButton";
    const std::string altro = vero ? "sbagliatoButton" : "giustoButton";

    // The only wrong press of the visit. It accounts for the single error added to the stored 9 at
    // the end.
    if (round == 2) {
      h.Tap(altro);
      EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
      EXPECT_FLOAT_EQ(Scala(h, altro), 1.3f);
      EXPECT_FALSE(Usabile(h, altro));
      EXPECT_TRUE(Usabile(h, giusto));
    }
    const unsigned suoni = Effetti(h).PlayCount();
    h.Tap(giusto);
    risposta = ora();
    EXPECT_EQ(StelleMostrate(h), round + 1) << "the star counts at the press";
    EXPECT_EQ(Effetti(h).PlayCount(), suoni) << "no sound at the press";
    EXPECT_FALSE(Usabile(h, giusto));
    fino(risposta + 0.35);
    EXPECT_EQ(Effetti(h).Clip(), "win");
    EXPECT_TRUE(h.Shown("effettoStelle"));
    EXPECT_TRUE(musica.IsPaused());
    for (const char* n : {"primoNumero", "segno", "secondoNumero", "uguale", "RisultatoNumero", "giustoButton",
                          "sbagliatoButton"})
      EXPECT_FALSE(h.Shown(n)) << n;
    if (round < 5) {
      fino(risposta + 2.85);
      EXPECT_FALSE(h.Shown("effettoStelle"));
      EXPECT_TRUE(musica.IsPlaying());
      // The next round's times count from 2.8 s after the right press, not from the moment the
      // checks above have reached.
      inizio = risposta + 2.8;
    }
  }
  // The bag holds four true and four false values and six rounds leave two of them out, so at
  // least 4 - 2 = 2 and at most 4 rounds are true.
  EXPECT_TRUE(veri >= 2 && veri <= 4) << veri << " true rounds";
  EXPECT_TRUE(Gioco(h).finito);

  // Drops everything written so far, the test's own settings included, so the list compared below
  // holds only what is saved from the last win effect onwards.
  h.ClearWrites();
  fino(risposta + 2.75);
  EXPECT_EQ(h.Scene(), "Mate2.0.1");
  fino(risposta + 2.85);
  EXPECT_EQ(h.Scene(), c.map);
  EXPECT_TRUE(musica.IsPlaying());
  if (c.replay) {
    EXPECT_TRUE(h.Writes().empty());
  } else {
    EXPECT_EQ(h.Writes(),
              (std::vector<std::string>{std::string(c.progressKey) + "=1", std::string(c.errorKey) + "=10"}))
        << "the stored 9 plus this visit's error";
  }
  EXPECT_FALSE(h.HasPref(c.otherProgressKey));
  EXPECT_EQ(h.Pref(c.otherErrorKey), 5);
  for (const auto& line : h.EngineLog()) ADD_FAILURE() << "engine: " << line;
}

// The path that adds up to 20. The last argument is separate because a replay hides "oggetto",
// while the other cases of this path show it.
constexpr Partita Addizione(int livello, const char* finito = "", bool replay = false, bool oggetto = true) {
  return {livello, finito, replay, "sequenza", "errori2", "sequenza0", "errori1", "MenuMate1.1", oggetto, 20};
}
constexpr Partita Conteggio(int livello, const char* finito = "", bool replay = false) {
  return {livello, finito, replay, "sequenza0", "errori1", "sequenza", "errori2", "MenuMate0.1", false, 50};
}

// Each path is played with no finished flag, with its own and with the other path's. Only its own
// flag may turn the visit into a replay that saves nothing.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, Mate201Game,
    ::testing::Values(Addizione(0), Addizione(2), Conteggio(3), Conteggio(4), Addizione(2, "fineLivello1", true, false),
                      Addizione(2, "fineLivello0"), Conteggio(3, "fineLivello0", true), Conteggio(3, "fineLivello1")),
    [](const auto& info) {
      // The flag is part of the name because several cases share a level and test names must be
      // unique.
      const Partita& p = info.param;
      return "livello" + std::to_string(p.livelloGioco) + (*p.finitoPosto ? std::string("_") + p.finitoPosto : "");
    });

// --- rounds and their layout ---------------------------------------------------------------

TEST(Mate201, EachRoundShowsItsSumLaidOutByItsDigits) {
  struct Caso {
    int livelloGioco;
    bool vero;
    int r, d, a;   // d: how far a false total misses r
    int b;         // the second addend then shown
    float primoX, piuX, ugualeX;
  };
  // Only the first addend and the two signs change place with the digits; the second addend and
  // the result keep theirs in every row. In false rows b completes the real total: 17 missed by 2
  // is 19, so 0 goes with 19.
  const Caso casi[] = {
      {2, true, 15, 0, 12, 3, -4.79f, -2.23f, 2.05f},   // two digits, one, two
      {2, true, 15, 0, 3, 12, -4.4f, -2.5f, 2.42f},     // one, two, two
      {2, true, 9, 0, 5, 4, -4.79f, -2.5f, 2.42f},      // any other case
      {3, true, 12, 0, 10, 2, -4.79f, -2.23f, 2.05f},
      {3, true, 40, 0, 20, 20, -4.79f, -2.5f, 2.42f},
      {2, false, 12, 1, 11, 2, -4.79f, -2.23f, 2.05f},  // the total 13 is not what is shown
      {2, false, 17, 2, 0, 19, -4.4f, -2.5f, 2.42f},    // 17 is the last result that misses upwards
      {2, false, 18, 1, 9, 8, -4.79f, -2.5f, 2.42f},    // from 18 the total lies below r
      {2, false, 20, 2, 18, 0, -4.79f, -2.23f, 2.05f},
      {3, false, 47, 2, 49, 0, -4.79f, -2.23f, 2.05f},
      {3, false, 48, 1, 40, 7, -4.79f, -2.23f, 2.05f},
      {3, false, 1, 2, 3, 0, -4.79f, -2.5f, 2.42f},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b) + " = " + std::to_string(c.r));
    Copione copione(c.livelloGioco >= 3 ? 50 : 20);
    if (c.vero) copione.Vero(c.r, c.a);
    else copione.Falso(c.r, c.d, c.a);
    zbtest::Harness h(Opzioni(1, copione.Valori()));
    h.SetPref("livelloGioco", c.livelloGioco);
    ASSERT_TRUE(h.Open("Mate2.0.1"));
    h.Step();
    h.Advance(4.05);
    EXPECT_EQ(Valore(h, "primoNumero"), c.a);
    EXPECT_EQ(Valore(h, "secondoNumero"), c.b);
    EXPECT_EQ(Valore(h, "RisultatoNumero"), c.r);
    EXPECT_EQ(Gioco(h).esatto, c.vero);
    struct Posto {
      const char* nome;
      float x, y;
    };
    for (const Posto& p : {Posto{"primoNumero", c.primoX, 1.25f}, Posto{"segno", c.piuX, 1.0f},
                           Posto{"secondoNumero", -0.2f, 1.25f}, Posto{"uguale", c.ugualeX, 1.0f},
                           Posto{"RisultatoNumero", 4.95f, 1.25f}}) {
      EXPECT_FLOAT_EQ(h.Get(p.nome).Position().x, p.x) << p.nome;
      EXPECT_FLOAT_EQ(h.Get(p.nome).Position().y, p.y) << p.nome;
    }
  }
}

TEST(Mate201, TheOtherButtonStaysLiveForTheStarDelayAndCountsAnError) {
  Copione copione(20);
  // Round one shows 4 + 5 = 9, which is true. Round two shows 5 + 8 = 12, whose real total is 13.
  copione.Vero(9, 4).Falso(12, 1, 5);
  zbtest::Harness h(Opzioni(1, copione.Valori()));
  auto ora = [&] { return h.World().GetTime().Now(); };
  auto fino = [&](double t) { h.Advance(t - ora()); };
  h.SetPref("livelloGioco", 2);
  h.SetPref("errori2", 3);
  ASSERT_TRUE(h.Open("Mate2.0.1"));
  h.Step();
  h.Advance(4.05);
  h.Tap("giustoButton");
  const double risposta = ora();
  EXPECT_FALSE(Usabile(h, "giustoButton"));
  EXPECT_FLOAT_EQ(Scala(h, "giustoButton"), 1.5f);
  EXPECT_TRUE(Usabile(h, "sbagliatoButton")) << "only the pressed button goes off";
  EXPECT_EQ(StelleMostrate(h), 1);

  h.Tap("sbagliatoButton");
  EXPECT_EQ(Effetti(h).Clip(), "sbagliato");
  EXPECT_FLOAT_EQ(Scala(h, "sbagliatoButton"), 1.3f);
  EXPECT_FALSE(Usabile(h, "sbagliatoButton"));
  // The controller's count starts from the stored 3, so one error makes it 4.
  EXPECT_EQ(Gioco(h).errori, 4);
  EXPECT_EQ(StelleMostrate(h), 1) << "the error takes no star";

  fino(risposta + 0.35);
  EXPECT_EQ(Effetti(h).Clip(), "win");
  EXPECT_FALSE(h.Shown("sbagliatoButton"));
  fino(risposta + 2.85);
  EXPECT_EQ(Valore(h, "RisultatoNumero"), 9) << "the next result waits for its reveal step";
  fino(risposta + 2.8 + 4.05);
  EXPECT_EQ(Valore(h, "RisultatoNumero"), 12);
  for (const char* b : {"giustoButton", "sbagliatoButton"}) {
    EXPECT_TRUE(Usabile(h, b)) << b;
    EXPECT_FLOAT_EQ(Scala(h, b), 1.5f) << "both back at full size";
  }
  EXPECT_EQ(StelleMostrate(h), 1);
}

TEST(Mate201, HomeLoadsTheServedMapResumesTheMusicAndWritesNothing) {
  for (int livello : {2, 3}) {
    SCOPED_TRACE(livello);
    zbtest::Harness h(Opzioni(3));
    eng::AudioSource& musica = Musica(h);
    h.SetPref("livelloGioco", livello);
    ASSERT_TRUE(h.Open("Mate2.0.1"));
    h.Step();
    h.Advance(4.05);
    // The round is not scripted here, so the right button is asked of the controller.
    const std::string giusto = Gioco(h).esatto ? "giustoButton" : "sbagliatoButton";
    h.Tap(giusto);
    // Half a second after the press falls within the star effect, when the music is paused, so the
    // check after Home proves that Home itself resumed it.
    h.Advance(0.5);
    ASSERT_TRUE(musica.IsPaused());
    h.ClearWrites();
    h.Tap("home");
    EXPECT_EQ(h.Scene(), livello >= 3 ? "MenuMate0.1" : "MenuMate1.1");
    EXPECT_TRUE(musica.IsPlaying());
    // Waits past the 2.8 s at which the answered round would have moved on, so a step still
    // pending after Home would show up as a write.
    h.Advance(3);
    EXPECT_TRUE(h.Writes().empty());
  }
}

TEST(Mate201Scene, ANumberListShortOfFiftyIsALoadError) {
  // Index 50 is the picture for fifty, the highest result of the counting path. A scene that
  // loaded anyway would give an empty reason, and the search for the list's name would fail.
  const std::string why = gioco::PercheRifiutata(
      "Mate2.0.1", [](nlohmann::json& doc) { zbtest::SceneEdit::Fields(doc, "Mate201")["elencoNumeri"].erase(50); });
  EXPECT_NE(why.find("elencoNumeri"), std::string::npos) << why;
}

}  // namespace
