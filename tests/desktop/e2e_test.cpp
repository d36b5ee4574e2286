// The real program in a virtual display: it starts, runs the logo into the main menu,
// shows the title card as the engine state has it, and ends cleanly when told to.
// The binary is $ZB_BINARY, else the zibrondo found above this test program. The
// screenshot stays in the build directory as e2e_menu.png.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/desktop/DesktopTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/Programma.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Processor time used by the process so far, user plus system, in clock ticks. The program's name
// stands in parentheses and may itself hold spaces or a parenthesis, so counting starts after the
// last one: field 3 comes first, and 14 and 15 are the two times.
long CpuTicks(pid_t pid) {
  std::string stat = zbtest::LeggiFile("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream ss(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && ss >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// Resident memory in KiB, or -1 when there is no such line. stol skips the blanks after the label
// and stops at the unit.
long RssKiB(pid_t pid) {
  std::stringstream ss(zbtest::LeggiFile("/proc/" + std::to_string(pid) + "/status"));
  std::string line;
  while (std::getline(ss, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Asks every 50 ms until the condition holds or the limit has passed. The steady clock keeps a
// change of the system time from stretching or cutting the wait.
template <class F>
bool WaitFor(F done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  // One last look, for a condition that came true during the final sleep.
  return done();
}

// Colour without alpha, so pictures that differ only in alpha compare equal. The surface must have
// 32 bits a pixel, since the pitch in bytes is divided by four.
std::uint32_t PixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
}

TEST(EndToEnd, TheProgramShowsTheMenuTitleCardUnderXvfbAndEndsCleanly) {
  if (!zbtest::SulPercorso("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  const fs::path binary = zbtest::Zibrondo();
  ASSERT_FALSE(binary.empty()) << "no zibrondo binary found; set ZB_BINARY";
  const fs::path shot = binary.parent_path() / "e2e_menu.png";
  char tmpl[] = "/tmp/zb-e2e-XXXXXX";
  const fs::path tmp = mkdtemp(tmpl);
  const fs::path settings = tmp / "settings";
  std::error_code ec;
  // A picture left by an earlier run would make the later wait for the file succeed at once.
  fs::remove(shot, ec);

  zbtest::DisplayVirtuale display;
  ASSERT_TRUE(display.Start()) << "Xvfb did not start";

  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.Display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A dummy driver inherited from the surroundings would keep the window off the virtual
    // display.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("ZIBRONDO_RENDERER");
    setenv("ZIBRONDO_SCREENSHOT", shot.c_str(), 1);
    int out = open((tmp / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((tmp / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1), dup2(err, 2);
    execl(binary.c_str(), binary.c_str(), "--settings", settings.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit leaves without running the exit handlers or flushing the
    // buffers copied from the test program.
    _exit(127);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  bool exited = false;
  // A child can be collected only once, so its end is remembered and waitpid is not called again.
  // The status it stored is judged further down.
  auto alive = [&] {
    if (exited) return false;
    if (waitpid(pid, &status, WNOHANG) == pid) exited = true;
    return !exited;
  };
  // The logo hands over to the menu, which marks the start of play in the settings.
  bool menu = WaitFor([&] { return !alive() || zbtest::LeggiFile(settings).find("inizio=") != std::string::npos; }, 60s);
  // The wait also ends when the program dies early, so being alive is checked again here.
  ASSERT_TRUE(menu && alive()) << "the menu never came; stderr:\n" << zbtest::LeggiFile(tmp / "stderr");
  std::this_thread::sleep_for(1s);  // the menu's first frames

  // Figures for the record (not pass/fail: timing depends on the machine).
  long rss = RssKiB(pid);
  long before = CpuTicks(pid);
  std::this_thread::sleep_for(5s);
  // Ticks become seconds, then a share of the five seconds: 10 more ticks at 100 a second are 0.1
  // s, or 2 %.
  double idle = double(CpuTicks(pid) - before) / double(sysconf(_SC_CLK_TCK)) / 5.0 * 100.0;
  std::string first = zbtest::LeggiFile(shot.string() + ".first-frame");
  std::printf("[ figures  ] first frame %s ms after start; resident %.1f MiB at the menu; idle %.2f %% of a core\n",
              first.empty() ? "?" : first.substr(0, first.find('\n')).c_str(), double(rss) / 1024.0, idle);
  ::testing::Test::RecordProperty("first_frame_ms", first.substr(0, first.find('\n')));
  ::testing::Test::RecordProperty("menu_rss_kib", std::to_string(rss));
  ::testing::Test::RecordProperty("idle_cpu_percent", std::to_string(idle));

  ASSERT_EQ(kill(pid, SIGUSR1), 0);
  ASSERT_TRUE(WaitFor([&] { return fs::exists(shot); }, 10s)) << "no screenshot; stderr:\n" << zbtest::LeggiFile(tmp / "stderr");

  // Sent only once the screenshot is there, because the program has to be running to write it.
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(WaitFor([&] { return !alive(); }, 10s)) << "the program did not end on SIGTERM";
  // Death by the signal itself would not count as an exit, so the program must handle SIGTERM and
  // return 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "exit status " << status << "; stderr:\n" << zbtest::LeggiFile(tmp / "stderr");

  // Not blank: many colours, no single one covering nearly everything.
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The file's pixel layout may vary; PixelAt needs this one.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(img->w, 1280);
  ASSERT_EQ(img->h, 720);
  std::map<std::uint32_t, int> histogram;
  for (int y = 0; y < img->h; ++y)
    for (int x = 0; x < img->w; ++x) ++histogram[PixelAt(img, x, y)];
  int commonest = 0;
  for (auto& [c, n] : histogram) commonest = std::max(commonest, n);
  EXPECT_GT(histogram.size(), 16u);
  EXPECT_LT(double(commonest) / (img->w * img->h), 0.95);

  // The title card as the engine lays it out, drawn offscreen, matches the window's.
  zbtest::StartHeadlessSdl();
  // The same scene is run inside the test, giving the layout that the window is measured against.
  zbtest::Harness h;
  ASSERT_TRUE(h.Open("Menu"));
  h.Advance(1.0);
  eng::Object* title = h.Find("titoloText");
  ASSERT_NE(title, nullptr) << "the menu has no title card object";
  eng::PictureCatalogue pictures;
  pictures.LoadFolder(zbtest::RepoDir() / "assets" / "pictures");
  zbtest::Offscreen ref(1280, 720);
  eng::sdl::SceneDrawer drawer(ref.renderer, pictures, eng::sdl::DefaultFonts());
  drawer.Draw(h.World(), 1280, 720);
  auto m = eng::sdl::ViewMapping::ForScreen(1280, 720);
  eng::Vec2 size = title->GetImage() ? title->GetImage()->size : title->GetText()->size;
  eng::Vec2 c = m.WorldToScreen(title->Position());
  // Half the card's width in pixels. At 720 px high a unit is 72 px, so a card 10 units wide gives
  // 360. The scale is taken without its sign because a mirrored card has a negative one.
  float hw = size.x * std::abs(title->WorldScale().x) * m.pixelsPerUnit / 2;
  float hh = size.y * std::abs(title->WorldScale().y) * m.pixelsPerUnit / 2;
  int same = 0, total = 0;
  std::map<std::uint32_t, int> cardColours;
  // The card's box is cut to the screen, so no pixel outside either picture is read.
  for (int y = std::max(0, int(c.y - hh)); y < std::min(720, int(c.y + hh)); ++y)
    for (int x = std::max(0, int(c.x - hw)); x < std::min(1280, int(c.x + hw)); ++x) {
      auto r = ref.At(x, y);
      std::uint32_t s = PixelAt(img, x, y);
      int dr = std::abs(int((s >> 16) & 255) - r.r), dg = std::abs(int((s >> 8) & 255) - r.g),
          db = std::abs(int(s & 255) - r.b);
      // A pixel matches when its worst channel is off by at most 24, which allows for small
      // differences in blending and edges; one channel off by 25 is a miss.
      same += std::max({dr, dg, db}) <= 24;
      ++total;
      ++cardColours[s];
    }
  ASSERT_GT(total, 1000) << "the title card is (nearly) empty";
  EXPECT_GT(cardColours.size(), 4u) << "the title card area is flat";
  EXPECT_GT(double(same) / total, 0.9) << "the window's title card differs from the engine's";
  SDL_FreeSurface(img);
  fs::remove_all(tmp, ec);
}

}  // namespace
