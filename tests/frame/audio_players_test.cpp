// The five audio players: per-scene effect and jingle players, and the three persistent
// music players that keep a single live copy across scene loads.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "frame/audio/AudioPlayers.h"
#include "tests/support/Harness.h"

namespace {

// Adds the frame/scenes test folder to the search, which is how names such as ProvaAudio1 resolve.
// The last test builds its own options because it writes its scenes itself.
zbtest::HarnessOptions AudioScenes() {
  zbtest::HarnessOptions o;
  o.extraSceneDirs = {zbtest::TestScenes("frame/scenes")};
  return o;
}

// Loads `scene` the way the game does: requested, then taken at the end of a frame.
void Load(zbtest::Harness& h, const std::string& scene) {
  h.World().LoadScene(scene);
  h.Step();
  ASSERT_EQ(h.Scene(), scene);
}

// Dereferences GetAudio() unchecked, so ask only for objects that carry an audio source. Do not
// keep the reference across a Load unless the object survives it.
eng::AudioSource& Audio(zbtest::Harness& h, const std::string& object) { return *h.Get(object).GetAudio(); }

// One source is taken through play, pause, resume and stop; each step starts from the state the
// one before left, so the order matters.
TEST(AudioPlayers, EffectPlayerIsTheScenesFirstAndPlaysOneEffectAtFullVolume) {
  zbtest::Harness h(AudioScenes());
  ASSERT_TRUE(h.Open("ProvaAudio1"));
  h.Step();
  auto* effects = zb::AudioEffectManager::current.get();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(&effects->GetObject(), &h.Get("effetti")) << "the second effect player is never used";

  // The scene gave the source 0.3; two effects in one frame: only the second is heard.
  zb::PlayEffect("pop");
  zb::PlayEffect("coppiaOk");
  eng::AudioSource& source = Audio(h, "effetti");
  EXPECT_EQ(source.Clip(), "coppiaOk");
  EXPECT_EQ(source.volume, 1);
  EXPECT_TRUE(source.IsPlaying());
  // Exactly 0 because no frame has run since PlayEffect.
  EXPECT_EQ(source.Position(), 0);
  EXPECT_FALSE(Audio(h, "effetti2").IsPlaying());

  // Moves the clip off 0, so that a resume in place can be told from a restart.
  h.Advance(0.1);
  effects->PausaSound();
  // Read after the pause, so the half second that follows must leave it exactly equal; no
  // tolerance is wanted.
  const double at = source.Position();
  h.Advance(0.5);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Position(), at);
  effects->UnPausaSound();
  EXPECT_TRUE(source.IsPlaying());
  effects->UnPausaSound();  // not paused: nothing changes
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Position(), at);
  // The clip playing is coppiaOk, so stopping under another name shows that the name does not
  // select what stops.
  effects->StopSound("any clip");
  EXPECT_FALSE(source.IsPlaying());
}

// `current` turns false once its object is gone. ProvaAudio1 has both players, ProvaAudio3 has
// neither, and ProvaAudio2 brings an effect player again.
TEST(AudioPlayers, APlayerGoneWithItsSceneAnswersAsNoneAndTheNextScenesPlayerTakesOver) {
  zbtest::Harness h(AudioScenes());
  ASSERT_TRUE(h.Open("ProvaAudio1"));
  h.Step();
  // Both must be set here, or finding them empty after the load would prove nothing.
  ASSERT_TRUE(zb::AudioEffectManager::current);
  ASSERT_TRUE(zb::SoundManagerScript::current);

  Load(h, "ProvaAudio3");
  EXPECT_FALSE(zb::AudioEffectManager::current);
  EXPECT_FALSE(zb::SoundManagerScript::current);
  zb::PlayEffect("pop");  // skipped, no crash, and said
  // Must be an ASSERT: back() on an empty log is undefined.
  ASSERT_FALSE(h.EngineLog().empty());
  EXPECT_NE(h.EngineLog().back().find("zb::PlayEffect"), std::string::npos) << h.EngineLog().back();
  EXPECT_NE(h.EngineLog().back().find("\"effetti\", which is gone"), std::string::npos) << h.EngineLog().back();
  h.Step();

  Load(h, "ProvaAudio2");
  auto* effects = zb::AudioEffectManager::current.get();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(&effects->GetObject(), &h.Get("effetti"));
  zb::PlayEffect("win");
  EXPECT_TRUE(Audio(h, "effetti").IsPlaying());
}

TEST(AudioPlayers, JinglePlayerAppliesItsVolumeEveryFrameAndStopsWhateverPlays) {
  zbtest::Harness h(AudioScenes());
  ASSERT_TRUE(h.Open("ProvaAudio1"));
  // Fetched by object name so that StopSound can be tried before a frame has run; `current` is
  // compared with it after the first Step.
  auto* jingles = &h.Script<zb::SoundManagerScript>("sigla");
  eng::AudioSource& source = Audio(h, "sigla");
  jingles->StopSound("jingle_bonus");  // before any play or frame: stays quiet, no crash
  EXPECT_FALSE(source.IsPlaying());

  h.Step();
  EXPECT_FLOAT_EQ(source.volume, 0.4f);
  ASSERT_EQ(zb::SoundManagerScript::current.get(), jingles);
  jingles->PlaySound("jingle_complete");
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Clip(), "jingle_complete");

  // The field and the source get different values in the same frame, so the volume after one Step
  // shows which of them wins.
  jingles->volumeSigla = 0.9f;
  source.volume = 0.1f;  // anything else writing it is overruled next frame
  h.Step();
  EXPECT_FLOAT_EQ(source.volume, 0.9f);

  jingles->StopSound("jingle_bonus");  // another clip's name still stops the jingle
  EXPECT_FALSE(source.IsPlaying());
}

// `first` and `music` are used across two loads, which works only because the player outlives its
// scene.
TEST(AudioPlayers, ASecondArithmeticMusicPlayerRemovesItselfAndTheMusicPlaysOn) {
  zbtest::Harness h(AudioScenes());
  ASSERT_TRUE(h.Open("ProvaAudio1"));
  h.Step();
  auto* first = zb::BGSoundScript3::Instance().get();
  ASSERT_NE(first, nullptr);
  eng::AudioSource& music = *first->Source();
  // The only Play call in this test, so a PlayCount of 1 after the load means the music was never
  // restarted.
  music.Play();
  h.Advance(1);
  const double before = music.Position();
  ASSERT_GT(before, 0.9);

  Load(h, "ProvaAudio2");
  EXPECT_EQ(h.Find("musica2"), nullptr);
  ASSERT_NE(h.Find("musica1"), nullptr) << "the first player survives the load";
  EXPECT_EQ(zb::BGSoundScript3::Instance().get(), first);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.PlayCount(), 1u);
  EXPECT_GE(music.Position(), before);
  // The memory music player is a class of its own with its own single instance.
  ASSERT_TRUE(zb::BGSoundScript::Instance());
  EXPECT_EQ(&zb::BGSoundScript::Instance().get()->GetObject(), &h.Get("memoria"));

  Load(h, "ProvaAudio3");
  // ProvaAudio3 has no arithmetic player of its own, as the pause test below shows, so survival
  // does not depend on meeting a second copy.
  EXPECT_EQ(zb::BGSoundScript3::Instance().get(), first);
  EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioPlayers, AfterTheStoryPlayerIsDestroyedTheNextScenesCopyBecomesTheInstance) {
  zbtest::Harness h(AudioScenes());
  ASSERT_TRUE(h.Open("ProvaAudio1"));
  h.Step();
  auto* story = zb::AudioManager::Instance().get();
  ASSERT_NE(story, nullptr);
  story->Source()->Play();
  // The test runs a frame before it checks for the removal; `story` must not be used after that
  // frame.
  story->Distruggi();
  h.Step();
  EXPECT_FALSE(zb::AudioManager::Instance());
  EXPECT_EQ(h.Find("storia1"), nullptr);

  // With no live instance left, storia2 is kept, whereas musica2 in the test above removes itself
  // because musica1 is still alive.
  Load(h, "ProvaAudio2");
  auto* next = zb::AudioManager::Instance().get();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(&next->GetObject(), &h.Get("storia2"));
  Load(h, "ProvaAudio3");
  EXPECT_EQ(zb::AudioManager::Instance().get(), next) << "it lives on until destroyed";
}

TEST(AudioPlayers, ArithmeticMusicPauseAndResumeKeepThePlaceAndAreSkippedWithoutAPlayer) {
  {
    // Scoped so that this harness is gone before the next one opens: Instance() is reached without
    // naming a harness, so two live worlds would be confused.
    zbtest::Harness h(AudioScenes());
    ASSERT_TRUE(h.Open("ProvaAudio3"));
    h.Step();
    zb::PauseArithmeticMusic();
    zb::ResumeArithmeticMusic();
    EXPECT_FALSE(zb::BGSoundScript3::Instance());
  }
  zbtest::Harness h(AudioScenes());
  ASSERT_TRUE(h.Open("ProvaAudio1"));
  h.Step();
  eng::AudioSource& music = Audio(h, "musica1");
  zb::ResumeArithmeticMusic();  // not paused: does not start it
  EXPECT_FALSE(music.IsPlaying());
  music.Play();
  h.Advance(0.5);
  zb::PauseArithmeticMusic();
  const double at = music.Position();
  h.Advance(1);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.Position(), at);
  zb::ResumeArithmeticMusic();
  EXPECT_TRUE(music.IsPlaying());
  // A resume does not count as a play; a restart would make this 2.
  EXPECT_EQ(music.PlayCount(), 1u);
  h.Advance(0.5);
  EXPECT_GT(music.Position(), at);
}

TEST(AudioPlayers, EveryPlayerOnAnObjectWithoutAnAudioSourceIsRefusedAtLoad) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("zb_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  zbtest::HarnessOptions options;
  options.extraSceneDirs = {dir};
  for (const char* cls : {"AudioEffectManager", "SoundManagerScript", "AudioManager", "BGSoundScript3", "BGSoundScript"}) {
    SCOPED_TRACE(cls);
    zbtest::Harness h(options);
    const std::string scene = std::string("Muto") + cls;
    // The unnamed stream closes at the end of the statement, which flushes the file before
    // ValidateScene reads it. A named stream could still hold the text in its buffer.
    std::ofstream(dir / (scene + ".json"))
        << R"({"objects": [{"name": "muto", "scripts": [{"class": ")" << cls << R"("}]}]})";
    const std::string error = h.World().ValidateScene(scene);
    // EXPECT rather than ASSERT lets the loop reach every class and the folder still be removed
    // after a failure.
    EXPECT_NE(error.find("muto"), std::string::npos) << error;
    EXPECT_NE(error.find("audio source"), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
