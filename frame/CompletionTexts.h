#pragma once
// The words of the path maps' completion panels, one row per language.
#include "common/Language.h"

namespace zb {

/// Completion panel of the counting, addition and subtraction maps.
struct TestiPannello {
  const char* complimenti;
  const char* livello;
  const char* completato;
  const char* erroriText;
};

/// Final panel of the mixed path's map: the Earth is saved, plus the total of all errors.
struct TestiPannelloFinale {
  const char* complimenti;
  const char* livello;
  const char* completato;
  const char* erroriText;
  const char* totaleErroriText;
};

/// Rows by language index 1..10 (use TextFor). Texts are exact: trailing blanks and empty
/// texts are meant.
extern const TextTable<TestiPannello> kTestiPannello;
extern const TextTable<TestiPannelloFinale> kTestiPannelloFinale;

}  // namespace zb
