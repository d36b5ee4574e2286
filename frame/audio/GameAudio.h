#pragma once
// The audio players as the round frame's hooks: one constant every game hands to it.
#include "common/RoundFrame.h"
#include "frame/audio/AudioPlayers.h"

namespace zb {

inline constexpr FrameAudio kGameAudio{&PlayEffect, &PauseArithmeticMusic, &ResumeArithmeticMusic};

}  // namespace zb
