/*
 * Turns a side, a sum and an addend into the names of the fish to show. A constant table holds,
 * for each side and sum, one group per addend, written compactly as a stem with a range of
 * indices. NomiPesci has GruppoDi check the arguments and find the entry, then lets Aggiungi
 * expand its one or two runs into full names. Nothing is stored between calls, so the order of
 * calls does not matter.
 */
#include "games/addition/Mate20Pesci.h"

#include <array>
#include <string_view>

namespace zb {

namespace {

// A run of fish of one stem: stem + i for i from `primo` to `ultimo`. `primo` 0 names the
// stem itself (the two fish without an index).
struct BancoPesci {
  // Both ends of the range are included, so the run has ultimo - primo + 1 fish, except for the
  // stem that stands alone.
  std::string_view stem;
  int primo = 0;
  int ultimo = 0;
};

// One group: a run, or two for the groups that take their last fish from another stem.
struct GruppoPesci {
  // A group with a single run leaves secondo at its default, whose empty stem marks it as unused.
  // In the table the sizes of both runs must add up to the addend, or the picture would disagree
  // with the number.
  BancoPesci primo, secondo;
};

// "stem", first, last: the fish stem+first ... stem+last.
constexpr GruppoPesci G(std::string_view stem, int primo, int ultimo) { return {{stem, primo, ultimo}, {}}; }
// Two runs of different stems, shown together.
constexpr GruppoPesci G(std::string_view stem, int primo, int ultimo, std::string_view stem2, int primo2,
                        int ultimo2) {
  return {{stem, primo, ultimo}, {stem2, primo2, ultimo2}};
}
// The single fish without an index.
constexpr GruppoPesci Solo(std::string_view nome) { return {{nome, 0, 0}, {}}; }

// One row per sum; entry k - 1 is the group of k fish.
using Riga = std::array<GruppoPesci, 10>;

// [side][sum - 1][addend - 1]: the left table (first addend), then the right one (second).
constexpr std::array<std::array<Riga, 10>, 2> kGruppi{{
    {{
        /*  1 */ {Solo("pesce1e1s")},
        /*  2 */ {Solo("pesce1e1s"), G("pesce2e0s", 1, 2)},
        /*  3 */ {G("pesce1e2s", 1, 1), G("pesce2e1s", 1, 2), G("pesce3e0s", 1, 3)},
        /*  4 */ {G("pesce3e0s", 2, 2), G("pesce2e0s", 1, 2), G("pesce3e0s", 1, 3), G("pesce4e0s", 1, 4)},
        /*  5 */ {G("pesce1e2s", 1, 1), G("pesce2e0s", 1, 2), G("pesce3e0s", 1, 3), G("pesce4e0s", 1, 4),
                  G("pesce5e0s", 1, 5)},
        /*  6 */ {G("pesce2e0s", 1, 1), G("pesce6e0s", 3, 4), G("pesce4e0s", 1, 3), G("pesce6e0s", 1, 4),
                  G("pesce5e0s", 1, 5), G("pesce6e0s", 1, 6)},
        /*  7 */ {Solo("pesce1e1s"), G("pesce6e0s", 1, 2), G("pesce5e0s", 1, 3), G("pesce6e0s", 1, 4),
                  G("pesce5e0s", 1, 5), G("pesce6e0s", 1, 6), G("pesce7e0s", 1, 7)},
        /*  8 */ {Solo("pesce1e1s"), G("pesce8e0s", 1, 2), G("pesce6e0s", 3, 5), G("pesce6e0s", 1, 4),
                  G("pesce6e0s", 1, 5), G("pesce8e0s", 1, 6), G("pesce7e0s", 1, 7), G("pesce8e0s", 1, 8)},
        /*  9 */ {G("pesce5e0s", 1, 1), G("pesce2e0s", 1, 2), G("pesce5e0s", 1, 3), G("pesce4e0s", 1, 4),
                  G("pesce6e0s", 1, 5), G("pesce10e0s", 1, 6), G("pesce7e0s", 1, 7), G("pesce8e0s", 1, 8),
                  G("pesce10e0s", 1, 9)},
        /* 10 */ {G("pesce8e0s", 3, 3), G("pesce3e0s", 1, 2), G("pesce5e0s", 1, 3), G("pesce8e0s", 1, 4),
                  G("pesce6e0s", 1, 5), G("pesce8e0s", 1, 6), G("pesce7e0s", 1, 7), G("pesce8e0s", 1, 8),
                  G("pesce10e0s", 1, 9), G("pesce10e0s", 1, 10)},
    }},
    {{
        /*  1 */ {Solo("pesce1e1d")},
        /*  2 */ {Solo("pesce1e1d"), G("pesce0e2d", 1, 2)},
        /*  3 */ {Solo("pesce1e1d"), G("pesce0e2d", 1, 2), G("pesce0e3d", 1, 3)},
        /*  4 */ {Solo("pesce1e1d"), G("pesce0e2d", 1, 2), G("pesce1e3d", 1, 3), G("pesce0e4d", 1, 4)},
        /*  5 */ {G("pesce0e5d", 2, 2), G("pesce1e3d", 2, 3), G("pesce0e3d", 1, 3), G("pesce0e4d", 1, 4),
                  G("pesce0e5d", 1, 5)},
        /*  6 */ {G("pesce1e3d", 2, 2), G("pesce0e4d", 1, 2), G("pesce0e5d", 1, 3), G("pesce0e4d", 1, 4),
                  G("pesce0e5d", 1, 5), G("pesce0e6d", 1, 6)},
        /*  7 */ {G("pesce0e5d", 2, 2), G("pesce1e3d", 1, 2), G("pesce0e4d", 1, 3), G("pesce0e6d", 1, 4),
                  G("pesce0e5d", 1, 5), G("pesce0e6d", 1, 6), G("pesce0e6d", 1, 6, "pesce0e7d", 7, 7)},
        /*  8 */ {G("pesce0e2d", 1, 1), G("pesce0e6d", 1, 2), G("pesce0e3d", 1, 3), G("pesce0e5d", 2, 5),
                  G("pesce0e5d", 1, 5), G("pesce0e6d", 1, 6), G("pesce0e6d", 1, 6, "pesce0e7d", 7, 7),
                  G("pesce0e8d", 1, 8)},
        /*  9 */ {G("pesce0e6d", 4, 4), G("pesce0e2d", 1, 2), G("pesce0e6d", 2, 4), G("pesce0e4d", 1, 4),
                  G("pesce0e5d", 1, 5), G("pesce0e6d", 1, 6), G("pesce0e6d", 1, 6, "pesce0e7d", 7, 7),
                  G("pesce0e8d", 1, 8), G("pesce0e8d", 1, 8, "pesce0e10d", 9, 9)},
        /* 10 */ {G("pesce0e2d", 2, 2), G("pesce0e6d", 3, 4), G("pesce0e5d", 2, 4), G("pesce0e6d", 1, 4),
                  G("pesce0e5d", 1, 5), G("pesce0e6d", 1, 6), G("pesce0e6d", 1, 6, "pesce0e7d", 7, 7),
                  G("pesce0e8d", 1, 8), G("pesce0e8d", 1, 8, "pesce0e10d", 9, 9),
                  G("pesce0e8d", 1, 8, "pesce0e10d", 9, 10)},
    }},
}};

// Appends the names of one run: the stem "pesce6e0s" with 3 and 4 gives pesce6e0s3 and pesce6e0s4,
// the two fish the left side uses for 2 out of 6.
void Aggiungi(const BancoPesci& b, std::vector<std::string>& nomi) {
  // This test has to come before the one on primo: an unused second run also has primo 0 and would
  // otherwise add an empty name.
  if (b.stem.empty()) return;
  if (b.primo == 0) {
    nomi.emplace_back(b.stem);
    return;
  }
  for (int i = b.primo; i <= b.ultimo; ++i) nomi.push_back(std::string(b.stem) + std::to_string(i));
}

const GruppoPesci* GruppoDi(LatoPesci lato, int somma, int addendo) {
  // Each row has ten slots, but a sum of n fills only the first n, so an addend above the sum is
  // turned away together with values outside the table.
  if (somma < 1 || somma > 10 || addendo < 1 || addendo > somma) return nullptr;
  // Sums and addends count from 1 and the arrays from 0. The right side with sum 9 and addend 7
  // reads [1][8][6], which gives pesce0e6d1 to pesce0e6d6 and then pesce0e7d7.
  return &kGruppi[lato == LatoPesci::Sinistro ? 0 : 1][static_cast<std::size_t>(somma - 1)]
                 [static_cast<std::size_t>(addendo - 1)];
}

}  // namespace

// The names must match the scene's objects exactly, as they are built from text and the compiler
// cannot check them.
std::vector<std::string> NomiPesci(LatoPesci lato, int somma, int addendo) {
  std::vector<std::string> nomi;
  if (const GruppoPesci* g = GruppoDi(lato, somma, addendo)) {
    Aggiungi(g->primo, nomi);
    Aggiungi(g->secondo, nomi);
  }
  return nomi;
}

}  // namespace zb
