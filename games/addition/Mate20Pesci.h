#pragma once
// The fish groups of "Mate2.0": for each sum and addend, which of the scene's fixed fish
// make a group of that size. The left groups (first addend) use the fish whose names end
// in s (and an index), the right groups (second addend) those in d; one fish serves many
// groups, so the scene shows only one group per side at a time.
#include <string>
#include <vector>

namespace zb {

enum class LatoPesci { Sinistro, Destro };

/// The object names of the group of `addendo` fish for `somma` on one side, in table
/// order; empty when the table holds none (an addend of 0, or values outside 1..10).
std::vector<std::string> NomiPesci(LatoPesci lato, int somma, int addendo);

}  // namespace zb
