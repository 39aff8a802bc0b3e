// The float swims to each press on the water: around the mines to the enemy it wins once; on a mine it blows up,
// sinks and the level reloads once.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace smith_joe2_test {

using level_test::DragTest;

class SmithJoe2Test : public DragTest {
 public:
  SmithJoe2Test() { open("SmithJoe2"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  engine::Vec2 floatAt() { return anchored("Canvas/Level/Float"); }
  // A press on the water at the point of an object (the water takes it).
  void pressAt(const std::string& path) {
    tap(path);
    game.frames(1);
  }
  void swimTo(const std::string& path, float seconds) {
    pressAt(path);
    game.advance(seconds);
  }
};

TEST_F(SmithJoe2Test, RoundTheMinesToTheEnemyWinsOnce) {
  swimTo("Canvas/Level/Fish1", 2.5f);
  engine::Vec2 fish = anchored("Canvas/Level/Fish1");
  EXPECT_NEAR(floatAt().x, fish.x, 1);
  EXPECT_NEAR(floatAt().y, fish.y, 1) << "the float stops at the pressed point";
  swimTo("Canvas/Level/Fish2", 3.5f);
  pressAt("Canvas/Level/enemy");
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe2Test, APressDuringTheSwimTurnsTheFloatFromWhereItIs) {
  pressAt("Canvas/Level/enemy");
  game.advance(1);
  engine::Vec2 from = floatAt();
  ASSERT_GT(from.y, -650 + 100) << "it swam up";
  pressAt("Canvas/Level/Sign");  // down on the left, where the hidden sign stands
  game.advance(0.5f);
  engine::Vec2 now = floatAt();
  EXPECT_LT(now.x, from.x) << "it heads back from where it was";
  EXPECT_LT(now.y, from.y);
}

TEST_F(SmithJoe2Test, TheSignShowsWhileAMineIsAhead) {
  EXPECT_FALSE(shown("Canvas/Level/Sign"));
  pressAt("Canvas/Level/mine2");
  game.advance(1.2f);  // the detector reaches the mine before the float does
  EXPECT_TRUE(shown("Canvas/Level/Sign"));
  pressAt("Canvas/Level/Fish1");
  game.advance(2.5f);
  EXPECT_FALSE(shown("Canvas/Level/Sign")) << "the mine is behind now";
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe2Test, EachMineBlowsTheFloatUpOnceAndTheLevelReloads) {
  for (const char* mine : {"mine1", "mine2", "mine3"}) {
    SCOPED_TRACE(mine);
    game.loadScene("SmithJoe2");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    const std::string path = std::string("Canvas/Level/") + mine;
    pressAt(path);
    ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/Explosion"); }, 6));
    EXPECT_NEAR(object("Canvas/Level/Explosion").transform().position().x, object(path).transform().position().x, 0.01f);
    // Sinking: a press and the enemy change nothing now.
    engine::Vec2 sinking = floatAt();
    pressAt("Canvas/Level/enemy");
    game.advance(0.3f);
    EXPECT_NEAR(floatAt().x, sinking.x, 1);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 5));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    EXPECT_FALSE(shown("Canvas/Level/Explosion")) << "the level starts afresh";
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace smith_joe2_test
