#pragma once
// A family of near-identical classes, each registered under its own name (Vaso4 .. Vaso8):
// one implementation F, and member K a class of its own, made as F(K), with its own
// `current` (the first of its class to wake). The family finds its live members by number.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/Registry.h"

namespace zb {

/// Member K of family F.
template <class F, int K>
class MembroN : public F {
 public:
  static inline eng::Ref<MembroN> current;
  MembroN() : F(K) {}
  void Awake() override {
    if (!current) current = this->template SelfAs<MembroN>();
  }
};

/// The live member k of family F, whose members are numbered Primo .. Primo + N - 1; nullptr
/// when k is none of them or its member is gone.
template <class F, int Primo, int N>
F* MembroVivo(int k) {
  if (k < Primo || k >= Primo + N) return nullptr;
  const auto membri = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array<F*, N>{MembroN<F, Primo + I>::current.get()...};
  }(std::make_integer_sequence<int, N>{});
  return membri[static_cast<std::size_t>(k - Primo)];
}

/// Registers member class M of family F under `name`, described by `describe`.
template <class M, class F>
bool RegistraMembro(const char* name, void (*describe)(eng::ClassDef<F>&)) {
  return eng::RegisterScript<F>(name, [] { return std::make_unique<M>(); }, describe);
}

}  // namespace zb
