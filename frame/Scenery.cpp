/*
 * Sets the decorations moving and lets them run by themselves. BG recomputes its position from the
 * clock in FixedUpdate, while Sfondo and Aereo give their body one velocity in Start. The two
 * generators ask for a spawning method by name at a fixed period. Fumo and Aereo schedule the
 * removal of their own object in Start, so spawned copies that carry them do not pile up.
 */
#include "frame/Scenery.h"

#include <cmath>

namespace zb {

ZB_SCRIPT(BG, c) {
  c.Field(ZB_MEMBER(speed)).Field(ZB_MEMBER(clamppos), eng::Required).Positive("clamppos");
}

ZB_SCRIPT(Sfondo, c) { (void)c; }

ZB_SCRIPT(Fumo, c) { (void)c; }

ZB_SCRIPT(GeneratoreFumoScript, c) {
  c.Field(ZB_MEMBER(puntoOrigineFumo))
      .Field(ZB_MEMBER(listaFumo), eng::Required)
      .Length("listaFumo", 1)
      .Check("listaFumo", [](const GeneratoreFumoScript& g) -> std::string {
        for (const auto& t : g.listaFumo)
          if (!t) return "expected smoke templates, found an empty entry";
        return "";
      })
      .Method("GeneraFumo", &GeneratoreFumoScript::GeneraFumo);
}

ZB_SCRIPT(GeneratoreAereo, c) {
  c.Field(ZB_MEMBER(spawTime), eng::Required)
      .Positive("spawTime")
      .Field(ZB_MEMBER(aereo))
      .Method("GeneraAereo", &GeneratoreAereo::GeneraAereo);
}

ZB_SCRIPT(Aereo, c) { c.Field(ZB_MEMBER(velocita)).Field(ZB_MEMBER(durata)).Positive("durata"); }

// ---- BG -----------------------------------------------------------------------------

void BG::Start() { startPosition = GetObject().Position(); }

void BG::FixedUpdate() {
  // Checked at load; a length set to nothing later must not divide by zero.
  if (!(clamppos > 0)) {
    // FixedUpdate runs over and over, so the flag keeps this to one log line per instance.
    if (!segnalato_) Log("clamppos: Out of Range");
    segnalato_ = true;
    return;
  }
  // In double: the program clock grows without bound, float would lose the phase.
  double d = std::fmod(GetTime().Now() * double(speed), double(clamppos));
  // fmod keeps the sign of its first operand, so a negative speed needs this shift into the range
  // from 0 to clamppos. With speed -0.1 and clamppos 10, 125 s gives -12.5, then -2.5, then 7.5.
  if (d < 0) d += clamppos;
  // The offset is taken from the start position, not the current one, so rounding errors do not
  // add up.
  GetObject().SetPosition({startPosition.x, float(double(startPosition.y) - d)});
}

// ---- Sfondo -------------------------------------------------------------------------

void Sfondo::Start() {
  eng::Body* body = GetObject().GetBody();
  if (!body) {
    GetWorld().GetLog().Engine("Sfondo on \"" + GetObject().Name() + "\": no body, so it does not drift");
    return;
  }
  rb = eng::RefTo(GetObject(), body);
  body->SetVelocity({0, speed});
}

// ---- Fumo ---------------------------------------------------------------------------

void Fumo::Start() { Destroy(GetObject(), kDurata); }

// ---- GeneratoreFumoScript -----------------------------------------------------------

void GeneratoreFumoScript::Start() {
  tempoIntervallo = 0.5f;
  tempoIniziale = 1;
  IniziaGenerareFumo();
}

void GeneratoreFumoScript::IniziaGenerareFumo() {
  // Checked at load; a list emptied later would make every draw fail.
  if (listaFumo.empty()) {
    Log("listaFumo: Out of Range");
    return;
  }
  // Both times must be set before this call, and the text must match the Method entry in the
  // registration.
  Repeat("GeneraFumo", tempoIniziale, tempoIntervallo);
}

const eng::Template& GeneratoreFumoScript::ScegliFumo() {
  const int r = Rand().Range(0, static_cast<int>(listaFumo.size()));
  // With six templates, draws 3, 4 and 5 all give entry 3, so it comes up in half of the puffs.
  const std::size_t scelta = r <= 0 ? 0 : r == 1 ? 1 : r == 2 ? 2 : 3;
  fumo = scelta < listaFumo.size() ? listaFumo[scelta] : eng::Template{};
  return fumo;
}

void GeneratoreFumoScript::GeneraFumo() {
  if (listaFumo.empty()) return;
  const eng::Template& t = ScegliFumo();
  const eng::Object* origine = puntoOrigineFumo.get();
  // The origin is looked up on every tick; while it is missing, the tick passes without a puff.
  if (!t || !origine) return;
  Instantiate(t, origine->Position(), 0.0f);
}

// ---- GeneratoreAereo ----------------------------------------------------------------

void GeneratoreAereo::Start() { IniziaGenerareAerei(); }

void GeneratoreAereo::IniziaGenerareAerei() {
  // Checked at load; a period of nothing would spawn without end in one frame.
  if (!(spawTime > 0)) {
    Log("spawTime: Out of Range");
    return;
  }
  Repeat("GeneraAereo", kPrimoAereo, spawTime);
}

void GeneratoreAereo::GeneraAereo() {
  if (!aereo) return;
  Instantiate(aereo, GetObject().Position(), 0.0f);
}

// ---- Aereo --------------------------------------------------------------------------

void Aereo::Start() {
  if (eng::Body* body = GetObject().GetBody()) body->SetVelocity(velocita);
  // Outside the body check, so a plane without a body is removed too. With the default values it
  // covers 1.5 * 16 = 24 units first.
  Destroy(GetObject(), durata);
}

}  // namespace zb
