// The countdown frame's fixed parts: the label, the bonus-clock tables, the texts, and the
// timed steps a restart leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/countdown/AttemptSteps.h"
#include "common/countdown/CountdownGame.h"
#include "common/countdown/CountdownTexts.h"

namespace {

// A half rounds away from zero, so 59.5 gives 60 where 59.49 gives 59. Slightly negative times
// must print a plain 0 without a minus sign, as -0.01 and -0.49 check.
TEST(CountdownLabel, ShowsTheNearestWholeSecondWithHalvesAwayFromZero) {
  struct Caso {
    float secondi;
    const char* testo;
  };
  const Caso casi[] = {
      {60.0f, "60"}, {59.5f, "60"}, {59.49f, "59"}, {10.3f, "10"}, {9.8f, "10"}, {0.5f, "1"},
      {0.49f, "0"},  {-0.01f, "0"}, {-0.49f, "0"},  {68.0f, "68"}, {123.5f, "124"},
  };
  // The same string serves each case and starts with junk, so a function that appended, or left
  // the text alone, would fail.
  std::string out = "stale";
  for (const auto& c : casi) {
    zb::TestoCountdown(c.secondi, out);
    EXPECT_EQ(out, c.testo) << c.secondi;
  }
}

TEST(CountdownBonusClocks, TheSecondDrawPicksTheVasesAsTheTablesSay) {
  // One clock: 0-19 on vase 4, 20-39 on 5, 40-59 on 6, 60-79 on 7, 80-99 on 8.
  const int uno[][2] = {{0, 4}, {19, 4}, {20, 5}, {39, 5}, {40, 6}, {59, 6}, {60, 7}, {79, 7}, {80, 8}, {99, 8}};
  // Both ends of each band are tried, since an off-by-one shows only there: the vase is 4 + draw /
  // 20 in whole numbers, so 39 gives 5 and 40 gives 6.
  for (const auto& c : uno) EXPECT_EQ(zb::VasoUnCronometro(c[0]), c[1]) << c[0];
  // Two clocks: ten bands of ten, one per pair.
  const int due[][3] = {{0, 4, 5},  {9, 4, 5},  {10, 4, 6}, {20, 4, 7}, {30, 4, 8}, {40, 5, 6},
                        {50, 5, 7}, {60, 5, 8}, {70, 6, 7}, {80, 6, 8}, {90, 7, 8}, {99, 7, 8}};
  // The bands follow the pairs of vases 4 to 8 in ascending order, lower vase first; draw 40 opens
  // the first band without vase 4.
  for (const auto& c : due) EXPECT_EQ(zb::VasiDueCronometri(c[0]), (std::array<int, 2>{c[1], c[2]})) << c[0];
}

TEST(CountdownTexts, EveryLanguageHasItsThreeTextsByteForByte) {
  struct Riga {
    int lingua;
    const char* giusto;
    const char* perso;
    const char* ricomincia;
  };
  // Accented and non-Latin letters are spelled as UTF-8 bytes, so the check does not hang on the
  // encoding of the source. A hex escape swallows each hex digit after it, so a letter from A to F
  // right behind one would need a split literal.
  const Riga righe[] = {
      {1, "CORRECT !!!", "YOU LOSE !!!", "RESTART"},
      {2, "CORRECTO !!!", "T\xC3\x9A PIERDES !!!", "REINICIAR"},
      {3, "CORRECT !!!", "TU AS PERDU !!!", "RED\xC3\x89MARRER"},
      {4, "RICHTIG !!!", "DU VERLIERST !!!", "NEUSTART"},
      {5, "CORRETTO !!!", "HAI PERSO !!!", "RICOMINCIA"},
      {6, "CORRIGIR !!!", "VOC\xC3\x8A PERDEU !!!", "REINICIAR"},
      {7, "\xD0\x92\xD0\x95\xD0\xA0\xD0\x9D\xD0\xAB\xD0\x99 !!!",
       "\xD0\xA2\xD0\xAB \xD0\x9F\xD0\xA0\xD0\x9E\xD0\x98\xD0\x93\xD0\xA0\xD0\x90\xD0\x9B\xD0\x90 !!!",
       "\xD0\x9D\xD0\x90\xD0\xA7\xD0\x90\xD0\xA2\xD0\xAC \xD0\xA1\xD0\x9D\xD0\x9E\xD0\x92\xD0\x90"},
      {8, "KORREKT !!!", "DU F\xC3\x96RLORADE !!!", "B\xC3\x96RJA OM"},
      {9, "\xE6\xAD\xA3\xE7\xA1\xAE !!!", "\xE4\xBD\xA0\xE8\xBE\x93\xE4\xBA\x86 !!!",
       "\xE9\x87\x8D\xE6\x96\xB0\xE5\xBC\x80\xE5\xA7\x8B"},
      {10, "\xE6\xAD\xA3\xE3\x81\x97\xE3\x81\x84 !!!",
       "\xE3\x81\x82\xE3\x81\xAA\xE3\x81\x9F\xE3\x81\x8C\xE5\xA4\xB1\xE3\x81\x86 !!!",
       "\xE5\x86\x8D\xE8\xB5\xB7\xE5\x8B\x95"},
  };
  for (const auto& r : righe) {
    SCOPED_TRACE(r.lingua);
    const zb::TestiCountdown* t = zb::TextFor(zb::kTestiCountdown, r.lingua);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->giustoText, r.giusto);
    EXPECT_STREQ(t->haiPersoText, r.perso);
    EXPECT_STREQ(t->ricominciaText, r.ricomincia);
  }
  for (int lingua : {0, 11, -1}) EXPECT_EQ(zb::TextFor(zb::kTestiCountdown, lingua), nullptr) << lingua;
}

TEST(CountdownAttempts, AStepStartedBeforeARestartIsToldItIsStale) {
  zb::AttemptSteps steps;
  steps.Started("AvviaReset", 0);
  steps.Started("RitardaPartenza", 0);
  // The restart (attempt 1) starts a set-up of its own while the old one still waits.
  steps.Started("RitardaPartenza", 1);
  // Asking uses up one recorded start, oldest first: this call meets the start of attempt 0 and
  // the next one that of attempt 1. The same question therefore gets two answers, and the order of
  // the calls matters.
  EXPECT_FALSE(steps.Current("RitardaPartenza", 1));
  EXPECT_TRUE(steps.Current("RitardaPartenza", 1));
  EXPECT_FALSE(steps.Current("AvviaReset", 1));
  steps.Started("AvviaReset", 1);
  EXPECT_TRUE(steps.Current("AvviaReset", 1));
  EXPECT_TRUE(steps.Current("RiprendiAudio", 1)) << "a step never recorded runs";
}

}  // namespace
