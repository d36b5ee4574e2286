#pragma once
// Products and the factor pairs a multiplication round may show for them. The table is
// kept exactly as the games store it (row order and pair order matter for the draws).
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace eng {
class Random;
}

namespace zb {

/// A factor pair (first, second).
using Fattori = std::pair<int, int>;

/// One product and its ordered pairs, in stored order.
struct FactorRow {
  int product = 0;
  std::array<Fattori, 4> pairs{};
  int count = 0;
};

/// A product whose pair never comes from a row (1 as 1 x 1, 25 as 5 x 5, ...).
struct FixedPair {
  int product = 0;
  Fattori pair{};
};

/// The table up to 30 shared by the product games. Products 1 and 25 are fixed pairs.
inline constexpr std::array<FactorRow, 20> kRigheFattori30{{
    {2, {{{1, 2}, {2, 1}}}, 2},
    {3, {{{3, 1}, {1, 3}}}, 2},
    {4, {{{1, 4}, {4, 1}, {2, 2}}}, 3},
    {5, {{{1, 5}, {5, 1}}}, 2},
    {6, {{{1, 6}, {6, 1}, {2, 3}, {3, 2}}}, 4},
    {7, {{{1, 7}, {7, 1}}}, 2},
    {8, {{{1, 8}, {8, 1}, {2, 4}, {4, 2}}}, 4},
    {9, {{{3, 3}, {1, 9}, {9, 1}}}, 3},
    {10, {{{1, 10}, {10, 1}, {2, 5}, {5, 2}}}, 4},
    {12, {{{2, 6}, {6, 2}, {3, 4}, {4, 3}}}, 4},
    {14, {{{2, 7}, {7, 2}}}, 2},
    {15, {{{3, 5}, {5, 3}}}, 2},
    {16, {{{4, 4}, {2, 8}, {8, 2}}}, 3},
    {18, {{{9, 2}, {2, 9}, {6, 3}, {3, 6}}}, 4},
    {20, {{{2, 10}, {10, 2}}}, 2},
    {21, {{{3, 7}, {7, 3}}}, 2},
    {24, {{{6, 4}, {4, 6}, {3, 8}, {8, 3}}}, 4},
    {27, {{{3, 9}, {9, 3}}}, 2},
    {28, {{{7, 4}, {4, 7}}}, 2},
    {30, {{{3, 10}, {10, 3}, {5, 6}, {6, 5}}}, 4},
}};

inline constexpr std::array<FixedPair, 2> kFissi30{{{1, {1, 1}}, {25, {5, 5}}}};

/// The 7 x 7 the shooting games fix on top of the table to 50.
inline constexpr FixedPair kFisso49{49, {7, 7}};

/// The products a product game asks, in its bag order (19 products).
inline constexpr std::array<int, 19> kProdotti25{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 24, 25};
/// The same followed by 27, 28 and 30 (22 products).
inline constexpr std::array<int, 22> kProdotti30{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 24, 25, 27, 28, 30};

/// A factor table: rows plus fixed pairs. Fixed pairs win over rows.
class FactorTable {
 public:
  FactorTable(std::span<const FactorRow> rows, std::span<const FixedPair> fixed);
  /// This table with more rows appended and more fixed pairs (the table to 50 is the
  /// table to 30 extended by its rows 31 to 50 and by kFisso49).
  FactorTable Extended(std::span<const FactorRow> rows, std::span<const FixedPair> fixed) const;

  /// The pair a round shows for `product`: the fixed pair, or one of the row's pairs drawn
  /// uniformly. None when the table has no row for it.
  std::optional<Fattori> Pair(eng::Random& rand, int product) const;
  /// The row of `product`, or nullptr.
  const FactorRow* Row(int product) const;
  bool Has(int product) const;
  const std::vector<FactorRow>& Rows() const { return rows_; }
  const std::vector<FixedPair>& Fixed() const { return fixed_; }

 private:
  std::vector<FactorRow> rows_;
  std::vector<FixedPair> fixed_;
};

/// The table up to 30 ("Mate0.1.1", "Mate0.2" and the other product games).
const FactorTable& TabellaFattori30();

}  // namespace zb
