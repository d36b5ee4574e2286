#include "engine/sdl/InstrumentSynth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng::sdl {

namespace {

constexpr int kDrumChannel = 9;  // General MIDI's percussion channel
constexpr int kDrumBank = 128;

// FluidSynth writes its warnings to stderr; ours say what matters.
void Quiet(int, const char*, void*) {}

struct Event {
  std::int64_t frame;
  bool on;
  int channel, key, velocity;
};

}  // namespace

std::unique_ptr<InstrumentSynth> InstrumentSynth::Open(const std::filesystem::path& soundfont, int rate,
                                                       std::string* error) {
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, Quiet, nullptr);
  std::unique_ptr<InstrumentSynth> s(new InstrumentSynth);
  s->rate_ = rate;
  s->settings_ = new_fluid_settings();
  if (!s->settings_) {
    if (error) *error = "the instrument synthesiser could not start";
    return nullptr;
  }
  fluid_settings_setnum(s->settings_, "synth.sample-rate", double(rate));
  fluid_settings_setnum(s->settings_, "synth.gain", 0.5);
  fluid_settings_setint(s->settings_, "synth.chorus.active", 0);
  fluid_settings_setint(s->settings_, "synth.reverb.active", 1);
  fluid_settings_setnum(s->settings_, "synth.reverb.room-size", 0.45);
  fluid_settings_setnum(s->settings_, "synth.reverb.level", 0.5);
  fluid_settings_setnum(s->settings_, "synth.reverb.width", 0.8);
  fluid_settings_setint(s->settings_, "synth.threadsafe-api", 0);
  fluid_settings_setint(s->settings_, "synth.polyphony", 64);  // our scores sound a dozen notes at most
  // Only the samples of the instruments the scores use are read into memory.
  fluid_settings_setint(s->settings_, "synth.dynamic-sample-loading", 1);
  s->synth_ = new_fluid_synth(s->settings_);
  if (!s->synth_) {
    if (error) *error = "the instrument synthesiser could not start";
    return nullptr;
  }
  s->font_ = fluid_synth_sfload(s->synth_, soundfont.c_str(), 1);
  if (s->font_ == FLUID_FAILED) {
    if (error) *error = soundfont.string() + " is not a soundfont the instrument synthesiser can read";
    return nullptr;
  }
  return s;
}

InstrumentSynth::~InstrumentSynth() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

std::vector<float> InstrumentSynth::Render(const SoundDefinition& def, const std::atomic<bool>* stop) {
  const Score score = InstrumentScore(def);
  if (score.parts.empty()) return {};
  fluid_synth_system_reset(synth_);  // no note, controller or echo of the clip before

  std::vector<Event> events;
  int nextChannel = 0;
  for (std::size_t p = 0; p < score.parts.size(); ++p) {
    const ScorePart& part = score.parts[p];
    int channel = kDrumChannel;
    if (!part.drums) {
      if (nextChannel == kDrumChannel) ++nextChannel;
      if (nextChannel > 15) continue;  // sixteen channels; the parser's scores stay far below
      channel = nextChannel++;
      fluid_synth_program_select(synth_, channel, font_, 0, part.program);
    } else {
      fluid_synth_program_select(synth_, channel, font_, kDrumBank, 0);
    }
    fluid_synth_cc(synth_, channel, 7, std::clamp(int(std::lround(part.volume * 127)), 0, 127));
    // A little room between the parts: melody in the middle, the others to either side.
    static const int kPan[] = {64, 46, 82, 56, 72};
    fluid_synth_cc(synth_, channel, 10, kPan[p % 5]);
    for (const ScoreNote& n : part.notes) {
      std::int64_t on = std::llround(n.start * rate_), off = std::llround((n.start + n.length) * rate_);
      events.push_back({on, true, channel, n.key, n.velocity});
      events.push_back({std::max(off, on + 1), false, channel, n.key, 0});
    }
  }
  // A key struck again where it ends is let go first.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });

  const std::int64_t frames = std::llround(def.length * rate_);
  // Past the end: the ringing of the last notes, folded back onto the start of a loop.
  const std::int64_t tail = score.loops ? std::min<std::int64_t>(frames, 3 * std::int64_t(rate_)) : 0;
  std::vector<float> out(std::size_t(frames + tail) * 2, 0.0f);
  std::size_t next = 0;
  for (std::int64_t at = 0; at < frames + tail;) {
    if (stop && stop->load(std::memory_order_relaxed)) return {};
    while (next < events.size() && events[next].frame <= at) {
      const Event& e = events[next++];
      if (e.on) fluid_synth_noteon(synth_, e.channel, e.key, e.velocity);
      else fluid_synth_noteoff(synth_, e.channel, e.key);
    }
    std::int64_t until = std::min<std::int64_t>(frames + tail, at + 4096);
    if (next < events.size()) until = std::min(until, std::max(at + 1, events[next].frame));
    const int n = int(until - at);
    float* block = out.data() + 2 * at;
    fluid_synth_write_float(synth_, n, block, 0, 2, block, 1, 2);
    at = until;
  }

  if (tail > 0) {
    for (std::int64_t i = 0; i < tail * 2; ++i) out[std::size_t(i)] += out[std::size_t(frames * 2 + i)];
  } else {
    // Plucked and struck instruments start at full swing; a breath of fade-in keeps that
    // from clicking, and the end fades out where the clip cuts the ringing off.
    const std::int64_t in = std::min<std::int64_t>(frames / 8, rate_ / 500), fade = std::min<std::int64_t>(frames / 4, rate_ / 100);
    for (std::int64_t i = 0; i < in; ++i) {
      const float g = float(i) / float(in);
      out[std::size_t(i * 2)] *= g;
      out[std::size_t(i * 2 + 1)] *= g;
    }
    for (std::int64_t i = 0; i < fade; ++i) {
      const float g = float(i) / float(fade);
      out[std::size_t((frames - 1 - i) * 2)] *= g;
      out[std::size_t((frames - 1 - i) * 2 + 1)] *= g;
    }
  }
  out.resize(std::size_t(frames) * 2);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  if (peak > 0)
    for (float& v : out) v *= def.volume / peak;
  return out;
}

}  // namespace eng::sdl
