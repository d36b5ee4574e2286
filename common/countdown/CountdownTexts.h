#pragma once
// The three texts of a countdown game, one row per language: the correct banner, the lose
// panel's text and its restart button's label.
#include "common/Language.h"

namespace zb {

struct TestiCountdown {
  const char* giustoText;
  const char* haiPersoText;
  const char* ricominciaText;
};

/// Indexed by the language index through TextFor (1 English .. 10 Japanese).
extern const TextTable<TestiCountdown> kTestiCountdown;

}  // namespace zb
