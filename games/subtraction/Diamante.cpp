#include "games/subtraction/Diamante.h"

#include "engine/Object.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Mate34.h"

namespace zb {

Diamante::Diamante(int numero) : GatedAnswer(numero, kGameAudio) {}

Diamante* Diamante::Membro(int numero) {
  switch (numero) {
    case 4: return Diamante4S::current.get();
    case 5: return Diamante5S::current.get();
    case 6: return Diamante6S::current.get();
    case 7: return Diamante7S::current.get();
    case 8: return Diamante8S::current.get();
    default: return nullptr;
  }
}

CountdownGame* Diamante::Gioco() const { return Mate34::current.get(); }

void Diamante::Esatto() {
  auto* o = Own();
  if (!o) return;
  if (auto* c = o->GetCollider()) c->enabled = false;
  const auto famiglia = Famiglia();
  LockSiblings({*o, famiglia, initialPosition, deltaX, deltaY}, false);
  AggiungiBonus();
  Ordini(false);
  Mate34* g = Mate34::current.get();
  if (!g) return;
  g->giusto = true;
  if (auto* a = g->AnimazioneRisposta(Numero()).get()) a->SetTrigger("diamante");
  Nascondi(g->Orologio(Numero()));
  MostraBonus();
}

namespace {

template <int K>
void DescriviDiamante(eng::ClassDef<Diamante>& c) {
  using ZbSelf = Diamante;
  static constexpr const char* kNumeri[] = {"n4", "n5", "n6", "n7", "n8"};
  c.Field(ZB_MEMBER(diamante4))
      .Field(ZB_MEMBER(diamante5))
      .Field(ZB_MEMBER(diamante6))
      .Field(ZB_MEMBER(diamante7))
      .Field(ZB_MEMBER(diamante8))
      .Field(kNumeri[K - 4], &Diamante::numero);
  DescriviRisposta(c);
}

template <int K>
bool Registra(const char* name) {
  return eng::RegisterScript<Diamante>(name, [] { return std::make_unique<DiamanteN<K>>(); }, &DescriviDiamante<K>);
}

[[maybe_unused]] const bool registrati = Registra<4>("Diamante4S") && Registra<5>("Diamante5S") &&
                                        Registra<6>("Diamante6S") && Registra<7>("Diamante7S") &&
                                        Registra<8>("Diamante8S");

}  // namespace

}  // namespace zb
