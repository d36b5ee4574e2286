/*
 * Plays effects, jingles and music, each through the audio source on the player's own object. The
 * effect and jingle players publish the first instance in `current`, while each kind of music
 * player holds one instance that outlives scene loads. Scripts reach them through those references
 * or through the shorthands at the end, which look the player up on every call. Registration
 * happens while the program's static objects are initialised, before any scene can ask for a
 * player by name.
 */
#include "frame/audio/AudioPlayers.h"

#include <string>

#include "engine/World.h"

namespace zb {

namespace {
// Every player drives the one audio source of its own object; without one it would stay
// silent, so the scene is refused at load instead.
template <class Player>
void NeedsAudioSource(eng::ClassDef<Player>& c) {
  c.Check("audio", [](const Player& p) -> std::string {
    return p.GetObject().GetAudio() ? "" : "expected an audio source on the player's object, found none";
  });
}
}  // namespace

// ---- effect player ------------------------------------------------------------------

eng::Ref<AudioEffectManager> AudioEffectManager::current;

void AudioEffectManager::Awake() {
  // A later player does not take over while the first one is still held.
  if (!current) current = SelfAs<AudioEffectManager>();
}

eng::AudioSource* AudioEffectManager::Source() const { return GetObject().GetAudio(); }

void AudioEffectManager::PlaySound(const eng::AudioClip& clip) {
  // Fetched on every call: the source is the one on this player's own object.
  eng::AudioSource* source = Source();
  if (!source) return;
  source->SetClip(clip);
  // Set on each call, so a volume changed elsewhere on the source does not carry into the next
  // effect.
  source->volume = 1;
  source->Play();
}

// The clip is ignored: whatever the source is playing stops.
void AudioEffectManager::StopSound(const eng::AudioClip&) {
  if (auto* source = Source()) source->Stop();
}

void AudioEffectManager::PausaSound() {
  if (auto* source = Source()) source->Pause();
}

void AudioEffectManager::UnPausaSound() {
  if (auto* source = Source()) source->UnPause();
}

static void DescribeAudioEffectManager(eng::ClassDef<AudioEffectManager>& c) { NeedsAudioSource(c); }
// The constant is there for its initialiser, which does the registering; nothing reads it.
[[maybe_unused]] static const bool registeredEffects = eng::RegisterScript<AudioEffectManager>(
    "AudioEffectManager", [] { return std::make_unique<AudioEffectManager>(); }, &DescribeAudioEffectManager);

// ---- jingle player ------------------------------------------------------------------

eng::Ref<SoundManagerScript> SoundManagerScript::current;

void SoundManagerScript::Awake() {
  if (!current) current = SelfAs<SoundManagerScript>();
  // Kept from creation on, so a stop before any play or frame still reaches the source.
  audioSource = GetObject().GetAudio();
}

void SoundManagerScript::Update() {
  // Fetched again each frame, so the stop and pause calls, which use the kept pointer, follow the
  // object's present source.
  audioSource = GetObject().GetAudio();
  if (audioSource) audioSource->volume = volumeSigla;
}

void SoundManagerScript::PlaySound(const eng::AudioClip& clip) {
  audioSource = GetObject().GetAudio();
  if (!audioSource) return;
  audioSource->SetClip(clip);
  // The volume is left alone here, as Update applies volumeSigla on every frame.
  audioSource->Play();
}

// As in the effect player, the clip does not matter.
void SoundManagerScript::StopSound(const eng::AudioClip&) {
  if (audioSource) audioSource->Stop();
}

void SoundManagerScript::PausaSound() {
  if (audioSource) audioSource->Pause();
}

void SoundManagerScript::UnPausaSound() {
  if (audioSource) audioSource->UnPause();
}

static void DescribeSoundManagerScript(eng::ClassDef<SoundManagerScript>& c) {
  c.Field("volumeSigla", &SoundManagerScript::volumeSigla);
  NeedsAudioSource(c);
}
[[maybe_unused]] static const bool registeredJingles = eng::RegisterScript<SoundManagerScript>(
    "SoundManagerScript", [] { return std::make_unique<SoundManagerScript>(); }, &DescribeSoundManagerScript);

// ---- music players ------------------------------------------------------------------

template <class Tag>
void MusicPlayer<Tag>::Awake() {
  // The comparison with this lets a player that is already the instance pass without destroying
  // itself. Each tag has its own instance, so the three kinds of music do not push each other out.
  if (instance && instance.get() != this) {
    // The first player keeps playing without a break; this copy removes itself.
    Destroy(GetObject());
  } else {
    instance = this->template SelfAs<MusicPlayer>();
  }
  GetObject().MarkPersistent();
}

template <class Tag>
void MusicPlayer<Tag>::Distruggi() {
  // Removes the whole object, not just the script, so its audio source goes with it.
  Destroy(GetObject());
}

// The bodies of Awake and Distruggi are in this file, so each kind must be instantiated here for
// other files to link. A new kind needs its tag, a line here and a registration below.
template class MusicPlayer<StoryMusicTag>;
template class MusicPlayer<ArithmeticMusicTag>;
template class MusicPlayer<MemoryMusicTag>;

template <class Player>
static void DescribeMusicPlayer(eng::ClassDef<Player>& c) {
  NeedsAudioSource(c);
}

template <class Player>
static bool RegisterMusicPlayer(const char* name) {
  return eng::RegisterScript<Player>(name, [] { return std::make_unique<Player>(); }, &DescribeMusicPlayer<Player>);
}

// The operands run from left to right, and a registration that returns false keeps the later ones
// from running.
[[maybe_unused]] static const bool registeredMusic = RegisterMusicPlayer<AudioManager>("AudioManager") &&
                                                      RegisterMusicPlayer<BGSoundScript3>("BGSoundScript3") &&
                                                      RegisterMusicPlayer<BGSoundScript>("BGSoundScript");

// ---- shorthands ---------------------------------------------------------------------

void PlayEffect(const eng::AudioClip& clip) {
  // Does nothing in a scene without an effect player, so callers need no check of their own.
  if (auto* player = AudioEffectManager::current.get()) player->PlaySound(clip);
}

void PauseArithmeticMusic() {
  if (auto* player = BGSoundScript3::Instance().get())
    if (auto* source = player->Source()) source->Pause();
}

void ResumeArithmeticMusic() {
  // Must mirror the pause above: same player, same source, so a pause and its resume always meet.
  if (auto* player = BGSoundScript3::Instance().get())
    if (auto* source = player->Source()) source->UnPause();
}

}  // namespace zb
