#pragma once
// Music and effects written as notes for instruments: a score of parts, each part one
// General MIDI instrument playing a line of notes, chords and rests counted in beats.
// Plain data; the instrument synthesiser plays it, the in-house synthesiser imitates it.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng::sdl {

/// The in-house synthesiser's oscillators.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// One sounding note, in seconds from the start of the clip.
struct ScoreNote {
  double start = 0, length = 0;
  int key = 60;  ///< MIDI key; 60 is middle C (C4)
  int velocity = 90;
};

/// One line of the score on one instrument.
struct ScorePart {
  std::string instrument;
  int program = 0;     ///< General MIDI program 0..127 (ignored for drums)
  bool drums = false;  ///< the percussion channel: keys choose the drum
  Wave wave = Wave::Triangle;  ///< what the in-house synthesiser plays it with
  float volume = 0.8f;         ///< 0..1, the part's loudness against the others
  std::vector<ScoreNote> notes;
};

struct Score {
  double bpm = 120;
  /// Written to repeat: what still rings at the end is heard again at the start.
  bool loops = false;
  std::vector<ScorePart> parts;
  double length = 0;  ///< seconds: the longest part
};

/// Reads `{"bpm": 96, "loops": true, "parts": [{"instrument": "celesta", "notes": "C5:1 E5+G5:2 r:1 | ..."}]}`
/// ("notes" may also be a list of such strings, read one after the other).
/// A note token is PITCH[+PITCH...]:BEATS, a rest r:BEATS; "|" marks a bar and is skipped;
/// "[ ... ]xN" plays what it encloses N times. PITCH is a name with sharp or flat and
/// octave (C4, F#3, Bb5) or a MIDI key number (76, for the drums). Every part lasts as long
/// as the first. Optional per part: "wave" (the in-house stand-in), "volume" 0..1,
/// "velocity" 1..127, "legato" 0.1..1 (how much of each note's time it is held).
/// Returns "" or what is wrong.
std::string ParseScore(const nlohmann::json& j, Score* out);

/// The General MIDI program for an instrument name ("celesta" -> 8), or -1. "drums" is
/// the percussion channel and gives 0.
int GeneralMidiProgram(const std::string& instrument);

/// The MIDI key nearest to a frequency (440 Hz -> 69).
int KeyOfFrequency(double hz);

/// The frequency of a MIDI key in equal temperament.
double FrequencyOfKey(int key);

}  // namespace eng::sdl
