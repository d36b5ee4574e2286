/*
 * Holds the picture layouts of the counting games as compile-time tables and turns one row into
 * objects on screen. The flower table stores only an x and a row letter, so SchemaDaFile first
 * converts its row into the RigaSchema form that the scattered tables already use. ApplicaSchema
 * then takes such a row, shows the pictures it names and places them. RigheGiuste checks the
 * tables during compilation, and ApplicaSchema relies on that check when it indexes by picture
 * number.
 */
#include "games/counting/SchemiConta.h"

#include <algorithm>
#include <initializer_list>

#include "common/RoundFrame.h"
#include "engine/Object.h"

namespace zb {

namespace {

// The casts are needed because double parameters inside braces would be a narrowing conversion to
// the float members.
constexpr Posto P(int k, double x, double y) { return {k, static_cast<float>(x), static_cast<float>(y), {}, {}}; }

// Entries not listed keep k = 0, which marks the empty tail of a row. An eleventh entry would
// write past the array, which the compiler rejects because the tables are constant expressions.
constexpr RigaSchema Riga(std::initializer_list<Posto> posti) {
  RigaSchema r{};
  std::size_t i = 0;
  for (const Posto& p : posti) r[i++] = p;
  return r;
}

// Same filling as Riga, but here the empty tail is marked by fila = 0. The picture number is not
// stored: it is the entry's position plus one, so reordering a row changes which flower stands
// where.
constexpr RigaFiori Fila(std::initializer_list<PostoFiore> fiori) {
  RigaFiori r{};
  std::size_t i = 0;
  for (const PostoFiore& f : fiori) r[i++] = f;
  return r;
}

// Row N holds N distinct pictures and nothing after them.
constexpr bool RigheGiuste(const TabellaSchemi& t) {
  for (int n = 1; n <= 10; ++n) {
    bool visto[11] = {};
    for (int i = 0; i < 10; ++i) {
      const int k = t[n - 1][i].k;
      if (i >= n) {
        if (k != 0) return false;
        continue;
      }
      // The range tests must come before visto[k], since short-circuiting keeps a bad k from
      // indexing outside the array. For n = 3, pictures 1, 7, 10 pass, while 1, 7, 7 fails on the
      // repeat.
      if (k < 1 || k > 10 || visto[k]) return false;
      visto[k] = true;
    }
  }
  return true;
}

constexpr bool RigheGiuste(const TabellaFiori& t) {
  for (int n = 1; n <= 10; ++n)
    for (int i = 0; i < 10; ++i) {
      const char f = t[n - 1][i].fila;
      // For n = 2 the first two entries need a letter and the other eight must still hold 0.
      // Repeats need no test, as flowers are numbered by position.
      if (i < n ? (f != 'a' && f != 'b' && f != 'c') : f != 0) return false;
    }
  return true;
}

}  // namespace

// x (row) of pictures 1, 2, ... N in turn.
constexpr TabellaFiori kSchemiFiori = {
    /*  1 */ Fila({{0, 'a'}}),
    /*  2 */ Fila({{-1, 'a'}, {1, 'a'}}),
    /*  3 */ Fila({{-2.6, 'a'}, {0, 'a'}, {2.6, 'a'}}),
    /*  4 */ Fila({{-3.2, 'a'}, {-1, 'a'}, {1, 'a'}, {3.2, 'a'}}),
    /*  5 */ Fila({{-4, 'a'}, {-2, 'a'}, {0, 'a'}, {2, 'a'}, {4, 'a'}}),
    /*  6 */ Fila({{-4, 'c'}, {-1.3, 'c'}, {1.3, 'c'}, {4, 'c'}, {-2.7, 'b'}, {2.7, 'b'}}),
    /*  7 */ Fila({{-4, 'c'}, {-1.3, 'c'}, {1.3, 'c'}, {4, 'c'}, {-2.7, 'b'}, {0, 'b'}, {2.7, 'b'}}),
    /*  8 */ Fila({{-5, 'c'}, {-3.5, 'b'}, {-2, 'c'}, {-0.7, 'b'}, {0.7, 'c'}, {2.1, 'b'}, {3.5, 'c'}, {5, 'b'}}),
    /*  9 */ Fila({{-6.3, 'c'}, {-5, 'b'}, {-3.5, 'c'}, {-2, 'b'}, {-0.7, 'c'}, {0.7, 'b'}, {2.1, 'c'}, {3.5, 'b'},
                  {5, 'c'}}),
    /* 10 */ Fila({{-6.3, 'c'}, {-5, 'b'}, {-3.5, 'c'}, {-2, 'b'}, {-0.7, 'c'}, {0.7, 'b'}, {2.1, 'c'}, {3.5, 'b'},
                  {5, 'c'}, {6.3, 'b'}}),
};

// picture (x, y), sorting order
constexpr TabellaSchemi kSchemiPersone = {
    /*  1 */ Riga({P(2, -0.19, -2)}),
    /*  2 */ Riga({P(8, 0.51, -1.51).o(2), P(9, -1.64, -1.36).o(2)}),
    /*  3 */ Riga({P(1, 0.67, -2.71).o(2), P(7, -1.37, -2.45).o(5), P(10, -0.3, -1.16).o(1)}),
    /*  4 */ Riga({P(2, -1.72, -2.36).o(5), P(4, -0.21, -3.73).o(7), P(6, 1.1, -1.77).o(2), P(8, -0.65, -1.05).o(2)}),
    /*  5 */ Riga({P(1, 2.16, -2.59).o(2), P(3, -2.71, -3.03).o(3), P(5, -1.4, -2.91).o(3), P(7, 0.58, -2.57).o(5),
                  P(9, -0.64, -0.9).o(2)}),
    /*  6 */ Riga({P(5, -3.37, -2.27).o(3), P(6, 1.53, -2.2).o(7), P(7, -1.53, -2.2).o(5), P(8, -4.33, -1.25).o(2),
                  P(9, 3.38, -1.68).o(7), P(10, -0.09, -1.6).o(1)}),
    /*  7 */ Riga({P(1, -3.36, -3.1).o(2), P(2, 1.82, -2.38).o(5), P(3, -1.52, -2.74).o(3), P(4, 0.96, -3.78).o(7),
                  P(8, -2.02, -1.06).o(1), P(9, -0.06, -1.18).o(1), P(10, 2.23, -1.23).o(1)}),
    /*  8 */ Riga({P(1, 2.67, -2.05).o(2), P(2, -3.07, -2.38).o(5), P(3, -1.47, -1.51).o(3), P(4, -3.02, -3.94).o(7),
                  P(5, 1.65, -2.85).o(3), P(6, 4.42, -3.18).o(7), P(7, 0.13, -3.15).o(5), P(10, 0.04, -1.32).o(1)}),
    /*  9 */ Riga({P(1, -2.76, -2.15).o(5), P(2, 1.33, -2.59).o(5), P(3, 4.26, -1.96).o(3), P(4, 2.08, -3.86).o(7),
                  P(5, 2.68, -1.87).o(3), P(6, 0, -2.97).o(8), P(7, -1.73, -2.91).o(6), P(8, -0.78, -1.36).o(1),
                  P(9, 1.12, -1.54).o(1)}),
    /* 10 */ Riga({P(1, 0.1, -2.74).o(5), P(2, 3.82, -2.74).o(5), P(3, 2.4, -2.08).o(3), P(4, -1.76, -3.86).o(7),
                  P(5, -2.49, -1.96).o(3), P(6, 5.35, -3.2).o(5), P(7, -3.89, -2.38).o(5), P(8, 1.3, -1.22).o(1),
                  P(9, -1.24, -1.08).o(1), P(10, 4.51, -1.48).o(1)}),
};

// picture (x, y), sorting order
constexpr TabellaSchemi kSchemiCatena1 = {
    /*  1 */ Riga({P(9, -0.55, -2.02)}),
    /*  2 */ Riga({P(4, -2.35, -2.61), P(8, 1.33, -2.23)}),
    /*  3 */ Riga({P(5, -2.91, -2.36).o(1), P(6, -0.1, -2.64), P(7, 2.56, -2.8).o(1)}),
    /*  4 */ Riga({P(7, -2.61, -3.19).o(2), P(8, 1.92, -1.18).o(1), P(9, -2.41, -1.58), P(10, 2.48, -3.08).o(2)}),
    /*  5 */ Riga({P(1, 0.13, -3.4), P(2, -4.19, -3.64), P(3, 2.85, -3.81), P(4, 1.57, -1.96), P(5, -2.39, -1.84).o(1)}),
    /*  6 */ Riga({P(1, -1.73, -3.17), P(2, -4.46, -2.5), P(3, 4.38, -3.46), P(7, -0.64, -1.67).o(1), P(9, 3.3, -1.6),
                  P(10, 1.51, -3.1).o(2)}),
    /*  7 */ Riga({P(2, 4.68, -3.5), P(4, -5.92, -1.96), P(5, -3.63, -2.86).o(1), P(6, -1.28, -3.25), P(8, -0.98, -1.67),
                  P(9, 4.39, -1.54), P(10, 1.51, -3.1).o(2)}),
    /*  8 */ Riga({P(1, -1.73, -1.88), P(3, 0.53, -4.06), P(4, -4.62, -3.6), P(5, 3.8, -3.37).o(2), P(6, -1.77, -3.88),
                  P(7, 1.05, -1.84).o(1), P(8, -4.97, -1.67).o(1), P(10, 4.47, -2.04).o(1)}),
    /*  9 */ Riga({P(1, -1.14, -2.79).o(2), P(2, -6.49, -2.99), P(3, 4.05, -3.48), P(4, 1.51, -3.6), P(5, 6.38, -2.33).o(1),
                  P(6, -4.02, -2.89), P(7, -6.07, -1.75).o(1), P(8, -2.36, -1.67), P(9, 2.43, -1.54).o(1)}),
    /* 10 */ Riga({P(1, 6.93, -2.41), P(2, -6.49, -2.99), P(3, -4, -4.06), P(4, -1.51, -3.59), P(5, 1.87, -3.34),
                  P(6, 4.53, -3.51), P(7, 1.39, -1.75).o(0), P(8, 4.28, -1.96), P(9, -5.43, -1.57), P(10, -1.94, -1.77).o(1)}),
};

// picture (x, y), sorting order, scale
constexpr TabellaSchemi kSchemiCatena2 = {
    /*  1 */ Riga({P(5, -0.97, -0.5)}),
    /*  2 */ Riga({P(1, -6.23, 0.1).s(-0.7, 0.7), P(10, -0.92, -0.7).s(0.3, 0.3)}),
    /*  3 */ Riga({P(5, 5.75, 0.55).s(0.71, 0.71), P(6, 0.13, -3.79).o(2).s(0.25, 0.25), P(8, -6.7, 0.11)}),
    /*  4 */ Riga({P(1, -5.92, 0.01).s(0.7, 0.7), P(2, -0.87, -3.67), P(4, 1.79, -2.53), P(8, 5.06, -3.71)}),
    /*  5 */ Riga({P(6, 1.82, -3.03).o(2).s(0.25, 0.25), P(7, 4.53, -3.66), P(8, 5.34, 1.13),
                  P(9, -5.78, 0.3).s(-0.12, 0.12), P(10, -0.92, -0.7).s(0.3, 0.3)}),
    /*  6 */ Riga({P(1, -1.96, 0.04).s(0.7, 0.7), P(2, -0.97, -3.67), P(3, 5.48, 1.06), P(4, 4.65, -3.12),
                  P(5, 1.89, -4.01).s(0.71, 0.71), P(10, -6.43, -0.73).s(-0.3, 0.3)}),
    /*  7 */ Riga({P(1, 5.61, 1.14).s(0.7, 0.7), P(2, 1.86, -3.07), P(4, -1.12, -3.39),
                  P(6, -5.92, -3.78).o(3).s(-0.25, 0.25), P(7, -1.27, 0.24), P(8, 5.28, -3.69),
                  P(9, -6.09, 0.31).s(0.12, 0.12)}),
    /*  8 */ Riga({P(3, 4.85, 1.08), P(4, 6.19, -3.31), P(5, -6.37, -0.55).s(-0.71, 0.71),
                  P(6, -1.51, 0.07).o(1).s(0.25, 0.25), P(7, 2.19, -3.64), P(8, -1, -3.82),
                  P(9, -5.97, -3.49).s(-0.12, 0.12), P(10, 7.44, 0.48).s(0.3, 0.3)}),
    /*  9 */ Riga({P(1, -6.333, -3.71).s(-0.7, 0.7), P(2, 1.88, -2.76).o(1), P(3, 1.68, -3.82), P(4, 4.01, -3.17),
                  P(5, 5.41, 0.52).s(0.71, 0.71), P(6, -6.29, 0.11).o(2).s(0.25, 0.25), P(7, 7.05, -3.68),
                  P(8, -1, -3.82), P(9, -1.53, 0.27).s(0.12, 0.12)}),
    /* 10 */ Riga({P(1, 1.91, -3.02).s(0.7, 0.7), P(2, -6.22, 0.1), P(3, 7.19, 1.09), P(4, -1.38, -3.41),
                  P(5, 4.23, 0.52).s(-0.71, 0.71), P(6, -5.96, -3.81).o(2).s(0.25, 0.25), P(7, 1.49, -3.68),
                  P(8, 5.55, -3.82), P(9, 4.16, -3.19), P(10, -0.92, -0.7).s(0.3, 0.3)}),
};

// A row with a wrong count or a repeated picture stops the build here instead of indexing wrongly
// at run time. A new table has to be added to this condition to get the same check.
static_assert(RigheGiuste(kSchemiFiori) && RigheGiuste(kSchemiPersone) && RigheGiuste(kSchemiCatena1) &&
              RigheGiuste(kSchemiCatena2));

// Entry i becomes picture i + 1, with its letter replaced by a height. With a = -3.7, b = -3.2, c
// = -4.2 and n = 6, the fifth entry {-2.7, 'b'} becomes picture 5 at (-2.7, -3.2). An n of 0 or
// less gives an empty row, and one above 10 stops at ten.
RigaSchema SchemaDaFile(const RigaFiori& fila, int n, float a, float b, float c) {
  RigaSchema r{};
  for (int i = 0; i < n && i < 10; ++i) {
    const PostoFiore& f = fila[static_cast<std::size_t>(i)];
    // Order and scale are left unset, so ApplicaSchema does not touch those of the flowers.
    r[static_cast<std::size_t>(i)] = {i + 1, f.x, f.fila == 'a' ? a : f.fila == 'b' ? b : c, {}, {}};
  }
  return r;
}

// Works in two passes: visibility for all ten pictures, then placement of the shown ones. With the
// people row for 2, flags 7 and 8 are set, the other eight pictures are hidden, and picture 8 goes
// to (0.51, -1.51) with order 2. The first n entries must have k in 1..10, because an empty entry
// would give index -1; n must therefore not exceed the N of the row.
void ApplicaSchema(std::span<const eng::Ref<eng::Object>, 10> fiori, const RigaSchema& riga, int n) {
  n = std::clamp(n, 0, 10);
  bool mostrato[10] = {};
  for (int i = 0; i < n; ++i) mostrato[riga[static_cast<std::size_t>(i)].k - 1] = true;
  for (std::size_t k = 0; k < 10; ++k) Mostra(fiori[k], mostrato[k]);
  for (int i = 0; i < n; ++i) {
    const Posto& p = riga[static_cast<std::size_t>(i)];
    const eng::Ref<eng::Object>& fiore = fiori[static_cast<std::size_t>(p.k - 1)];
    auto* o = fiore.get();
    // A reference with no object is skipped so that the remaining pictures still get placed.
    if (!o) continue;
    o->SetPosition({p.x, p.y});
    // Tests whether an order was given, not its value: picture 7 in the kSchemiCatena1 row for 10
    // has o(0), which does write 0.
    if (p.ordine)
      if (auto* s = o->GetSprite()) s->sortingOrder = *p.ordine;
    if (p.scala) Scala(fiore, {p.scala->x, p.scala->y, 0});
  }
}

}  // namespace zb
