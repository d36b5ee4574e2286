/*
 * Turns sound definitions into chunks in the device's format, from two sources: synthesis on the
 * calling thread and a worker that renders on a soundfont. Get looks for the worker's result
 * first, then either queues the clip and reports it pending or falls back to synthesis. The mutex
 * guards the queue, the instrument results, the messages and the state flags; the synthesised map
 * is touched without it, so Get must stay on one thread. Finished clips stay in their maps until
 * destruction.
 */
#include "engine/sdl/ClipBank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/sdl/InstrumentSynth.h"

namespace eng::sdl {

namespace fs = std::filesystem;

std::string LoadSoundFontList(const fs::path& file, SoundFontList* out) {
  std::ifstream in(file);
  if (!in) return file.string() + ": soundfont list not found";
  // With exceptions off, malformed JSON gives a discarded value, which fails the is_object test
  // below. `*out` is written only on success.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("files") || !j["files"].is_array() || !j.value("package", nlohmann::json()).is_string())
    return file.string() + ": expected {\"package\": \"...\", \"files\": [\"path\", ...]}";
  SoundFontList list;
  list.package = j["package"].get<std::string>();
  for (auto& f : j["files"])
    if (f.is_string()) list.files.emplace_back(f.get<std::string>());
  *out = std::move(list);
  return "";
}

fs::path FindSoundFont(const SoundFontList& list) {
  // The error_code overload makes an unreadable path count as absent instead of throwing.
  std::error_code ec;
  for (auto& f : list.files)
    if (fs::is_regular_file(f, ec)) return f;
  return {};
}

ClipBank::ClipBank(const std::map<std::string, SoundDefinition>& defs, DeviceFormat device, fs::path soundfont,
                   std::function<void(const std::string&)> report)
    : defs_(defs), device_(device), report_(std::move(report)) {
  if (soundfont.empty()) return;
  // Set before the thread exists, so Idle cannot report true while the soundfont is still loading.
  loading_ = true;
  worker_ = std::thread([this, soundfont] { Work(soundfont); });
}

ClipBank::~ClipBank() {
  {
    // Setting the flag under the mutex keeps the worker from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  for (auto* made : {&synthesised_, &instrumental_})
    for (auto& [name, m] : *made)
      if (m.chunk) Mix_FreeChunk(m.chunk);
}

ClipBank::Made ClipBank::Convert(const std::vector<float>& stereo) const {
  Made m;
  const std::size_t frames = stereo.size() / 2, channels = std::size_t(device_.channels);
  m.bytes.resize(frames * channels * 2);
  auto* s16 = reinterpret_cast<Sint16*>(m.bytes.data());
  // Even device channels take left and odd ones right, so a mono device gets left only. Full scale
  // is 32000: 0.5 becomes 16000, and 1.7 is clamped to 1 first.
  for (std::size_t i = 0; i < frames; ++i)
    for (std::size_t c = 0; c < channels; ++c)
      s16[i * channels + c] = Sint16(std::lround(std::clamp(stereo[i * 2 + c % 2], -1.0f, 1.0f) * 32000));
  if (device_.format != AUDIO_S16SYS) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(channels), device_.rate, device_.format, Uint8(channels),
                          device_.rate) > 0) {
      cvt.len = int(m.bytes.size());
      // SDL converts in place, so the buffer first grows to the largest size any step needs, then
      // is cut to the final length.
      m.bytes.resize(m.bytes.size() * std::size_t(cvt.len_mult));
      cvt.buf = m.bytes.data();
      SDL_ConvertAudio(&cvt);
      m.bytes.resize(std::size_t(cvt.len_cvt));
    }
  }
  return m;
}

Mix_Chunk* ClipBank::Chunk(Made& made) {
  // The chunk points into `bytes` without copying, so those bytes must not change or be freed
  // while it is in use.
  if (!made.chunk) made.chunk = Mix_QuickLoad_RAW(made.bytes.data(), Uint32(made.bytes.size()));
  return made.chunk;
}

void ClipBank::DeliverMessages() {
  std::vector<std::string> messages;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out under the lock and reported after it, so a callback may call back into the bank
    // without deadlocking.
    messages.swap(messages_);
  }
  if (report_)
    for (auto& m : messages) report_(m);
}

Mix_Chunk* ClipBank::Get(const std::string& clip, bool* pending) {
  *pending = false;
  DeliverMessages();
  auto def = defs_.find(clip);
  if (def == defs_.end()) return nullptr;
  if (def->second.OnInstruments() && worker_.joinable()) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (auto it = instrumental_.find(clip); it != instrumental_.end()) return Chunk(it->second);
    if (!failed_ && def->second.length > kAheadSeconds) {
      // A clip stays queued while it renders, so asking every frame adds it only once.
      if (std::find(wanted_.begin(), wanted_.end(), clip) == wanted_.end()) {
        wanted_.push_back(clip);
        wake_.notify_one();
      }
      *pending = true;
      return nullptr;
    }
  }
  auto it = synthesised_.find(clip);
  if (it == synthesised_.end()) {
    std::vector<float> mono = Synthesise(def->second, device_.rate), stereo(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = mono[i];
    it = synthesised_.emplace(clip, Convert(stereo)).first;
  }
  return Chunk(it->second);
}

void ClipBank::Work(fs::path soundfont) {
  std::string error;
  std::unique_ptr<InstrumentSynth> synth = InstrumentSynth::Open(soundfont, device_.rate, &error);
  std::vector<std::string> ahead;
  for (auto& [name, def] : defs_)
    if (def.OnInstruments() && def.length <= kAheadSeconds) ahead.push_back(name);
  std::size_t nextAhead = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  loading_ = false;
  if (!synth) {
    failed_ = true;
    messages_.push_back(error + "; playing the built-in synthesised sounds");
    settled_.notify_all();
    return;
  }
  while (!stop_) {
    std::string clip;
    // Clips asked for go before those made ahead; the choice is made afresh after each render.
    if (!wanted_.empty()) {
      clip = wanted_.front();
    } else if (nextAhead < ahead.size()) {
      clip = ahead[nextAhead++];
      if (instrumental_.count(clip)) continue;
    } else {
      settled_.notify_all();
      wake_.wait(lock, [this] { return stop_ || !wanted_.empty(); });
      continue;
    }
    busy_ = true;
    lock.unlock();
    // Rendered unlocked so Get never waits for it; `stop_` is atomic because it is read here
    // without the mutex.
    std::vector<float> stereo = synth->Render(defs_.at(clip), &stop_);
    Made made = Convert(stereo);
    lock.lock();
    busy_ = false;
    if (stop_) break;
    // Stored and dequeued under one lock, so Get sees the clip either queued or ready, never
    // neither.
    instrumental_[clip] = std::move(made);
    if (!wanted_.empty() && wanted_.front() == clip) wanted_.pop_front();
  }
  settled_.notify_all();
}

bool ClipBank::Idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!worker_.joinable() || failed_) return true;
  if (loading_ || busy_ || !wanted_.empty()) return false;
  for (auto& [name, def] : defs_)
    if (def.OnInstruments() && def.length <= kAheadSeconds && !instrumental_.count(name)) return false;
  return true;
}

bool ClipBank::WaitIdle(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!Idle() && std::chrono::steady_clock::now() < until) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Idle locks the mutex itself, so it is called without it; the 10 ms limit covers a
    // notification sent in between.
    settled_.wait_for(lock, std::chrono::milliseconds(10));
  }
  DeliverMessages();
  return Idle();
}

bool ClipBank::OnInstruments() {
  std::lock_guard<std::mutex> lock(mutex_);
  return worker_.joinable() && !failed_ && !loading_;
}

}  // namespace eng::sdl
