// The shooting games' pause control, played on the real scenes: what it pauses and resumes
// of the music and the effect, the lines it logs, when Home may be used, and Home itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/games/space/Spazio.h"

namespace {

using spazio::Visita;

enum class Audio { Suona, InPausa, Tace };  // playing, paused, neither

Audio Stato(const eng::AudioSource& s) { return s.IsPlaying() ? Audio::Suona : s.IsPaused() ? Audio::InPausa : Audio::Tace; }

const char* Nome(Audio a) { return a == Audio::Suona ? "playing" : a == Audio::InPausa ? "paused" : "silent"; }

/// One call and what the child sees and hears after it.
struct Chiamata {
  const char* metodo;  // "Pausa" is the scene's control; Pause and UnPause have none
  float scala;
  std::vector<std::string> righe;  // the lines it logs
  bool home;                       // Home usable after it
  Audio musica, effetto;
};

/// Where the sequence starts.
enum class Prima {
  ColpoDiCannone,      // the music plays and so does the shot sound, just fired
  FineParteDopoWin,    // a part end: the star sequence has paused the music and win is over
  FineParteDuranteWin, // the same while win still plays
  PrimoSecondo,        // the music plays, no effect has played yet
};

struct Sequenza {
  const char* caso;
  const char* scena;
  Prima prima;
  std::vector<Chiamata> chiamate;
  friend void PrintTo(const Sequenza& s, std::ostream* os) { *os << s.caso; }
};

class Sequenze : public ::testing::TestWithParam<Sequenza> {};

const std::vector<std::string> kRighePausa{"BGSoundScript3 non sta suonando", "AudioEffectManager non sta suonando", "OK"};

TEST_P(Sequenze, ThePauseControlPausesAndResumesWhatPlaysAndLocksHomeMeanwhile) {
  const auto& s = GetParam();
  Visita v(s.scena, 2);
  auto& h = v.h;
  switch (s.prima) {
    case Prima::ColpoDiCannone: h.PressSpace(); break;
    case Prima::FineParteDopoWin: v.Gioco().test = true; h.Advance(2.2); break;
    case Prima::FineParteDuranteWin: v.Gioco().test = true; h.Advance(1.6); break;
    case Prima::PrimoSecondo: h.Advance(0.5); break;
  }
  for (std::size_t i = 0; i < s.chiamate.size(); ++i) {
    const Chiamata& c = s.chiamate[i];
    SCOPED_TRACE(std::to_string(i + 1) + ". " + c.metodo);
    const std::size_t letto = h.GameLog().size();
    if (std::string(c.metodo) == "Pausa") {
      h.Tap("pausa");
    } else {
      std::string(c.metodo) == "Pause" ? v.Gioco().Pause() : v.Gioco().UnPause();
      h.Step();  // what the child sees next
    }
    std::vector<std::string> righe;
    for (std::size_t k = letto; k < h.GameLog().size(); ++k)
      if (std::find(kRighePausa.begin(), kRighePausa.end(), h.GameLog()[k]) != kRighePausa.end()) righe.push_back(h.GameLog()[k]);
    EXPECT_EQ(h.World().GetTime().TimeScale(), c.scala);
    EXPECT_EQ(righe, c.righe);
    EXPECT_EQ(h.Get("home").GetButton()->interactable, c.home);
    EXPECT_STREQ(Nome(Stato(spazio::Musica())), Nome(c.musica)) << "the music";
    EXPECT_STREQ(Nome(Stato(spazio::Effetti(h))), Nome(c.effetto)) << "the effect";
    EXPECT_EQ(h.Get("pausa").GetButton()->picture, c.scala == 1 ? "m4_pausa" : "m4_pausa_attiva") << "its look";
  }
}

const std::string kMusica = "BGSoundScript3 non sta suonando", kEffetto = "AudioEffectManager non sta suonando";
using A = Audio;

INSTANTIATE_TEST_SUITE_P(
    Casi, Sequenze,
    ::testing::Values(
        Sequenza{"nienteSuonaLeDueRigheEHomeResta", "Mate4.0", Prima::FineParteDopoWin,
                 {{"Pausa", 0, {kMusica, kEffetto}, true, A::InPausa, A::Tace},
                  {"Pausa", 1, {}, true, A::Suona, A::Tace}}},
        Sequenza{"musicaEdEffettoSiFermanoERipartono", "Mate4.2", Prima::ColpoDiCannone,
                 {{"Pausa", 0, {}, false, A::InPausa, A::InPausa},
                  {"Pausa", 1, {}, true, A::Suona, A::Suona}}},
        // The music comes back at once, before the part end's own resume, and win goes on.
        Sequenza{"fineParteDuranteWin", "Mate4.1", Prima::FineParteDuranteWin,
                 {{"Pausa", 0, {kMusica}, false, A::InPausa, A::InPausa},
                  {"Pausa", 1, {}, true, A::Suona, A::Suona}}},
        Sequenza{"pausePoiPausaRiprende", "Mate4.2", Prima::ColpoDiCannone,
                 {{"Pause", 0, {}, true, A::Suona, A::Suona},
                  {"Pausa", 1, {"OK", "OK"}, true, A::Suona, A::Suona}}},
        Sequenza{"unPauseLasciaTuttoInPausa", "Mate4.2", Prima::ColpoDiCannone,
                 {{"Pausa", 0, {}, false, A::InPausa, A::InPausa},
                  {"UnPause", 1, {}, false, A::InPausa, A::InPausa},
                  {"Pausa", 0, {kMusica, kEffetto}, false, A::InPausa, A::InPausa},
                  {"Pausa", 1, {}, true, A::Suona, A::Suona}}},
        Sequenza{"primoSecondoPrimaDiOgniEffetto", "Mate4.0", Prima::PrimoSecondo,
                 {{"Pausa", 0, {kEffetto}, false, A::InPausa, A::Tace},
                  {"Pausa", 1, {}, true, A::Suona, A::Tace}}}),
    [](const auto& i) { return std::string(i.param.caso); });

TEST(Pausa, APauseHoldsThePartEndUntilTheResume) {
  Visita v("Mate4.0", 1);
  v.Gioco().test = true;
  v.h.Advance(1.0);
  v.h.Tap("pausa");
  v.h.Advance(10);
  EXPECT_FALSE(v.h.Shown("effettoStelle"));
  EXPECT_TRUE(v.Gioco().distruttore) << "the part end waits";
  v.h.Tap("pausa");
  v.h.Advance(0.6);
  EXPECT_TRUE(v.h.Shown("effettoStelle"));
  v.h.Advance(3.5);
  EXPECT_FALSE(v.Gioco().distruttore) << "the second part has started";
  EXPECT_TRUE(v.h.Shown("numero"));
}

// ---- Home ---------------------------------------------------------------------------------------

struct Uscita {
  const char* caso;
  double dopo;  // seconds into a part end
  bool pausa;   // the pause control pressed first
  bool esce;    // Home opens the map
  friend void PrintTo(const Uscita& u, std::ostream* os) { *os << u.caso; }
};

class Uscite : public ::testing::TestWithParam<Uscita> {};

TEST_P(Uscite, HomeOpensTheMapAtTimeScaleOneWithTheMusicPlayingWhenItIsUsable) {
  const auto& c = GetParam();
  Visita v("Mate4.1", 3, 7, 0, 2);
  if (c.dopo >= 0) {
    v.Gioco().test = true;
    v.h.Advance(c.dopo);
  }
  if (c.pausa) v.h.Tap("pausa");
  v.h.Tap("home");
  if (!c.esce) {
    EXPECT_EQ(v.h.Scene(), "Mate4.1") << "Home is locked while the pause holds the music";
    return;
  }
  EXPECT_EQ(v.h.Scene(), "MenuMate3.1");
  EXPECT_EQ(v.h.World().GetTime().TimeScale(), 1.0f);
  EXPECT_TRUE(spazio::Musica().IsPlaying());
  for (const auto& w : v.h.Writes()) EXPECT_NE(w.rfind("errori4", 0), 0u) << "the game saves nothing: " << w;
  EXPECT_EQ(v.h.Pref("errori4"), 2);
  EXPECT_FALSE(v.h.HasPref("sequenza3"));
}

INSTANTIATE_TEST_SUITE_P(Casi, Uscite,
                         ::testing::Values(Uscita{"dallaPausaCheLasciaHomeUsabile", 2.3, true, true},
                                           Uscita{"negliUltimiSecondiDiUnaFineParte", 2.0, false, true},
                                           Uscita{"allaFineDiUnaFineParte", 4.9, false, true},
                                           Uscita{"dallaPausaMentreLaMusicaSuona", -1, true, false}),
                         [](const auto& i) { return std::string(i.param.caso); });

}  // namespace
