// What the window shows for the engine state: placement in the letterboxed view, tint,
// order, mirroring, rotation, hidden and zero-scale parts, dimmed buttons, text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/PictureCatalogue.h"
#include "engine/World.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "tests/desktop/DesktopTestSupport.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec2;

TEST(ViewMapping, CameraScreenToWorldExactlyUndoesTheDrawnPlacementWithLetterbox) {
  // Three of these sizes are 16:9 and leave no bars. 1000x1000 puts bars above and below (the view
  // is 562.5 px high, from y 218.75), 3000x1000 puts them left and right, and 801x601 gives a view
  // height that is no whole number of pixels.
  struct Size {
    int w, h;
  } sizes[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {3000, 1000}, {801, 601}, {320, 180}};
  const Vec2 points[] = {{0, 0}, {-8.8f, 4.9f}, {8.8f, -4.9f}, {3.25f, -1.5f}, {-0.01f, 2}};
  for (const Size& s : sizes) {
    eng::Camera cam;
    cam.SetScreen(s.w, s.h);
    auto m = eng::sdl::ViewMapping::ForScreen(s.w, s.h);
    // The view keeps 16:9 and touches two opposite edges of the screen.
    EXPECT_NEAR(m.viewWidth / m.viewHeight, 16.0f / 9.0f, 1e-4) << s.w << "x" << s.h;
    EXPECT_TRUE(std::abs(m.viewWidth - float(s.w)) < 0.01f || std::abs(m.viewHeight - float(s.h)) < 0.01f);
    // Twice the origin plus the view makes up the screen only if the bars on both sides are equal:
    // 2 * 218.75 + 562.5 = 1000 for the square screen.
    EXPECT_NEAR(m.originX * 2 + m.viewWidth, float(s.w), 0.01f);
    EXPECT_NEAR(m.originY * 2 + m.viewHeight, float(s.h), 0.01f);
    for (Vec2 p : points) {
      Vec2 screen = m.WorldToScreen(p);
      Vec2 back = cam.ScreenToWorld(screen);
      EXPECT_NEAR(back.x, p.x, 1e-4) << s.w << "x" << s.h;
      EXPECT_NEAR(back.y, p.y, 1e-4) << s.w << "x" << s.h;
      // The camera and the drawer each work out the placement, so the two forward results are
      // compared as well. If they drifted apart, a touch would land beside the picture it aims at.
      Vec2 engine = cam.WorldToScreen(p);
      EXPECT_NEAR(engine.x, screen.x, 1e-3);
      EXPECT_NEAR(engine.y, screen.y, 1e-3);
    }
  }
}

// A world to draw into a 320x180 view (18 px a unit), with pictures of our own.
class DrawTest : public ::testing::Test {
 protected:
  // Runs before each test. The folder and its picture file must exist before LoadFolder reads
  // them, and the drawer is made last because it is handed the catalogue and the renderer.
  void SetUp() override {
    zbtest::StartHeadlessSdl();
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a string literal.
    char tmpl[] = "/tmp/zb-draw-XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::create_directories(dir_ / "pictures");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before LoadFolder opens it. White shapes without an outline let the tint
    // alone decide the colour that is read back.
    std::ofstream(dir_ / "pictures" / "t.json") << R"({"pictures": {
      "block": {"shape": "rect", "color": "#ffffff", "outline": "none"},
      "lefthalf": {"shape": "polygon", "color": "#ffffff", "outline": "none",
                   "points": [[0, 0], [0.5, 0], [0.5, 1], [0, 1]]},
      "disc": {"shape": "circle", "color": "#ffffff", "outline": "none"}}})";
    ASSERT_EQ(pictures_.LoadFolder(dir_ / "pictures"), "");
    drawer_ = std::make_unique<eng::sdl::SceneDrawer>(target_.renderer, pictures_, eng::sdl::DefaultFonts());
  }
  // The drawer goes first, while the renderer and the pictures it was given still exist. Removal
  // takes an error code, so a folder that can't be deleted doesn't throw out of the teardown.
  void TearDown() override {
    drawer_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Adds an object with a sprite of 2x2 units, 36 px square in this view and centred on pos: at x
  // -4 it covers -5 to -3. The reference returned lets a test change scale, rotation or flags
  // before drawing.
  eng::Object& Sprite(const std::string& name, Vec2 pos, eng::Color c, const std::string& pic = "block", int order = 0) {
    eng::Object& o = world().CreateObject(name);
    o.SetLocalPosition(pos);
    auto& s = o.AddSprite();
    s.picture = pic;
    s.color = c;
    s.size = {2, 2};
    s.sortingOrder = order;
    return o;
  }
  // Reads the pixel at a world point through the same mapping the window uses: {-4, 3} is pixel
  // 88,36. The fraction is cut off, so points are best kept well inside a shape, away from its
  // blended edge.
  zbtest::Offscreen::Px At(Vec2 world) {
    Vec2 p = eng::sdl::ViewMapping::ForScreen(target_.surface->w, target_.surface->h).WorldToScreen(world);
    return target_.At(int(p.x), int(p.y));
  }
  void Draw() { drawer_->Draw(world(), target_.surface->w, target_.surface->h); }
  eng::World& world() { return h_.World(); }

  zbtest::Harness h_;
  zbtest::Offscreen target_{320, 180};
  fs::path dir_;
  eng::PictureCatalogue pictures_;
  // Declared last and so destroyed first, before the catalogue and the target whose renderer it
  // holds, even when SetUp stopped early.
  std::unique_ptr<eng::sdl::SceneDrawer> drawer_;
};

const eng::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST_F(DrawTest, SpritesAreTintedPlacedAndStackedBySortingOrderThenCreation) {
  Sprite("red", {-4, 0}, kRed);
  // This one covers x from -1 to 1 and "below" from -0.5 to 1.5, so the point at 0.2 lies in both
  // and the one at 1.2 only in the lower.
  Sprite("onTop", {0, 0}, kGreen, "block", 5);
  Sprite("below", {0.5f, 0}, kBlue, "block", 1);  // created later, still under "onTop"
  // These two share order 0 and overlap from 3.5 to 5, where the point at 4.2 is read.
  Sprite("later", {4, 0}, kBlue);
  Sprite("laterStill", {4.5f, 0}, kGreen);
  eng::Object& faint = Sprite("faint", {-4, 3}, {1, 1, 1, 0.5f});
  (void)faint;
  Draw();
  auto red = At({-4, 0});
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  EXPECT_EQ(At({0.2f, 0}).g, 255);   // higher order wins where they overlap
  EXPECT_EQ(At({1.2f, 0}).b, 255);   // the rest of the lower one shows
  EXPECT_EQ(At({4.2f, 0}).g, 255);   // same order: the later one on top
  EXPECT_NEAR(At({-4, 3}).r, 128, 2);  // half alpha over black
  EXPECT_EQ(At({-7, -4}).r, 0);        // nothing where nothing is
}

TEST_F(DrawTest, HiddenInactiveDisabledAndZeroScaleSpritesDrawNothing) {
  Sprite("hidden", {-6, 0}, kWhite).GetSprite()->visible = false;
  Sprite("disabled", {-3, 0}, kWhite).GetSprite()->enabled = false;
  // The child's own flags are left alone; only its parent is switched off, so an empty spot at the
  // origin shows that the state is inherited.
  eng::Object& parent = world().CreateObject("parent");
  eng::Object& child = Sprite("child", {0, 0}, kWhite);
  child.SetParent(&parent);
  parent.SetActive(false);
  // A zero in one axis is enough to leave no area, though the height is still full.
  Sprite("flat", {3, 0}, kWhite).SetLocalScale({0, 1, 1});
  Sprite("shown", {6, 0}, kWhite);
  Draw();
  for (Vec2 p : {Vec2{-6, 0}, Vec2{-3, 0}, Vec2{0, 0}, Vec2{3, 0}}) EXPECT_EQ(At(p).r, 0) << p.x;
  // Without one sprite that does show, a drawer that drew nothing at all would pass the checks
  // above.
  EXPECT_EQ(At({6, 0}).r, 255);
}

TEST_F(DrawTest, NegativeXScaleMirrorsAndRotationTurnsCounterClockwise) {
  // The picture fills the left half of its box: the box spans x -6 to -4, white up to -5 and empty
  // beyond. The points half a unit either side of the centre tell the halves apart.
  Sprite("plain", {-5, 0}, kWhite, "lefthalf");
  Sprite("mirrored", {0, 0}, kWhite, "lefthalf").SetLocalScale({-1, 1, 1});
  Sprite("turned", {5, 0}, kWhite, "lefthalf").SetLocalRotation(90);
  Draw();
  EXPECT_EQ(At({-5.5f, 0}).r, 255);
  EXPECT_EQ(At({-4.5f, 0}).r, 0);
  EXPECT_EQ(At({-0.5f, 0}).r, 0);
  EXPECT_EQ(At({0.5f, 0}).r, 255);
  // A quarter turn to the left carries the left half to the bottom.
  EXPECT_EQ(At({5, -0.5f}).r, 255);
  EXPECT_EQ(At({5, 0.5f}).r, 0);
}

// A turned picture touches only what it covers: a round one, turned, shows as much as
// unturned, none of it cut away.
TEST_F(DrawTest, ATurnedPictureIsDrawnWholeWhateverItsAngle) {
  eng::Object& disc = Sprite("disc", {0, 0}, kWhite, "disc");
  disc.GetSprite()->size = {6, 6};
  // Draws afresh and counts the pixels brighter than half, so soft edge pixels count about as
  // often as not and the total stays close to the disc's area at any angle.
  auto lit = [&] {
    Draw();
    int n = 0;
    for (int y = 0; y < target_.surface->h; ++y)
      for (int x = 0; x < target_.surface->w; ++x) n += target_.At(x, y).r > 128;
    return n;
  };
  // A disc 108 px across covers about 9160 pixels. It is the measure for the turned ones, so it
  // must be taken before any rotation is set.
  const int still = lit();
  ASSERT_GT(still, 2500);  // about 108 px across
  for (float angle : {13.0f, 45.0f, 98.5f, -30.0f}) {
    disc.SetLocalRotation(angle);
    // The allowance is 2 % by whole-number division, about 183 pixels. That leaves room for edge
    // rounding but not for corners or sides cut off by the unturned box.
    EXPECT_NEAR(lit(), still, still / 50) << angle << " degrees";
  }
}

TEST_F(DrawTest, UiIsDrawnOverEverySpriteAndAButtonThatCannotBePressedIsDimmed) {
  // An order far above the image's shows that the UI wins by being UI and not by its number.
  Sprite("high", {0, 0}, kRed, "block", 1000);
  eng::Object& img = world().CreateObject("img");
  auto& image = img.AddImage();
  image.picture = "block";
  image.color = kGreen;
  image.size = {1, 1};
  eng::Object& on = world().CreateObject("on");
  on.SetLocalPosition({-5, 0});
  auto& b1 = on.AddButton();
  b1.picture = "block";
  b1.size = {2, 2};
  eng::Object& off = world().CreateObject("off");
  off.SetLocalPosition({5, 0});
  auto& b2 = off.AddButton();
  b2.picture = "block";
  b2.size = {2, 2};
  b2.interactable = false;
  Draw();
  EXPECT_EQ(At({0, 0}).g, 255);
  // No red left means the image covers the sprite; green alone could also come from the two being
  // added together.
  EXPECT_EQ(At({0, 0}).r, 0);
  EXPECT_EQ(At({-5, 0}).r, 255);
  EXPECT_NEAR(At({5, 0}).r, 102, 3);  // about 40 %
}

// A child's finger on a button: darker while held on it, as before once lifted or moved
// off; a button that cannot be pressed stays dimmed under the finger.
TEST_F(DrawTest, AButtonHeldDownIsDrawnDarkerUntilTheFingerLiftsOrLeavesIt) {
  eng::Object& on = world().CreateObject("on");
  on.SetLocalPosition({-4, 0});
  auto& b1 = on.AddButton();
  b1.picture = "block";
  b1.size = {3, 3};
  eng::Object& off = world().CreateObject("off");
  off.SetLocalPosition({4, 0});
  auto& b2 = off.AddButton();
  b2.picture = "block";
  b2.size = {3, 3};
  b2.interactable = false;
  // The digest is taken from the world before drawing, as a caller deciding whether to redraw
  // would take it. Returning it with the pixel lets one comparison check both.
  auto frame = [&] {
    const std::uint64_t digest = eng::sdl::SceneDrawer::Digest(world(), target_.surface->w, target_.surface->h);
    Draw();
    return std::make_pair(At({-4, 0}).r, digest);
  };
  const auto released = frame();
  EXPECT_EQ(released.first, 255);
  h_.TouchDown({-4, 0});
  const auto held = frame();
  EXPECT_NEAR(held.first, 204, 3) << "about 20 % darker";
  EXPECT_NE(held.second, released.second) << "the window redraws it";
  // The button is 3 units high and reaches 1.5 above its centre, so this point is still on it. The
  // next move, to x 0, is past its right edge at -2.5.
  h_.TouchMove({-4, 1});
  EXPECT_NEAR(frame().first, 204, 3) << "still on it";
  h_.TouchMove({0, 0});
  EXPECT_EQ(frame().first, 255) << "the finger left it";
  h_.TouchMove({-4, 0});
  EXPECT_NEAR(frame().first, 204, 3) << "back on it";
  h_.TouchUp({-4, 0});
  // Both the pixel and the digest must return to their first values; a trace of the touch left in
  // the digest would make it differ though the picture is the same.
  EXPECT_EQ(frame(), released);

  h_.TouchDown({4, 0});
  Draw();
  // 102 is 40 % of 255. Were the press applied on top of the dimming, 80 % of that would give
  // about 82.
  EXPECT_NEAR(At({4, 0}).r, 102, 3) << "dimmed, not pressed";
  h_.TouchUp({4, 0});
  b1.enabled = false;  // switched off: the look stays as it is
  h_.TouchDown({-4, 0});
  Draw();
  EXPECT_EQ(At({-4, 0}).r, 255);
  h_.TouchUp({-4, 0});
}

TEST_F(DrawTest, TheLetterboxStaysBlackAndNothingSpillsIntoIt) {
  zbtest::Offscreen wide(400, 180);  // 40 px bars left and right
  eng::sdl::SceneDrawer drawer(wide.renderer, pictures_, eng::sdl::DefaultFonts());
  // The view is 320 px wide and ends at x 360. This sprite reaches to 9.9 units, about x 378, so
  // without clipping it would paint 18 px of the right bar.
  Sprite("edge", {8.9f, 0}, kWhite);  // half outside the view
  drawer.Draw(world(), 400, 180);
  auto m = eng::sdl::ViewMapping::ForScreen(400, 180);
  EXPECT_NEAR(m.originX, 40, 0.01);
  Vec2 inside = m.WorldToScreen({8.7f, 0});
  EXPECT_EQ(wide.At(int(inside.x), int(inside.y)).r, 255);
  // 365 lies where the sprite would spill over, 395 beyond its reach.
  EXPECT_EQ(wide.At(365, 90).r, 0);
  EXPECT_EQ(wide.At(395, 90).r, 0);
}

TEST_F(DrawTest, AFullViewBackgroundPaintsTheViewAndTheBarsAreStillCleared) {
  zbtest::Offscreen tall(180, 180);  // bars above and below
  eng::sdl::SceneDrawer drawer(tall.renderer, pictures_, eng::sdl::DefaultFonts());
  // At 17.8 units it is a little wider than the view's 17.78, so it covers the view fully. The
  // view here is 101.25 px high and starts at y 39.375.
  Sprite("bg", {0, 0}, kBlue).GetSprite()->size = {17.8f, 10};
  Sprite("dot", {0, 0}, kRed);
  // White makes leftovers visible: a bar that was not cleared would give red plus blue of 510 and
  // not 0.
  tall.Clear(255, 255, 255, 255);  // what the last frame left
  drawer.Draw(world(), 180, 180);
  auto m = eng::sdl::ViewMapping::ForScreen(180, 180);
  EXPECT_EQ(tall.At(90, 2).r + tall.At(90, 2).b, 0);      // bar above
  EXPECT_EQ(tall.At(90, 177).r + tall.At(90, 177).b, 0);  // bar below
  auto left = tall.At(1, int(m.originY) + 5);
  EXPECT_EQ(left.b, 255);
  // White also has full blue, so the absence of red is what shows that the background was painted
  // here.
  EXPECT_EQ(left.r, 0);
  EXPECT_EQ(tall.At(90, 90).r, 255);
}

TEST_F(DrawTest, TextIsDrawnInItsColourAlignedInItsBox) {
  eng::Object& o = world().CreateObject("label");
  auto& t = o.AddText();
  t.text = "MMMM";
  t.color = kGreen;
  t.fontSize = 1;
  // The box runs from x -8 to 8, wide enough for the three places the word can take to stay apart.
  t.size = {16, 1.5f};
  // Counts text pixels between two world x positions, in the 20 rows around the middle of the
  // view. Asking for strong green and little red leaves out white and other bright colours.
  auto inked = [&](float x0, float x1) {
    auto m = eng::sdl::ViewMapping::ForScreen(320, 180);
    int n = 0;
    for (int x = int(m.WorldToScreen({x0, 0}).x); x < int(m.WorldToScreen({x1, 0}).x); ++x)
      for (int y = 80; y < 100; ++y) n += target_.At(x, y).g > 128 && target_.At(x, y).r < 60;
    return n;
  };
  struct Case {
    eng::TextAlign align;
    float x0, x1;
  } cases[] = {{eng::TextAlign::Left, -8, -4}, {eng::TextAlign::Center, -2, 2}, {eng::TextAlign::Right, 4, 8}};
  for (const Case& c : cases) {
    t.align = c.align;
    Draw();
    EXPECT_GT(inked(c.x0, c.x1), 30) << int(c.align);
    // The other two places must be empty, which also shows that the word drawn for the previous
    // alignment is gone.
    for (const Case& other : cases)
      if (other.align != c.align) {
        EXPECT_EQ(inked(other.x0, other.x1), 0) << int(c.align);
      }
  }
}

TEST_F(DrawTest, TexturesASceneNoLongerDrawsAreFreedSoonAfterTheChange) {
  eng::sdl::TextureCache cache(target_.renderer, pictures_, eng::sdl::DefaultFonts());
  cache.BeginFrame("A@320x180");
  ASSERT_NE(cache.Picture("lefthalf", 40, 40), nullptr);
  ASSERT_NE(cache.Picture("block", 40, 40), nullptr);
  std::size_t both = cache.Bytes();
  // The new key stands for another scene. "block" is asked for in each frame and has to stay,
  // while "lefthalf" is no longer asked for and must be gone within six frames.
  for (int frame = 0; frame < 6; ++frame) {
    cache.BeginFrame("B@320x180");
    ASSERT_NE(cache.Picture("block", 40, 40), nullptr);
  }
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_LT(cache.Bytes(), both);
}

TEST_F(DrawTest, APictureThatKeepsChangingSizeReusesAFewTextures) {
  eng::sdl::TextureCache cache(target_.renderer, pictures_, eng::sdl::DefaultFonts());
  cache.BeginFrame("A@320x180");
  for (int frame = 0; frame < 120; ++frame) {  // a two-second pulse from 60 to 90 px
    cache.BeginFrame("A@320x180");
    // The size climbs in half pixels from 60 to 89.5 and starts again after 60 frames; frame 30
    // gives 75. The key never changes, so it is not a change of scene that keeps the count low.
    float size = 60 + 30 * float(frame % 60) / 60;
    ASSERT_NE(cache.Picture("lefthalf", size, size), nullptr);
  }
  EXPECT_LE(cache.Count(), 8u);
}

TEST_F(DrawTest, APictureShownAtSeveralSizesAtOnceIsMadeAtEachOfThem) {
  eng::sdl::TextureCache cache(target_.renderer, pictures_, eng::sdl::DefaultFonts());
  const int sizes[] = {20, 33, 47};
  for (int frame = 0; frame < 40; ++frame) {
    cache.BeginFrame("A@320x180");
    // All three sizes are asked for within one frame, so none may take over another's texture,
    // unlike the pulse, where only one size is in use at a time.
    for (int size : sizes) {
      SDL_Texture* t = cache.Picture("lefthalf", float(size), float(size));
      ASSERT_NE(t, nullptr);
      int w = 0, h = 0;
      // The width is read from the texture itself: a neighbouring size handed out to be stretched
      // would not be null, yet would fail here.
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      EXPECT_EQ(w, size) << "frame " << frame;
    }
  }
  EXPECT_EQ(cache.Count(), 3u);
}

TEST_F(DrawTest, TheDigestChangesWithWhatIsShownAndOnlyThen) {
  eng::Object& o = Sprite("s", {0, 0}, kWhite);
  auto d0 = eng::sdl::SceneDrawer::Digest(world(), 320, 180);
  // A second digest of the untouched world must be equal, or an idle window would keep redrawing.
  EXPECT_EQ(eng::sdl::SceneDrawer::Digest(world(), 320, 180), d0);
  o.GetSprite()->color.a = 0.5f;
  auto d1 = eng::sdl::SceneDrawer::Digest(world(), 320, 180);
  EXPECT_NE(d1, d0);
  o.SetLocalPosition({1, 0});
  // Compared with d1, so the move alone accounts for the difference and not the earlier change of
  // alpha.
  EXPECT_NE(eng::sdl::SceneDrawer::Digest(world(), 320, 180), d1);
  EXPECT_NE(eng::sdl::SceneDrawer::Digest(world(), 640, 360), eng::sdl::SceneDrawer::Digest(world(), 320, 180));
}

}  // namespace
