// The completion panels: their words in every language, the error counts they show, the
// star effect of a reward visit, and the scene checks of the lists the maps index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Progress.h"
#include "tests/frame/MapTestStation.h"

namespace {

using zbtest::Harness;

// The words of one language, in the order PanelWords reads them. Whole vectors are compared, so a
// row needs exactly four entries for a path panel and five for the final one.
struct TextCase {
  int lingua;
  std::vector<std::string> words;  // complimenti, livello, completato, erroriText[, totaleErroriText]
};

// Reads the texts while the panel is still hidden. Pass `final` only for MenuMate3.1, since
// totaleErroriText is asked for just there.
std::vector<std::string> PanelWords(Harness& h, bool final) {
  std::vector<std::string> v;
  for (const char* n : {"complimenti", "livello", "completato", "erroriText"}) v.push_back(h.Get(n).GetText()->text);
  if (final) v.push_back(h.Get("totaleErroriText").GetText()->text);
  return v;
}

// Set on every visit, before the panel is ever shown; no language keeps the scene's words.
TEST(MapPanels, PanelWordsFollowTheLanguageByteForByte) {
  // Rows go by text object, not by meaning: in English, COMPLETED belongs to `livello` and LEVEL
  // to `completato`. Trailing spaces count, as in "NIVEL ". Row 11 is outside the table and must
  // give the same words as 0.
  const std::vector<TextCase> pathPanel = {
      {0, {"COMPLIMENTI !!!", "LIVELLO", "COMPLETATO", "ERRORI DEL LIVELLO :"}},
      {1, {"CONGRATULATIONS !!!", "COMPLETED", "LEVEL", "LEVEL ERRORS :"}},
      {2, {"COMPLEMENTOS !!!", "NIVEL ", "COMPLETADO", "ERRORES DE NIVEL :"}},
      {4, {"KOMPLIMENTE !!!", "LEVEL ", "ABGESCHLOSSEN", "LEVEL ERRORS :"}},
      {7, {"АКСЕССУАРЫ !!!", "УРОВЕНЬ", "ПРОЙДЕН", "ОШИБКИ УРОВНЯ :"}},
      {9, {"恭喜!!!", "完成水平", "", "级别错误 :"}},
      {10, {"おめでとう!!!", "完了したレベル", "", "レベルエラー :"}},
      {11, {"COMPLIMENTI !!!", "LIVELLO", "COMPLETATO", "ERRORI DEL LIVELLO :"}},
  };
  // Here -1 stands for a value below the table, which falls back to the words of 0 just as 11 does
  // above.
  const std::vector<TextCase> finalPanel = {
      {0, {"BRAVO!!!", "LA TERRA ", "E' SALVA", "ERRORI DEL LIVELLO :", "TOTALE ERRORI :"}},
      {3, {"TRES BON!!!", "LA TERRE EST ", "SAUVEGARDÉE", "ERREURS DE NIVEAU :", "ERREURS TOTALES :"}},
      {4, {"SEHR GUT!!!", "DIE ERDE ", "ist gerettet", "LEVEL ERRORS :", "GESAMTFEHLER :"}},
      {8, {"MYCKET BRA!!!", "Jorden", "ÄR SPARA", "NIVÅFEL :", "SUMMA FEL :"}},
      {9, {"很好!!!", "地球已保存", "", "级别错误 :", "总错误 :"}},
      {10, {"モルトベン!!!", "地球が救われる", "", "レベルエラー :", "合計エラー :"}},
      {-1, {"BRAVO!!!", "LA TERRA ", "E' SALVA", "ERRORI DEL LIVELLO :", "TOTALE ERRORI :"}},
  };
  for (const char* map : {"MenuMate0.1", "MenuMate1.1", "MenuMate2.1", "MenuMate3.1"}) {
    const bool final = std::string(map) == "MenuMate3.1";
    for (const TextCase& c : final ? finalPanel : pathPanel) {
      SCOPED_TRACE(std::string(map) + " lingua " + std::to_string(c.lingua));
      // A fresh harness for each pair, so no setting or text carries over from the language
      // before.
      Harness h(zbtest::MapOptions());
      h.SetPref(zb::key::lingua, c.lingua);
      ASSERT_TRUE(h.Open(map));
      h.Step();
      EXPECT_FALSE(h.Shown("livelloCompletatoPanel"));
      EXPECT_EQ(PanelWords(h, final), c.words);
    }
  }
}

// The panel counts the errors as stored when the visit began.
TEST(MapPanels, CompletionPanelShowsTheErrorsReadAtSceneStart) {
  Harness h(zbtest::MapOptions());
  // Progress 7 makes this an end visit, the kind that brings up the panel.
  h.SetPref(zb::key::sequenza0, 7);
  h.SetPref(zb::key::errori1, 12);
  ASSERT_TRUE(h.Open("MenuMate0.1"));
  h.Step();
  // Changes the stored count while the panel is still waiting; showing 99 would mean it was read
  // too late.
  h.SetPref(zb::key::errori1, 99);
  // Just past the 5.5 s at which the panel appears on the path maps.
  h.Advance(5.6);
  ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
  EXPECT_EQ(h.Get("nErrori").GetText()->text, "12");
}

// nErrori shows the fourth tally alone and nTotaleErrori the sum of all four. In the last row the
// missing second tally counts as 0: 1 + 0 + 4 + 7 = 12, with 7 for the path.
TEST(MapPanels, FinalPanelAddsUpTheFourTallies) {
  struct Case {
    std::vector<int> tallies;  // errori1..errori4; -1 = missing
    const char* path;
    const char* total;
  };
  for (const Case& c : {Case{{3, 0, 5, 2}, "2", "10"}, Case{{-1, -1, -1, -1}, "0", "0"},
                        Case{{1, -1, 4, 7}, "7", "12"}}) {
    SCOPED_TRACE(c.total);
    Harness h(zbtest::MapOptions());
    const char* keys[] = {zb::key::errori1, zb::key::errori2, zb::key::errori3, zb::key::errori4};
    // A -1 leaves its key unwritten instead of storing a negative count.
    for (int i = 0; i < 4; ++i)
      if (c.tallies[static_cast<std::size_t>(i)] >= 0) h.SetPref(keys[i], c.tallies[static_cast<std::size_t>(i)]);
    h.SetPref(zb::key::sequenza3, 5);
    // The music has to be playing before the map opens, or the check that it is silent would pass
    // without any pause.
    zbtest::StartMusic(h);
    ASSERT_TRUE(h.Open("MenuMate3.1"));
    h.Step();
    // One frame is enough here: the final panel does not wait the 5.5 s of the other maps.
    ASSERT_TRUE(h.Shown("livelloCompletatoPanel"));
    EXPECT_EQ(h.Get("nErrori").GetText()->text, c.path);
    EXPECT_EQ(h.Get("nTotaleErrori").GetText()->text, c.total);
    EXPECT_FALSE(zbtest::MusicPlaying());
    eng::AudioSource* jingle = h.Get("SoundManager").GetAudio();
    EXPECT_TRUE(jingle->IsPlaying());
    // The final panel has its own jingle; the three path panels play jingle_bonus.
    EXPECT_EQ(jingle->Clip(), "jingle_complete");
    // The music stays paused until the child leads on.
    h.Advance(10);
    EXPECT_FALSE(zbtest::MusicPlaying());
  }
}

// Maps 2 and 3: the star effect from 0.5 s to 3.5 s with the win sound and the music
// paused, then the play button at 4 s and no panel. Map 1 rewards nothing on the way.
TEST(MapPanels, RewardVisitPlaysTheStarEffectThenShowsPlay) {
  struct Case {
    const char* map;
    const char* key;
    bool starEffect;
    const char* playButton;
  };
  // The play button is buttonAvanti on map 1 and ButtonAvanti on the others, so the name has to
  // travel with the case.
  for (const Case& c : {Case{"MenuMate1.1", zb::key::sequenza, true, "ButtonAvanti"},
                        Case{"MenuMate2.1", zb::key::sequenza2, true, "ButtonAvanti"},
                        Case{"MenuMate0.1", zb::key::sequenza0, false, "buttonAvanti"}}) {
    SCOPED_TRACE(c.map);
    Harness h(zbtest::MapOptions());
    // Progress 3 is a visit after a won station, with more of the path still ahead.
    h.SetPref(c.key, 3);
    zbtest::StartMusic(h);
    ASSERT_TRUE(h.Open(c.map));
    h.Step();
    eng::AudioSource* effects = h.Get("AudioEffectManager").GetAudio();
    // The checks fall at about 0.45, 0.55, 3.45, 3.55, 4.05 and 7.05 s, just before and after each
    // change. The last is well past 5.5 s, when an end visit would show its panel.
    h.Advance(0.45);
    EXPECT_FALSE(h.Shown("effettoStelle"));
    EXPECT_TRUE(zbtest::MusicPlaying());
    h.Advance(0.1);
    EXPECT_EQ(h.Shown("effettoStelle"), c.starEffect);
    // Clip and playing state are tested together, so on map 1 only the win sound is ruled out, not
    // every effect.
    EXPECT_EQ(effects->IsPlaying() && effects->Clip() == "win", c.starEffect);
    EXPECT_EQ(zbtest::MusicPlaying(), !c.starEffect);
    h.Advance(2.9);
    EXPECT_EQ(h.Shown("effettoStelle"), c.starEffect);
    h.Advance(0.1);
    EXPECT_FALSE(h.Shown("effettoStelle"));
    EXPECT_TRUE(zbtest::MusicPlaying());
    // At 3.55 s map 1 already offers play, while the rewarded maps still hold it back until 4 s.
    EXPECT_EQ(h.Shown(c.playButton), !c.starEffect);
    h.Advance(0.5);
    EXPECT_TRUE(h.Shown(c.playButton));
    h.Advance(3);
    EXPECT_FALSE(h.Shown("livelloCompletatoPanel"));
  }
}

// The lists the maps index are checked when the scene loads, naming the file and the field.
TEST(MapPanels, ShortPictureListsAreLoadErrors) {
  struct Case {
    const char* map;
    const char* field;
    nlohmann::json list;
  };
  // Each list is too short for some difficulty. The first has seven icons, one fewer than four
  // easy plus four hard; `sfondi` keeps only the easy background; the other two are empty.
  const std::vector<Case> cases = {
      {"MenuMate0.1", "elencoPulsanti",
       nlohmann::json::array({"map1_icona1", "map1_icona2", "map1_icona3", "map1_icona4", "map1_icona1",
                              "map1_icona2", "map1_icona3"})},
      {"MenuMate1.1", "sfondi", nlohmann::json::array({"map_luna_facile"})},
      {"MenuMate2.1", "elencoPulsanti", nlohmann::json::array()},
      {"MenuMate3.1", "pulsantePlay", nlohmann::json::array()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " " + c.field);
    zbtest::SceneEdit edit;
    edit.Copy(c.map, [&](nlohmann::json& j) {
      // Picks the map's own object by its first script: rfind(..., 0) == 0 is true only when the
      // class name starts with MenuMate.
      for (auto& o : j["objects"])
        if (o.contains("scripts") && o["scripts"][0]["class"].get<std::string>().rfind("MenuMate", 0) == 0)
          o["scripts"][0]["fields"][c.field] = c.list;
    });
    Harness h(edit.Options(zbtest::MapOptions()));
    // ValidateScene returns the reason as text without opening anything; OpenScene below must
    // refuse the same scene.
    const std::string error = h.World().ValidateScene(c.map);
    EXPECT_NE(error.find(c.map), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_FALSE(h.World().OpenScene(c.map));
  }
}

}  // namespace
