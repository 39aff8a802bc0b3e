/*
 * Plays taps, drags and swipes on images, buttons, sliders and scroll views and checks the state
 * they end up in. The base fixture points the sprite library at a temporary folder, into which
 * tests write the pictures they need. The scroll tests build on it with a view and wider content,
 * and a swipe helper whose distance can be worked out exactly.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_library.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Widgets : public test::UiTest {
 protected:
  // The process id and GoogleTest's seed go into the name so that test programs running side by
  // side do not share a folder.
  fs::path dir = fs::temp_directory_path() / fmt::format("tw_ui_{}_{}", ::getpid(),
                                                          ::testing::UnitTest::GetInstance()->random_seed());

  void SetUp() override {
    fs::create_directories(dir / "sprites");
    // The root is set through a static call, so it is not tied to this fixture's context and has
    // to be pointed at the new folder before any sprite is looked up.
    SpriteLibrary::setRoot(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Only the size of the picture matters to the tests. A failed assertion here leaves this helper,
  // not the calling test.
  void writePng(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // Sprite names may contain folders, as in "tom/happy", and these must exist before the picture
    // can be saved.
    fs::create_directories((dir / "sprites" / (name + ".png")).parent_path());
    ASSERT_EQ(IMG_SavePNG(s, (dir / "sprites" / (name + ".png")).string().c_str()), 0);
    SDL_FreeSurface(s);
  }
};

TEST_F(Widgets, ImageNativeSizeComesFromTheSpriteFile) {
  writePng("tom/happy", 37, 21);
  GameObject& g = box("Face", {0, 0}, {10, 10});
  Image& image = *g.getComponent<Image>();
  EXPECT_EQ(image.nativeSize(), (Vec2{0, 0}));  // no sprite yet
  image.setSprite("tom/happy");
  EXPECT_EQ(image.nativeSize(), (Vec2{37, 21}));

  // Stretched anchors collapse so that the size is the sprite's.
  g.transform().setAnchorMin({0.2f, 0.2f});
  g.transform().setAnchorMax({0.8f, 0.9f});
  // The upper anchor moves onto the lower one. With anchors apart, part of the parent's size would
  // be added to the sprite's 37 x 21.
  image.setNativeSize();
  EXPECT_EQ(g.transform().anchorMax(), (Vec2{0.2f, 0.2f}));
  EXPECT_EQ(g.transform().rect().size(), (Vec2{37, 21}));
}

TEST_F(Widgets, AMissingSpriteIsLoggedOnceByNameAndGetsTheFallbackSize) {
  // Set up before the sprites are assigned, so that the very first message is caught.
  LogCapture logs;
  GameObject& a = box("A", {0, 0}, {10, 10});
  GameObject& b = box("B", {0, 0}, {10, 10});
  a.getComponent<Image>()->setSprite("bullSad");
  b.getComponent<Image>()->setSprite("bullSad");
  b.getComponent<Image>()->setNativeSize();
  // Two images ask for the same missing name, and one of them also asks for its size, yet there is
  // one message in all.
  EXPECT_EQ(logs.count("bullSad"), 1);
  EXPECT_EQ(b.transform().sizeDelta(), SpriteLibrary::kFallbackSize);

  // A name that climbs out of the sprite folder is treated as missing.
  writePng("../outside", 5, 5);
  // The picture does exist, next to the sprite folder and still inside the temporary one. The
  // refusal must therefore come from the name, not from a missing file.
  EXPECT_FALSE(SpriteLibrary::exists("../outside"));
  EXPECT_EQ(logs.count("../outside"), 1);
}

TEST_F(Widgets, FillAmountAndUvRectAreKeptSane) {
  Image& image = box("Rain", {0, 0}, {10, 10}).addComponent<Image>();
  image.setFillAmount(0.25f);
  EXPECT_EQ(image.fillAmount(), 0.25f);
  image.setFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount(), 1);
  image.setFillAmount(-1);
  EXPECT_EQ(image.fillAmount(), 0);
  image.setFillAmount(std::nanf(""));
  EXPECT_EQ(image.fillAmount(), 0);

  RawImage& sea = box("Sea", {0, 0}, {10, 10}, nullptr, false).addComponent<RawImage>();
  sea.setUvRect({0, 0.5f, 1, 1});
  EXPECT_EQ(sea.uvRect(), (Rect{0, 0.5f, 1, 1}));
  sea.setUvRect({std::nanf(""), 0, 1, 1});
  // One bad number rejects the whole rectangle: y keeps the earlier 0.5 and does not take the 0
  // that came with it.
  EXPECT_EQ(sea.uvRect().y, 0.5f);
}

TEST_F(Widgets, ButtonClicksOnlyWhileInteractableAndListenersCanBeRemoved) {
  GameObject& g = box("Jump", {0, 0}, {200, 100});
  Button& button = g.addComponent<Button>();
  int clicks = 0;
  button.onClick().addListener([&] { ++clicks; });

  input.tap(g);
  EXPECT_EQ(clicks, 1);
  button.setInteractable(false);
  input.tap(g);
  EXPECT_EQ(clicks, 1);
  button.setInteractable(true);
  input.drag({g, at({0, 600})}, 0.1f);  // released elsewhere: no click
  EXPECT_EQ(clicks, 1);
  button.onClick().removeAllListeners();
  input.tap(g);
  EXPECT_EQ(clicks, 1);
  // After presses that were clicked, ignored or released elsewhere, the button must not be stuck
  // in its pressed state.
  EXPECT_FALSE(button.isPressed());
}

TEST_F(Widgets, SliderFollowsThePressAndTheDrag) {
  // The track runs from x -200 to 200, so a press at x stands for (x + 200) / 400 of the range.
  GameObject& track = box("Slider", {0, 0}, {400, 40});
  Slider& slider = track.addComponent<Slider>();
  GameObject& fillArea = box("Fill Area", {0, 0}, {400, 40}, &track, false);
  fillArea.transform().setAnchorMin({0, 0});
  fillArea.transform().setAnchorMax({1, 1});
  fillArea.transform().setSizeDelta({0, 0});
  // Fill starts with no size of its own. Its width comes from the anchors the slider sets, within
  // an area that is stretched over the whole track.
  GameObject& fill = box("Fill", {0, 0}, {0, 0}, &fillArea);
  slider.setFillRect(&fill);
  std::vector<float> seen;
  slider.onValueChanged().addListener([&](float v) { seen.push_back(v); });

  input.tap(at({-100, 0}));  // a quarter along
  EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
  EXPECT_NEAR(fill.transform().anchorMax().x, 0.25f, 1e-4f);
  // A quarter of the 400 wide area.
  EXPECT_NEAR(fill.transform().rect().width, 100, 1e-2f);

  // The finger leaves the track but keeps control of the slider, and the value stops at the
  // maximum.
  input.drag({at({-100, 0}), at({500, 0})}, 0.2f);  // past the end
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(seen.back(), 1);

  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  input.tap(at({-26, 0}));  // 0.435 of the way: 4.35 rounds to 4
  EXPECT_EQ(slider.value(), 4);
  size_t before = seen.size();
  slider.setValue(4);  // unchanged: no event
  EXPECT_EQ(seen.size(), before);

  slider.setInteractable(false);
  // Were the slider still active, this press at 350 / 400 of the range would give 8.75 and round
  // to 9.
  input.tap(at({150, 0}));
  EXPECT_EQ(slider.value(), 4);
}

class ScrollView : public Widgets {
 protected:
  GameObject& view = box("Scroll View", {0, 0}, {400, 400});
  ScrollRect& scroll = view.addComponent<ScrollRect>();
  // Created after the view it belongs to; members are set up in the order written.
  GameObject& content = ctx.createObject("Content", &view);

  void SetUp() override {
    Widgets::SetUp();
    Transform& t = content.transform();
    // Anchors and pivot all sit on the left edge, so position 0 means that the left edges meet.
    // With 1200 of content in a view of 400, the scroll range is -800 to 0.
    t.setAnchorMin({0, 0.5f});
    t.setAnchorMax({0, 0.5f});
    t.setPivot({0, 0.5f});
    t.setSizeDelta({1200, 400});
    t.setAnchoredPosition({0, 0});  // left edges together
    scroll.setContent(&content);
    scroll.setVertical(false);
  }

  // The content follows the finger from where the drag begins: 20 pixels
  // after the press, past the drag threshold.
  void swipe(float fromX, float toX, float toY = 0) {
    float way = toX > fromX ? 1.0f : -1.0f;
    input.touchDown(0, at({fromX, 0}));
    input.step();
    // The first move only starts the drag. The content then travels from here to the end point, 20
    // pixels less than the whole swipe.
    Vec2 start{fromX + way * 20, 0};
    input.touchMove(0, at(start));
    input.step();
    // Ten equal moves, the last of which lands exactly on the end point.
    for (int k = 1; k <= 10; ++k) {
      input.touchMove(0, at(Vec2::lerp(start, {toX, toY}, static_cast<float>(k) / 10)));
      input.step();
    }
    input.touchUp(0);
    input.step();
  }
};

TEST_F(ScrollView, DraggingMovesTheContentAndClampedStopsAtTheEdge) {
  scroll.setMovementType(MovementType::Clamped);
  scroll.setInertia(false);
  swipe(170, -150, 50);
  // The drag starts at 170 - 20 = 150 and ends at -150, which makes -300.
  EXPECT_NEAR(scroll.contentPosition().x, -300, 0.5f);
  EXPECT_EQ(scroll.contentPosition().y, 0);  // horizontal only

  // Each swipe is worth 170 + 190 = 360 pixels. From -300 the first leads to -660 and the next
  // would pass -800, so the clamp is reached with one to spare.
  for (int i = 0; i < 3; ++i) swipe(190, -190);
  EXPECT_NEAR(scroll.contentPosition().x, -800, 0.5f);  // the right edges meet

  // Going back takes all three swipes, since two cover only 720 of the 800 pixels.
  for (int i = 0; i < 3; ++i) swipe(-190, 190);
  EXPECT_NEAR(scroll.contentPosition().x, 0, 0.5f);
}

TEST_F(ScrollView, ElasticContentSpringsBackAndInertiaGlides) {
  scroll.setInertia(false);
  // The movement type is left at its default, which this test expects to be the elastic one.
  input.drag({at({-100, 0}), at({100, 0})}, 0.2f);  // pulls past the left edge
  EXPECT_GT(scroll.contentPosition().x, 0);
  EXPECT_LT(scroll.contentPosition().x, 200);  // stretched less than the finger moved
  // With the finger gone and inertia off, any further movement is the spring pulling the content
  // back to the edge.
  input.advance(1);
  EXPECT_NEAR(scroll.contentPosition().x, 0, 0.5f);

  scroll.setInertia(true);
  input.drag({at({150, 0}), at({-50, 0})}, 0.1f);
  // Read straight after the lift, so that the later comparison measures only the glide.
  float atRelease = scroll.contentPosition().x;
  input.advance(0.2f);
  EXPECT_LT(scroll.contentPosition().x, atRelease - 10);  // it went on moving left
}

TEST_F(ScrollView, AButtonInsideGivesWayToTheScroll) {
  GameObject& tile = box("Tile", {0, 0}, {100, 100}, &content);
  Button& b = tile.addComponent<Button>();
  int clicks = 0;
  b.onClick().addListener([&] { ++clicks; });
  // The drag passes the threshold while the tile is pressed, so the scroll view takes the finger
  // and the press ends without a click.
  input.drag({tile, at({-100, 0})}, 0.1f);
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(scroll.contentPosition().x, -50);
  // The tile has moved along with the content. Tapping it by object finds its new place and shows
  // that the button still works after a lost press.
  input.tap(tile);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
