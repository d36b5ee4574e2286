/*
 * Forwards the memory section's sound calls to the music player and the jingle player, looking the
 * player up again at every call.
 */
#include "memory/MemoryAudio.h"

#include "frame/audio/AudioPlayers.h"

namespace zb {

namespace {
// A null result stands for a missing player or a null source, so one test in each caller covers
// both.
eng::AudioSource* MusicaMemory() {
  auto* player = BGSoundScript::Instance().get();
  return player ? player->Source() : nullptr;
}
}  // namespace

void PausaMusicaMemory() {
  if (auto* s = MusicaMemory()) s->Pause();
}

void RiprendiMusicaMemory() {
  if (auto* s = MusicaMemory()) s->UnPause();
}

void SuonaMusicaMemory() {
  if (auto* s = MusicaMemory()) s->Play();
}

void FermaMusicaMemory() {
  if (auto* s = MusicaMemory()) s->Stop();
}

void SuonaSigla(const eng::AudioClip& clip) {
  if (auto* player = SoundManagerScript::current.get()) player->PlaySound(clip);
}

void FermaSigla(const eng::AudioClip& clip) {
  if (auto* player = SoundManagerScript::current.get()) player->StopSound(clip);
}

}  // namespace zb
