#pragma once
// The clips as the sound device plays them, made the first time they are wanted. Clips
// written for instruments are played on a soundfont by a worker thread, so that the frame
// loop never waits for a soundfont to load or a theme to render: the short ones are made
// ahead, each long one when it is first asked for. Until an instrument rendering is ready
// a short clip plays as the in-house synthesiser makes it, a long one starts once ready.
// Without a soundfont every clip is the in-house synthesiser's, made on the spot.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/SoundSynth.h"

struct Mix_Chunk;

namespace eng::sdl {

/// Where to look for a General MIDI soundfont (assets/soundfont.json), and which Debian
/// package brings one.
struct SoundFontList {
  std::vector<std::filesystem::path> files;
  std::string package;
};

/// Reads `{"package": "...", "files": ["/usr/share/sounds/sf2/..."]}`; "" or what is wrong.
std::string LoadSoundFontList(const std::filesystem::path& file, SoundFontList* out);

/// The first of `list.files` that exists, or an empty path.
std::filesystem::path FindSoundFont(const SoundFontList& list);

/// The device's sample layout: frames a second, channels, SDL audio format.
struct DeviceFormat {
  int rate = 44100, channels = 2;
  std::uint16_t format = 0;
};

class ClipBank {
 public:
  /// Longer clips than this are rendered only when asked for.
  static constexpr double kAheadSeconds = 2.0;

  /// `soundfont` empty: the in-house synthesiser only. `report` is called on the thread
  /// that calls Get.
  ClipBank(const std::map<std::string, SoundDefinition>& defs, DeviceFormat device, std::filesystem::path soundfont,
           std::function<void(const std::string&)> report);
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  /// The chunk to play for `clip`, or nullptr: when `*pending` is set it will be ready
  /// shortly (ask again next frame), otherwise the clip has no definition.
  Mix_Chunk* Get(const std::string& clip, bool* pending);
  /// True once the instrument worker has nothing left to do (or there is none).
  bool Idle();
  /// Waits up to `seconds` for Idle (tests and measurements).
  bool WaitIdle(double seconds);
  /// Instruments play the clips that name them (the soundfont loaded).
  bool OnInstruments();

 private:
  struct Made {
    std::vector<std::uint8_t> bytes;  ///< device format
    Mix_Chunk* chunk = nullptr;
  };
  Made Convert(const std::vector<float>& interleavedStereo) const;
  Mix_Chunk* Chunk(Made& made);
  void Work(std::filesystem::path soundfont);
  void DeliverMessages();

  const std::map<std::string, SoundDefinition>& defs_;
  DeviceFormat device_;
  std::function<void(const std::string&)> report_;
  std::map<std::string, Made> synthesised_;  // the main thread's own

  std::mutex mutex_;
  std::condition_variable wake_, settled_;
  std::deque<std::string> wanted_;            // long clips asked for, oldest first
  std::map<std::string, Made> instrumental_;  // rendered by the worker
  std::vector<std::string> messages_;         // for report_, from the worker
  bool loading_ = false, failed_ = false, busy_ = false;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace eng::sdl
