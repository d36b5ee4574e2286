#include "games/space/Cannone.h"

#include "engine/Object.h"
#include "games/space/TrascinaLungoX.h"

namespace zb {

namespace {
constexpr LimitiX kLimitiCannone{-8.5f, -8.5f, 8.5f, 8.5f};
}  // namespace

void Cannone::Update() {
  TrascinaLungoX(*this, kLimitiCannone, deltaX);
  const eng::Vec2 p = GetObject().Position();
  // A zero vector keeps the old rotation, so a cannon at the origin never aims at NaN.
  if (auto* canna = cannone.get()) canna->SetUp({-p.x, p.y});
}

void PallaCannone::Start() { Destroy(GetObject(), 3.0); }

void PallaCannone::OnCollisionEnter(eng::Object& other) {
  if (other.Tag() == "Disco") Destroy(GetObject());
}

}  // namespace zb

using zb::Cannone;
using zb::PallaCannone;

ZB_SCRIPT(Cannone, c) { c.Field(ZB_MEMBER(cannone)); }

ZB_SCRIPT(PallaCannone, c) { (void)c; }
