// Redrawing only what changed gives, pixel for pixel, the frame a whole redraw gives,
// and touches little of the screen when little changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "engine/Animator.h"
#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/desktop/DesktopTestSupport.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec2;

// Where the two targets first differ, or "" when they are equal.
std::string FirstDifference(const zbtest::Offscreen& a, const zbtest::Offscreen& b) {
  // Loops over the size of the first target, so the second must be at least as large. Alpha is not
  // compared. Pass the reference second, since the message gives its colour after "instead of".
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x) {
      auto p = a.At(x, y), q = b.At(x, y);
      if (p.r != q.r || p.g != q.g || p.b != q.b)
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p.r) + "/" +
               std::to_string(p.g) + "/" + std::to_string(p.b) + " instead of " + std::to_string(q.r) + "/" +
               std::to_string(q.g) + "/" + std::to_string(q.b);
    }
  return "";
}

// Adds up the areas without looking for overlaps, so pixels covered by two rectangles count twice.
long long Drawn(const std::vector<SDL_Rect>& rects) {
  long long n = 0;
  for (const SDL_Rect& r : rects) n += (long long)r.w * r.h;
  return n;
}

// Gives each test its own small catalogue on disk. It holds only drawn shapes and no SVG, which
// lets two separate drawers be compared pixel for pixel.
class RedrawTest : public ::testing::Test {
 protected:
  static constexpr int kW = 320, kH = 180;
  void SetUp() override {
    zbtest::StartHeadlessSdl();
    char tmpl[] = "/tmp/zb-redraw-XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::create_directories(dir_ / "pictures");
    std::ofstream(dir_ / "pictures" / "t.json") << R"({"pictures": {
      "sky": {"shape": "rect", "color": "#3366cc", "outline": "none"},
      "ball": {"shape": "circle", "color": "#ffcc00"},
      "star": {"shape": "star", "color": "#ff4488", "label": "7"},
      "half": {"shape": "polygon", "color": "#ffffff", "outline": "none",
               "points": [[0, 0], [0.5, 0], [0.5, 1], [0, 1]]}}})";
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a catalogue
    // that did not load.
    ASSERT_EQ(pictures_.LoadFolder(dir_ / "pictures"), "");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  eng::Object& Sprite(eng::World& w, const std::string& name, const std::string& pic, Vec2 pos, Vec2 size,
                      int order) {
    // Returns the object so that the caller can go on and turn it or give it a parent in the same
    // statement.
    eng::Object& o = w.CreateObject(name);
    o.SetLocalPosition(pos);
    auto& s = o.AddSprite();
    s.picture = pic;
    s.size = size;
    s.sortingOrder = order;
    return o;
  }
  // A menu-like screen: a background, overlapping pictures, a turned one, a button and a label.
  void Build(eng::World& w) {
    // The tests fetch objects by these names. The ball reaches from -4 to -2 across and the star
    // from -3.2 to -1.2, so changing one of them also means repainting the part of the other that
    // it shares.
    Sprite(w, "sky", "sky", {0, 0}, {17.8f, 10}, -10);
    Sprite(w, "ball", "ball", {-3, 1}, {2, 2}, 1);
    Sprite(w, "star", "star", {-2.2f, 1.4f}, {2, 2}, 2);
    Sprite(w, "turned", "half", {4, -2}, {1.5f, 1.5f}, 0).SetLocalRotation(30);
    eng::Object& parent = w.CreateObject("group");
    // The child hangs under a parent without a picture, so switching off "group" has to remove
    // something that was not changed itself.
    Sprite(w, "child", "ball", {6, 3}, {1, 1}, 0).SetParent(&parent);
    eng::Object& b = w.CreateObject("button");
    b.SetLocalPosition({0, -3});
    auto& button = b.AddButton();
    button.picture = "star";
    button.size = {1.6f, 1.6f};
    eng::Object& l = w.CreateObject("label");
    l.SetLocalPosition({0, 3.5f});
    auto& t = l.AddText();
    t.text = "Ciao";
    t.fontSize = 1;
    t.size = {8, 1.5f};
    t.color = {1, 1, 1, 1};
  }
  fs::path dir_;
  eng::PictureCatalogue pictures_;
};

TEST_F(RedrawTest, EveryKindOfChangeRedrawsToTheSameFrameAsAWholeRedraw) {
  // The change is applied after a first whole frame. The last flag is false only for the
  // background, which fills the screen and so cannot stay below the area limit.
  struct Case {
    const char* what;
    std::function<void(zbtest::Harness&)> change;
    bool small;  // touches a small part of the screen
  } cases[] = {
      {"a picture moves by a fraction of a pixel", [](auto& h) { h.Get("ball").SetLocalPosition({-2.97f, 1.01f}); },
       true},
      {"a picture jumps across the screen", [](auto& h) { h.Get("ball").SetLocalPosition({5, -1}); }, true},
      {"a tint changes", [](auto& h) { h.Get("star").GetSprite()->color = {0.2f, 1, 0.2f, 0.6f}; }, true},
      {"a picture fades out", [](auto& h) { h.Get("star").GetSprite()->color.a = 0; }, true},
      {"a picture is hidden", [](auto& h) { h.Get("ball").GetSprite()->visible = false; }, true},
      {"a parent is switched off", [](auto& h) { h.Get("group").SetActive(false); }, true},
      {"a picture is destroyed", [](auto& h) { h.World().Destroy(h.Get("turned")); }, true},
      {"a picture appears",
       [this](auto& h) { Sprite(h.World(), "new", "ball", {-6, -3}, {1.2f, 1.2f}, 3); }, true},
      {"the lower of two overlapping pictures comes on top",
       [](auto& h) { h.Get("ball").GetSprite()->sortingOrder = 5; }, true},
      {"a picture turns", [](auto& h) { h.Get("turned").SetLocalRotation(75); }, true},
      {"a picture grows and is mirrored", [](auto& h) { h.Get("star").SetLocalScale({-1.3f, 1.3f, 1}); }, true},
      {"a label's text changes", [](auto& h) { h.Get("label").GetText()->text = "Ciao ciao!"; }, true},
      {"a button can no longer be pressed", [](auto& h) { h.Get("button").GetButton()->interactable = false; },
       true},
      {"the background changes colour", [](auto& h) { h.Get("sky").GetSprite()->color = {1, 0.5f, 0.5f, 1}; },
       false},
  };
  for (const Case& c : cases) {
    // Each case starts from a new world, since the change before it has altered or destroyed
    // objects.
    zbtest::Harness h;
    Build(h.World());
    // The kept target receives its first frame and then only the changes, while the fresh one is
    // drawn whole both times.
    zbtest::Offscreen kept(kW, kH), fresh(kW, kH);
    eng::sdl::SceneDrawer changes(kept.renderer, pictures_, eng::sdl::DefaultFonts());
    eng::sdl::SceneDrawer whole(fresh.renderer, pictures_, eng::sdl::DefaultFonts());
    // Both drawers see the world before the change; without this frame DrawChanges would have
    // nothing to compare with.
    changes.Draw(h.World(), kW, kH);
    whole.Draw(h.World(), kW, kH);
    c.change(h);
    h.Step();
    long long drawn = Drawn(changes.DrawChanges(h.World(), kW, kH));
    whole.Draw(h.World(), kW, kH);
    EXPECT_EQ(FirstDifference(kept, fresh), "") << c.what;
    // Equal frames are not enough: the drawer must also report the area it touched.
    EXPECT_GT(drawn, 0) << c.what;
    if (c.small) {
      // A quarter of 320 by 180 is 14400 pixels. A drawer that simply repainted everything would
      // give the right frame but fail here.
      EXPECT_LT(drawn, kW * kH / 4) << c.what;
    }
  }
}

TEST_F(RedrawTest, AFrameWhereNothingChangedDrawsNothing) {
  zbtest::Harness h;
  Build(h.World());
  zbtest::Offscreen target(kW, kH);
  eng::sdl::SceneDrawer drawer(target.renderer, pictures_, eng::sdl::DefaultFonts());
  drawer.Draw(h.World(), kW, kH);
  // A pixel the drawer would overwrite if it drew anything at all.
  static_cast<std::uint32_t*>(target.surface->pixels)[90 * (target.surface->pitch / 4) + 160] = 0xff010203;
  h.Step();
  // The empty list says that nothing was drawn, and the planted pixel proves it: its blue value of
  // 3 would be gone if the drawer had painted without reporting it.
  EXPECT_TRUE(drawer.DrawChanges(h.World(), kW, kH).empty());
  EXPECT_EQ(target.At(160, 90).b, 3);
}

TEST_F(RedrawTest, ANewSizeOrADroppedTextureRedrawsTheWholeScreen) {
  zbtest::Harness h;
  Build(h.World());
  // Both targets already have the later, larger size, although the first frame fills only 320 by
  // 180 of it.
  zbtest::Offscreen big(400, 180), ref(400, 180);
  eng::sdl::SceneDrawer drawer(big.renderer, pictures_, eng::sdl::DefaultFonts());
  eng::sdl::SceneDrawer whole(ref.renderer, pictures_, eng::sdl::DefaultFonts());
  drawer.Draw(h.World(), kW, kH);
  // White everywhere makes any part that is not redrawn differ from the reference.
  big.Clear(255, 255, 255, 255);
  // The list comes back by reference, so it is read before the drawer is called again.
  auto& rects = drawer.DrawChanges(h.World(), 400, 180);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(Drawn(rects), 400 * 180);
  whole.Draw(h.World(), 400, 180);
  EXPECT_EQ(FirstDifference(big, ref), "");

  // The world and the size stay the same from here on, so the reference frame remains valid and
  // only the emptied cache can cause the redraw.
  drawer.Cache().Clear();  // what a renderer reset does
  big.Clear(255, 255, 255, 255);
  EXPECT_EQ(Drawn(drawer.DrawChanges(h.World(), 400, 180)), 400 * 180);
  EXPECT_EQ(FirstDifference(big, ref), "");
}

TEST_F(RedrawTest, APictureStretchedWhileItPulsesStaysRightAsSomethingMovesAcrossIt) {
  zbtest::Harness h;
  Build(h.World());
  // The pulse has order 3 and the ball 1, so the ball passes beneath it and every step uncovers
  // and covers parts of the larger picture.
  eng::Object& pulse = Sprite(h.World(), "pulse", "star", {2, 0}, {5, 5}, 3);
  eng::Object& ball = h.Get("ball");
  zbtest::Offscreen kept(kW, kH), fresh(kW, kH);
  eng::sdl::SceneDrawer changes(kept.renderer, pictures_, eng::sdl::DefaultFonts());
  eng::sdl::SceneDrawer whole(fresh.renderer, pictures_, eng::sdl::DefaultFonts());
  for (int frame = 0; frame < 24; ++frame) {
    // A few frames of a scale pulse (drawn stretched from a coarse size), then the ball
    // crosses the still pulse in small steps.
    if (frame < 6) pulse.SetLocalScale({1 + 0.07f * float(frame), 1 + 0.07f * float(frame), 1});
    else ball.SetLocalPosition({-3 + 0.37f * float(frame), 0.2f});
    h.Step();
    // No whole frame comes first on this drawer: its first DrawChanges has to paint the complete
    // screen by itself, which frame 0 checks.
    changes.DrawChanges(h.World(), kW, kH);
    whole.Draw(h.World(), kW, kH);
    // Stops at the first bad frame, since kept pixels carry an error on into the frames after it.
    ASSERT_EQ(FirstDifference(kept, fresh), "") << "frame " << frame;
  }
}

TEST_F(RedrawTest, APictureAtRestAfterAPulseIsDrawnAtItsOwnSizeAgain) {
  zbtest::Harness h;
  Build(h.World());
  eng::Object& pulse = Sprite(h.World(), "pulse", "star", {2, 0}, {5, 5}, 3);
  zbtest::Offscreen kept(kW, kH), fresh(kW, kH);
  eng::sdl::SceneDrawer drawer(kept.renderer, pictures_, eng::sdl::DefaultFonts());
  // The scale grows for 20 frames up to 1.38 and then rests for 70, time enough for the drawer to
  // replace the stretched picture by one made at the final size.
  for (int frame = 0; frame < 90; ++frame) {
    if (frame < 20) pulse.SetLocalScale({1 + 0.02f * float(frame), 1 + 0.02f * float(frame), 1});
    h.Step();
    drawer.DrawChanges(h.World(), kW, kH);
  }
  // A drawer that never saw the pulse makes the picture at its drawn size.
  eng::sdl::SceneDrawer still(fresh.renderer, pictures_, eng::sdl::DefaultFonts());
  still.Draw(h.World(), kW, kH);
  EXPECT_EQ(FirstDifference(kept, fresh), "");
}

// A slow turn moves a picture's corners by a fraction of a pixel a frame: the window
// redraws it when that adds up to something seen, not every frame.
TEST_F(RedrawTest, ASlowTurnIsRedrawnOnlyWhenItsCornersMoveBySomethingSeen) {
  zbtest::Harness h;
  Build(h.World());
  eng::Object& turned = h.Get("turned");  // 27 px square: its corners 19 px from its centre
  zbtest::Offscreen kept(kW, kH), fresh(kW, kH);
  eng::sdl::SceneDrawer drawer(kept.renderer, pictures_, eng::sdl::DefaultFonts());
  drawer.Draw(h.World(), kW, kH);
  int redrawn = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    turned.SetLocalRotation(30 + 0.05f * float(frame));  // 15 degrees: 5 px at the corners
    h.Step();
    // Counts frames and not pixels: the comparison adds 1 when anything was drawn and 0 otherwise.
    redrawn += Drawn(drawer.DrawChanges(h.World(), kW, kH)) > 0;
  }
  // The corners travel about 5 px in all, so 5 to 12 redraws mean one for each 1 to 0.4 px. A
  // single frame moves them by less than 0.02 px.
  EXPECT_GE(redrawn, 5) << "a turn that shows must be drawn";
  EXPECT_LE(redrawn, 12) << "a turn too small to see was redrawn";
  eng::sdl::SceneDrawer whole(fresh.renderer, pictures_, eng::sdl::DefaultFonts());
  whole.Draw(h.World(), kW, kH);
  EXPECT_EQ(FirstDifference(kept, fresh), "");
}

// Every scene of the game played for a while with its own animations and a finger
// dragged across it: each frame redrawn from the changes equals the whole frame, drawn by
// the same drawer into a second target (the SVG rasteriser may vary a pixel between two
// makings of one picture, so a second drawer could differ for that alone).
TEST(RedrawScenes, EveryScenePlayedFrameByFrameLooksTheSameAsWholeRedraws) {
  zbtest::StartHeadlessSdl();
  eng::PictureCatalogue pictures;
  ASSERT_EQ(pictures.LoadFolder(zbtest::RepoDir() / "assets" / "pictures"), "");
  constexpr int w = 480, ht = 270;
  long long partial = 0;
  int scenes = 0;
  // Holds one frame of 480 by 270 pixels read back from the second target, and is reused for every
  // frame of every scene.
  std::vector<Uint32> whole(std::size_t(w * ht));
  for (auto& de : fs::directory_iterator(zbtest::RepoDir() / "scenes")) {
    if (de.path().extension() != ".json") continue;
    zbtest::Harness h;
    std::string name = de.path().stem().string();
    // A scene that does not open is passed over, and the count of opened scenes at the end keeps
    // this from emptying the test.
    if (!h.World().OpenScene(name)) continue;
    ++scenes;
    zbtest::Offscreen kept(w, ht);
    // Textures belong to the renderer that made them, so drawing twice with one drawer needs a
    // second target on the same renderer.
    SDL_Texture* second =
        SDL_CreateTexture(kept.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, ht);
    ASSERT_NE(second, nullptr) << SDL_GetError();
    eng::sdl::SceneDrawer drawer(kept.renderer, pictures, eng::sdl::DefaultFonts());
    for (int frame = 0; frame < 150; ++frame) {
      // Frames 61 to 99 move the finger by 0.3 and 0.1 units each, and the release at 6, 1 is just
      // the next step on that line. The last 50 frames show what the touch set off.
      if (frame == 60) h.TouchDown({-6, -3});
      if (frame > 60 && frame < 100) h.TouchMove({-6 + 0.3f * float(frame - 60), -3 + 0.1f * float(frame - 60)});
      if (frame == 100) h.TouchUp({6, 1});
      h.Step();
      auto& rects = drawer.DrawChanges(h.World(), w, ht);
      // Counts only frames where something was drawn but less than the full 129600 pixels, the
      // ones that really test a partial redraw.
      if (Drawn(rects) < w * ht) partial += Drawn(rects) > 0;
      // SDL queues its draw calls. The flush carries them out on the kept surface, whose pixels
      // are read directly further down.
      SDL_RenderFlush(kept.renderer);
      SDL_SetRenderTarget(kept.renderer, second);
      // There is no Step between the two draws, so both show the same state of the world and the
      // next DrawChanges starts from what the kept target shows as well.
      drawer.Draw(h.World(), w, ht);
      // Reads from the current target, so it has to come before the switch back. The last argument
      // is the length of a row in bytes.
      SDL_RenderReadPixels(kept.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), w * 4);
      // Drawing returns to the kept surface here, or the next frame's changes would go into the
      // second target.
      SDL_SetRenderTarget(kept.renderer, nullptr);
      int bad = -1;
      // Stops at the first pixel whose colour differs; the mask drops alpha. One index serves both
      // buffers, which relies on surface rows without padding.
      for (int i = 0; i < w * ht && bad < 0; ++i)
        if ((static_cast<const Uint32*>(kept.surface->pixels)[i] ^ whole[std::size_t(i)]) & 0xffffff) bad = i;
      // The index is turned back into a place: 1000 is column 40 of row 2 at a width of 480. The
      // current scene is named too, because the touch may have led from the opened scene to
      // another.
      ASSERT_EQ(bad, -1) << name << " (now " << h.Scene() << "), frame " << frame << ", at " << bad % w << ","
                         << bad / w;
    }
    // The texture is made anew for each scene and has to be released while its renderer still
    // exists.
    SDL_DestroyTexture(second);
  }
  EXPECT_GT(scenes, 5);
  EXPECT_GT(partial, 0) << "no frame was redrawn in part, so nothing was compared";
}

}  // namespace
