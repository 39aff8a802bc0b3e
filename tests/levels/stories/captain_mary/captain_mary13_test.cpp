// CaptainMary13 through its scene: held and shaken, only the right half of
// the roof falls, onto the spider, and the level wins once; shaken without
// holding, the left half falls on the crewman and the level reloads. Only
// the first shake counts.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary13.h"

namespace captain_mary13_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Left = Level + "/LeftRoof", Right = Level + "/RightRoof",
                  Guy = Level + "/Guy";

class CaptainMary13Test : public DragTest {
 public:
  CaptainMary13Test() { open("CaptainMary13"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void shake() {
    game.input().shake(0.25f, 4);
    game.frames(1);
  }
  bool rightDown() { return anchored(Right).y == anchored(Level + "/RightLanding").y; }
  bool leftDown() { return anchored(Left).y == anchored(Level + "/LeftLanding").y; }
};

TEST_F(CaptainMary13Test, HeldAndShakenOnlyTheRightHalfFallsOntoTheSpiderAndTheLevelWinsOnce) {
  const engine::Vec2 left = anchored(Left);
  press(Left);
  const double shaken = now();
  shake();
  release();  // letting go after the shake changes nothing
  runTo(shaken, 0.45);
  EXPECT_TRUE(shown(Level + "/Spider"));
  runTo(shaken, 0.55);
  EXPECT_FALSE(shown(Level + "/Spider"));
  EXPECT_TRUE(shown(Level + "/Squashed"));
  EXPECT_TRUE(shown(Level + "/Dust"));
  ASSERT_TRUE(runUntil([&] { return rightDown(); }, 0.6));
  game.frames(1);
  EXPECT_TRUE(shown(Guy + "/Glad"));
  EXPECT_FALSE(shown(Guy + "/Scared"));
  EXPECT_EQ(anchored(Left), left) << "the held half stays up";
  shake();  // a second shake: nothing more
  game.advance(1.2);
  EXPECT_EQ(anchored(Left), left);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary13Test, ShakenWithoutHoldingBothHalvesFallTheCrewmanIsHitAndTheLevelReloads) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  const engine::Vec2 guy = anchored(Guy);
  shake();
  game.advance(0.5);
  press(Left);  // holding now is too late
  shake();
  ASSERT_TRUE(runUntil([&] { return leftDown(); }, 0.6));
  EXPECT_TRUE(rightDown());
  game.advance(0.55);
  EXPECT_NEAR(anchored(Guy).y, guy.y - 50, 0.5f);
  EXPECT_NEAR(object(Guy).transform().eulerAngles().z, 90, 0.5f);
  EXPECT_TRUE(shown(Guy + "/Scared"));
  release();
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(CaptainMary13Test, OnlyAShakeAboveThreeGravitiesBringsTheRoofDown) {
  for (const auto& c : level_test::kShakes) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary13");
    game.frames(1);
    const engine::Vec2 right = anchored(Right);
    press(Left);
    playShake(c);
    game.advance(0.5);
    release();
    EXPECT_EQ(anchored(Right) != right, c.fires);
  }
}

}  // namespace captain_mary13_test
