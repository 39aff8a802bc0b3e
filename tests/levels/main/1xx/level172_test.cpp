// Level172 through its scene: the cat wraps around the screen through its
// twin and must eat the drumstick and the cheese before the fish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/main/1xx/level172.h"
#include "levels/drag_fixture.h"

namespace level172_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cat1 = L + "Cat1";
const std::string Cat2 = L + "Cat2";
constexpr float kW = 1080;

class Level172Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level172& level() { return component<Level172>("Canvas/Level"); }
  bool shown(const std::string& name) { return object(L + name).activeSelf(); }
  // Cat 1 right, past the drumstick to the screen's edge: the twin comes in
  // from the left onto the cheese.
  void wrapRight() { drag(Cat1, engine::Vec2{1075, at(Cat1).y}); }
  // The twin, standing at the left edge, pressed on its visible part and
  // moved by dx, 10 pixels a frame; it stops early once done.
  template <class Done>
  void dragTwin(float dx, Done done) {
    engine::Vec2 from{40, at(Cat2).y};
    lastPoint_ = from;
    game.input().touchDown(0, from);
    game.frames(1);
    int steps = static_cast<int>(std::abs(dx) / 10);
    for (int i = 1; i <= steps && !done(); ++i) moveTo({from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y}, 1.0f / 60);
    release();
  }
  void dragTwin(float dx) {
    dragTwin(dx, [] { return false; });
  }
};

TEST_F(Level172Test, Level172DrumstickCheeseThenFishWinsOnce) {
  open("Prison272");
  auto bite = sound("bite", 5);
  level().eatSound.name = "bite";
  engine::Vec2 twinY{0, anchored(Cat2).y};
  wrapRight();
  EXPECT_FALSE(shown("but"));
  EXPECT_FALSE(shown("cheese"));
  EXPECT_EQ(level().count, 2);
  EXPECT_EQ(playing(bite), 2);
  // The twin stands one screen width to the left of the cat, at its height.
  EXPECT_NEAR(anchored(Cat2).x, anchored(Cat1).x - kW, 0.5f);
  EXPECT_NEAR(anchored(Cat2).y, twinY.y, 0.01f);
  dragTwin(520, [&] { return !shown("fish"); });
  EXPECT_FALSE(shown("fish"));
  EXPECT_EQ(playing(bite), 3);
  game.advance(0.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Dragging on after the win eats nothing more.
  drag(Cat1, engine::Vec2{at(Cat1).x - 300, at(Cat1).y});
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(playing(bite), 3);
  expectPassesOnce();
}

TEST_F(Level172Test, Level172TheTwinDraggedLeftPastHalfTheCanvasBringsTheCatInFromTheRight) {
  open("Prison272");
  wrapRight();
  // The cat at another height: the wrap keeps it.
  object(Cat1).transform().setAnchoredPosition({anchored(Cat1).x, -120});
  dragTwin(-35);
  ASSERT_LT(anchored(Cat2).x, -kW / 2);
  EXPECT_NEAR(anchored(Cat1).x, anchored(Cat2).x + kW, 0.5f);
  EXPECT_NEAR(anchored(Cat1).y, -120, 0.01f);
  EXPECT_TRUE(wrong().empty());
}

// The fish before both other foods: the cats are released and frozen, the
// wrong effect comes half a second later, and once it has gone the food and
// the cat are back; the twin stays where it was.
struct FishFirstCase {
  const char* name;
  bool drumstickFirst;
};

class Level172FishFirst : public Level172Test, public ::testing::WithParamInterface<FishFirstCase> {};

TEST_P(Level172FishFirst, FreezesShowsTheWrongEffectAndResets) {
  open("Prison272");
  engine::Vec2 catStart = object(Cat1).transform().position().xy();
  engine::Vec2 fishAt = object(L + "fish").transform().position().xy();
  if (GetParam().drumstickFirst) {
    drag(Cat1, engine::Vec2{at(Cat1).x + 150, at(Cat1).y});
    ASSERT_EQ(level().count, 1);
  }
  // Towards the fish on the left, the finger held.
  lastPoint_ = at(Cat1);
  press(Cat1);
  for (int i = 0; i < 60 && dragEnabled(Cat1); ++i)
    moveTo({lastPoint_.x - 12, lastPoint_.y}, 1.0f / 60);
  ASSERT_FALSE(dragEnabled(Cat1));
  EXPECT_FALSE(dragEnabled(Cat2));
  EXPECT_FALSE(component<DraggableItem>(Cat1).dragging);
  EXPECT_TRUE(shown("fish"));
  engine::Vec2 twinAt = anchored(Cat2);
  // Frozen: the finger moving on takes the cat nowhere.
  engine::Vec2 frozenAt = anchored(Cat1);
  moveTo({lastPoint_.x - 200, lastPoint_.y}, 1.0f / 60);
  EXPECT_EQ(anchored(Cat1).x, frozenAt.x);
  release();
  game.advance(0.4);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.2);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  game.frames(1);
  EXPECT_EQ(level().count, 0);
  EXPECT_TRUE(shown("but"));
  EXPECT_TRUE(shown("cheese"));
  EXPECT_TRUE(shown("fish"));
  EXPECT_NEAR(object(Cat1).transform().position().x, catStart.x, 0.01f);
  EXPECT_NEAR(object(L + "fish").transform().position().x, fishAt.x, 0.01f);
  EXPECT_EQ(anchored(Cat2).x, twinAt.x);
  EXPECT_TRUE(dragEnabled(Cat1));
  EXPECT_TRUE(dragEnabled(Cat2));
  EXPECT_TRUE(correct().empty());
  // And the level can be solved again.
  wrapRight();
  dragTwin(520);
  EXPECT_GT(runUntilPassed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, Level172FishFirst,
                         ::testing::Values(FishFirstCase{"Nothing", false}, FishFirstCase{"DrumstickOnly", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level172_test
