#pragma once
// Plays the catalogue's scores on the instruments of a General MIDI soundfont (FluidSynth),
// straight into memory: no sound device, no real time.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SoundSynth.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace eng::sdl {

class InstrumentSynth {
 public:
  /// Loads `soundfont` to render at `rate` samples a second; nullptr, with the reason in
  /// `error`, when it cannot. Loading takes a moment: keep it off the frame loop.
  static std::unique_ptr<InstrumentSynth> Open(const std::filesystem::path& soundfont, int rate, std::string* error);
  ~InstrumentSynth();
  InstrumentSynth(const InstrumentSynth&) = delete;
  InstrumentSynth& operator=(const InstrumentSynth&) = delete;

  /// Interleaved stereo samples of `def`'s instrument score, exactly round(length * rate)
  /// frames, its loudest sample at the clip's volume. A score written to loop carries what
  /// still rings at its end over to its start; any other clip fades out over its last few
  /// milliseconds. Empty when `def` names no instrument, or when `stop` becomes true.
  std::vector<float> Render(const SoundDefinition& def, const std::atomic<bool>* stop = nullptr);
  int Rate() const { return rate_; }

 private:
  InstrumentSynth() = default;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  int font_ = -1;
  int rate_ = 44100;
};

}  // namespace eng::sdl
