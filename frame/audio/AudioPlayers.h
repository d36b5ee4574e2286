#pragma once
// The five audio players. Each sits on its own object, which carries one AudioSource.
#include "engine/Handle.h"
#include "engine/Registry.h"

namespace zb {

/// Effect player: one per scene; first instance registers into `current`.
class AudioEffectManager : public eng::Behaviour {
 public:
  static eng::Ref<AudioEffectManager> current;
  void Awake() override;
  /// Volume forced to 1; cuts the effect this player was playing.
  void PlaySound(const eng::AudioClip& clip);
  void StopSound(const eng::AudioClip& clip);
  void PausaSound();
  void UnPausaSound();
  eng::AudioSource* Source() const;
};

/// Jingle player: one per map and memory game; applies `volumeSigla` every frame.
class SoundManagerScript : public eng::Behaviour {
 public:
  static eng::Ref<SoundManagerScript> current;
  float volumeSigla = 1;
  void Awake() override;
  void Update() override;
  void PlaySound(const eng::AudioClip& clip);
  void StopSound(const eng::AudioClip& clip);
  void PausaSound();
  void UnPausaSound();

 private:
  eng::AudioSource* audioSource = nullptr;
};

/// The persistent single instance shared by the three music players: a second copy
/// destroys its own object; the object survives scene loads.
template <class Tag>
class MusicPlayer : public eng::Behaviour {
 public:
  static eng::Ref<MusicPlayer> Instance() { return instance; }
  void Awake() override;
  /// Destroys its own object (the hub, on the story-music player).
  void Distruggi();
  eng::AudioSource* Source() const { return GetObject().GetAudio(); }

 private:
  static inline eng::Ref<MusicPlayer> instance;
};

struct StoryMusicTag {};
struct ArithmeticMusicTag {};
struct MemoryMusicTag {};
/// Story-music player, until the hub destroys it.
using AudioManager = MusicPlayer<StoryMusicTag>;
/// Arithmetic music player, whole run.
using BGSoundScript3 = MusicPlayer<ArithmeticMusicTag>;
/// Memory music player, whole run.
using BGSoundScript = MusicPlayer<MemoryMusicTag>;

/// Shorthands used everywhere: play an effect through the scene's effect player, and
/// pause/resume the arithmetic music; each does nothing when its player is gone.
void PlayEffect(const eng::AudioClip& clip);
void PauseArithmeticMusic();
void ResumeArithmeticMusic();

}  // namespace zb
