#pragma once
// The language index and the text-table helper every localised class uses.
#include <array>
#include <string>

namespace zb {

/// 1 English, 2 Spanish, 3 French, 4 German, 5 Italian, 6 Portuguese, 7 Russian,
/// 8 Swedish, 9 Chinese, 10 Japanese. Anything else selects no language.
inline constexpr int kLanguages = 10;
inline constexpr bool IsLanguage(int lingua) { return lingua >= 1 && lingua <= kLanguages; }

/// A table of one literal per language, indexed by the language index 1..10.
template <class Row>
using TextTable = std::array<Row, kLanguages>;

/// The row for `lingua`, or nullptr when no language is selected (the scene keeps its texts).
template <class Row>
const Row* TextFor(const TextTable<Row>& table, int lingua) {
  return IsLanguage(lingua) ? &table[static_cast<std::size_t>(lingua - 1)] : nullptr;
}

}  // namespace zb
