#include "frame/Menu0.h"

#include "common/Progress.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

ZB_SCRIPT(Menu0, c) { (void)c; }

void Menu0::Start() {
  // Clip, volume and loop are whatever the player's object was given in its scene.
  if (auto* music = BGSoundScript3::Instance().get())
    if (auto* source = music->Source()) source->Play();
  Prefs().SetInt(key::inizio, 0);
  LoadScene("Menu");
}

}  // namespace zb
