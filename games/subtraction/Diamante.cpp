/*
 * Gives an answer diamond its right-drop step and registers the five member classes on top of the
 * shared GatedAnswer. Esatto first settles the diamond itself (collider, siblings' lock, bonus,
 * orders), then marks the round right on the Mate34 controller through `giusto` and triggers the
 * answer's animation.
 */
#include "games/subtraction/Diamante.h"

#include "engine/Object.h"
#include "frame/audio/GameAudio.h"
#include "games/subtraction/Mate34.h"

namespace zb {

Diamante::Diamante(int numero) : GatedAnswer(numero, kGameAudio) {}

// 4 is the first member number and 5 the member count, which covers diamonds 4 to 8.
Diamante* Diamante::Membro(int numero) { return MembroVivo<Diamante, 4, 5>(numero); }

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
  // With no live controller the diamond is still settled, but no round is marked right and
  // MostraBonus is not reached.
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
  // Indexed by K - 4: diamond 6 takes entry 2, "n6".
  static constexpr const char* kNumeri[] = {"n4", "n5", "n6", "n7", "n8"};
  c.Field(ZB_MEMBER(diamante4))
      .Field(ZB_MEMBER(diamante5))
      .Field(ZB_MEMBER(diamante6))
      .Field(ZB_MEMBER(diamante7))
      .Field(ZB_MEMBER(diamante8))
      .Field(kNumeri[K - 4], &Diamante::numero);
  DescriviRisposta(c);
}

[[maybe_unused]] const bool registrati = RegistraMembro<Diamante4S>("Diamante4S", &DescriviDiamante<4>) &&
                                        RegistraMembro<Diamante5S>("Diamante5S", &DescriviDiamante<5>) &&
                                        RegistraMembro<Diamante6S>("Diamante6S", &DescriviDiamante<6>) &&
                                        RegistraMembro<Diamante7S>("Diamante7S", &DescriviDiamante<7>) &&
                                        RegistraMembro<Diamante8S>("Diamante8S", &DescriviDiamante<8>);

}  // namespace

}  // namespace zb
