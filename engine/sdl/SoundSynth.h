#pragma once
// Sound definitions from assets/sounds/*.json and the synthesiser that turns them into
// samples. Plain data and arithmetic: the audio output feeds the samples to the device.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng::sdl {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// One clip as the catalogue describes it.
struct SoundDefinition {
  std::string name;
  double length = 0;  ///< what the engine uses for the clip's end
  Wave wave = Wave::Sine;
  std::vector<std::pair<double, double>> notes;  ///< (hz, seconds) in sequence; hz 0 = rest
  bool sweep = false;
  double sweepFrom = 0, sweepTo = 0;
  float volume = 0.5f;
  double attack = 0.005, release = 0.02;  ///< per note, or over the whole clip
};

/// Reads one definition; "" or what is wrong with it.
std::string ParseSoundDefinition(const std::string& name, const nlohmann::json& j, SoundDefinition* out);

/// Reads every `<dir>/*.json` catalogue; "" or the errors found (one per line). A name
/// defined twice is an error.
std::string LoadSoundDefinitions(const std::filesystem::path& dir, std::map<std::string, SoundDefinition>* out);

/// Seconds the synthesiser produces: the notes' sum, else the given length.
double SynthesisedLength(const SoundDefinition& def);

/// Mono samples in [-1, 1]; exactly round(SynthesisedLength * rate) of them.
std::vector<float> Synthesise(const SoundDefinition& def, int rate);

}  // namespace eng::sdl
