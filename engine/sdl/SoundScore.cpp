/*
 * Reads a JSON score into notes timed in seconds. ParseScore checks the tempo and hands each part
 * to ParsePart, which finds the instrument, lets ExpandRepeats flatten the repeats, then walks the
 * tokens with a running beat count, using ParseBeats and ParsePitch on their two halves. Trouble
 * travels back as text, an empty string meaning success, and the first error ends the reading. The
 * caller's Score is written at the very end, so a failed read leaves it as it was.
 */
#include "engine/sdl/SoundScore.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace eng::sdl {

using nlohmann::json;

namespace {

// The instruments the catalogue may name, by their General MIDI program (counted from 0).
const std::map<std::string, int> kInstruments = {
    {"piano", 0},         {"bright piano", 1},  {"celesta", 8},      {"glockenspiel", 9},
    {"music box", 10},    {"vibraphone", 11},   {"marimba", 12},     {"xylophone", 13},
    {"tubular bells", 14}, {"nylon guitar", 24}, {"acoustic bass", 32}, {"finger bass", 33},
    {"pizzicato", 45},    {"harp", 46},         {"timpani", 47},     {"strings", 48},
    {"slow strings", 49}, {"choir", 52},        {"voice", 53},       {"trumpet", 56},
    {"trombone", 57},     {"tuba", 58},         {"french horn", 60}, {"bassoon", 70},
    {"clarinet", 71},     {"piccolo", 72},      {"flute", 73},       {"recorder", 74},
    {"pan flute", 75},    {"ocarina", 79},      {"new age pad", 88}, {"warm pad", 89},
    {"halo pad", 94},     {"kalimba", 108},     {"tinkle bell", 112}, {"steel drums", 114},
    {"woodblock", 115},   {"drums", 0},
};

// Noise is absent, so a part that asks for it is refused in ParsePart.
const std::map<std::string, Wave> kWaves = {
    {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};

// "C4" -> 60, "F#3" -> 54, "Bb5" -> 82, "76" -> 76; -1 when it is neither.
int ParsePitch(const std::string& s) {
  if (s.empty()) return -1;
  if (std::isdigit(static_cast<unsigned char>(s[0]))) {
    if (!std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
        s.size() > 3)
      return -1;
    // The check above leaves at most three digits, so this cannot overflow; "128" is turned away
    // by the range below.
    int key = std::stoi(s);
    return key <= 127 ? key : -1;
  }
  // Semitones above C, because octave numbers change at C: A and B sit at the top of their octave,
  // at 9 and 11.
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char letter = char(std::toupper(static_cast<unsigned char>(s[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int key = kSteps[letter - 'A'];
  std::size_t i = 1;
  // The first letter may be of either case, but a flat is a small b after it. "Bb5" gives 11 - 1 =
  // 10, and octave 5 adds 72, making 82.
  if (i < s.size() && (s[i] == '#' || s[i] == 'b')) key += s[i++] == '#' ? 1 : -1;
  if (i >= s.size()) return -1;
  bool minus = s[i] == '-';
  if (minus) ++i;
  // Exactly one octave digit must end the name, so "C10" and "C4x" are refused.
  if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
  int octave = (s[i] - '0') * (minus ? -1 : 1);
  key += (octave + 1) * 12;
  // Checked last, as the sharp or flat can cross the limit: "G9" is 127 and passes, "G#9" is 128
  // and fails; "C-1" is 0, "Cb-1" is refused.
  return key >= 0 && key <= 127 ? key : -1;
}

bool ParseBeats(const std::string& s, double* beats) {
  if (s.empty()) return false;
  std::size_t used = 0;
  try {
    *beats = std::stod(s, &used);
  } catch (const std::exception&) {
    return false;
  }
  // stod stops at the first character it cannot use, so comparing lengths refuses "1x". The bounds
  // also turn away "nan" and "inf", which stod accepts.
  return used == s.size() && *beats > 0 && *beats <= 64;
}

// Splits a line at blanks and writes out its repeats: "[ C4:1 E4:1 ]x2" is the pair twice.
std::string ExpandRepeats(const std::string& line, std::vector<std::string>* out) {
  std::istringstream in(line);
  // A stack of token lists: the bottom one is the line itself, and each "[" puts another on top.
  std::vector<std::vector<std::string>> open(1);
  std::string token;
  while (in >> token) {
    if (token == "[") {
      open.emplace_back();
    } else if (token.size() >= 3 && token[0] == ']' && token[1] == 'x') {
      // Stays 0 when the count is no number, which the range check below then refuses.
      int times = 0;
      try {
        times = std::stoi(token.substr(2));
      } catch (const std::exception&) {
      }
      if (open.size() < 2 || times < 1 || times > 64) return "\"" + token + "\" must close a \"[\" as ]xN, N 1 to 64";
      std::vector<std::string> group = std::move(open.back());
      open.pop_back();
      // The group joins the list that encloses it already written out, so nested repeats multiply:
      // "[ [ C4:1 ]x2 D4:1 ]x3" becomes nine tokens.
      for (int k = 0; k < times; ++k) open.back().insert(open.back().end(), group.begin(), group.end());
    } else {
      open.back().push_back(token);
    }
  }
  if (open.size() != 1) return "a \"[\" is never closed with ]xN";
  *out = std::move(open.back());
  return "";
}

// Fills `part` and gives its whole length, rests included, in `seconds`. On an error `part` may be
// half filled, so the caller must drop it.
std::string ParsePart(const json& j, double bpm, ScorePart* part, double* seconds) {
  if (!j.is_object()) return "a part must be an object";
  if (!j.contains("instrument") || !j["instrument"].is_string()) return "a part needs an \"instrument\"";
  part->instrument = j["instrument"].get<std::string>();
  part->program = GeneralMidiProgram(part->instrument);
  if (part->program < 0) return "unknown instrument \"" + part->instrument + "\"";
  // "drums" has program 0, the same as "piano"; this flag is what tells them apart.
  part->drums = part->instrument == "drums";
  if (j.contains("wave")) {
    // A "wave" that is not a string is treated like an unknown name and gets the same message.
    auto w = j["wave"].is_string() ? kWaves.find(j["wave"].get<std::string>()) : kWaves.end();
    if (w == kWaves.end()) return "a part's \"wave\" must be sine, square, triangle or saw";
    part->wave = w->second;
  }
  auto number = [&](const char* key, double lo, double hi, double fallback, double* v) -> std::string {
    *v = fallback;
    if (!j.contains(key)) return "";
    if (!j[key].is_number() || j[key].get<double>() < lo || j[key].get<double>() > hi)
      return std::string("a part's \"") + key + "\" must be a number in [" + std::to_string(lo) + ", " +
             std::to_string(hi) + "]";
    *v = j[key].get<double>();
    return "";
  };
  double volume, velocity, legato;
  if (auto e = number("volume", 0, 1, 0.8, &volume); !e.empty()) return e;
  if (auto e = number("velocity", 1, 127, 90, &velocity); !e.empty()) return e;
  if (auto e = number("legato", 0.1, 1, 0.92, &legato); !e.empty()) return e;
  part->volume = float(volume);
  // One string, or a list of them (a phrase a line) read as one.
  std::string line;
  if (j.contains("notes") && j["notes"].is_string()) {
    line = j["notes"].get<std::string>();
  } else if (j.contains("notes") && j["notes"].is_array()) {
    for (auto& phrase : j["notes"]) {
      if (!phrase.is_string()) return "a part's \"notes\" must be strings of tokens";
      // The blank keeps the last token of one phrase apart from the first of the next. As phrases
      // are joined before repeats are expanded, a repeat may open in one and close in another.
      line += phrase.get<std::string>() + " ";
    }
  } else {
    return "a part needs \"notes\": a string of tokens, or a list of them";
  }
  std::vector<std::string> tokens;
  if (auto e = ExpandRepeats(line, &tokens); !e.empty()) return e;
  const double secondsPerBeat = 60.0 / bpm;
  double beat = 0;
  for (const std::string& token : tokens) {
    // Bars take no time and are not checked against the beats between them.
    if (token == "|") continue;
    std::size_t colon = token.rfind(':');
    double beats = 0;
    if (colon == std::string::npos || !ParseBeats(token.substr(colon + 1), &beats))
      return "the note \"" + token + "\" needs :BEATS (a number above 0)";
    std::string pitches = token.substr(0, colon);
    if (pitches != "r") {
      std::size_t from = 0;
      while (true) {
        std::size_t plus = pitches.find('+', from);
        std::string name = pitches.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        int key = ParsePitch(name);
        if (key < 0) return "the note \"" + token + "\" has no pitch \"" + name + "\"";
        // Legato shortens the sound, not the time it takes up: at 120 bpm, "C4:2" on beat 4 with
        // legato 0.92 starts at 2 s and sounds for 0.92 s of its 1 s. Notes of a chord share the
        // same start.
        part->notes.push_back({beat * secondsPerBeat, beats * legato * secondsPerBeat, key, int(velocity)});
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
    }
    // Once a token, after its whole chord; a rest does nothing but this.
    beat += beats;
  }
  // Catches a line that is blank or holds nothing but bars. A part made of rests alone passes.
  if (beat <= 0) return "a part's \"notes\" are empty";
  *seconds = beat * secondsPerBeat;
  return "";
}

}  // namespace

int GeneralMidiProgram(const std::string& instrument) {
  auto it = kInstruments.find(instrument);
  return it == kInstruments.end() ? -1 : it->second;
}

int KeyOfFrequency(double hz) {
  // Written as a negation so that NaN is caught too, along with zero and negative values, before
  // the logarithm.
  if (!(hz > 0)) return 0;
  return std::clamp(int(std::lround(69 + 12 * std::log2(hz / 440.0))), 0, 127);
}

double FrequencyOfKey(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

std::string ParseScore(const json& j, Score* out) {
  Score s;
  if (!j.is_object()) return "\"score\" must be an object";
  // The lower bound also keeps ParsePart's 60 / bpm finite.
  if (!j.contains("bpm") || !j["bpm"].is_number() || j["bpm"].get<double>() < 20 || j["bpm"].get<double>() > 400)
    return "a score needs \"bpm\" between 20 and 400";
  s.bpm = j["bpm"].get<double>();
  if (j.contains("loops")) {
    if (!j["loops"].is_boolean()) return "a score's \"loops\" must be true or false";
    s.loops = j["loops"].get<bool>();
  }
  if (!j.contains("parts") || !j["parts"].is_array() || j["parts"].empty())
    return "a score needs a non-empty list of \"parts\"";
  for (std::size_t i = 0; i < j["parts"].size(); ++i) {
    ScorePart part;
    double seconds = 0;
    if (auto e = ParsePart(j["parts"][i], s.bpm, &part, &seconds); !e.empty())
      return "part " + std::to_string(i + 1) + ": " + e;
    // Parts that end apart are a slip of the pen: the loop would limp.
    if (i > 0 && std::abs(seconds - s.length) > 1e-6)
      return "part " + std::to_string(i + 1) + " lasts " + std::to_string(seconds) + " s but part 1 lasts " +
             std::to_string(s.length) + " s";
    // The first part sets the length the others are held to; the small tolerance above absorbs
    // rounding from adding up different beats.
    s.length = seconds;
    s.parts.push_back(std::move(part));
  }
  *out = std::move(s);
  return "";
}

}  // namespace eng::sdl
