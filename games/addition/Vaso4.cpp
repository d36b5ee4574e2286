#include "games/addition/Vaso4.h"

#include "engine/Object.h"
#include "frame/audio/GameAudio.h"
#include "games/addition/Mate24.h"

namespace zb {

Vaso::Vaso(int numero) : GatedAnswer(numero, kGameAudio) {}

Vaso* Vaso::Membro(int numero) {
  switch (numero) {
    case 4: return Vaso4::current.get();
    case 5: return Vaso5::current.get();
    case 6: return Vaso6::current.get();
    case 7: return Vaso7::current.get();
    case 8: return Vaso8::current.get();
    default: return nullptr;
  }
}

CountdownGame* Vaso::Gioco() const { return Mate24::current.get(); }

void Vaso::Esatto() {
  auto* o = Own();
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

template <int K>
bool Registra(const char* name) {
  return eng::RegisterScript<Vaso>(name, [] { return std::make_unique<VasoN<K>>(); }, &DescriviVaso<K>);
}

[[maybe_unused]] const bool registrati = Registra<4>("Vaso4") && Registra<5>("Vaso5") && Registra<6>("Vaso6") &&
                                        Registra<7>("Vaso7") && Registra<8>("Vaso8");

}  // namespace

}  // namespace zb
