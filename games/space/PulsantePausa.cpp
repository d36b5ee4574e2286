/*
 * Keeps the pause button's picture in step with the time scale, whichever control changed it.
 */
#include "games/space/PulsantePausa.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace zb {

void PulsantePausa::Update() {
  // An exact comparison is enough, since SparoManager's pause handlers set the scale to exactly 0
  // or 1.
  if (auto* b = GetObject().GetButton()) b->picture = GetTime().TimeScale() == 1.0f ? figuraGioco : figuraPausa;
}

}  // namespace zb

using zb::PulsantePausa;

ZB_SCRIPT(PulsantePausa, c) {
  c.Field(ZB_MEMBER(figuraGioco), eng::AsPicture{}, eng::Required)
      .Field(ZB_MEMBER(figuraPausa), eng::AsPicture{}, eng::Required)
      .Check("button", [](const PulsantePausa& p) -> std::string {
        return p.GetObject().GetButton() ? "" : "expected a button on the pause control's object, found none";
      });
}
