/*
 * Reads clip definitions from JSON and renders them as one channel of float samples.
 * LoadSoundDefinitions passes each clip to ParseSoundDefinition, whose checks the rendering leans
 * on. Synthesise then takes one of four ways: noise, score, sweep or a row of notes, shaping the
 * sound with Envelope and mostly drawing it from Oscillator. InstrumentScore is the other way out,
 * giving the clip as notes for an instrument. The noise starts from fixed seeds, so the same
 * definition and rate give the same samples on each run.
 */
#include "engine/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

namespace eng::sdl {

namespace fs = std::filesystem;
using nlohmann::json;

// Works on a local definition and moves it out at the end, so `out` is untouched when an error is
// returned.
std::string ParseSoundDefinition(const std::string& name, const json& j, SoundDefinition* out) {
  SoundDefinition d;
  d.name = name;
  if (!j.is_object()) return "expected an object";
  if (!j.contains("length") || !j["length"].is_number() || j["length"].get<double>() <= 0 ||
      j["length"].get<double>() > 600)
    return "\"length\" must be a number of seconds above 0";
  d.length = j["length"].get<double>();
  static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},         {"square", Wave::Square},
                                                    {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                                    {"noise", Wave::Noise}};
  std::string wave = j.value("wave", "sine");
  auto w = waves.find(wave);
  if (w == waves.end()) return "\"wave\" must be sine, square, triangle, saw or noise, found \"" + wave + "\"";
  d.wave = w->second;
  if (j.contains("notes")) {
    if (!j["notes"].is_array() || j["notes"].empty()) return "\"notes\" must be a non-empty list of [hz, seconds]";
    for (auto& n : j["notes"]) {
      if (!n.is_array() || n.size() != 2 || !n[0].is_number() || !n[1].is_number() || n[0].get<double>() < 0 ||
          n[1].get<double>() <= 0)
        return "a note must be [hz >= 0, seconds > 0], found " + n.dump();
      // A frequency of 0 is allowed here and stands for silence of that length.
      d.notes.emplace_back(n[0].get<double>(), n[1].get<double>());
    }
  }
  if (j.contains("sweep")) {
    const json& s = j["sweep"];
    // Both ends must be above 0, since Synthesise divides one by the other and raises the ratio to
    // a power.
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[0].get<double>() <= 0 ||
        s[1].get<double>() <= 0)
      return "\"sweep\" must be [hzFrom, hzTo], both above 0";
    d.sweep = true;
    d.sweepFrom = s[0].get<double>();
    d.sweepTo = s[1].get<double>();
  }
  if (d.sweep && !d.notes.empty()) return "give either \"notes\" or \"sweep\", not both";
  if (j.contains("score")) {
    if (auto e = ParseScore(j["score"], &d.score); !e.empty()) return e;
    d.hasScore = true;
    // ParseScore works out its length from beats and tempo, so it is compared with a tolerance,
    // not for equality.
    if (std::abs(d.score.length - d.length) > 1e-6)
      return "\"length\" is " + std::to_string(d.length) + " but the score lasts " + std::to_string(d.score.length) +
             " s";
  }
  if (j.contains("instrument")) {
    if (!j["instrument"].is_string()) return "\"instrument\" must be an instrument's name";
    d.instrument = j["instrument"].get<std::string>();
    d.program = GeneralMidiProgram(d.instrument);
    // "drums" is a known name with program 0, so the test for a negative program would let it
    // through; its keys choose drums, not pitches.
    if (d.program < 0 || d.instrument == "drums") return "unknown instrument \"" + d.instrument + "\"";
    if (d.notes.empty()) return "an \"instrument\" plays \"notes\"; give them";
    if (d.hasScore) return "give either \"instrument\" or \"score\", not both";
  }
  // Noise is the one wave that needs nothing more than a length.
  if (d.wave != Wave::Noise && !d.sweep && d.notes.empty() && !d.hasScore)
    return "a tone needs \"notes\", \"sweep\" or \"score\"";
  auto number = [&](const char* key, double lo, double hi, double* v) -> std::string {
    if (!j.contains(key)) return "";
    if (!j[key].is_number() || j[key].get<double>() < lo || j[key].get<double>() > hi)
      return std::string("\"") + key + "\" must be a number in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
    *v = j[key].get<double>();
    return "";
  };
  // `number` writes a double and the field is a float, hence the detour. Starting from the field's
  // value keeps the default when the key is absent.
  double vol = d.volume;
  if (auto e = number("volume", 0, 1, &vol); !e.empty()) return e;
  d.volume = float(vol);
  if (auto e = number("attack", 0, 10, &d.attack); !e.empty()) return e;
  if (auto e = number("release", 0, 10, &d.release); !e.empty()) return e;
  if (!d.notes.empty()) {
    double sum = 0;
    for (auto& n : d.notes) sum += n.second;
    // The engine ends clips at "length"; a mismatch would cut or leave silence.
    if (std::abs(sum - d.length) > 1e-6)
      return "\"length\" is " + std::to_string(d.length) + " but the notes last " + std::to_string(sum) + " s";
  }
  *out = std::move(d);
  return "";
}

// One bad file or clip does not stop the rest: errors gather one to a line, while the good clips
// still reach `out`. A non-empty result can therefore come with usable clips.
std::string LoadSoundDefinitions(const fs::path& dir, std::map<std::string, SoundDefinition>* out) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return dir.string() + ": sound folder not found";
  std::vector<fs::path> files;
  for (auto& de : fs::directory_iterator(dir, ec))
    if (de.is_regular_file() && de.path().extension() == ".json") files.push_back(de.path());
  // Directory order is unspecified; sorting fixes the order of the errors and which of two equal
  // names is kept.
  std::sort(files.begin(), files.end());
  std::string errors;
  std::map<std::string, fs::path> where;
  for (auto& f : files) {
    std::ifstream in(f);
    json j;
    try {
      j = json::parse(in);
    } catch (const json::parse_error& e) {
      errors += f.string() + ": not valid JSON: " + e.what() + "\n";
      continue;
    }
    if (!j.is_object() || !j.contains("clips") || !j["clips"].is_object()) {
      errors += f.string() + ": expected {\"clips\": {\"name\": {...}}}\n";
      continue;
    }
    for (auto& [name, def] : j["clips"].items()) {
      SoundDefinition d;
      if (auto e = ParseSoundDefinition(name, def, &d); !e.empty()) {
        errors += f.string() + ": clip \"" + name + "\": " + e + "\n";
        continue;
      }
      // The first definition stays and the later one is reported. Names are noted once a clip has
      // parsed, so a broken clip does not block a good one of the same name.
      if (where.count(name)) {
        errors += "clip \"" + name + "\" is defined twice: in " + where[name].string() + " and in " + f.string() + "\n";
        continue;
      }
      where[name] = f;
      (*out)[name] = std::move(d);
    }
  }
  if (!errors.empty()) errors.pop_back();
  return errors;
}

// Notes decide the length when there are any. The parser holds both figures to within a millionth
// of a second, but a definition that did not come through it may differ.
double SynthesisedLength(const SoundDefinition& def) {
  if (def.notes.empty()) return def.length;
  double sum = 0;
  for (auto& n : def.notes) sum += n.second;
  return sum;
}

namespace {

constexpr double kTau = 2 * std::numbers::pi;

double Oscillator(Wave w, double phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Square: return phase < 0.5 ? 0.6 : -0.6;  // squares sound louder; keep loudness even
    // Rises from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.25 and 0.75.
    case Wave::Triangle: return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw: return 0.7 * (2 * phase - 1);
    // Noise has no phase to follow; Synthesise and the drum ticks make their own.
    case Wave::Noise: return 0;
  }
  return 0;
}

// Linear attack from 0 and release to 0 over a span of `n` samples (clicks otherwise).
double Envelope(std::int64_t i, std::int64_t n, int rate, double attack, double release) {
  double a = attack * rate, r = release * rate;
  // The smaller of the two ramps wins, so they may overlap in a short note: with 100 samples and
  // ramps of 100 each, the level peaks at 0.5 in the middle and never reaches 1.
  double e = 1;
  if (a > 0 && i < a) e = std::min(e, double(i) / a);
  if (r > 0 && n - i < r) e = std::min(e, double(n - i) / r);
  return std::clamp(e, 0.0, 1.0);
}

// The score's notes as tones of each part's wave, drums as short ticks of noise, the
// whole scaled so that its loudest moment reaches the clip's volume.
void SynthesiseScore(const SoundDefinition& def, int rate, std::vector<float>& out) {
  const auto total = std::int64_t(out.size());
  // Carried on from one drum note to the next, so the ticks differ from each other but not between
  // runs.
  std::uint32_t seed = 0x2545f491u;
  for (const ScorePart& part : def.score.parts)
    for (const ScoreNote& note : part.notes) {
      const std::int64_t begin = std::llround(note.start * rate);
      // Cut to what is left of the buffer, as start and length are rounded separately. A note
      // beginning past the end gets a negative count, and the loops below do nothing.
      const std::int64_t n = std::min(total - begin, std::int64_t(std::llround(note.length * rate)));
      const double gain = part.volume * note.velocity / 127.0;
      const double hz = FrequencyOfKey(note.key);
      if (part.drums) {
        // At most 1/25 s, or 1764 samples at 44100 Hz, however long the note is. The key plays no
        // part here.
        const std::int64_t tick = std::min<std::int64_t>(n, rate / 25);
        for (std::int64_t i = 0; i < tick; ++i) {
          // Relies on unsigned arithmetic wrapping at 32 bits. The next line drops the low 8 bits,
          // which repeat soonest in such a generator, and maps the rest to [-1, 1).
          seed = seed * 1664525u + 1013904223u;
          double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
          out[std::size_t(begin + i)] += float(0.5 * white * gain * (1 - double(i) / double(tick)));
        }
        continue;
      }
      double phase = 0;
      const double step = hz / rate;
      for (std::int64_t i = 0; i < n; ++i) {
        // Added, not assigned: chords and parts overlap in the same samples.
        out[std::size_t(begin + i)] +=
            float(Oscillator(part.wave, phase) * gain * Envelope(i, n, rate, def.attack, def.release));
        phase += step;
        // One subtraction is enough while the step is below 1, which holds for rates above about
        // 12544 Hz, the frequency of key 127.
        if (phase >= 1) phase -= 1;
      }
    }
  // Measured after all parts are mixed, since their sum can pass 1: a peak of 1.6 with volume 0.8
  // scales everything by 0.5. A silent mix is left alone, which avoids dividing by zero.
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  if (peak > 0)
    for (float& v : out) v *= def.volume / peak;
}

}  // namespace

Score InstrumentScore(const SoundDefinition& def) {
  if (def.hasScore) return def.score;
  Score s;
  s.length = def.length;
  // Without an instrument the result has a length but no parts, which tells the caller that there
  // is nothing to play this way.
  if (def.program < 0) return s;
  ScorePart part;
  part.instrument = def.instrument;
  part.program = def.program;
  // The clip's own volume is not carried into this score; a caller that wants it must apply it.
  part.volume = 1;
  double t = 0;
  for (auto& [hz, seconds] : def.notes) {
    // A silent note adds nothing but still moves the time on, leaving a gap.
    if (hz > 0) part.notes.push_back({t, seconds, KeyOfFrequency(hz), 100});
    t += seconds;
  }
  s.parts.push_back(std::move(part));
  return s;
}

std::vector<float> Synthesise(const SoundDefinition& def, int rate) {
  const auto total = std::int64_t(std::llround(SynthesisedLength(def) * rate));
  std::vector<float> out(std::size_t(std::max<std::int64_t>(total, 0)), 0.0f);
  // Tested first, so a noise clip stays noise even when notes are given; they then affect nothing
  // but its length.
  if (def.wave == Wave::Noise) {
    // Crowd-like: low-passed noise with a slow, uneven swell.
    std::uint32_t seed = 0x9e3779b9u;
    double lp = 0, lp2 = 0;
    for (std::int64_t i = 0; i < total; ++i) {
      seed = seed * 1664525u + 1013904223u;
      double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
      // Two smoothing steps in a row take off the high end. Their factors work per sample, so
      // another rate changes the colour of the noise.
      lp += 0.25 * (white - lp);
      lp2 += 0.5 * (lp - lp2);
      double t = double(i) / rate;
      // Stays between 0.5 and 1; the two sines have unrelated periods, which keeps the swell from
      // sounding regular.
      double swell = 0.75 + 0.15 * std::sin(kTau * 1.3 * t) + 0.1 * std::sin(kTau * 3.1 * t + 1);
      out[std::size_t(i)] =
          float(2.2 * lp2 * swell * def.volume * Envelope(i, total, rate, def.attack, def.release));
    }
  } else if (def.notes.empty() && !def.sweep) {
    // Notes or a sweep take precedence, so a score given beside them is not heard here. With no
    // parts at all the buffer stays silent.
    SynthesiseScore(def, rate, out);
  } else if (def.notes.empty()) {
    double phase = 0;
    for (std::int64_t i = 0; i < total; ++i) {
      // Moves by equal ratios in equal times, as the ear hears pitch: from 200 to 800 Hz it passes
      // 400 halfway.
      double f = def.sweep ? def.sweepFrom * std::pow(def.sweepTo / def.sweepFrom, double(i) / double(total)) : 0;
      out[std::size_t(i)] =
          float(Oscillator(def.wave, phase) * def.volume * Envelope(i, total, rate, def.attack, def.release));
      // The phase is built up step by step, so a changing frequency bends the wave without a jump.
      phase = std::fmod(phase + f / rate, 1.0);
    }
  } else {
    // Kept across the notes, so the wave carries on from where the previous note left it.
    double phase = 0, t = 0;
    std::int64_t begin = 0;
    for (auto& [hz, seconds] : def.notes) {
      t += seconds;
      // Note boundaries from the running time so rounding never adds up.
      std::int64_t end = std::min(total, std::int64_t(std::llround(t * rate)));
      std::int64_t n = end - begin;
      // The envelope runs over this note's own samples, so each note has its own attack and
      // release.
      for (std::int64_t i = 0; i < n; ++i) {
        if (hz > 0)
          out[std::size_t(begin + i)] =
              float(Oscillator(def.wave, phase) * def.volume * Envelope(i, n, rate, def.attack, def.release));
        phase = std::fmod(phase + hz / rate, 1.0);
      }
      begin = end;
    }
  }
  return out;
}

}  // namespace eng::sdl
