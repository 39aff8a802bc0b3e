// Level220 through its scene: three apples fall on the lion cub, and after
// the third the mother lion comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level220.h"
#include "levels/drag_fixture.h"

namespace level220_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level220Test : public DragTest {
 protected:
  Level220& level() { return component<Level220>("Canvas/Level"); }
  bool alive(const std::string& name) {
    engine::GameObject& root = object("Canvas/Level");
    for (int i = 0; i < root.childCount(); ++i)
      if (root.child(i)->name() == name) return true;
    return false;
  }
};

TEST_F(Level220Test, ThreeApplesInQuickSuccessionAllLandAndTheMotherComes) {
  open("SmithJoe320");
  const engine::Vec3 head = world(L + "Cub/Head");
  const engine::Vec3 motherStart = world(L + "MotherLion");
  tap(L + "Apple1");
  game.advance(0.1f);
  tap(L + "Apple2");
  game.advance(0.1f);
  tap(L + "Apple3");
  // From here the first apple was tapped about 0.25 s ago.
  game.advance(0.8f);
  EXPECT_NEAR(world(L + "Apple1").x, head.x, 1);
  EXPECT_NEAR(world(L + "Apple1").y, head.y, 1);
  EXPECT_TRUE(object(L + "Cub/Hit").activeSelf());
  EXPECT_EQ(level().appleCnt, 0);
  game.advance(0.3f);
  // Gone at 1.1 s, counted at 1.3 s.
  EXPECT_FALSE(alive("Apple1"));
  EXPECT_EQ(level().appleCnt, 1);
  EXPECT_EQ(sprite(L + "Cub"), "emoji:😾");
  game.advance(0.1f);
  EXPECT_EQ(level().appleCnt, 2);
  EXPECT_EQ(sprite(L + "Cub"), "emoji:😿");
  EXPECT_EQ(world(L + "MotherLion").x, motherStart.x);
  game.advance(0.12f);
  EXPECT_EQ(level().appleCnt, 3);
  EXPECT_EQ(sprite(L + "Cub"), "emoji:🙀");
  EXPECT_FALSE(object(L + "Cub/Hit").activeSelf());
  game.advance(1.6f);
  EXPECT_NEAR(world(L + "MotherLion").x, world(L + "MotherStop").x, 0.5f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.8f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Level220Test, AnAppleFallsOnceAndTheMotherWaitsForTheThirdLanding) {
  open("SmithJoe320");
  const engine::Vec3 motherStart = world(L + "MotherLion");
  tap(L + "Apple1");
  // A second tap on the falling apple starts nothing more.
  game.advance(0.2f);
  tap(L + "Apple1");
  game.advance(2);
  EXPECT_EQ(level().appleCnt, 1);
  tap(L + "Apple2");
  game.advance(2);
  EXPECT_EQ(level().appleCnt, 2);
  EXPECT_EQ(world(L + "MotherLion").x, motherStart.x);
  tap(L + "Apple3");
  // The mother sets off when the third apple has landed and its pause has
  // passed: 1.3 s after the tap.
  game.advance(1.2f);
  EXPECT_EQ(level().appleCnt, 2);
  EXPECT_EQ(world(L + "MotherLion").x, motherStart.x);
  game.advance(0.15f);
  EXPECT_EQ(level().appleCnt, 3);
  game.advance(0.1f);
  EXPECT_LT(world(L + "MotherLion").x, motherStart.x);
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level220_test
