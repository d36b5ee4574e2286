/*
 * Adds to the shared gated answer what is particular to the vases: the controller they play for,
 * the effect of a right drop and their scene bindings. A right drop is passed on as a flag on the
 * live Mate24, not counted here.
 */
#include "games/addition/Vaso4.h"

#include "engine/Object.h"
#include "frame/audio/GameAudio.h"
#include "games/addition/Mate24.h"

namespace zb {

Vaso::Vaso(int numero) : GatedAnswer(numero, kGameAudio) {}

Vaso* Vaso::Membro(int numero) { return MembroVivo<Vaso, 4, 5>(numero); }

CountdownGame* Vaso::Gioco() const { return Mate24::current.get(); }

void Vaso::Esatto() {
  auto* o = Own();
  // Without its own object the vase stops here, so `giusto` is not raised either.
  if (!o) return;
  o->SetActive(false);
  const auto famiglia = Famiglia();
  LockSiblings({*o, famiglia, initialPosition, deltaX, deltaY}, false);
  Riscuoti();
  Ordini(false);
  if (Mate24* g = Mate24::current.get()) g->giusto = true;
}

namespace {

template <int K>
void DescriviVaso(eng::ClassDef<Vaso>& c) {
  using ZbSelf = Vaso;
  // Indexed by K - 4 because the members start at 4: Vaso6 takes entry 2, sestoNumero.
  static constexpr const char* kNumeri[] = {"quartoNumero", "quintoNumero", "sestoNumero", "settimoNumero",
                                            "ottavoNumero"};
  c.Field(ZB_MEMBER(quartoVaso))
      .Field(ZB_MEMBER(quintoVaso))
      .Field(ZB_MEMBER(sestoVaso))
      .Field(ZB_MEMBER(settimoVaso))
      .Field(ZB_MEMBER(ottavoVaso))
      .Field(kNumeri[K - 4], &Vaso::numero);
  DescriviRisposta(c);
}

[[maybe_unused]] const bool registrati =
    RegistraMembro<Vaso4>("Vaso4", &DescriviVaso<4>) && RegistraMembro<Vaso5>("Vaso5", &DescriviVaso<5>) &&
    RegistraMembro<Vaso6>("Vaso6", &DescriviVaso<6>) && RegistraMembro<Vaso7>("Vaso7", &DescriviVaso<7>) &&
    RegistraMembro<Vaso8>("Vaso8", &DescriviVaso<8>);

}  // namespace

}  // namespace zb
