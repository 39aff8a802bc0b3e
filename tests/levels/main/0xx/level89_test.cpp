// Level89 through its scene: the apples only fall; the worm on the hook
// brings the fish in two seconds, then the fisher is happy and the level won.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level89_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level89Test : public DragTest {
 protected:
  void SetUp() override { open("Family189"); }
};

TEST_F(Level89Test, EachAppleFallsOnceAndNoneWins) {
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    tap(L + "Apple" + n);
    game.frames(1);
    EXPECT_FALSE(object(L + "Apple" + n).activeSelf()) << i;
    EXPECT_TRUE(object(L + "FallenApple" + n).activeSelf()) << i;
    for (int j = i + 1; j <= 3; ++j) EXPECT_FALSE(object(L + "FallenApple" + std::to_string(j)).activeSelf());
  }
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(object(L + "Hook").activeSelf());
  EXPECT_EQ(sprite(L + "Fisher"), "emoji:🧔");
}

TEST_F(Level89Test, TheWormBaitsTheHookAndTheFishTakesTwoSecondsToComeBeforeTheWin) {
  drag(L + "Worm", at(L + "Worm") + engine::Vec2{250, 350});  // into the water, away from the hook
  game.advance(0.5);
  EXPECT_TRUE(object(L + "Worm").activeSelf());
  EXPECT_FALSE(object(L + "BaitedHook").activeSelf());

  engine::Vec3 fishStart = object(L + "Fish").transform().position();
  drag(L + "Worm", L + "Hook");
  EXPECT_FALSE(object(L + "Worm").activeSelf());
  EXPECT_FALSE(object(L + "Hook").activeSelf());
  EXPECT_TRUE(object(L + "BaitedHook").activeSelf());
  game.advance(1.5);
  engine::Vec3 midway = object(L + "Fish").transform().position();
  EXPECT_GT(engine::Vec2::distance({midway.x, midway.y}, {fishStart.x, fishStart.y}), 10);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(L + "Fisher"), "emoji:🧔");
  game.advance(0.6);
  EXPECT_EQ(sprite(L + "Fisher"), "emoji:😁");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "BaitedHook"), object("Canvas/Level"));
  engine::Vec3 fish = object(L + "Fish").transform().position(), hook = object(L + "BaitedHook").transform().position();
  EXPECT_NEAR(fish.x, hook.x, 0.01f);
  EXPECT_NEAR(fish.y, hook.y, 0.01f);
  // The worm is gone: nothing more to drag; an apple still falls, no second win.
  drag(L + "Worm", L + "Hook");
  tap(L + "Apple1");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level89_test
