#include "engine/sdl/AudioOut.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Object.h"
#include "engine/World.h"

namespace eng::sdl {

AudioOut::AudioOut(const std::filesystem::path& soundsDir, std::function<void(const std::string&)> report)
    : report_(std::move(report)) {
  if (auto err = LoadSoundDefinitions(soundsDir, &defs_); !err.empty() && report_) report_(err);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (report_) report_(std::string("no audio device (") + SDL_GetError() + "); running silent");
    return;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // The dummy driver has no speaker; mixing for it only burns time.
  if (!driver || std::strcmp(driver, "dummy") == 0) {
    if (report_) report_(std::string("no audio device (driver ") + (driver ? driver : "none") + "); running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (report_) report_(std::string("no audio device (") + Mix_GetError() + "); running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_QuerySpec(&rate_, &format_, &channels_);
  Mix_AllocateChannels(16);
  channelUsed_.assign(16, false);
}

AudioOut::~AudioOut() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [n, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioOut::Chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  auto def = defs_.find(clip);
  if (def == defs_.end()) {
    if (report_ && !reported_[clip]) report_("sound \"" + clip + "\" has no definition; it stays silent");
    reported_[clip] = true;
    return nullptr;
  }
  std::vector<float> mono = Synthesise(def->second, rate_);
  std::vector<std::uint8_t> bytes(mono.size() * std::size_t(channels_) * 2);
  auto* s16 = reinterpret_cast<Sint16*>(bytes.data());
  for (std::size_t i = 0; i < mono.size(); ++i)
    for (int c = 0; c < channels_; ++c)
      s16[i * std::size_t(channels_) + std::size_t(c)] = Sint16(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32000));
  if (format_ != AUDIO_S16SYS) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(channels_), rate_, format_, Uint8(channels_), rate_) > 0) {
      cvt.len = int(bytes.size());
      bytes.resize(bytes.size() * std::size_t(cvt.len_mult));
      cvt.buf = bytes.data();
      SDL_ConvertAudio(&cvt);
      bytes.resize(std::size_t(cvt.len_cvt));
    }
  }
  auto& buf = buffers_[clip] = std::move(bytes);
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(buf.data(), Uint32(buf.size()));
  chunks_[clip] = chunk;
  return chunk;
}

int AudioOut::Channel(const AudioSource& source) const {
  for (auto& v : voices_)
    if (v.source == &source) return v.channel;
  return -1;
}

int AudioOut::FreeChannel() {
  for (std::size_t i = 0; i < channelUsed_.size(); ++i)
    if (!channelUsed_[i]) {
      channelUsed_[i] = true;
      return int(i);
    }
  std::size_t n = channelUsed_.size();
  Mix_AllocateChannels(int(n + 8));
  channelUsed_.resize(n + 8, false);
  channelUsed_[n] = true;
  return int(n);
}

void AudioOut::Mirror(World& world) {
  changed_ = false;
  if (!open_) return;
  for (auto& v : voices_) v.seen = false;
  for (Object* o : world.Objects()) {
    AudioSource* a = o->GetAudio();
    if (!a) continue;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.owner == o->Id() && v.source == a; });
    if (it == voices_.end()) {
      voices_.push_back({});
      it = voices_.end() - 1;
      it->owner = o->Id();
      it->source = a;
      it->plays = a->PlayCount();
      it->clip = a->Clip();
    }
    Voice& v = *it;
    v.seen = true;
    bool audible = a->IsPlaying() && a->IsActiveAndEnabled();
    if (audible) {
      if (v.channel < 0) v.channel = FreeChannel();
      bool restart = (!v.playing && !v.paused) || a->PlayCount() != v.plays || a->Clip() != v.clip;
      if (restart || (a->loop && !v.paused && !Mix_Playing(v.channel))) {
        if (Mix_Chunk* c = Chunk(a->Clip())) Mix_PlayChannel(v.channel, c, a->loop ? -1 : 0);
        v.playing = true, v.paused = false, v.loop = a->loop;
        changed_ = true;
      } else if (v.paused) {
        Mix_Resume(v.channel);
        v.paused = false;
        changed_ = true;
      }
      int vol = int(std::lround(std::clamp(a->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
      if (vol != v.volume) {
        Mix_Volume(v.channel, vol);
        v.volume = vol;
      }
    } else if (a->IsPaused() && v.playing && !v.paused) {
      Mix_Pause(v.channel);
      v.paused = true;
      changed_ = true;
    } else if (!a->IsPaused() && (v.playing || v.paused)) {
      Mix_HaltChannel(v.channel);
      v.playing = v.paused = false;
      changed_ = true;
    }
    v.plays = a->PlayCount();
    v.clip = a->Clip();
  }
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->seen) {
      ++it;
      continue;
    }
    if (it->channel >= 0) {  // its object is gone
      Mix_HaltChannel(it->channel);
      channelUsed_[std::size_t(it->channel)] = false;
    }
    it = voices_.erase(it);
  }
}

}  // namespace eng::sdl
