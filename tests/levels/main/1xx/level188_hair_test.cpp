// Level188_Hair through its scene: the hair curls once moved more than 50
// units, and flies off the way of the edge it is dragged close to; the baby
// laughs and the level wins.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level188_hair.h"
#include "levels/drag_fixture.h"

namespace level188_hair_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Hair = "Canvas/Level/Hair";

class Level188Test : public DragTest {
 protected:
  void SetUp() override { open("Prison288"); }
  Level188_Hair& hair() { return component<Level188_Hair>(Hair); }
  // The hair dragged so that its anchored position becomes p (the canvas is
  // 1080 x 1920 like the screen, so units and pixels agree).
  void dragTo(engine::Vec2 p) { drag(Hair, at(Hair) + (p - anchored(Hair))); }
};

struct HairCase {
  const char* name;
  engine::Vec2 to;     // anchored position the hair is dragged to
  bool curls;          // shows the second picture
  engine::Vec2 flies;  // the way it flies off, zero when it stays
};

// The hair starts at (40, 90); the canvas edges are x = +-540, y = +-960.
const HairCase kHairCases[] = {
    {"FortyUnits", {80, 90}, false, {0, 0}},
    {"SixtyUnits", {100, 90}, true, {0, 0}},
    {"JustShortOfTheRight", {365, 90}, true, {0, 0}},
    {"AtTheRight", {370, 90}, true, {1, 0}},
    {"AtTheLeft", {-372, 90}, true, {-1, 0}},
    {"AtTheTop", {40, 926}, true, {0, 1}},
    {"JustShortOfTheTop", {40, 920}, true, {0, 0}},
    {"AtTheBottom", {40, -926}, true, {0, -1}},
    // The sides are tested first.
    {"TopRightCorner", {380, 930}, true, {1, 0}},
};

class Level188Drag : public Level188Test, public ::testing::WithParamInterface<HairCase> {};

TEST_P(Level188Drag, CurlsAndFliesAsFarAsDragged) {
  const HairCase& c = GetParam();
  auto blink = sound("blink", 0.5), out = sound("out", 0.5);
  hair().blinkSound.name = "blink";
  hair().outSound.name = "out";
  const std::string first = sprite(Hair);
  dragTo(c.to);
  const engine::Vec2 dropped = anchored(Hair);
  // A flight may have begun a frame or two before the finger lifted.
  EXPECT_NEAR(dropped.x, c.to.x, 6);
  EXPECT_NEAR(dropped.y, c.to.y, 6);
  EXPECT_EQ(sprite(Hair), c.curls ? "emoji:➰" : first);
  EXPECT_EQ(playing(blink), c.curls ? 1 : 0);
  const bool flies = c.flies.x != 0 || c.flies.y != 0;
  EXPECT_EQ(hair().moved, flies);
  EXPECT_EQ(playing(out), flies ? 1 : 0);
  EXPECT_EQ(dragEnabled(Hair), !flies);
  EXPECT_EQ(object(Level + "/BebeHappy").activeSelf(), flies);
  EXPECT_EQ(object(Level + "/BebeCry").activeSelf(), !flies);
  game.advance(1);
  // 150 units a second, 500 in all.
  const engine::Vec2 moved = anchored(Hair) - dropped;
  EXPECT_NEAR(moved.x, c.flies.x * 150, 4);
  EXPECT_NEAR(moved.y, c.flies.y * 150, 4);
  if (!flies) {
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);  // 1 s after the flight began
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The flight ends after 500 units, before the pass.
  game.advance(2.4);
  EXPECT_NEAR((anchored(Hair) - dropped).length(), 500, 6);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Drags, Level188Drag, ::testing::ValuesIn(kHairCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level188Test, TheCurlStaysWhenTheHairIsBroughtBack) {
  dragTo({120, 90});
  dragTo({40, 90});
  EXPECT_EQ(sprite(Hair), "emoji:➰");
  EXPECT_FALSE(hair().moved);
}

TEST_F(Level188Test, AFlownHairCannotBeCaughtAgain) {
  dragTo({400, 90});
  ASSERT_TRUE(hair().moved);
  // A press where it now is drags nothing and wins nothing more.
  drag(Hair, engine::Vec2{540, 960});
  game.advance(1.2);
  EXPECT_GT(anchored(Hair).x, 400 + 150);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level188_hair_test
