// The shared round frame: the star display forms and the end-of-game save.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "common/RoundFrame.h"
#include "engine/World.h"
#include "tests/support/Harness.h"

namespace {

class Probe : public eng::Behaviour {};

// Six hidden stars in a world of their own, star i + 1 at index i. A fresh fixture per case keeps
// lit stars, preferences and log lines from leaking into the next.
struct StarFixture {
  zbtest::Harness h;
  eng::Behaviour* probe = nullptr;
  std::array<eng::Ref<eng::Object>, 6> stars;

  StarFixture() {
    // The world owns the script; probe only borrows it and is valid no longer than h lives.
    probe = &h.World().CreateObject("probe").AddScript(std::make_unique<Probe>());
    for (int i = 0; i < 6; ++i) {
      auto& s = h.World().CreateObject("stella" + std::to_string(i + 1));
      s.SetActive(false);
      stars[static_cast<std::size_t>(i)] = s.Self();
    }
  }
  // One character per star from the first on, so *.**** means that star 2 alone is hidden.
  std::string Shown() const {
    std::string mask;
    for (const auto& s : stars) mask += s.get()->ActiveSelf() ? '*' : '.';
    return mask;
  }
  int Logged(const std::string& line) { return h.CountLog(line); }
};

TEST(RoundFrame, FullStarDisplayShowsTheFirstKStars) {
  struct Case {
    int k;
    const char* before;
    const char* after;
    bool finished;
    bool logged;
  };
  // The full form sets all six stars from k whatever was lit before: 4 lights three more, 5 puts
  // out the sixth, and 0 or less clears the row. At 7 it leaves the stars alone and writes the log
  // line instead.
  const Case cases[] = {
      {0, "***...", "......", false, false},  {-2, "*.....", "......", false, false},
      {1, "......", "*.....", false, false},  {4, "*.....", "****..", false, false},
      {5, "******", "*****.", false, false},  {6, "*****.", "******", true, false},
      {7, "***...", "***...", false, true},
  };
  for (const auto& c : cases) {
    StarFixture f;
    for (int i = 0; i < 6; ++i) f.stars[static_cast<std::size_t>(i)].get()->SetActive(c.before[i] == '*');
    bool finito = false;
    zb::FullStarDisplay(*f.probe, f.stars, c.k, finito, "contatoreStelle: Out of Range");
    EXPECT_EQ(f.Shown(), c.after) << "k = " << c.k;
    EXPECT_EQ(finito, c.finished) << "k = " << c.k;
    EXPECT_EQ(f.Logged("contatoreStelle: Out of Range"), c.logged ? 1 : 0) << "k = " << c.k;
  }
}

TEST(RoundFrame, FullStarDisplayEveryFrameRunsTheGamesActionAtSixOnce) {
  StarFixture f;
  bool finito = false;
  int azioni = 0;
  const auto azione = [&] { azioni += 1; };
  for (int k : {-1, 0, 3, 5}) {
    zb::FullStarDisplay(*f.probe, f.stars, k, finito, "", azione);
    // Two calls with the same k stand for two frames.
    zb::FullStarDisplay(*f.probe, f.stars, k, finito, "", azione);
  }
  EXPECT_EQ(azioni, 0);
  // The first call turns finito true and runs the action; the next two find it true already, since
  // the caller keeps it between frames.
  for (int frame = 0; frame < 3; ++frame) zb::FullStarDisplay(*f.probe, f.stars, 6, finito, "", azione);
  EXPECT_EQ(f.Shown(), "******");
  EXPECT_TRUE(finito);
  EXPECT_EQ(azioni, 1) << "the latch holds across frames";
  zb::FullStarDisplay(*f.probe, f.stars, 7, finito, "", azione);
  EXPECT_EQ(f.Shown(), "******");
  EXPECT_TRUE(f.h.GameLog().empty()) << "an empty log line writes nothing above six";
}

TEST(RoundFrame, StepStarDisplayAddsOneStarAndRestartsTheCounterAtSix) {
  StarFixture f;
  bool fine = false;
  int contatore = 0;
  zb::StepStarDisplay(*f.probe, f.stars, contatore, fine, "Contatore = 0");
  EXPECT_EQ(f.Logged("Contatore = 0"), 1) << "0 is out of the step form's range";
  EXPECT_EQ(f.Shown(), "......");

  // Each call lights just star k, so skipping a value would leave a gap in the row.
  for (int k = 1; k <= 5; ++k) {
    contatore = k;
    zb::StepStarDisplay(*f.probe, f.stars, contatore, fine, "Contatore = 0");
  }
  EXPECT_EQ(f.Shown(), "*****.");
  EXPECT_FALSE(fine);

  // Only star k is touched: an earlier star hidden by someone else stays hidden.
  f.stars[1].get()->SetActive(false);
  contatore = 6;
  zb::StepStarDisplay(*f.probe, f.stars, contatore, fine, "Contatore = 0");
  EXPECT_EQ(f.Shown(), "*.****");
  EXPECT_TRUE(fine);
  // The reset value is itself outside 1 to 6, so the counter has to rise before the next call or
  // the log line is written, as at the start of this test.
  EXPECT_EQ(contatore, 0);

  contatore = 7;
  zb::StepStarDisplay(*f.probe, f.stars, contatore, fine, "Contatore = 0");
  EXPECT_EQ(f.Logged("Contatore = 0"), 2);
  EXPECT_EQ(contatore, 7) << "an out-of-range counter is left as it is";
}

TEST(RoundFrame, EndOfGameSaveWritesOnlyOutsideReplayMode) {
  struct Case {
    int livelloFinito;
    bool writes;
  };
  for (const Case c : {Case{0, true}, Case{2, false}}) {
    StarFixture f;
    // A tally is stored beforehand, so the replay case can show it unchanged. In the writing case
    // 6 replaces the 4 and is not added to it.
    f.h.SetPref("errori3", 4);
    const zb::ServedPath served = zb::Serve(3, {1, 1}, {3, 3});
    zb::EndOfGameSave(*f.probe, {}, served, c.livelloFinito, 6, {{"livelloCompletamento", 2}});
    EXPECT_EQ(f.h.HasPref("sequenza2"), c.writes);
    // Difficulty 3 picks the second pair, path 3 at station 3, whose marker is 2 * 3 - 1 = 5.
    EXPECT_EQ(f.h.Pref("sequenza2"), c.writes ? 5 : 0);
    EXPECT_EQ(f.h.Pref("errori3"), c.writes ? 6 : 4);
    EXPECT_EQ(f.h.HasPref("livelloCompletamento"), c.writes);
    EXPECT_FALSE(f.h.HasPref("sequenza0")) << "the below-hard path is never touched at hard";
    EXPECT_TRUE(f.h.World().LoadPending()) << "the return map is loaded in both cases";
  }
}

TEST(RoundFrame, AFirstWinSceneIsLoadedInsteadOfTheMapExceptOnAReplay) {
  struct Case {
    int livelloFinito;
    const char* scene;
  };
  for (const Case c : {Case{0, "Sequenza12"}, Case{2, "MenuMate3.1"}}) {
    SCOPED_TRACE(c.livelloFinito);
    StarFixture f;
    zb::EndOfGameSave(*f.probe, {}, zb::Serve({4, 3}), c.livelloFinito, 0, {}, "Sequenza12");
    // The load is only pending until a frame has run, so the scene name is read after this step.
    f.h.Step();
    EXPECT_EQ(f.h.Scene(), c.scene);
    EXPECT_EQ(f.h.HasPref("sequenza3"), c.livelloFinito == 0);
  }
}

TEST(RoundFrame, SharedScenesServeTheirPathFromTheDifficulty) {
  struct Case {
    int livelloGioco;
    const char* map;
    const char* progress;
    int marker;
  };
  // Below 3 the first pair is served, from 3 on the second. The marker is twice the station less
  // one: station 2 gives 3, station 4 gives 7.
  const Case cases[] = {{0, "MenuMate0.1", "sequenza0", 3}, {1, "MenuMate0.1", "sequenza0", 3},
                        {2, "MenuMate0.1", "sequenza0", 3}, {3, "MenuMate2.1", "sequenza2", 7},
                        {4, "MenuMate2.1", "sequenza2", 7}};
  for (const auto& c : cases) {
    const zb::ServedPath s = zb::Serve(c.livelloGioco, {1, 2}, {3, 4});
    EXPECT_STREQ(s.ReturnMap(), c.map) << c.livelloGioco;
    EXPECT_STREQ(s.ProgressKey(), c.progress) << c.livelloGioco;
    EXPECT_EQ(s.stationMarker, c.marker) << c.livelloGioco;
  }
}

}  // namespace
