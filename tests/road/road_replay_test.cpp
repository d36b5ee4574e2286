// The scripted player's road written as a script and played by the real program: the
// headless run repeats it, frame for frame, and ends with the very keys the harness saw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"
#include "tests/support/Programma.h"
#include "tests/support/Strada.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Righe(const std::string& testo) {
  std::vector<std::string> out;
  std::stringstream ss(testo);
  for (std::string r; std::getline(ss, r);)
    if (!r.empty()) out.push_back(r);
  return out;
}

TEST(RoadScript, TheProgramPlaysThePlayersRoadToTheSameKeys) {
  const fs::path programma = zbtest::Zibrondo();
  ASSERT_FALSE(programma.empty()) << "no zibrondo binary found; set ZB_BINARY";
  zbtest::HarnessOptions o;
  o.seed = 4242;
  zbtest::Harness h(o);
  zbtest::Giocatore bambino(h, 1);
  zbtest::Strada strada(h, bambino);
  // At medium with a mistake in every game, as far as the road is built.
  ASSERT_NE(strada.Tutta(2), zbtest::Strada::Esito::Fallita);
  ASSERT_FALSE(strada.Giocate().empty());

  char tmpl[] = "/tmp/zb-road-XXXXXX";
  const fs::path tmp = mkdtemp(tmpl);
  {
    std::ofstream copione(tmp / "road.txt");
    for (const auto& r : h.InputScript()) copione << r << "\n";
  }
  const double secondi = h.FrameTime(h.World().GetTime().FrameCount()) + 1;
  const zbtest::Uscita u = zbtest::Esegui(
      programma,
      {"--headless", "--seed", "4242", "--seconds", std::to_string(secondi), "--settings", (tmp / "settings").string(),
       "--script", (tmp / "road.txt").string()},
      {{"ZIBRONDO_DATA", ""}, {"ZIBRONDO_SETTINGS", ""}}, 120);
  ASSERT_TRUE(u.finita) << "the program was still running";
  EXPECT_EQ(u.codice, 0) << u.err;
  EXPECT_EQ(u.err, "") << "nothing on the engine channel, no script line left unplayed";
  EXPECT_EQ(Righe(zbtest::LeggiFile(tmp / "settings")), zbtest::RigheImpostazioni(h));
  std::error_code ec;
  fs::remove_all(tmp, ec);
}

}  // namespace
