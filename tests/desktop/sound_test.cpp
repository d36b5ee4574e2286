// Sound definitions, what the synthesiser makes of them, and the sound device following
// the engine's audio sources.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <set>
#include <fstream>

#include "engine/World.h"
#include "engine/sdl/AudioOut.h"
#include "engine/sdl/ClipBank.h"
#include "engine/sdl/InstrumentSynth.h"
#include "engine/sdl/SoundSynth.h"
#include "tests/desktop/DesktopTestSupport.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using eng::sdl::SoundDefinition;

fs::path SoundsDir() { return zbtest::RepoDir() / "assets" / "sounds"; }

// Reads the folder afresh on every call, so each test owns its map and may index it freely. A load
// error is recorded with EXPECT, because ASSERT can't be used in a function that returns a value;
// the test then goes on with whatever was loaded.
std::map<std::string, SoundDefinition> Definitions() {
  std::map<std::string, SoundDefinition> defs;
  EXPECT_EQ(eng::sdl::LoadSoundDefinitions(SoundsDir(), &defs), "");
  return defs;
}

// A clip's length is read twice, by the engine's catalogue and by the synthesiser's definitions.
// Both must agree with each other and with the samples made, or the engine's idea of when a clip
// ends would drift from what is heard.
TEST(Sounds, EveryClipLastsExactlyWhatTheEngineIsToldAtAnyRate) {
  auto defs = Definitions();
  ASSERT_FALSE(defs.empty());
  eng::SoundCatalogue engine;
  for (auto& de : fs::directory_iterator(SoundsDir()))
    if (de.path().extension() == ".json") {
      ASSERT_EQ(engine.LoadFile(de.path()), "") << de.path();
    }
  for (auto& [name, def] : defs) {
    EXPECT_NEAR(eng::sdl::SynthesisedLength(def), def.length, 1e-9) << name;
    EXPECT_DOUBLE_EQ(engine.Length(name), def.length) << name;
    for (int rate : {22050, 44100, 48000}) {
      auto samples = eng::sdl::Synthesise(def, rate);
      // Rounded, not truncated: a length such as 0.3 s has no exact binary form, so the product
      // may fall just under 13230 at 44100 Hz and a plain cast could lose a sample.
      EXPECT_EQ(samples.size(), std::size_t(std::llround(def.length * rate))) << name << " at " << rate;
    }
  }
}

TEST(Sounds, EveryClipIsAudibleNeverClipsAndStartsAndEndsSoftly) {
  for (auto& [name, def] : Definitions()) {
    auto s = eng::sdl::Synthesise(def, 44100);
    // Also guards front() and back() below, which are undefined on an empty vector.
    ASSERT_GT(s.size(), 100u) << name;
    float peak = 0;
    // The absolute value counts, since a wave may reach further below zero than above it.
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f) << name << " is (nearly) silent";
    EXPECT_LE(peak, 1.0f) << name;
    // Silence before and after a clip is zero, so a first or last sample far from zero is a sudden
    // jump, heard as a click.
    EXPECT_LT(std::abs(s.front()), 0.05f) << name << " starts with a click";
    EXPECT_LT(std::abs(s.back()), 0.05f) << name << " ends with a click";
  }
}

TEST(Sounds, TheSharedEffectsAreShortAndTheMusicLoopsForSeconds) {
  auto defs = Definitions();
  for (const char* effect : {"pop", "coppiaOk", "sbagliato", "win"}) {
    // Checked before indexing: operator[] on a missing name would insert a blank definition and
    // the length test would then measure that.
    ASSERT_TRUE(defs.count(effect)) << effect;
    EXPECT_LT(defs[effect].length, 0.6) << effect;
  }
  EXPECT_LT(defs["pop"].length, 0.2);
  for (const char* music : {"music_arith", "music_story", "music_memory"}) {
    ASSERT_TRUE(defs.count(music)) << music;
    EXPECT_GE(defs[music].length, 2.0) << music;
  }
}

TEST(Sounds, BadDefinitionsSayWhatIsWrong) {
  struct Case {
    const char* def;
    const char* expect;
  } cases[] = {
      {R"({"wave": "sine", "notes": [[440, 0.1]]})", "\"length\""},
      {R"({"length": -1, "notes": [[440, 0.1]]})", "\"length\""},
      {R"({"length": 0.3, "notes": [[440, 0.1], [880, 0.1]]})", "the notes last"},
      {R"({"length": 0.1, "wave": "kazoo", "notes": [[440, 0.1]]})", "\"wave\""},
      {R"({"length": 0.1, "notes": [[440]]})", "a note must be"},
      {R"({"length": 0.1, "sweep": [440, 0]})", "\"sweep\""},
      {R"({"length": 0.1, "sweep": [400, 800], "notes": [[440, 0.1]]})", "not both"},
      {R"({"length": 0.1, "wave": "square"})", "a tone needs \"notes\""},
      {R"({"length": 0.1, "sweep": [400, 800], "volume": 3})", "\"volume\""},
  };
  // Only a fragment of each message is matched, so the wording around it may change. An accepted
  // definition gives an empty message, which fails the find. In the third row the two notes add up
  // to 0.2 s against a declared 0.3 s.
  for (const Case& c : cases) {
    SoundDefinition d;
    std::string err = eng::sdl::ParseSoundDefinition("x", nlohmann::json::parse(c.def), &d);
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.def << " -> " << err;
  }
  // Noise has no pitch, so it is accepted with neither notes nor a sweep, unlike the square wave
  // in the table above.
  SoundDefinition noise;
  EXPECT_EQ(eng::sdl::ParseSoundDefinition("x", nlohmann::json::parse(R"({"length": 1, "wave": "noise"})"), &noise), "");
}

// The mixer on SDL's file-writing driver: a real device as far as the mixer knows.
class AudioMirror : public ::testing::Test {
 protected:
  // The driver variables come first because SDL looks at them when it opens the audio device. The
  // output goes to /dev/null, so the mixer runs its channels in full and nothing is kept.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    zbtest::StartHeadlessSdl();
    out = std::make_unique<eng::sdl::AudioOut>(SoundsDir(), [this](const std::string& m) { reports.push_back(m); });
    ASSERT_TRUE(out->HasDevice()) << (reports.empty() ? "" : reports.back());
  }
  // The device is closed before the variable changes, and the dummy driver is put back for the
  // tests that follow. GoogleTest calls this even when SetUp failed an assertion.
  void TearDown() override {
    out.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // The source belongs to a new object in the harness world, so the reference lasts as long as
  // that object does. Nothing sounds until the test calls Play() and then Mirror().
  eng::AudioSource& Source(const std::string& name, const std::string& clip) {
    eng::Object& o = h.World().CreateObject(name);
    eng::AudioSource& a = o.AddAudio();
    a.SetClip(clip);
    return a;
  }
  int Channel(const eng::AudioSource& a) { return out->Channel(a); }
  zbtest::Harness h;
  std::vector<std::string> reports;
  // Declared last so that it is destroyed first: its callback writes to `reports`, which must
  // still exist.
  std::unique_ptr<eng::sdl::AudioOut> out;
};

TEST_F(AudioMirror, PlayPauseResumeStopAndVolumeFollowTheSource) {
  eng::AudioSource& music = Source("music", "music_arith");
  music.loop = true;
  music.volume = 0.5f;
  out->Mirror(h.World());
  // A source that exists but was never played gives the mixer nothing to do, so the mirror reports
  // no change.
  EXPECT_FALSE(out->Changed());
  music.Play();
  out->Mirror(h.World());
  int ch = Channel(music);
  // A negative number must not go further: SDL_mixer takes -1 as every channel, and the checks
  // below would then answer for the wrong thing.
  ASSERT_GE(ch, 0);
  EXPECT_TRUE(out->Changed());
  EXPECT_TRUE(Mix_Playing(ch));
  // Passing -1 as the volume only asks for it. The source's 0.5 becomes 64 on the mixer's scale of
  // 0 to 128.
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
  music.Pause();
  out->Mirror(h.World());
  // Mix_Playing stays true for a paused channel, so a pause can only be seen through Mix_Paused.
  EXPECT_TRUE(Mix_Paused(ch));
  music.UnPause();
  out->Mirror(h.World());
  EXPECT_FALSE(Mix_Paused(ch));
  EXPECT_TRUE(Mix_Playing(ch));
  // Changed while the clip is running, with no new Play(): the next Mirror() alone must carry it
  // to the channel.
  music.volume = 1;
  out->Mirror(h.World());
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);
  music.Stop();
  out->Mirror(h.World());
  EXPECT_FALSE(Mix_Playing(ch));
}

TEST_F(AudioMirror, EachSourceHasItsOwnChannelAndAGoneSourceFreesIt) {
  eng::AudioSource& a = Source("a", "music_story");
  eng::AudioSource& b = Source("b", "music_memory");
  a.Play();
  b.Play();
  out->Mirror(h.World());
  // Kept as plain numbers because `a` can't be asked for its channel once its object is destroyed.
  int ca = Channel(a), cb = Channel(b);
  ASSERT_GE(ca, 0);
  ASSERT_GE(cb, 0);
  EXPECT_NE(ca, cb);
  EXPECT_TRUE(Mix_Playing(ca) && Mix_Playing(cb));
  h.World().Destroy(a.Owner());
  h.Step();  // destroys take effect within a frame
  b.Play();  // and b keeps playing
  out->Mirror(h.World());
  // Holds only if the replay of b stayed off the channel that a left behind.
  EXPECT_FALSE(Mix_Playing(ca));
  EXPECT_TRUE(Mix_Playing(cb));
}

TEST_F(AudioMirror, PlayingAgainRestartsAndAnUnknownClipStaysSilentWithOneDiagnostic) {
  eng::AudioSource& fx = Source("fx", "music_arith");
  fx.Play();
  out->Mirror(h.World());
  int ch = Channel(fx);
  Mix_Pause(ch);  // a marker the restart must clear: Mix_PlayChannel unpauses
  fx.Play();
  out->Mirror(h.World());
  EXPECT_FALSE(Mix_Paused(ch));
  EXPECT_TRUE(out->Changed());

  eng::AudioSource& odd = Source("odd", "no_such_clip");
  odd.Play();
  out->Mirror(h.World());
  // Asked for a second time, to show that the missing clip is remembered and not reported at each
  // Play().
  odd.Play();
  out->Mirror(h.World());
  int mentions = 0;
  // The comparison adds 0 or 1, so this counts messages, not how often the name appears within
  // one.
  for (auto& r : reports) mentions += r.find("\"no_such_clip\"") != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

TEST(AudioDevice, WithTheDummyDriverTheGameRunsSilentAndSaysSo) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  zbtest::StartHeadlessSdl();
  std::vector<std::string> reports;
  eng::sdl::AudioOut out(SoundsDir(), [&](const std::string& m) { reports.push_back(m); });
  EXPECT_FALSE(out.HasDevice());
  // Fatal, because the next line indexes the first message.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("running silent"), std::string::npos);
  zbtest::Harness h;
  h.World().CreateObject("s").AddAudio().SetClip("pop");
  h.World().Find("s")->GetAudio()->Play();
  out.Mirror(h.World());  // nothing to do, nothing breaks
  EXPECT_EQ(reports.size(), 1u);
}

struct TempDirForList {
  TempDirForList() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal. `path` keeps its own copy.
    char tmpl[] = "/tmp/zb-soundfont-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDirForList() {
    std::error_code ec;
    // The overload with an error code doesn't throw on a failed removal, which matters in a
    // destructor.
    fs::remove_all(path, ec);
  }
  fs::path path;
};

fs::path SoundFontList() { return zbtest::RepoDir() / "assets" / "soundfont.json"; }

// The soundfont the game plays its instruments from, or a skip naming its package.
fs::path InstalledSoundFont() {
  // An empty path means that no listed file was found; the callers turn that into a skip.
  eng::sdl::SoundFontList list;
  EXPECT_EQ(eng::sdl::LoadSoundFontList(SoundFontList(), &list), "");
  return eng::sdl::FindSoundFont(list);
}

TEST(Instruments, EveryClipWrittenForInstrumentsRendersToExactlyItsCatalogueLength) {
  const fs::path font = InstalledSoundFont();
  if (font.empty()) GTEST_SKIP() << "no General MIDI soundfont (Debian package timgm6mb-soundfont)";
  std::string error;
  auto synth = eng::sdl::InstrumentSynth::Open(font, 44100, &error);
  ASSERT_TRUE(synth) << error;
  int rendered = 0;
  for (auto& [name, def] : Definitions()) {
    if (!def.OnInstruments()) continue;
    ++rendered;
    std::vector<float> s = synth->Render(def);
    // Render gives interleaved stereo, two floats per frame: a 1 s clip is 88200 values.
    // Synthesise, tested above, gives one value per frame.
    ASSERT_EQ(s.size(), std::size_t(std::llround(def.length * 44100)) * 2) << name;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, def.volume, 1e-3) << name << ": loudness as the catalogue sets it";
    // A looping clip is followed by its own beginning, not by silence, so its ends need not be
    // near zero.
    if (!def.score.loops) {
      EXPECT_LT(std::abs(s[s.size() - 1]), 0.01f) << name << " ends with a click";
      EXPECT_LT(std::abs(s[0]), 0.05f) << name << " starts with a click";
    }
  }
  // Without this the test would pass on a catalogue in which no clip is written for instruments,
  // as the loop would skip them all.
  EXPECT_GT(rendered, 0);
}

TEST(Instruments, EachMusicPlayerHasAThemeOfHalfAMinuteWithMelodyBassAndHarmony) {
  auto defs = Definitions();
  const std::set<std::string> friendly = {"celesta", "marimba", "flute", "strings", "slow strings", "warm pad",
                                          "new age pad", "vibraphone", "music box", "harp", "acoustic bass",
                                          "finger bass", "pizzicato", "drums"};
  for (const char* theme : {"music_arith", "music_story", "story_night", "music_memory", "story_rhythm"}) {
    ASSERT_TRUE(defs.count(theme)) << theme;
    const eng::sdl::SoundDefinition& d = defs[theme];
    ASSERT_TRUE(d.hasScore) << theme;
    EXPECT_GE(d.length, 30) << theme;
    EXPECT_TRUE(d.score.loops) << theme;
    int lines = 0;
    for (auto& part : d.score.parts) {
      EXPECT_TRUE(friendly.count(part.instrument)) << theme << ": " << part.instrument;
      // Drums must be on the list of instruments too, but don't count as a line: harp, strings,
      // bass and drums make three.
      lines += part.drums ? 0 : 1;
    }
    EXPECT_GE(lines, 3) << theme << ": melody, bass and harmony";
  }
}

TEST(Instruments, TheSharedEffectsPlayTheirHouseInstruments) {
  auto defs = Definitions();
  const std::pair<const char*, const char*> cases[] = {
      {"pop", "pizzicato"}, {"coppiaOk", "glockenspiel"}, {"sbagliato", "woodblock"}, {"win", "harp"}};
  for (auto& [clip, instrument] : cases) {
    ASSERT_TRUE(defs.count(clip)) << clip;
    // Works from the definition alone, so this test needs neither a soundfont nor a device.
    eng::sdl::Score score = eng::sdl::InstrumentScore(defs[clip]);
    ASSERT_EQ(score.parts.size(), 1u) << clip;
    EXPECT_EQ(score.parts[0].instrument, instrument) << clip;
    EXPECT_LT(defs[clip].length, 0.6) << clip;
  }
}

TEST(Instruments, BadScoresSayWhatIsWrong) {
  struct Case {
    const char* def;
    const char* expect;
  } cases[] = {
      {R"({"length": 1, "score": {"parts": [{"instrument": "harp", "notes": "C4:2"}]}})", "\"bpm\""},
      {R"({"length": 1, "score": {"bpm": 120, "parts": [{"instrument": "kazoo", "notes": "C4:2"}]}})",
       "unknown instrument \"kazoo\""},
      {R"({"length": 1, "score": {"bpm": 120, "parts": [{"instrument": "harp", "notes": "H4:2"}]}})", "no pitch"},
      {R"({"length": 1, "score": {"bpm": 120, "parts": [{"instrument": "harp", "notes": "C4"}]}})", ":BEATS"},
      {R"({"length": 1, "score": {"bpm": 120, "parts": [{"instrument": "harp", "notes": "[ C4:1"}]}})", "never closed"},
      {R"({"length": 1, "score": {"bpm": 120, "parts": [{"instrument": "harp", "notes": "C4:2"},
                                                        {"instrument": "strings", "notes": "C4:1"}]}})",
       "part 2 lasts"},
      {R"({"length": 2, "score": {"bpm": 120, "parts": [{"instrument": "harp", "notes": "C4:2"}]}})", "the score lasts"},
      {R"({"length": 0.2, "notes": [[440, 0.2]], "instrument": "banjo"})", "unknown instrument"},
  };
  // At 120 bpm a beat lasts 0.5 s, so "C4:2" fills exactly 1 s. That is why the same notes fit a
  // length of 1 but fail with a length of 2, and why a second part of one beat is the odd one out.
  for (const Case& c : cases) {
    SoundDefinition d;
    std::string err = eng::sdl::ParseSoundDefinition("x", nlohmann::json::parse(c.def), &d);
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.def << " -> " << err;
  }
  SoundDefinition ok;
  ASSERT_EQ(eng::sdl::ParseSoundDefinition("x", nlohmann::json::parse(R"({"length": 2, "score": {"bpm": 120,
      "parts": [{"instrument": "harp", "notes": ["[ C4:0.5 E4+G4:0.5 ]x2 |", "r:1 Bb3:1"]},
                {"instrument": "drums", "notes": "76:4"}]}})"), &ok), "");
  // The group holds C4, E4 and G4, and is played twice: six notes. The rest adds none and Bb3 is
  // the seventh. In beats it is 2 + 1 + 1 = 4, or 2 s, which matches both the length and the drum
  // part.
  ASSERT_EQ(ok.score.parts[0].notes.size(), 7u);
  EXPECT_EQ(ok.score.parts[0].notes[1].key, 64);  // E4
  EXPECT_DOUBLE_EQ(ok.score.parts[0].notes[3].start, 0.5);  // the repeat, a beat in
  EXPECT_EQ(ok.score.parts[0].notes.back().key, 58);  // Bb3
  EXPECT_DOUBLE_EQ(ok.score.parts[0].notes.back().start, 1.5);
  EXPECT_TRUE(ok.score.parts[1].drums);
}

// The device on the file-writing driver, with the game's own soundfont list.
class InstrumentsOnTheDevice : public AudioMirror {
 protected:
  // Replaces the base version without calling it, so `out` stays null until the test calls Open()
  // with the list it wants. The inherited TearDown still closes the device.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    zbtest::StartHeadlessSdl();
  }
  void Open(const fs::path& list) {
    out = std::make_unique<eng::sdl::AudioOut>(SoundsDir(), [this](const std::string& m) { reports.push_back(m); },
                                               list);
    ASSERT_TRUE(out->HasDevice());
  }
  int Mentions(const std::string& what) {
    int n = 0;
    for (auto& r : reports) n += r.find(what) != std::string::npos;
    return n;
  }
};

TEST_F(InstrumentsOnTheDevice, EffectsPlayAtOnceAndAThemeStartsOnceRenderedAtItsFullLength) {
  if (InstalledSoundFont().empty()) GTEST_SKIP() << "no General MIDI soundfont (Debian package timgm6mb-soundfont)";
  Open(SoundFontList());
  eng::AudioSource& fx = Source("fx", "pop");
  eng::AudioSource& music = Source("music", "music_arith");
  music.loop = true;
  fx.Play();
  music.Play();
  out->Mirror(h.World());
  EXPECT_TRUE(Mix_Playing(Channel(fx))) << "an effect never waits";
  // Rendering goes on apart from the mirror, so the test waits for it here. The next Mirror() must
  // then have the theme playing without another Play().
  ASSERT_TRUE(out->Bank()->WaitIdle(60));
  EXPECT_TRUE(out->Bank()->OnInstruments());
  out->Mirror(h.World());
  const int ch = Channel(music);
  ASSERT_TRUE(Mix_Playing(ch));
  ASSERT_NE(Mix_GetChunk(ch), nullptr);
  // `alen` is in bytes: 1411200 frames, times two channels, times two bytes per sample, is
  // 5644800.
  EXPECT_EQ(Mix_GetChunk(ch)->alen, Uint32(std::llround(32.0 * 44100)) * 2 * 2) << "32 s of 16-bit stereo";
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(InstrumentsOnTheDevice, WithoutTheSoundfontTheSynthesisedSoundsPlayAndOneMessageNamesThePackage) {
  TempDirForList dir;
  // The temporary stream closes at the end of this statement, so the list is fully on disk before
  // Open() reads it.
  std::ofstream(dir.path / "soundfont.json")
      << R"({"package": "timgm6mb-soundfont", "files": ["/nowhere/TimGM6mb.sf2"]})";
  Open(dir.path / "soundfont.json");
  // The message has already come while opening, before any clip was played; the last check shows
  // that playing adds no other.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(Mentions("install the Debian package timgm6mb-soundfont"), 1) << reports[0];
  eng::AudioSource& music = Source("music", "music_arith");
  music.Play();
  out->Mirror(h.World());
  EXPECT_TRUE(Mix_Playing(Channel(music))) << "the synthesised theme plays at once";
  EXPECT_FALSE(out->Bank()->OnInstruments());
  Source("fx", "win").Play();
  out->Mirror(h.World());
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(InstrumentsOnTheDevice, AnUnreadableSoundfontIsReportedOnceAndTheSynthesisedSoundsPlay) {
  TempDirForList dir;
  // Here the listed file exists, so the search finds it and it is the reading that fails, unlike
  // the test above, where nothing is found.
  std::ofstream(dir.path / "broken.sf2") << "not a soundfont";
  std::ofstream(dir.path / "soundfont.json")
      << R"({"package": "timgm6mb-soundfont", "files": [")" << (dir.path / "broken.sf2").string() << R"("]})";
  Open(dir.path / "soundfont.json");
  // Lets the bank finish with the broken file first, so the counts below are taken after its work
  // is over.
  ASSERT_TRUE(out->Bank()->WaitIdle(10));
  eng::AudioSource& music = Source("music", "music_story");
  music.Play();
  out->Mirror(h.World());
  EXPECT_TRUE(Mix_Playing(Channel(music)));
  EXPECT_EQ(Mentions("broken.sf2"), 1);
  EXPECT_EQ(Mentions("built-in synthesised sounds"), 1);
}

TEST(AudioDevice, WithoutADeviceTheGameStaysSilentAndNeverLooksForTheSoundfont) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  zbtest::StartHeadlessSdl();
  std::vector<std::string> reports;
  eng::sdl::AudioOut out(SoundsDir(), [&](const std::string& m) { reports.push_back(m); }, SoundFontList());
  EXPECT_FALSE(out.HasDevice());
  // The bank exists only along with a device, so code that uses Bank() must allow for null.
  EXPECT_EQ(out.Bank(), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("running silent"), std::string::npos);
}

}  // namespace
