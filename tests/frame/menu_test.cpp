// The main menu as a child uses it: new game, continue, difficulty, language, credits,
// the memory door and the quit control.
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "common/Progress.h"
#include "frame/MenuManager.h"
#include "tests/support/Harness.h"
#include "tests/support/SceneEdit.h"

namespace {

namespace key = zb::key;

// The order fixes the test values: StoreProgress numbers the keys from 1, so sequenza0 holds 1 and
// errori4 holds 12, and ProgressKept counts the same way. livelloCompletamento is left out because
// a reset sets it to 1 instead of removing it.
const char* const kPathKeys[] = {key::sequenza0,    key::sequenza,     key::sequenza2,    key::sequenza3,
                                 key::fineLivello0, key::fineLivello1, key::fineLivello2, key::fineLivello3,
                                 key::errori1,      key::errori2,      key::errori3,      key::errori4};

// A player well into the game: progress on every path.
void StoreProgress(zbtest::Harness& h) {
  int v = 1;
  for (const char* k : kPathKeys) h.SetPref(k, v++);
  h.SetPref(key::livelloCompletamento, 3);
}

bool ProgressKept(zbtest::Harness& h) {
  int v = 1;
  for (const char* k : kPathKeys)
    if (h.Pref(k) != v++) return false;
  return h.Pref(key::livelloCompletamento) == 3;
}

// Not the opposite of ProgressKept: a store cleared only in part fails both. The path keys must be
// gone; a stored 0 does not count.
bool ProgressCleared(zbtest::Harness& h) {
  for (const char* k : kPathKeys)
    if (h.HasPref(k)) return false;
  return h.Pref(key::livelloCompletamento) == 1;
}

// Opens the menu as on a return within a run: the buttons show at once.
void OpenMenu(zbtest::Harness& h) {
  // This has to be stored before the scene opens; the title card test leaves it unset on purpose.
  // The ASSERT below returns from this helper only, not from the test that called it.
  h.SetPref(key::inizio, 1);
  ASSERT_TRUE(h.Open("Menu"));
  h.Step();
}

zb::MenuManager& Menu(zbtest::Harness& h) { return h.Script<zb::MenuManager>("MenuManager"); }

std::string TextOf(zbtest::Harness& h, const std::string& label) { return h.Get(label).GetText()->text; }

// The scene changed to `scene`, or, while that scene is not built yet, the engine reported
// the missing scene it was asked for (and the menu stayed, unharmed).
bool Requested(zbtest::Harness& h, const std::string& scene) {
  if (h.Scene() == scene) return true;
  if (h.Scene() != "Menu") return false;
  for (const auto& line : h.EngineLog())
    if (line.find("scene \"" + scene + "\" not loaded") != std::string::npos) return true;
  return false;
}

TEST(Menu, NewGameClearsThePathsKeepsTheChoicesAndStartsTheIntroStory) {
  zbtest::Harness h;
  StoreProgress(h);
  h.SetPref(key::lingua, 7);
  h.SetPref(key::livelloGioco, 3);
  // A new game also removes this flag, whereas a difficulty change keeps it.
  h.SetPref(key::liberaTutto, 1);
  h.SetPref(key::demoOn, 1);
  OpenMenu(h);

  h.Tap("_nuovaPartita");
  EXPECT_EQ(h.Scene(), "Sequenza0");
  EXPECT_TRUE(ProgressCleared(h));
  EXPECT_FALSE(h.HasPref(key::liberaTutto));
  EXPECT_EQ(h.Pref(key::lingua), 7);
  EXPECT_EQ(h.Pref(key::livelloGioco), 3);
  EXPECT_EQ(h.Pref(key::inizio), 1);
  EXPECT_EQ(h.Pref(key::demoOn), 1);
}

TEST(Menu, NewGameTwiceLeavesTheSameKeysAsOnce) {
  zbtest::Harness once, twice;
  for (auto* h : {&once, &twice}) {
    StoreProgress(*h);
    h->SetPref(key::liberaTutto, 1);
    h->SetPref(key::lingua, 2);
    OpenMenu(*h);
  }
  // The method is called directly because a tap on the button leaves the menu. No step runs
  // between the second game's two calls, so its script is still there. Comparing the complete
  // stores also catches a key that only the second call adds.
  Menu(once).NuovaPartita();
  Menu(twice).NuovaPartita();
  Menu(twice).NuovaPartita();
  EXPECT_EQ(once.World().Settings().All(), twice.World().Settings().All());
}

TEST(Menu, DifficultyChoiceResetsTheProgressExceptAfterTheFinaleOrWhenMediumOrHardIsAlreadyInUse) {
  struct Case { int stored; int liberaTutto; const char* button; int chosen; bool reset; };
  // Two conditions spare the progress: liberaTutto is set, or the chosen level is medium or hard
  // and already stored. Easy has no such exception, so 1 to 1 resets while 2 to 2 does not. Where
  // liberaTutto is 0 the key is never set, and it must read back as 0 below.
  const Case cases[] = {
      {1, 0, "facileButton", 1, true},      // easy again still resets
      {0, 0, "facileButton", 1, true},
      {3, 0, "facileButton", 1, true},
      {1, 1, "facileButton", 1, false},     // after the finale nothing is lost
      {2, 0, "medioButton", 2, false},
      {1, 0, "medioButton", 2, true},
      {0, 0, "medioButton", 2, true},
      {3, 0, "difficileButton", 3, false},
      {2, 0, "difficileButton", 3, true},
      {2, 1, "difficileButton", 3, false},
      {3, 1, "medioButton", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with livelloGioco " + std::to_string(c.stored) + ", liberaTutto " +
                 std::to_string(c.liberaTutto));
    zbtest::Harness h;
    StoreProgress(h);
    h.SetPref(key::livelloGioco, c.stored);
    if (c.liberaTutto) h.SetPref(key::liberaTutto, c.liberaTutto);
    OpenMenu(h);
    h.Tap("_menuOpzioni");
    ASSERT_TRUE(h.Shown("panelloLivello"));
    h.Tap(c.button);
    EXPECT_FALSE(h.Shown("panelloLivello"));
    EXPECT_EQ(h.Pref(key::livelloGioco), c.chosen);
    EXPECT_EQ(c.reset ? ProgressCleared(h) : ProgressKept(h), true);
    EXPECT_EQ(h.Pref(key::liberaTutto), c.liberaTutto);
    EXPECT_EQ(h.Scene(), "Menu");
  }
}

TEST(Menu, TheDifficultyInUseHasTheLargeButtonWhenThePanelOpens) {
  const eng::Vec3 large{1, 1, 1}, small{0.8f, 0.8f, 1};
  struct Case { int livelloGioco; const char* largeButton; };
  // 0 falls to easy and 5, beyond the three levels, to hard, so exactly one button is large for
  // each of these values.
  const Case cases[] = {{0, "facileButton"}, {1, "facileButton"}, {2, "medioButton"}, {3, "difficileButton"}, {5, "difficileButton"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.livelloGioco);
    zbtest::Harness h;
    h.SetPref(key::livelloGioco, c.livelloGioco);
    OpenMenu(h);
    h.Tap("_menuOpzioni");
    for (const char* b : {"facileButton", "medioButton", "difficileButton"})
      EXPECT_EQ(h.Get(b).LocalScale(), std::string(b) == c.largeButton ? large : small) << b;
  }
  // A choice made in the panel shows on the next opening.
  zbtest::Harness h;
  OpenMenu(h);
  h.Tap("_menuOpzioni");
  h.Tap("difficileButton");
  h.Tap("_menuOpzioni");
  EXPECT_EQ(h.Get("difficileButton").LocalScale(), large);
  EXPECT_EQ(h.Get("facileButton").LocalScale(), small);
}

TEST(Menu, EachFlagSetsItsLanguageOnEveryLabelAndTheFlagButton) {
  struct Row { const char* nuova; const char* continua; const char* opzioni; const char* esci; const char* easy; const char* medium; const char* hard; };
  // Exact words are listed for five of the ten languages; the other five still go through the
  // flag, title, key and progress checks. The label "esci" holds the credits text, as the control
  // "_esci" leads to the credits and "esciApp" is the one that quits.
  const std::map<int, Row> texts{
      {1, {"NEW GAME", "CONTINUE", "LEVEL", "CREDITS", "EASY", "MEDIUM", "HARD"}},
      {4, {"NEUES SPIEL", "WEITER ZUSAMMENPASSEN", "NIVEAU", "KREDITE", "EINFACHE", "MITTLERES", "HARTES"}},
      {7, {"НОВЫЙ МАТЧ", "ПРОДОЛЖАТЬ", "УРОВЕНЬ", "КРЕДИТЫ", "ЛЕГКИЙ", "СРЕДНИЙ", "СЛОЖНЫЙ"}},
      {8, {"NY MATCH", "FORTSÄTT", "NIVÅ", "PROV", "LÄTT", "MEDIUMNIVÅ", "DIFFIKULT"}},
      {10, {"新しいゲーム", "継続する", "レベル", "クレジット", "かんたん", "中", "ハード"}},
  };
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE("language " + std::to_string(n));
    zbtest::Harness h;
    StoreProgress(h);
    OpenMenu(h);
    // Emptied first, so that the title found afterwards must have been written by the choice and
    // not left over from the scene.
    h.Get("titoloText").GetText()->text = "";
    h.Tap("bandieraButton");
    ASSERT_TRUE(h.Shown("panelloLingue"));
    h.Tap("bandiera" + std::to_string(n));

    EXPECT_FALSE(h.Shown("panelloLingue"));
    EXPECT_EQ(h.Pref(key::lingua), n);
    // Languages count from 1 and the flag pictures from 0: language 7 takes bandiere[6].
    EXPECT_EQ(h.Get("bandieraButton").GetButton()->picture, Menu(h).bandiere[n - 1]);
    EXPECT_EQ(TextOf(h, "titoloText"), "ZIBRONDO");
    EXPECT_TRUE(ProgressKept(h));
    if (auto it = texts.find(n); it != texts.end()) {
      const Row& r = it->second;
      EXPECT_EQ(TextOf(h, "nuovaPartita"), r.nuova);
      EXPECT_EQ(TextOf(h, "continuaPartita"), r.continua);
      EXPECT_EQ(TextOf(h, "menuOpzioni"), r.opzioni);
      EXPECT_EQ(TextOf(h, "esci"), r.esci);
      EXPECT_EQ(TextOf(h, "easy"), r.easy);
      EXPECT_EQ(TextOf(h, "medium"), r.medium);
      EXPECT_EQ(TextOf(h, "hard"), r.hard);
    }
  }
}

TEST(Menu, StoredLanguageIsShownOnEntryAndNoLanguageLeavesTheScenesOwnTexts) {
  const char* const labels[] = {"titoloText", "nuovaPartita", "continuaPartita", "menuOpzioni", "esci", "easy", "medium", "hard"};
  // The scene's own texts marked, so that any write by the menu shows.
  zbtest::SceneEdit marked;
  marked.Copy("Menu", [&](nlohmann::json& scene) {
    for (const char* l : labels) (*zbtest::SceneEdit::Find(scene["objects"], l))["text"]["text"] = "scena";
  });
  struct Case { int lingua; bool localised; };
  // 0, 11 and -1 lie outside the languages 1 to 10 and must leave the labels and the globe picture
  // alone. 9 is the counterpart that shows the marked scene can still be translated, with flag
  // entry 8.
  for (const Case c : {Case{0, false}, Case{11, false}, Case{-1, false}, Case{9, true}}) {
    SCOPED_TRACE(c.lingua);
    zbtest::Harness h(marked.Options());
    h.SetPref(key::lingua, c.lingua);
    OpenMenu(h);
    if (c.localised) {
      EXPECT_EQ(TextOf(h, "titoloText"), "ZIBRONDO");
      EXPECT_EQ(TextOf(h, "nuovaPartita"), "新游戏");
      EXPECT_EQ(TextOf(h, "hard"), "硬");
      EXPECT_EQ(h.Get("bandieraButton").GetButton()->picture, Menu(h).bandiere[8]);
    } else {
      for (const char* l : labels) EXPECT_EQ(TextOf(h, l), "scena") << l;
      EXPECT_EQ(h.Get("bandieraButton").GetButton()->picture, "menu_globe");
    }
    EXPECT_EQ(h.Pref(key::lingua), c.lingua) << "entering the menu never rewrites the language";
  }
}

TEST(Menu, AShortFlagListSkipsTheFlagWithOneLogLineButStillSetsTheLabels) {
  zbtest::Harness h;
  OpenMenu(h);
  const std::string flag = h.Get("bandieraButton").GetButton()->picture;
  // Three pictures remain, entries 0 to 2, so language 5 asks for entry 4 and finds none. Only the
  // picture is skipped: the labels, the stored language and the closing of the panel go on as
  // usual.
  Menu(h).bandiere.resize(3);
  h.Tap("bandieraButton");
  h.Tap("bandiera5");
  EXPECT_EQ(h.Get("bandieraButton").GetButton()->picture, flag);
  EXPECT_EQ(TextOf(h, "nuovaPartita"), "NUOVA PARTITA");
  EXPECT_EQ(TextOf(h, "easy"), "FACILE");
  EXPECT_EQ(h.Pref(key::lingua), 5);
  EXPECT_FALSE(h.Shown("panelloLingue"));
  EXPECT_EQ(h.CountLog("bandiere: Out of Range"), 1);
  EXPECT_EQ(h.GameLog().size(), 1u);
}

TEST(Menu, AMenuSceneWithFewerThanTenFlagsLoadsAndLeavesTheFlagPastItsEnd) {
  zbtest::SceneEdit shortList;
  shortList.Copy("Menu", [](nlohmann::json& scene) {
    auto& flags = zbtest::SceneEdit::Fields(scene, "MenuManager")["bandiere"];
    // Here the list is short in the scene data from the start, not cut at run time, so loading is
    // tested as well.
    flags.erase(flags.begin() + 3, flags.end());
  });
  zbtest::Harness h(shortList.Options());
  OpenMenu(h);
  const std::string flag = h.Get("bandieraButton").GetButton()->picture;
  h.Tap("bandieraButton");
  h.Tap("bandiera5");
  EXPECT_EQ(h.Get("bandieraButton").GetButton()->picture, flag);
  EXPECT_EQ(TextOf(h, "nuovaPartita"), "NUOVA PARTITA");
  EXPECT_EQ(h.CountLog("bandiere: Out of Range"), 1);
  // After the skipped picture, a flag within the list still works: language 2 takes entry 1.
  h.Tap("bandieraButton");
  h.Tap("bandiera2");
  EXPECT_EQ(h.Get("bandieraButton").GetButton()->picture, Menu(h).bandiere[1]);
  EXPECT_EQ(TextOf(h, "nuovaPartita"), "NUEVO PARTIDO");
}

TEST(Menu, ContinueCreditsTheMemoryDoorAndQuitGoWhereTheySay) {
  struct Case { const char* control; const char* scene; };
  // Each control gets its own Harness, as the one before may have left the menu.
  for (const Case c : {Case{"_continuaPartita", "MenuMate"}, Case{"_esci", "Riconoscimenti"}, Case{"memoriaButton", "MenuMemory"}}) {
    SCOPED_TRACE(c.control);
    zbtest::Harness h;
    StoreProgress(h);
    OpenMenu(h);
    h.Tap(c.control);
    EXPECT_TRUE(Requested(h, c.scene));
    EXPECT_TRUE(ProgressKept(h)) << "no control but new game and difficulty touches the progress";
    EXPECT_FALSE(h.QuitCalled());
  }
  zbtest::Harness h;
  OpenMenu(h);
  h.Tap("esciApp");
  EXPECT_TRUE(h.QuitCalled());
}

TEST(Menu, DuringTheTitleCardTheMainButtonsCannotBePressed) {
  zbtest::Harness h;
  StoreProgress(h);
  // The menu is opened without OpenMenu because that helper sets inizio. With the key unset the
  // title card runs, and a tap on new game must neither change the scene nor clear the progress.
  ASSERT_TRUE(h.Open("Menu"));
  h.Step();
  h.Tap("_nuovaPartita");
  EXPECT_EQ(h.Scene(), "Menu");
  EXPECT_TRUE(ProgressKept(h));
}

}  // namespace
