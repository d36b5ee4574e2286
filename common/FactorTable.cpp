/*
 * Lookups scan in stored order and take the first match, so Extended can add products, but a
 * second row for the same product is never reached.
 */
#include "common/FactorTable.h"

#include <algorithm>

#include "engine/Services.h"

namespace zb {

FactorTable::FactorTable(std::span<const FactorRow> rows, std::span<const FixedPair> fixed)
    : rows_(rows.begin(), rows.end()), fixed_(fixed.begin(), fixed.end()) {}

FactorTable FactorTable::Extended(std::span<const FactorRow> rows, std::span<const FixedPair> fixed) const {
  FactorTable t = *this;
  t.rows_.insert(t.rows_.end(), rows.begin(), rows.end());
  t.fixed_.insert(t.fixed_.end(), fixed.begin(), fixed.end());
  return t;
}

// The pointer leads into rows_, so it must not outlive this table.
const FactorRow* FactorTable::Row(int product) const {
  auto it = std::find_if(rows_.begin(), rows_.end(), [&](const FactorRow& r) { return r.product == product; });
  return it == rows_.end() ? nullptr : &*it;
}

bool FactorTable::Has(int product) const {
  return Row(product) != nullptr ||
         std::any_of(fixed_.begin(), fixed_.end(), [&](const FixedPair& f) { return f.product == product; });
}

std::optional<Fattori> FactorTable::Pair(eng::Random& rand, int product) const {
  // Returning here makes no draw, so products 1 and 25 leave the random sequence untouched.
  for (const FixedPair& f : fixed_)
    if (f.product == product) return f.pair;
  const FactorRow* row = Row(product);
  if (!row || row->count <= 0) return std::nullopt;
  // For product 4 the count is 3, so the index stays within 0 to 2 and the zero-filled fourth slot
  // is never shown.
  int i = std::clamp(rand.Range(0, row->count), 0, row->count - 1);
  return row->pairs[static_cast<std::size_t>(i)];
}

const FactorTable& TabellaFattori30() {
  static const FactorTable table(kRigheFattori30, kFissi30);
  return table;
}

}  // namespace zb
