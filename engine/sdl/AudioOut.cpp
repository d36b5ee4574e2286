/*
 * Opens an SDL_mixer device and, on each Mirror call, compares the world's audio sources with a
 * list of voices holding what was last sent to the mixer, then issues just the calls that close
 * the gap. The constructor sets up the device, the channel table and the clip bank; without a
 * device Mirror returns early, so Start can rely on the bank. Start may find a clip still pending,
 * in which case the voice stays marked as waiting and later Mirror calls try again.
 */
#include "engine/sdl/AudioOut.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Object.h"
#include "engine/World.h"

namespace eng::sdl {

AudioOut::AudioOut(const std::filesystem::path& soundsDir, std::function<void(const std::string&)> report,
                   const std::filesystem::path& soundfontList)
    : report_(std::move(report)) {
  // Definitions are read before the device is tried, so Definitions() is filled even when running
  // silent.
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
  // Set only once the device is open; the early returns above undo their own SDL setup, so the
  // destructor has nothing to do for them.
  open_ = true;
  DeviceFormat device;
  Mix_QuerySpec(&device.rate, &device.format, &device.channels);
  Mix_AllocateChannels(16);
  channelUsed_.assign(16, false);
  std::filesystem::path soundfont;
  if (!soundfontList.empty()) {
    SoundFontList list;
    if (auto err = LoadSoundFontList(soundfontList, &list); !err.empty()) {
      if (report_) report_(err + "; playing the built-in synthesised sounds");
    } else if (soundfont = FindSoundFont(list); soundfont.empty() && report_) {
      std::string looked;
      for (auto& f : list.files) looked += " " + f.string();
      report_("no General MIDI soundfont found (looked for" + looked + "); install the Debian package " +
              list.package + " for real instruments; playing the built-in synthesised sounds");
    }
  }
  bank_ = std::make_unique<ClipBank>(defs_, device, soundfont, report_);
}

AudioOut::~AudioOut() {
  if (!open_) return;
  // Channels stop before the bank goes, so none is still playing one of its chunks.
  Mix_HaltChannel(-1);
  bank_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::Start(Voice& v, const AudioSource& a) {
  bool pending = false;
  Mix_Chunk* c = bank_->Get(a.Clip(), &pending);
  if (c || !v.waiting) changed_ = true;  // waiting on, frame after frame, changes nothing
  v.waiting = pending;
  if (c) {
    Mix_PlayChannel(v.channel, c, a.loop ? -1 : 0);
  } else {
    Mix_HaltChannel(v.channel);  // what played before is over either way
  }
  if (!c && !pending && report_ && !reported_[a.Clip()]) {
    report_("sound \"" + a.Clip() + "\" has no definition; it stays silent");
    reported_[a.Clip()] = true;
  }
  // Marked as playing even without a chunk, so the next Mirror sees no fresh start; the waiting
  // flag drives the retry.
  v.playing = true, v.paused = false, v.loop = a.loop;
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
  // All channels are taken: with 16 in use the table grows to 24 and channel 16 is returned.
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
    // The owner's id is matched too, because a later source could reuse a freed address.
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
      // A new or halted voice, another play count or another clip starts from the beginning; a
      // voice merely paused resumes below.
      bool restart = (!v.playing && !v.paused) || a->PlayCount() != v.plays || a->Clip() != v.clip;
      if (restart || v.waiting || (a->loop && !v.paused && !Mix_Playing(v.channel))) {
        Start(v, *a);
      } else if (v.paused) {
        Mix_Resume(v.channel);
        v.paused = false;
        changed_ = true;
      }
      // A volume of 0.5 gives 64 of 128. New voices hold -1, so a reused channel gets its volume
      // set.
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
      v.playing = v.paused = v.waiting = false;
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
    // Voices that were never audible have channel -1 and nothing to release.
    if (it->channel >= 0) {  // its object is gone
      Mix_HaltChannel(it->channel);
      channelUsed_[std::size_t(it->channel)] = false;
    }
    it = voices_.erase(it);
  }
}

}  // namespace eng::sdl
