// The settings file, random draws and the two log channels.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/engine/Probes.h"

namespace {

// Runs the settings store on real files in a temporary folder, then covers its default path,
// random draws and the logs. A test typically prepares the folder, constructs a Harness on it,
// changes keys through SetPref, and compares the bytes on disk using Read and the folder's
// contents using Files. The preparation has to come before the Harness, since loading, setting
// aside a corrupt file and tidying up belong to its start; a second Harness on the same path plays
// the next run. The size of EngineLog shows how often a problem was reported. Read opens in binary
// mode, so bytes compare exactly, and gives an empty string for a file that is not there.
std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SettingsFile : ::testing::Test {
  void SetUp() override {
    // The process id and test name keep tests that run side by side out of each other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("zb_settings_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by an interrupted run could carry the same
    // name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Only the path is set; the file does not exist until a test or the store writes it.
    file = dir / "settings";
  }
  // Write permission comes back first: entries of a folder at mode 0555 cannot be removed by an
  // ordinary user, and one test leaves it that way.
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    std::filesystem::remove_all(dir);
  }
  zbtest::HarnessOptions Options() {
    zbtest::HarnessOptions o;
    o.settingsFile = file;
    return o;
  }
  std::vector<std::filesystem::path> Files() {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename());
    // Directory iteration has no specified order, so sorting is what makes the lists comparable.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::filesystem::path dir, file;
};

TEST_F(SettingsFile, EveryWriteReachesTheFileSortedAndTheNextRunReadsIt) {
  {
    zbtest::Harness h(Options());
    h.SetPref("zeta", 3);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would not give an int. Together with the next key it covers both ends of the range.
    h.SetPref("alfa", -2147483647 - 1);
    h.SetPref("Beta", 2147483647);
    // Order is by byte value: "B" (66) comes before "a" (97), so Beta leads although it was set
    // last.
    EXPECT_EQ(Read(file), "Beta=2147483647\nalfa=-2147483648\nzeta=3\n");  // at once, before any exit
    struct stat before{}, after{};
    ::stat(file.c_str(), &before);
    h.SetPref("zeta", 4);
    ::stat(file.c_str(), &after);
    // With a rename the new file is written while the old one still exists, so the two cannot
    // share an inode number; writing in place would keep it.
    EXPECT_NE(before.st_ino, after.st_ino) << "a write replaces the file by rename, never rewrites it in place";
    h.World().Settings().DeleteKey("zeta");
    // Deleting a key that was never set changes nothing and is no error.
    h.World().Settings().DeleteKey("never");
    EXPECT_EQ(Read(file), "Beta=2147483647\nalfa=-2147483648\n");
  }
  zbtest::Harness again(Options());
  EXPECT_EQ(again.Pref("alfa"), -2147483647 - 1);
  EXPECT_EQ(again.Pref("Beta"), 2147483647);
  EXPECT_EQ(again.Pref("beta"), 0);  // keys are case-sensitive; absent reads 0
  EXPECT_FALSE(again.HasPref("zeta"));
  EXPECT_TRUE(again.EngineLog().empty());
  // Replaced whole by rename: no temporary file is left beside it.
  EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{"settings"}));
}

TEST_F(SettingsFile, ACorruptFileIsReportedOnceKeptAsideAndTheGameStartsFromDefaults) {
  struct Case { const char* what; const char* text; };
  // One bad line condemns the whole file. In the torn case "lingua=3" is well formed, yet the
  // value read below is 0, not 3.
  for (Case c : {Case{"garbage", "this is not settings\n"}, Case{"no value", "lingua=\n"},
                 Case{"too big", "lingua=99999999999\n"}, Case{"torn", "lingua=3\nsequ"}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(file, std::ios::binary) << c.text;
    zbtest::Harness h(Options());
    EXPECT_EQ(h.Pref("lingua"), 0);
    ASSERT_EQ(h.EngineLog().size(), 1u);
    EXPECT_NE(h.EngineLog()[0].find(file.string()), std::string::npos) << h.EngineLog()[0];
    auto files = Files();
    // Just the set-aside copy remains: no new settings file appears until something is set.
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test; the rest
    // of the name is left open.
    EXPECT_EQ(files[0].string().rfind("settings.corrupt-", 0), 0u) << files[0];
    EXPECT_EQ(Read(dir / files[0]), c.text);  // never overwritten
    h.SetPref("lingua", 4);
    EXPECT_EQ(Read(file), "lingua=4\n");
    // The write after the recovery succeeds and adds no second report.
    EXPECT_EQ(h.EngineLog().size(), 1u);
  }
}

TEST_F(SettingsFile, AnUnwritableFolderIsReportedOnceAndTheGameGoesOnInMemory) {
  if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  ::chmod(dir.c_str(), 0555);
  zbtest::Harness h(Options());
  h.SetPref("a", 1);
  h.SetPref("b", 2);
  EXPECT_EQ(h.Pref("a"), 1);
  EXPECT_EQ(h.Pref("b"), 2);
  // Two writes failed to reach the disk, but the log holds a single line.
  EXPECT_EQ(h.EngineLog().size(), 1u);
}

TEST_F(SettingsFile, APathThatIsAFolderIsLeftAloneAndTheGameGoesOnInMemory) {
  // Makes "settings" itself a folder, and one with something in it.
  std::filesystem::create_directories(file / "inside");
  zbtest::Harness h(Options());
  h.SetPref("a", 1);
  EXPECT_EQ(h.Pref("a"), 1);
  ASSERT_EQ(h.EngineLog().size(), 1u);
  EXPECT_NE(h.EngineLog()[0].find(file.string()), std::string::npos);
  // Unlike a corrupt file, the folder is not moved aside.
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeIsReportedOnce) {
  std::ofstream(dir / "blocker") << "a file where a folder should be";
  zbtest::HarnessOptions o;
  // A regular file stands in the middle of the path, so creating the folders fails for root too,
  // and no skip is needed here.
  o.settingsFile = dir / "blocker" / "zibrondo" / "settings";
  zbtest::Harness h(o);
  h.SetPref("a", 1);
  h.SetPref("a", 2);
  EXPECT_EQ(h.Pref("a"), 2);
  ASSERT_EQ(h.EngineLog().size(), 1u);
  EXPECT_NE(h.EngineLog()[0].find("in memory"), std::string::npos);
}

TEST_F(SettingsFile, AKeyTheFileCannotHoldStaysInMemoryAndTheFileStaysReadable) {
  {
    zbtest::Harness h(Options());
    h.SetPref("ok", 1);
    // "=" ends the key and a newline ends the entry, so either one inside a key would read back as
    // something else: "bad=key=2" would split at the wrong place.
    h.SetPref("bad=key", 2);
    h.SetPref("bad\nkey", 3);
    EXPECT_EQ(h.Pref("bad=key"), 2);
    // Two refused keys give two reports, one for each.
    EXPECT_EQ(h.EngineLog().size(), 2u);
  }
  zbtest::Harness again(Options());
  EXPECT_EQ(again.Pref("ok"), 1);
  // The next run finds nothing to complain about, which shows that neither bad key got into the
  // file.
  EXPECT_TRUE(again.EngineLog().empty());
}

TEST_F(SettingsFile, TemporaryFilesLeftByProcessesThatAreGoneAreRemovedAtStart) {
  // A process that is gone, as a pid no process can have: the kernel hands out pids below
  // 2^22. (The pid of a child that has exited would do only until the kernel hands it out
  // again, and test processes running side by side go through the pids in seconds.)
  const long gone = 1L << 22;
  // The parent process waits for this one, so its id stands for a writer that is still running and
  // whose file must stay.
  const std::string dead = std::to_string(gone), self = std::to_string(::getpid()), alive = std::to_string(::getppid());
  for (const std::string& f : {"settings.tmp-" + dead, "settings.tmp-" + self, "settings.tmp-" + alive,
                               std::string("settings.tmp-abc"), std::string("settings.tmp-"), "other.tmp-" + dead})
    std::ofstream(dir / f) << "lingua=1\n";
  // A folder whose name fits the pattern, with a number that is no live process either (41943040),
  // so only its being a folder can save it.
  std::filesystem::create_directories(dir / ("settings.tmp-" + dead + "0"));
  std::ofstream(file) << "lingua=4\n";
  zbtest::Harness h(Options());
  EXPECT_EQ(h.Pref("lingua"), 4);
  EXPECT_TRUE(h.EngineLog().empty());
  // Only the store's own temporary files of gone processes (ours counts: nothing of this
  // store was in flight), and only files.
  std::vector<std::filesystem::path> kept{"other.tmp-" + dead, "settings", "settings.tmp-", "settings.tmp-" + alive,
                                          "settings.tmp-" + dead + "0", "settings.tmp-abc"};
  std::sort(kept.begin(), kept.end());  // as Files() lists them, whatever digits the pids have
  // Of the eight entries made above, two are gone: the file of the dead process and the one
  // bearing our own id.
  EXPECT_EQ(Files(), kept);
}

TEST_F(SettingsFile, ASymlinkedPathIsWrittenThroughToItsTarget) {
  struct Case { const char* what; std::string link; bool targetExists; };
  // An empty link text stands for the absolute target path, which is known only once the folders
  // are set. A relative link counts from the folder that holds the link, not from the working
  // directory, so "../real/settings" leads from links to real.
  for (const Case& c : {Case{"relative link", "../real/settings", true}, Case{"absolute link", "", true},
                        Case{"link to a file not there yet", "../real/settings", false}}) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "real");
    std::filesystem::create_directories(dir / "links");
    const auto target = dir / "real" / "settings", link = dir / "links" / "settings";
    if (c.targetExists) std::ofstream(target) << "lingua=2\n";
    std::filesystem::create_symlink(c.link.empty() ? target : std::filesystem::path(c.link), link);
    {
      zbtest::HarnessOptions o;
      o.settingsFile = link;
      zbtest::Harness h(o);
      // A link whose target does not exist reads as no settings at all, and the write below then
      // creates the target.
      EXPECT_EQ(h.Pref("lingua"), c.targetExists ? 2 : 0);
      h.SetPref("lingua", 7);
      EXPECT_TRUE(h.EngineLog().empty());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(Read(target), "lingua=7\n");
    // One entry in each folder: the temporary file used for the write is left neither beside the
    // target nor beside the link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "real"), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "links"), {}), 1);
  }
}

TEST_F(SettingsFile, AReplacedFileKeepsItsPermissionsAndAReadOnlyOneIsNotReplaced) {
  // 0664 is the telling one: under the common umask 022 a newly created file gets 0644, so the
  // replacement must be given the old mode explicitly.
  for (mode_t mode : {0600, 0640, 0664}) {
    SCOPED_TRACE(mode);
    std::ofstream(file, std::ios::trunc) << "lingua=2\n";
    ::chmod(file.c_str(), mode);
    zbtest::Harness h(Options());
    h.SetPref("lingua", 3);
    EXPECT_EQ(Read(file), "lingua=3\n");
    struct stat st{};
    ::stat(file.c_str(), &st);
    // The mask drops the file-type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  // Read-only for everyone (root included): read, then changes stay in memory, reported once.
  std::ofstream(file, std::ios::trunc) << "lingua=2\n";
  ::chmod(file.c_str(), 0444);
  // A rename needs write permission on the folder, not on the file, so the system itself would let
  // a 0444 file be replaced. Keeping it depends on the store looking at the mode.
  zbtest::Harness h(Options());
  EXPECT_EQ(h.Pref("lingua"), 2);
  h.SetPref("lingua", 5);
  h.SetPref("livelloGioco", 1);
  EXPECT_EQ(h.Pref("lingua"), 5);
  EXPECT_EQ(Read(file), "lingua=2\n");
  struct stat st{};
  ::stat(file.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, mode_t(0444));
  ASSERT_EQ(h.EngineLog().size(), 1u);
  EXPECT_NE(h.EngineLog()[0].find("read-only"), std::string::npos) << h.EngineLog()[0];
  EXPECT_EQ(Files(), (std::vector<std::filesystem::path>{"settings"}));
}

TEST_F(SettingsFile, OfDuplicateKeysTheLastWinsAndTheFileIsRewrittenCleanAtOnce) {
  std::ofstream(file) << "lingua=1\nsequenza0=4\nlingua=6\n\nlingua=9\n";
  zbtest::Harness h(Options());
  EXPECT_EQ(h.Pref("lingua"), 9);
  EXPECT_EQ(h.Pref("sequenza0"), 4);
  // Read before any SetPref, so loading alone rewrote the file: 1, 6 and 9 collapse to 9 and the
  // blank line is gone. The log stays empty because duplicates do not count as corruption.
  EXPECT_EQ(Read(file), "lingua=9\nsequenza0=4\n");
  EXPECT_TRUE(h.EngineLog().empty());
}

TEST(SettingsPath, TheDefaultFollowsTheUsersDataFolder) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  std::string keep = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(eng::FileSettingsStore::DefaultPath("zibrondo"), std::filesystem::path("/data/home/zibrondo/settings"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(eng::FileSettingsStore::DefaultPath("zibrondo"),
            std::filesystem::path(std::getenv("HOME")) / ".local/share/zibrondo/settings");
  // Puts the variable back for later tests in this process, and leaves it unset if it was unset
  // before.
  if (oldXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

TEST(Random, RangesFollowTheirRulesAndAScriptedSourceFailsLoudly) {
  // Exactly five draws: three go to Range and two to Value.
  eng::Random r(std::make_unique<eng::ScriptedRandom>(std::vector<double>{0.0, 0.999999, 0.5, 0.0, 0.999999}));
  EXPECT_EQ(r.Range(3, 7), 3);
  EXPECT_EQ(r.Range(3, 7), 6);  // upper bound excluded
  EXPECT_EQ(r.Range(5, 5), 5);  // (a, a) gives a, drawing nothing
  EXPECT_EQ(r.Range(9, 2), 9);  // b < a gives a
  // The third draw, 0.5, over a width of 4 gives -2 + 2 = 0.
  EXPECT_EQ(r.Range(-2, 2), 0);
  EXPECT_EQ(r.Value(), 0.0f);
  float v = r.Value();
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 1.0f);
  // The sixth draw finds the script used up. Had Range(5, 5) or Range(9, 2) taken one, the throw
  // would have come earlier.
  EXPECT_THROW(r.Value(), std::runtime_error);

  eng::Random seeded(std::make_unique<eng::SeededRandom>(7));
  eng::Random same(std::make_unique<eng::SeededRandom>(7));
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 4000; ++i) {
    int a = seeded.Range(0, 4);
    // Equal seeds must yield equal sequences, draw by draw.
    ASSERT_EQ(a, same.Range(0, 4));
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 4);
    ++seen[std::size_t(a)];
  }
  // 4000 draws over four values average 1000 each, so 800 leaves a wide margin, and the fixed seed
  // makes the outcome the same on every run.
  for (int n : seen) EXPECT_GT(n, 800);
}

TEST(Log, GameLinesAreKeptExactlyAndApartFromEngineLines) {
  zbtest::Harness h;
  eng::Object& o = h.World().CreateObject("logger");
  auto* p = static_cast<Probe*>(h.World().AddScript(o, "Probe"));
  p->Log("contatore: Out of Range");
  p->Log("");
  p->Log("  spazi  ");
  // No routine has this name; the complaint has to go to the engine's log and leave the game's
  // three lines as they are.
  p->StartRoutine("Nope");
  EXPECT_EQ(h.GameLog(), (std::vector<std::string>{"contatore: Out of Range", "", "  spazi  "}));
  // Counts whole lines that are equal: a substring search for "" would match all three.
  EXPECT_EQ(h.CountLog(""), 1);
  ASSERT_EQ(h.EngineLog().size(), 1u);
  EXPECT_EQ(h.EngineLog()[0].find("engine: "), std::string::npos);  // the prefix is added when printed
}

}  // namespace
