// zibrondo_road: the whole game played headless by the scripted player, from an empty
// settings store and the logo to the finale (or, with --memory, the memory section from
// the main menu's door and back), printed as the road it took: each scene as it loaded,
// the game time it loaded at and the keys written while it was on screen; then the
// stations played and the simulated and wall time of the road.
//
//   build/tests/zibrondo_road [--difficulty 1|2|3] [--mistakes N] [--seed N] [--memory]
//                             [--script FILE [--shots DIR]]
//
// --mistakes N makes N mistakes at the start of every game. --script FILE writes the
// child's input as a script for `zibrondo --script FILE --seed N` (window or headless),
// which then plays the same road; --shots DIR adds a screenshot of every scene visit to it.
// Exit status: 0 when the road reached its end, 3 when it stopped at a station that is not
// ready to be played yet (it says which), 1 when it went wrong, 2 on a bad argument.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Giocatore.h"
#include "tests/support/Harness.h"
#include "tests/support/Strada.h"

namespace {

const char* kUso =
    "usage: zibrondo_road [--difficulty 1|2|3] [--mistakes N] [--seed N] [--memory] [--script FILE [--shots DIR]]\n";

bool Intero(const std::string& s, long long& out) {
  char* fine = nullptr;
  out = std::strtoll(s.c_str(), &fine, 10);
  return !s.empty() && fine && *fine == 0 && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  long long livello = 1, sbagli = 0, seme = 12345;
  bool memoria = false;
  std::string copione, foto;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto valore = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(kUso, stdout);
      return 0;
    } else if (a == "--memory") {
      memoria = true;
    } else if (a == "--difficulty" && valore(v) && Intero(v, livello) && livello >= 1 && livello <= 3) {
    } else if (a == "--mistakes" && valore(v) && Intero(v, sbagli)) {
    } else if (a == "--seed" && valore(v) && Intero(v, seme)) {
    } else if (a == "--script" && valore(v)) {
      copione = v;
    } else if (a == "--shots" && valore(v)) {
      foto = v;
    } else {
      std::fprintf(stderr, "zibrondo_road: bad argument \"%s\"\n%s", a.c_str(), kUso);
      return 2;
    }
  }

  int gargc = 1;  // failures on the way print as the tests print them
  ::testing::InitGoogleTest(&gargc, argv);
  if (!foto.empty()) std::filesystem::create_directories(foto);
  const auto inizio = std::chrono::steady_clock::now();
  zbtest::HarnessOptions o;
  o.seed = static_cast<std::uint64_t>(seme);
  zbtest::Harness h(o);
  zbtest::Giocatore bambino(h, static_cast<int>(sbagli));
  zbtest::Strada strada(h, bambino);
  zbtest::Strada::Esito esito = zbtest::Strada::Esito::Fallita;
  if (memoria) esito = strada.Memoria() ? zbtest::Strada::Esito::Giocata : zbtest::Strada::Esito::Fallita;
  else esito = strada.Tutta(static_cast<int>(livello));
  const double muro = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();

  const char* const nomi[] = {"", "easy", "medium", "hard"};
  std::printf("road: %s, %lld mistake(s) per game, seed %lld\n\n", memoria ? "memory section" : nomi[livello], sbagli,
              seme);
  std::printf("%10s  %-14s  %s\n", "time (s)", "scene", "keys written");
  const auto& visite = h.Visits();
  for (std::size_t i = 0; i < visite.size(); ++i) {
    const std::size_t fine = i + 1 < visite.size() ? visite[i + 1].writes : h.Writes().size();
    std::string chiavi;
    for (std::size_t w = visite[i].writes; w < fine; ++w) chiavi += (chiavi.empty() ? "" : " ") + h.Writes()[w];
    std::printf("%10.2f  %-14s  %s\n", h.FrameTime(visite[i].frame), visite[i].scene.c_str(), chiavi.c_str());
  }
  if (memoria) {
    std::printf("\nlevels played: %d\n", esito == zbtest::Strada::Esito::Giocata ? 3 : 0);
    std::printf("pairs that differed and rounds lost: %d\n", bambino.Sbagli());
  } else {
    std::printf("\nstations played: %zu", strada.Giocate().size());
    for (const auto& s : strada.Giocate()) std::printf(" %s", s.c_str());
    std::printf("\nmistakes made: %d\n", bambino.Sbagli());
  }
  std::printf("simulated time: %.1f s; wall time: %.2f s\n", h.FrameTime(h.World().GetTime().FrameCount()), muro);
  for (const auto& line : h.EngineLog()) std::printf("engine: %s\n", line.c_str());

  if (!copione.empty()) {
    std::ofstream out(copione);
    out << "# The road of zibrondo_road --difficulty " << livello << " --mistakes " << sbagli << " --seed " << seme
        << (memoria ? " --memory" : "") << "; play it with zibrondo --seed " << seme << " --script " << copione << "\n";
    for (const auto& r : foto.empty() ? h.InputScript() : zbtest::CopioneConFoto(h, foto)) out << r << "\n";
    if (!out) {
      std::fprintf(stderr, "zibrondo_road: cannot write %s\n", copione.c_str());
      return 1;
    }
  }
  if (esito == zbtest::Strada::Esito::NonPronta) {
    std::printf("the road stops at %s\n", strada.Perche().c_str());
    return 3;
  }
  const bool guasti = ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
  return esito == zbtest::Strada::Esito::Giocata && !guasti ? 0 : 1;
}
