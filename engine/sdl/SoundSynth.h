#pragma once
// Sound definitions from assets/sounds/*.json and the synthesiser that turns them into
// samples. Plain data and arithmetic: the audio output feeds the samples to the device.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/sdl/SoundScore.h"

namespace eng::sdl {

/// One clip as the catalogue describes it: how the in-house synthesiser makes it and, when
/// it names instruments, how the instrument synthesiser plays it.
struct SoundDefinition {
  std::string name;
  double length = 0;  ///< what the engine uses for the clip's end
  Wave wave = Wave::Sine;
  std::vector<std::pair<double, double>> notes;  ///< (hz, seconds) in sequence; hz 0 = rest
  bool sweep = false;
  double sweepFrom = 0, sweepTo = 0;
  float volume = 0.5f;
  double attack = 0.005, release = 0.02;  ///< per note, or over the whole clip
  /// "instrument": the General MIDI program that plays `notes`, or -1.
  int program = -1;
  std::string instrument;
  /// "score": the clip written for instruments (then `notes` and `sweep` are optional:
  /// without them the in-house synthesiser plays the score).
  bool hasScore = false;
  Score score;
  /// The instrument synthesiser has something to play.
  bool OnInstruments() const { return hasScore || program >= 0; }
};

/// Reads one definition; "" or what is wrong with it.
std::string ParseSoundDefinition(const std::string& name, const nlohmann::json& j, SoundDefinition* out);

/// Reads every `<dir>/*.json` catalogue; "" or the errors found (one per line). A name
/// defined twice is an error.
std::string LoadSoundDefinitions(const std::filesystem::path& dir, std::map<std::string, SoundDefinition>* out);

/// Seconds the synthesiser produces: the notes' sum, else the given length.
double SynthesisedLength(const SoundDefinition& def);

/// The score an instrument synthesiser plays for `def`: its own score, or its notes on its
/// instrument. Empty parts when it names no instrument.
Score InstrumentScore(const SoundDefinition& def);

/// Mono samples in [-1, 1]; exactly round(SynthesisedLength * rate) of them.
std::vector<float> Synthesise(const SoundDefinition& def, int rate);

}  // namespace eng::sdl
