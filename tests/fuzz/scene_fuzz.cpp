// libFuzzer target: the scene-file loader and validator. Each input is one scene file in an
// in-memory (tmpfs) scene folder searched before the real scenes; a valid one is opened and
// played for a few frames with a touch, then an empty scene clears it away.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/PictureCatalogue.h"
#include "engine/World.h"

namespace {

const std::filesystem::path kRepo = ZB_SOURCE_DIR;

std::filesystem::path Folder() {
  static const std::filesystem::path dir = [] {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    auto d = base / ("zb_scene_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    std::ofstream(d / "Vuoto.json") << R"({"objects": []})";
    return d;
  }();
  return dir;
}

eng::World& TheWorld() {
  static std::unique_ptr<eng::World> world = [] {
    eng::WorldOptions o;
    o.scenesDir = kRepo / "scenes";
    o.extraSceneDirs = {Folder()};
    o.soundCatalogue = kRepo / "assets" / "sounds";
    auto pictures = std::make_shared<eng::PictureCatalogue>();
    pictures->LoadFolder(kRepo / "assets" / "pictures");
    o.pictureExists = [pictures](const std::string& n) { return pictures->Has(n); };
    o.random = std::make_unique<eng::SeededRandom>(1);
    return std::make_unique<eng::World>(std::move(o));
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::World& w = TheWorld();
  {
    std::ofstream out(Folder() / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  w.GetLog().Clear();
  if (w.ValidateScene("Fuzz").empty() && w.OpenScene("Fuzz")) {
    auto& in = w.GetInput();
    in.FeedTouchDown(w.GetCamera().WorldToScreen({0, 0}));
    for (int i = 0; i < 10 && !w.QuitRequested(); ++i) w.Frame(1.0 / 60.0);
    in.FeedTouchUp(w.GetCamera().WorldToScreen({1, 1}));
    w.Frame(1.0 / 60.0);
    w.OpenScene("Vuoto");
    w.GetTime().SetTimeScale(1);
  }
  w.GetLog().Clear();
  return 0;
}
