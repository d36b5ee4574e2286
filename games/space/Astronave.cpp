/*
 * Moves the ship along x by dragging and fires its missiles, with sparato blocking further shots
 * until the delayed Sparato routine clears it.
 */
#include "games/space/Astronave.h"

#include "engine/Object.h"
#include "games/space/TrascinaLungoX.h"

namespace zb {

namespace {
// The right bound is tested at 8.02 and set at 8.2.
constexpr LimitiX kLimitiAstronave{-5.7f, -5.7f, 8.02f, 8.2f};
}  // namespace

void Astronave::Start() { sparato = false; }

void Astronave::Update() { TrascinaLungoX(*this, kLimitiAstronave, deltaX); }

void Astronave::SparaMissile() {
  if (sparato) return;
  if (auto* punto = puntoSparo.get()) Instantiate(missile, punto->Position(), 0.0f);
  sparato = true;
  // Sparato runs after the 0.5 delay registered below; calls to SparaMissile before then return at
  // once.
  StartRoutine("Sparato");
}

void Astronave::Sparato() { sparato = false; }

void Missile::Start() {
  if (auto* corpo = rb.get()) corpo->SetVelocity(GetObject().Up() * speed);
  // Limits the life of a missile that never hits a Disco; the delay counts from its start,
  // whatever its speed.
  Destroy(GetObject(), 1.8);
}

void Missile::OnCollisionEnter(eng::Object& other) {
  if (other.Tag() == "Disco") Destroy(GetObject());
}

}  // namespace zb

using zb::Astronave;
using zb::Missile;

ZB_SCRIPT(Astronave, c) {
  c.Field(ZB_MEMBER(missile))
      .Field(ZB_MEMBER(puntoSparo))
      .Handler("SparaMissile", &Astronave::SparaMissile)
      .Routine("Sparato", 0.5, &Astronave::Sparato);
}

ZB_SCRIPT(Missile, c) {
  c.Field(ZB_MEMBER(speed)).Field(ZB_MEMBER(rb));
}
