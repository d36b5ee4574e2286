// Audio state: play, stop, pause and unpause rules, clip ends, real time, and sources on
// hidden objects.
#include <string>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "tests/support/Harness.h"

namespace {

using eng::AudioSource;
using eng::Object;

// The scene folder serves only the test that opens a scene; the others build their sources in
// code.
zbtest::HarnessOptions TenthFrames() {
  zbtest::HarnessOptions o;
  o.frame = 0.1;
  o.scenesDir = zbtest::TestScenes("engine/scenes");
  return o;
}

class AudioTest : public ::testing::Test {
 protected:
  zbtest::Harness h{TenthFrames()};
  eng::World& w = h.World();

  // The registered lengths decide when a clip ends: at 0.1 s a frame, "tema" lasts twenty frames
  // and "pop" five.
  void SetUp() override {
    w.Sounds().Add("tema", 2.0);
    w.Sounds().Add("pop", 0.5);
  }
  // Each call makes a new object under the same name, so tests keep the returned reference instead
  // of looking the source up. The parent lets a test hide the source from above.
  AudioSource& Source(const std::string& clip, Object* parent = nullptr) {
    Object& o = w.CreateObject("sorgente", parent);
    AudioSource& s = o.AddAudio();
    s.SetClip(clip);
    return s;
  }
};

TEST_F(AudioTest, PlayStartsFromZeroCuttingWhatWasPlayingAndClearingAPause) {
  AudioSource& s = Source("tema");
  s.Play();
  h.Advance(0.5);
  // The first frame after Play already counts, so five frames give exactly 0.5 s. Animator states
  // differ: they show time 0 in their first frame.
  EXPECT_DOUBLE_EQ(s.Position(), 0.5);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.Position(), 0);
  EXPECT_EQ(s.PlayCount(), 2u) << "the shell sees the restart of the same clip";
  h.Advance(0.3);
  s.Pause();
  // Play on a paused source is a restart, not a resume: the 0.3 s reached before the pause are
  // dropped.
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_FALSE(s.IsPaused());
  EXPECT_EQ(s.Position(), 0);
}

TEST_F(AudioTest, PauseAndUnpauseActOnlyInTheirStateAndAreNotCounted) {
  AudioSource& s = Source("tema");
  s.Pause();  // stopped: nothing to pause
  EXPECT_FALSE(s.IsPaused());
  s.UnPause();
  EXPECT_FALSE(s.IsPlaying()) << "unpause never starts a stopped source";

  s.Play();
  h.Advance(0.4);
  s.UnPause();  // not paused: no change
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_DOUBLE_EQ(s.Position(), 0.4);

  s.Pause();
  s.Pause();
  EXPECT_FALSE(s.IsPlaying()) << "a paused source is not playing";
  EXPECT_TRUE(s.IsPaused());
  h.Advance(1);
  EXPECT_DOUBLE_EQ(s.Position(), 0.4) << "pauses hold the position";
  s.UnPause();  // one unpause after two pauses resumes
  EXPECT_TRUE(s.IsPlaying());
  h.Advance(0.3);
  // 0.4 s before the pause plus three frames after it; the second spent paused adds nothing.
  EXPECT_DOUBLE_EQ(s.Position(), 0.7);

  s.Pause();
  // Stopped while paused, so the UnPause that follows has nothing left to resume.
  s.Stop();
  EXPECT_FALSE(s.IsPaused());
  s.UnPause();
  EXPECT_FALSE(s.IsPlaying()) << "stop clears the pause";
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsByItselfOnTheExactFrame) {
  AudioSource& s = Source("pop");
  s.Play();
  h.Advance(0.4);
  EXPECT_TRUE(s.IsPlaying());
  // The fifth frame brings the position to 0.5, the full length. The source stops in that frame
  // and rewinds to 0 instead of resting at the end.
  h.Step();
  EXPECT_FALSE(s.IsPlaying()) << "0.5 s clip, five frames of 0.1 s";
  EXPECT_FALSE(s.IsPaused());
  EXPECT_EQ(s.Position(), 0);
  s.UnPause();
  EXPECT_FALSE(s.IsPlaying()) << "an ended clip does not come back";
}

TEST_F(AudioTest, ALoopingClipWrapsAndPlaysOn) {
  AudioSource& s = Source("tema");
  s.loop = true;
  s.Play();
  h.Advance(4.5);
  EXPECT_TRUE(s.IsPlaying());
  // 4.5 s less two whole rounds of 2 s leaves 0.5. The tolerance allows for rounding over 45
  // frames and the wraps.
  EXPECT_NEAR(s.Position(), 0.5, 1e-9);
}

TEST_F(AudioTest, AudioRunsOnRealTimeWhileTheGameIsPaused) {
  AudioSource& s = Source("pop");
  // At scale 0 no game time passes, so whatever moves the position below must be real time.
  w.GetTime().SetTimeScale(0);
  s.Play();
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(s.Position(), 0.3);
  h.Advance(0.2);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, SettingTheClipStopsAndRewinds) {
  AudioSource& s = Source("tema");
  s.Play();
  h.Advance(1);
  // Changed at 1 s, which is already beyond the 0.5 s of "pop": the old position must not carry
  // over to the new clip.
  s.SetClip("pop");
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Position(), 0);
  h.Advance(0.2);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_EQ(s.Clip(), "pop");
  h.Advance(0.5);
  EXPECT_FALSE(s.IsPlaying()) << "the new clip's own length applies";
}

TEST_F(AudioTest, WithoutAClipNothingPlays) {
  AudioSource& s = Source("");
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  // A Play that cannot start is not counted either, so the count does not announce a restart that
  // never happened.
  EXPECT_EQ(s.PlayCount(), 0u);
}

TEST_F(AudioTest, ASourceIsActiveAndEnabledOnlyWhenShownAndSwitchedOn) {
  struct Case {
    bool enabled, active, parentActive;
  } cases[] = {{true, true, true}, {false, true, true}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    Object& parent = w.CreateObject("player");
    AudioSource& s = Source("tema", &parent);
    s.Play();
    h.Step();
    s.enabled = c.enabled;
    s.Owner().SetActive(c.active);
    parent.SetActive(c.parentActive);
    bool on = c.enabled && c.active && c.parentActive;
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " active " << c.active << " parent " << c.parentActive);
    EXPECT_EQ(s.IsActiveAndEnabled(), on);
    // No frame has run since the switches changed, so the silence comes from the switch itself and
    // not from the next update.
    EXPECT_EQ(s.IsPlaying(), on) << "a source that is off is silent at once";
    h.Step();
    s.Play();
    EXPECT_EQ(s.IsPlaying(), on) << "and cannot play";

    s.enabled = true;
    s.Owner().SetActive(true);
    parent.SetActive(true);
    // In the control row the source is still playing; in the others neither the cut-off sound nor
    // the refused Play comes back.
    EXPECT_EQ(s.IsPlaying(), on) << "switched back on it stays stopped";
    w.Destroy(parent);
    h.Step();
  }
}

TEST(AudioScene, SourcesFromSceneDataNeverPlayByThemselves) {
  zbtest::Harness h(TenthFrames());
  // The lengths are registered before the scene opens, so a clip missing from the catalogue cannot
  // be the reason for the silence checked below.
  h.World().Sounds().Add("prova_audio_lunga", 3);
  h.World().Sounds().Add("prova_audio_breve", 0.2);
  ASSERT_TRUE(h.Open("audio_source"));
  h.Advance(1);
  AudioSource& music = *h.Get("musica").GetAudio();
  EXPECT_EQ(music.Clip(), "prova_audio_lunga");
  EXPECT_FLOAT_EQ(music.volume, 0.4f);
  EXPECT_TRUE(music.loop);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(h.Get("effetti").GetAudio()->IsPlaying());

  music.Play();
  h.Advance(0.5);
  // The reference stays usable only because its object survives the load. No frame is stepped in
  // between, so the position must still be exactly 0.5.
  h.World().OpenScene("audio_source");  // the persistent player plays on across the load
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_DOUBLE_EQ(music.Position(), 0.5);
}

}  // namespace
