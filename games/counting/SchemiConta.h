#pragma once
// Where the counting pictures fiore1..fiore10 stand for each count N in the four counting
// games: one row per N. A row lists exactly the pictures it shows, in the order they are
// placed; a sorting order or a scale only where the layout gives one.
#include <array>
#include <optional>
#include <span>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Object;
}

namespace zb {

/// One shown picture: picture k (1..10) at (x, y); `ordine` and `scala` (written as
/// (x, y, 0); a negative x mirrors) only where the layout sets them.
struct Posto {
  int k = 0;
  float x = 0, y = 0;
  std::optional<int> ordine;
  std::optional<eng::Vec2> scala;

  constexpr Posto o(int s) const {
    Posto p = *this;
    p.ordine = s;
    return p;
  }
  constexpr Posto s(double sx, double sy) const {
    Posto p = *this;
    p.scala = eng::Vec2{static_cast<float>(sx), static_cast<float>(sy)};
    return p;
  }
};

/// The layout for one N: its first N entries, the rest empty.
using RigaSchema = std::array<Posto, 10>;
/// A game's ten layouts; row N - 1 is the layout for N.
using TabellaSchemi = std::array<RigaSchema, 10>;

/// A flower of the flower game: its x and its row, 'a', 'b' or 'c'.
struct PostoFiore {
  float x = 0;
  char fila = 0;
};
/// The flowers for one N: pictures 1..N in turn, the rest empty.
using RigaFiori = std::array<PostoFiore, 10>;
using TabellaFiori = std::array<RigaFiori, 10>;

/// The flower game: pictures 1..N on its rows.
extern const TabellaFiori kSchemiFiori;
/// The people game, then the first and the second chained game.
extern const TabellaSchemi kSchemiPersone, kSchemiCatena1, kSchemiCatena2;

/// The flower row for N as a layout, with the heights of rows a, b and c.
RigaSchema SchemaDaFile(const RigaFiori& fila, int n, float a, float b, float c);

/// Shows exactly the first `n` pictures of `riga` among `fiori` and hides the rest, then
/// places each shown one in row order. What a row does not set stays as it was.
void ApplicaSchema(std::span<const eng::Ref<eng::Object>, 10> fiori, const RigaSchema& riga, int n);

}  // namespace zb
