#pragma once
// The fixed tables of the two addition crosswords, kept as the games store them: the
// schemes, the cells each one empties, and where the cells, boxes and tiles stand.
#include <array>

#include "engine/Math.h"

namespace zb {

// --- "Mate3.2": a 3 x 3 grid whose rows and columns read a + b = c ------------------------

/// The nine numbers of one scheme: top, middle and bottom row, each left to right.
using Schema9 = std::array<int, 9>;

/// One grid cell: its number (tens digit the row, units digit the column) and position.
struct Cella {
  int numero;
  eng::Vec2 posizione;
};

/// The cells in reading order; a scheme's values and `q1` ... `q25` follow this order.
inline constexpr std::array<Cella, 9> kCelle{{
    {1, {-3.148f, 2.734f}},  {3, {0.0f, 2.734f}},  {5, {3.148f, 2.734f}},
    {11, {-3.148f, -0.41f}}, {13, {0.0f, -0.41f}}, {15, {3.148f, -0.41f}},
    {21, {-3.148f, -3.554f}}, {23, {0.0f, -3.554f}}, {25, {3.148f, -3.554f}},
}};

/// Below hard: sums up to 20. Row n is scheme n.
// clang-format off
inline constexpr std::array<Schema9, 24> kSchemaMedio{{
    { 4,  7, 11,   2, 5,  7,   6, 12, 18},
    { 9,  1, 10,   7, 3, 10,  16,  4, 20},
    { 5,  1,  6,   2, 9, 11,   7, 10, 17},
    { 1,  5,  6,   3, 7, 10,   4, 12, 16},
    {12,  3, 15,   1, 4,  5,  13,  7, 20},
    { 8,  9, 17,   1, 1,  2,   9, 10, 19},
    { 6,  3,  9,   5, 4,  9,  11,  7, 18},
    {10,  2, 12,   3, 4,  7,  13,  6, 19},
    {12,  4, 16,   1, 2,  3,  13,  6, 19},
    { 7,  1,  8,   8, 4, 12,  15,  5, 20},
    { 5,  2,  7,   3, 1,  4,   8,  3, 11},
    { 4,  2,  6,   1, 3,  4,   5,  5, 10},
    { 9,  4, 13,   2, 4,  6,  11,  8, 19},
    { 3,  2,  5,   1, 6,  7,   4,  8, 12},
    { 6,  3,  9,   5, 4,  9,  11,  7, 18},
    { 1,  7,  8,   1, 3,  4,   2, 10, 12},
    {10,  2, 12,   3, 5,  8,  13,  7, 20},
    { 7,  4, 11,   3, 4,  7,  10,  8, 18},
    { 5,  5, 10,   1, 2,  3,   6,  7, 13},
    { 2, 10, 12,   2, 3,  5,   4, 13, 17},
    { 6,  3,  9,   2, 4,  6,   8,  7, 15},
    { 1,  5,  6,   3, 8, 11,   4, 13, 17},
    {10,  4, 14,   2, 1,  3,  12,  5, 17},
    { 2,  3,  5,   4, 7, 11,   6, 10, 16},
}};

/// At hard: sums up to 50.
inline constexpr std::array<Schema9, 24> kSchemaDifficile{{
    {20,  5, 25,   6,  3,  9,  26,  8, 34},
    {34,  4, 38,   1,  3,  4,  35,  7, 42},
    {13, 20, 33,   9,  1, 10,  22, 21, 43},
    { 8, 13, 21,   5,  4,  9,  13, 17, 30},
    {21,  6, 27,  12,  6, 18,  33, 12, 45},
    {15, 15, 30,   2,  6,  8,  17, 21, 38},
    { 6,  4, 10,  18, 20, 38,  24, 24, 48},
    {11,  6, 17,   8,  6, 14,  19, 12, 31},
    { 9,  8, 17,   3,  5,  8,  12, 13, 25},
    { 3, 23, 26,   4,  1,  5,   7, 24, 31},
    {18,  6, 24,  21,  5, 26,  39, 11, 50},
    {29,  8, 37,   7,  3, 10,  36, 11, 47},
    {15,  7, 22,   8, 20, 28,  23, 27, 50},
    {20,  3, 23,   2, 10, 12,  22, 13, 35},
    {37,  8, 45,   3,  1,  4,  40,  9, 49},
    { 6,  6, 12,   8,  3, 11,  14,  9, 23},
    { 2, 14, 16,  11,  7, 18,  13, 21, 34},
    {20, 20, 40,   7,  3, 10,  27, 23, 50},
    { 8,  5, 13,   9,  5, 14,  17, 10, 27},
    {20,  5, 25,  10, 15, 25,  30, 20, 50},
    {15, 17, 32,  12,  2, 14,  27, 19, 46},
    {25,  9, 34,  12,  0, 12,  37,  9, 46},
    {16,  3, 19,   9,  5, 14,  25,  8, 33},
    { 9,  8, 17,  13,  8, 21,  22, 16, 38},
}};

/// The four cells scheme n empties, in reading order; the same at both difficulties.
inline constexpr std::array<std::array<int, 4>, 24> kCelleNascoste{{
    { 1, 15, 21, 25}, { 5, 13, 21, 23}, { 1, 13, 15, 23}, { 3, 11, 15, 23},
    { 5, 13, 21, 25}, { 3,  5, 11, 25}, { 1,  3, 15, 23}, { 1, 15, 21, 25},
    { 5, 13, 21, 25}, { 5, 13, 21, 23}, { 5, 21, 23, 25}, { 3, 15, 21, 25},
    {11, 15, 21, 23}, { 3, 15, 21, 23}, { 1, 13, 23, 25}, { 5, 11, 13, 23},
    { 5, 11, 13, 23}, { 1, 13, 23, 25}, { 5, 21, 23, 25}, { 3, 15, 21, 25},
    { 5, 13, 21, 23}, { 1, 13, 15, 23}, { 3, 11, 15, 23}, { 5, 13, 21, 25},
}};
// clang-format on

/// Where tile k (1..4) is shown at each reveal: its home too.
inline constexpr std::array<eng::Vec2, 4> kRivelaQuadrati{{{-6.0f, 1.7f}, {-6.0f, -1.5f}, {6.0f, 1.7f}, {6.0f, -1.5f}}};

// --- "Mate3.2.0": four crossing additions laid out in 17 boxes ---------------------------

/// The nine number boxes, in the order a scheme lists its values.
inline constexpr std::array<int, 9> kRiquadriNumero{1, 3, 5, 7, 9, 10, 13, 14, 17};

/// The nine values of one small scheme, in the order q1 q3 q5 q7 q9 q10 q13 q14 q17.
using SchemaPiccolo = std::array<int, 9>;

// clang-format off
/// Layout 1: q1 + q3 = q5, q5 + q7 = q9, q10 + q7 = q13, q14 + q13 = q17.
inline constexpr std::array<SchemaPiccolo, 15> kRiempiSchema1{{
    {1, 3, 4, 2,  6, 5, 7, 0,  7},
    {4, 3, 7, 1,  8, 6, 7, 2,  9},
    {2, 1, 3, 5,  8, 0, 5, 4,  9},
    {6, 0, 6, 1,  7, 1, 2, 2,  4},
    {0, 2, 2, 6,  8, 3, 9, 1, 10},
    {4, 5, 9, 1, 10, 8, 9, 0,  9},
    {2, 2, 4, 5,  9, 1, 6, 3,  9},
    {6, 2, 8, 2, 10, 1, 3, 4,  7},
    {3, 4, 7, 3, 10, 2, 5, 1,  6},
    {1, 3, 4, 2,  6, 2, 4, 1,  5},
    {4, 2, 6, 3,  9, 5, 8, 1,  9},
    {6, 2, 8, 1,  9, 4, 5, 5, 10},
    {1, 3, 4, 1,  5, 6, 7, 2,  9},
    {1, 1, 2, 5,  7, 4, 9, 0,  9},
    {5, 0, 5, 3,  8, 1, 4, 6, 10},
}};

/// Layout 2: q1 + q3 = q5, q7 + q5 = q13, q7 + q9 = q10, q14 + q13 = q17.
inline constexpr std::array<SchemaPiccolo, 15> kRiempiSchema2{{
    {2, 2, 4, 5, 3,  8,  9, 1, 10},
    {3, 4, 7, 1, 5,  6,  8, 2, 10},
    {0, 3, 3, 1, 7,  8,  4, 2,  6},
    {1, 2, 3, 3, 2,  5,  6, 4, 10},
    {3, 0, 3, 5, 2,  7,  8, 1,  9},
    {5, 4, 9, 1, 6,  7, 10, 0, 10},
    {1, 3, 4, 4, 5,  9,  8, 2, 10},
    {1, 0, 1, 6, 4, 10,  7, 2,  9},
    {4, 1, 5, 1, 7,  8,  6, 3,  9},
    {2, 1, 3, 5, 4,  9,  8, 2, 10},
    {1, 6, 7, 3, 2,  5, 10, 0, 10},
    {2, 1, 3, 5, 4,  9,  8, 0,  8},
    {3, 5, 8, 1, 6,  7,  9, 1, 10},
    {1, 3, 4, 4, 5,  9,  8, 2, 10},
    {3, 3, 6, 2, 7,  9,  8, 2, 10},
}};

/// The three boxes each pattern empties, in slot order.
inline constexpr std::array<std::array<int, 3>, 5> kSchemiTogli{{
    {1,  9, 13},
    {3, 10, 13},
    {1, 10, 17},
    {5, 14, 10},
    {3,  9, 14},
}};

/// Box k's position (row k - 1) in layout 1 and in layout 2.
inline constexpr std::array<std::array<eng::Vec2, 2>, 17> kPosizioniRiquadri{{
    {{{-5.199f,  2.5f},   {-6.357f, -0.499f}}},
    {{{-3.624f,  2.5f},   {-4.782f, -0.499f}}},
    {{{-2.05f,   2.5f},   {-3.208f, -0.499f}}},
    {{{-0.476f,  2.5f},   {-1.634f, -0.499f}}},
    {{{ 1.098f,  2.5f},   {-0.06f,  -0.499f}}},
    {{{ 1.098f,  0.928f}, {-0.06f,   1.068f}}},
    {{{ 1.098f, -0.644f}, {-0.06f,   2.64f}}},
    {{{ 1.098f, -2.216f}, { 4.665f,  2.64f}}},
    {{{ 1.098f, -3.787f}, { 3.09f,   2.64f}}},
    {{{-2.05f,  -0.644f}, { 6.24f,   2.64f}}},
    {{{-0.476f, -0.644f}, { 1.515f,  2.64f}}},
    {{{ 2.673f, -0.644f}, {-0.06f,  -2.071f}}},
    {{{ 4.247f, -0.644f}, {-0.06f,  -3.643f}}},
    {{{ 4.247f,  2.5f},   {-3.208f, -3.643f}}},
    {{{ 4.247f,  0.928f}, {-1.634f, -3.643f}}},
    {{{ 4.247f, -2.216f}, { 1.512f, -3.643f}}},
    {{{ 4.247f, -3.788f}, { 3.086f, -3.643f}}},
}};

/// Tile k's reveal position (row k - 1), also its home, in layout 1 and in layout 2.
inline constexpr std::array<std::array<eng::Vec2, 2>, 3> kCaseRiquadriX{{
    {{{ 6.6f,   1.35f}, {-6.49f,  2.2f}}},
    {{{-5.31f, -1.19f}, {-3.44f,  2.2f}}},
    {{{ 6.6f,  -2.34f}, { 3.69f, -0.38f}}},
}};
// clang-format on

}  // namespace zb
