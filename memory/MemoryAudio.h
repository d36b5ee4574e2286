#pragma once
// What the memory section does with sound: effects on the scene's effect player, jingles
// on its jingle player, and the memory music, which it only pauses and resumes (the title
// scene also plays and stops it). Each call does nothing when its player is not there, so
// a memory scene opened on its own plays without music instead of failing.
#include "engine/Components.h"

namespace zb {

void PausaMusicaMemory();
void RiprendiMusicaMemory();
/// Plays the memory music from its start (the title scene, at every entry).
void SuonaMusicaMemory();
void FermaMusicaMemory();

/// Plays a jingle from its start on the scene's jingle player.
void SuonaSigla(const eng::AudioClip& clip);
/// Stops whatever the jingle player is playing.
void FermaSigla(const eng::AudioClip& clip);

}  // namespace zb
