#pragma once
// Mirrors the engine's audio sources onto SDL_mixer, one channel per source. Clips come
// from the clip bank: played on a soundfont's instruments where the catalogue writes them
// for instruments and a soundfont is installed, else synthesised in-house. Without a sound
// device everything here is a no-op.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/sdl/ClipBank.h"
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
  /// "dummy". `report` receives diagnostics (without prefix). `soundfontList` names the
  /// soundfonts to look for (assets/soundfont.json); empty: the in-house synthesiser only.
  /// A list whose soundfonts are all missing says once which package to install.
  AudioOut(const std::filesystem::path& soundsDir, std::function<void(const std::string&)> report,
           const std::filesystem::path& soundfontList = {});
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
  /// The clips, as the device plays them (null without a device).
  ClipBank* Bank() { return bank_.get(); }

 private:
  struct Voice {
    ObjectId owner;
    const AudioSource* source = nullptr;
    int channel = -1;
    unsigned plays = 0;
    std::string clip;
    bool playing = false, paused = false, loop = false;
    bool waiting = false;  ///< its clip is being rendered; it starts when ready
    int volume = -1;
    bool seen = false;
  };
  int FreeChannel();
  /// Starts `v`'s clip on its channel, or leaves it waiting for the clip bank.
  void Start(Voice& v, const AudioSource& a);

  std::function<void(const std::string&)> report_;
  std::map<std::string, SoundDefinition> defs_;
  std::unique_ptr<ClipBank> bank_;
  std::vector<Voice> voices_;
  std::vector<bool> channelUsed_;
  std::map<std::string, bool> reported_;
  bool open_ = false, changed_ = false;
};

}  // namespace eng::sdl
