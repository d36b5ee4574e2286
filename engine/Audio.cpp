// Audio state. The shell only mirrors it to the sound device, so tests can assert what
// plays. A source whose object is hidden or whose component is off reads as silent at once
// and is stopped by the next call or advance that sees it (a later show does not resume it).
#include <cmath>

#include "engine/Components.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace eng {

namespace {
void Silence(bool& playing, bool& paused, std::int64_t& positionUs) {
  playing = paused = false;
  positionUs = 0;
}
}  // namespace

bool AudioSource::IsActiveAndEnabled() const { return enabled && Owner().ActiveInHierarchy(); }

void AudioSource::SetClip(const AudioClip& clip) {
  clip_ = clip;
  Silence(playing_, paused_, positionUs_);
}

void AudioSource::Play() {
  Silence(playing_, paused_, positionUs_);
  if (!IsActiveAndEnabled() || clip_.empty()) return;
  const SoundCatalogue& sounds = Owner().GetWorld().Sounds();
  if (!sounds.Empty() && !sounds.Has(clip_))
    Owner().GetWorld().GetLog().Engine("audio on \"" + Owner().Name() + "\": unknown clip \"" + clip_ + "\"");
  playing_ = true;
  ++plays_;
}

void AudioSource::Stop() { Silence(playing_, paused_, positionUs_); }

void AudioSource::Pause() {
  if (!IsActiveAndEnabled()) return Silence(playing_, paused_, positionUs_);
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  if (!IsActiveAndEnabled()) return Silence(playing_, paused_, positionUs_);
  paused_ = false;
}

bool AudioSource::IsPlaying() const { return playing_ && !paused_ && IsActiveAndEnabled(); }

bool AudioSource::IsPaused() const { return playing_ && paused_ && IsActiveAndEnabled(); }

double AudioSource::Position() const { return IsActiveAndEnabled() ? double(positionUs_) * 1e-6 : 0; }

void AudioSource::Advance(double seconds) {
  if (!IsActiveAndEnabled()) return Silence(playing_, paused_, positionUs_);
  if (!playing_ || paused_ || !(seconds > 0)) return;
  const std::int64_t lengthUs = std::llround(Owner().GetWorld().Sounds().Length(clip_) * 1e6);
  positionUs_ += std::llround(seconds * 1e6);
  if (positionUs_ < lengthUs) return;
  if (loop && lengthUs > 0) {
    positionUs_ %= lengthUs;
  } else {
    Silence(playing_, paused_, positionUs_);  // ended by itself
  }
}

}  // namespace eng
