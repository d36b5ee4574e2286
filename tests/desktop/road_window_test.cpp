// The easy road in the real window under a virtual display: the scripted player's road,
// written as a script with a screenshot of every scene it passes, is played by the program
// at its fixed frame and ends with the keys the harness saw. The screenshots stay in the
// build folder, under road_window/, in road order, for a person to look through.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/desktop/DesktopTestSupport.h"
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

/// Distinct colours in the picture, at most `tetto`.
std::size_t Colori(const fs::path& png, std::size_t tetto) {
  SDL_Surface* caricata = IMG_Load(png.c_str());
  if (!caricata) return 0;
  SDL_Surface* img = SDL_ConvertSurfaceFormat(caricata, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(caricata);
  std::set<std::uint32_t> visti;
  for (int y = 0; y < img->h && visti.size() < tetto; y += 4)
    for (int x = 0; x < img->w && visti.size() < tetto; x += 4)
      visti.insert(static_cast<const std::uint32_t*>(img->pixels)[y * (img->pitch / 4) + x] & 0xFFFFFFu);
  SDL_FreeSurface(img);
  return visti.size();
}

TEST(RoadWindow, TheEasyRoadPlaysInTheWindowWithAScreenshotOfEveryScene) {
  if (!zbtest::SulPercorso("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  const fs::path programma = zbtest::Zibrondo();
  ASSERT_FALSE(programma.empty()) << "no zibrondo binary found; set ZB_BINARY";
  const fs::path cartella = programma.parent_path() / "road_window";
  std::error_code ec;
  fs::remove_all(cartella, ec);
  fs::create_directories(cartella);

  zbtest::HarnessOptions o;
  o.seed = 777;
  zbtest::Harness h(o);
  zbtest::Giocatore bambino(h);
  zbtest::Strada strada(h, bambino);
  const zbtest::Strada::Esito esito = strada.Tutta(1);
  ASSERT_NE(esito, zbtest::Strada::Esito::Fallita);
  if (esito == zbtest::Strada::Esito::NonPronta) std::printf("[ note     ] the easy road stops at %s\n", strada.Perche().c_str());
  const std::vector<std::string> copione = zbtest::CopioneConFoto(h, cartella);
  {
    std::ofstream out(cartella / "road.txt");
    for (const auto& r : copione) out << r << "\n";
  }
  std::vector<fs::path> foto;
  for (const auto& r : copione)
    if (const auto k = r.find(" shot "); k != std::string::npos) foto.emplace_back(r.substr(k + 6));

  // A desktop session always has a runtime folder; without one, a video probe that passes
  // over to Wayland (when the X connection is slow to answer under load) writes a line of
  // its own to stderr.
  const fs::path runtime = cartella / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
  zbtest::DisplayVirtuale display;
  ASSERT_TRUE(display.Start()) << "Xvfb did not start";
  const auto inizio = std::chrono::steady_clock::now();
  const zbtest::Uscita u = zbtest::Esegui(
      programma, {"--settings", (cartella / "settings").string(), "--seed", "777", "--script", (cartella / "road.txt").string()},
      {{"DISPLAY", display.Display()}, {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", ""}, {"ZIBRONDO_RENDERER", ""},
       {"ZIBRONDO_DATA", ""}, {"ZIBRONDO_SETTINGS", ""}, {"ZIBRONDO_SCREENSHOT", ""},
       {"XDG_RUNTIME_DIR", runtime.string()}},
      900);
  const double muro = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
  ASSERT_TRUE(u.finita) << "the window was still playing the road";
  EXPECT_EQ(u.codice, 0) << u.err;
  // A virtual display has no sound card; nothing else may reach the engine channel, and
  // every script line is played.
  for (const auto& r : Righe(u.err))
    if (r != "engine: no audio device (driver dummy); running silent") ADD_FAILURE() << r;
  EXPECT_EQ(Righe(zbtest::LeggiFile(cartella / "settings")), zbtest::RigheImpostazioni(h));

  zbtest::StartHeadlessSdl();
  ASSERT_GT(foto.size(), 20u);
  for (const fs::path& f : foto) EXPECT_GT(Colori(f, 17), 16u) << f << " is missing or flat";
  std::printf("[ figures  ] %zu screenshots in %s; %zu stations; %.0f s of game in %.1f s of wall time\n", foto.size(),
              cartella.c_str(), strada.Giocate().size(), h.FrameTime(h.World().GetTime().FrameCount()), muro);
}

}  // namespace
