// Level73 through its scene: a swipe on the cat or on the broom chases the
// cat off, and the mouse runs home.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/0xx/level73.h"
#include "levels/drag_fixture.h"

namespace level73_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Cat = L + "Initial/Cat";
const std::string Broom = L + "Broom";

class Level73Test : public DragTest {
 protected:
  using DragTest::DragTest;
  // Finger 0 pressed on item and slid by d pixels (y up); held until release().
  void swipe(const std::string& item, engine::Vec2 d) {
    lastPoint_ = at(item);
    press(item);
    moveTo({lastPoint_.x + d.x, lastPoint_.y + d.y});
  }
  bool pictureChanged() { return !object(L + "Initial").activeSelf() && object(L + "Final").activeSelf(); }
  Level73& level() { return component<Level73>("Canvas/Level"); }
};

// Either item, in any direction, once the stroke is long enough.
struct SwipeCase {
  const char* name;
  const char* item;
  engine::Vec2 d;
};

class Level73Swipe : public Level73Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level73Swipe, ChangesThePictureAndRunsTheMouseHomeThenWins) {
  const SwipeCase& c = GetParam();
  open("Joe173");
  engine::Vec2 start = anchored(L + "Mouse");
  swipe(L + c.item, c.d);
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(pictureChanged());
  release();
  // Under way, not there yet.
  engine::Vec2 mid = anchored(L + "Mouse");
  EXPECT_NE(mid.x, start.x);
  EXPECT_TRUE(correct().empty());
  game.advance(1.3);
  EXPECT_NEAR(anchored(L + "Mouse").x, -143, 0.01f);
  EXPECT_NEAR(anchored(L + "Mouse").y, 223, 0.01f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Mouse"), object("Canvas/Level"));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Swipes, Level73Swipe,
                         ::testing::Values(SwipeCase{"CatLeft", "Initial/Cat", {-200, 0}},
                                           SwipeCase{"CatUp", "Initial/Cat", {0, 200}},
                                           SwipeCase{"BroomDownLeft", "Broom", {-150, -150}},
                                           SwipeCase{"BroomRight", "Broom", {200, 0}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level73Test, Level73ATapOrAShortStrokeChangesNothing) {
  open("Joe173");
  tap(Cat);
  tap(Broom);
  swipe(Cat, {-60, 0});
  release();
  swipe(Broom, {0, 60});
  release();
  game.advance(2);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(object(L + "Initial").activeSelf());
  EXPECT_FALSE(object(L + "Final").activeSelf());
  EXPECT_NEAR(anchored(L + "Mouse").x, -300, 0.01f);
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level73Test, Level73SwipesOnBothItemsRunTheMouseOnce) {
  open("Joe173");
  swipe(Cat, {-200, 0});
  release();
  game.advance(0.5);
  engine::Vec2 underWay = anchored(L + "Mouse");
  swipe(Broom, {200, 0});
  release();
  // The run goes on from where it was, not from the start.
  EXPECT_NE(anchored(L + "Mouse").x, -300);
  EXPECT_GE(anchored(L + "Mouse").y, underWay.y);
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  swipe(Broom, {-200, 0});
  release();
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_NEAR(anchored(L + "Mouse").x, -143, 0.01f);
  EXPECT_TRUE(pictureChanged());
  expectPassesOnce();
}

}  // namespace level73_test
