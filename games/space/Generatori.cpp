/*
 * Start draws the timing once and hands the spawn step to the engine's repeat; each Genera then
 * asks Scegli for a template and makes a carrier from it. One class serves three script names,
 * each registered with its own row of kMembriGeneratore. Repeat finds the spawn step by the row's
 * string, so DescriviGeneratore must bind that same string.
 */
#include "games/space/Generatori.h"

#include <cstring>
#include <string>

#include "engine/Object.h"

namespace zb {

void Generatore::Awake() {
  if (std::strcmp(membro_.classe, "GeneratoreAlieni") == 0 && !GeneratoreAlieni::current)
    GeneratoreAlieni::current = SelfAs<Generatore>();
}

void Generatore::Start() { IniziaGenerare(); }

void Generatore::IniziaGenerare() {
  // Both draws give whole seconds with the upper end left out: the saucer row waits 1 to 19 s,
  // then spawns every 15 to 24 s.
  initialTime = static_cast<float>(Rand().Range(membro_.ritardoDa, membro_.ritardoA));
  spawTime = static_cast<float>(Rand().Range(membro_.periodoDa, membro_.periodoA));
  Repeat(membro_.genera, initialTime, spawTime);
}

const eng::Template& Generatore::Scegli() {
  // The saucer row draws 0 to 6 even from a longer list; the balloon row, with 0, uses the list's
  // full size.
  const int quante = membro_.scelte > 0 ? membro_.scelte : static_cast<int>(modelli.size());
  const int i = Rand().Range(0, quante);
  // The list is checked at load; a shorter one would only skip this spawn.
  scelto = i >= 0 && i < static_cast<int>(modelli.size()) ? modelli[static_cast<std::size_t>(i)] : eng::Template{};
  // This refers to the member, so the next draw overwrites it.
  return scelto;
}

void Generatore::Genera() {
  const eng::Template& t = Scegli();
  if (!t) {
    Log(std::string(membro_.lista) + ": Out of Range");
    return;
  }
  Instantiate(t, GetObject().Position(), 0.0f);
}

void Explosion::Start() { Destroy(GetObject(), 2.0); }

namespace {

template <int M>
void DescriviGeneratore(eng::ClassDef<Generatore>& c) {
  const MembroGeneratore& m = kMembriGeneratore[M];
  c.Field(m.lista, &Generatore::modelli, eng::Required)
      .Length(m.lista, static_cast<std::size_t>(m.scelte > 0 ? m.scelte : 1))
      .Field(m.scelto, &Generatore::scelto, eng::Optional)
      .Method(m.genera, &Generatore::Genera)
      .Method(m.avvio, &Generatore::IniziaGenerare);
}

template <int M>
bool RegistraGeneratore() {
  return eng::RegisterScript<Generatore>(
      kMembriGeneratore[M].classe, [] { return std::make_unique<Generatore>(kMembriGeneratore[M]); },
      &DescriviGeneratore<M>);
}

[[maybe_unused]] const bool registrati =
    RegistraGeneratore<0>() && RegistraGeneratore<1>() && RegistraGeneratore<2>() &&
    eng::RegisterScript<Explosion>("Explosion", [] { return std::make_unique<Explosion>(); },
                                   [](eng::ClassDef<Explosion>&) {});

}  // namespace

}  // namespace zb
