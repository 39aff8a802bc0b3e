// Fitness1 through its scene: the girl dragged into the shelf shakes it; only
// after stepping back can she push again, and the second push throws the
// chips to the floor and wins.
#include <gtest/gtest.h>

#include <cmath>

#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness1.h"

namespace fitness1_test {

using level_test::DragTest;

const std::string Girl = "Canvas/Level/Girl", Chips = "Canvas/Level/Shelf/Chips";

class Fitness1Test : public DragTest {
 public:
  Fitness1Test() { open("Fitness1"); }
  Fitness1& level() { return component<Fitness1>("Canvas/Level"); }
  // Screen points of her anchored x (her y stays).
  engine::Vec2 girlAtX(float x) {
    engine::Vec2 p = at(Girl);
    return {p.x + x - anchored(Girl).x, p.y};
  }
  void push() { drag(Girl, girlAtX(200)); }
  void stepBack() { drag(Girl, girlAtX(-200)); }
};

TEST_F(Fitness1Test, TheSecondPushThrowsTheChipsDownAndWinsOnce) {
  push();
  game.advance(1);
  EXPECT_EQ(level().count, 1);
  EXPECT_FALSE(level().over);
  EXPECT_NEAR(anchored(Chips).y, 415, 1) << "the first push only wobbles";
  stepBack();
  push();
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(dragEnabled(Girl));
  game.advance(1.2);
  const engine::Vec2 target = anchored("Canvas/Level/Shelf/ChipsTarget");
  EXPECT_NEAR(anchored(Chips).x, target.x, 1);
  EXPECT_NEAR(anchored(Chips).y, target.y, 1);
  EXPECT_TRUE(object("Canvas/Level/Girl/Face2").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Girl/Face1").activeSelf());
  stepBack();
  push();
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness1Test, HeldAgainstTheShelfShePushesOnceUntilSheStepsBack) {
  lastPoint_ = at(Girl);
  press(Girl);
  moveTo(girlAtX(200));
  game.advance(1);
  moveTo(girlAtX(150));
  moveTo(girlAtX(250));
  EXPECT_EQ(level().count, 1);
  EXPECT_EQ(level().state, 1);
  moveTo(girlAtX(-50));
  EXPECT_EQ(level().state, 0);
  moveTo(girlAtX(200));
  release();
  EXPECT_EQ(level().count, 2);
  EXPECT_TRUE(level().over);
}

TEST_F(Fitness1Test, AShakeStillRunningEndsBeforeTheNextSoTheShelfStaysPut) {
  const engine::Vec2 shelf = anchored("Canvas/Level/Shelf");
  lastPoint_ = at(Girl);
  press(Girl);
  moveTo(girlAtX(200), 1.0f / 60);
  moveTo(girlAtX(-50), 1.0f / 60);
  moveTo(girlAtX(200), 1.0f / 60);  // the second push, a frame or two into the first shake
  release();
  game.advance(1);
  EXPECT_NEAR(anchored("Canvas/Level/Shelf").x, shelf.x, 0.01);
  EXPECT_NEAR(anchored("Canvas/Level/Shelf").y, shelf.y, 0.01);
}

}  // namespace fitness1_test
