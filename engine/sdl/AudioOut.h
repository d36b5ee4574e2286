#pragma once
// Mirrors the engine's audio sources onto SDL_mixer, one channel per source. Clips are
// synthesised from the sound catalogue the first time they play. Without a sound device
// everything here is a no-op.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/sdl/SoundSynth.h"

struct Mix_Chunk;

namespace eng {
class World;
class AudioSource;
}  // namespace eng

namespace eng::sdl {

class AudioOut {
 public:
  /// Reads the definitions; opens the device unless there is none or the driver is
  /// "dummy". `report` receives diagnostics (without prefix).
  AudioOut(const std::filesystem::path& soundsDir, std::function<void(const std::string&)> report);
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  bool HasDevice() const { return open_; }
  /// Brings the device in line with every audio source of the world.
  void Mirror(World& world);
  /// Something changed on the device side in the last Mirror (a start, stop, pause...).
  bool Changed() const { return changed_; }
  const std::map<std::string, SoundDefinition>& Definitions() const { return defs_; }
  /// The mixer channel mirroring `source`, or -1 while it has none.
  int Channel(const AudioSource& source) const;

 private:
  struct Voice {
    ObjectId owner;
    const AudioSource* source = nullptr;
    int channel = -1;
    unsigned plays = 0;
    std::string clip;
    bool playing = false, paused = false, loop = false;
    int volume = -1;
    bool seen = false;
  };
  Mix_Chunk* Chunk(const std::string& clip);
  int FreeChannel();

  std::function<void(const std::string&)> report_;
  std::map<std::string, SoundDefinition> defs_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, std::vector<std::uint8_t>> buffers_;
  std::vector<Voice> voices_;
  std::vector<bool> channelUsed_;
  std::map<std::string, bool> reported_;
  bool open_ = false, changed_ = false;
  int rate_ = 44100, channels_ = 2;
  std::uint16_t format_ = 0;
};

}  // namespace eng::sdl
