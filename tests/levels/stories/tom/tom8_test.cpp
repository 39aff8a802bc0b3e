// Tom8 through its scene: a shake drops the dog sleeping on the lid, the
// lid can then be moved off the bone, and the bone dropped between the
// dogs sends both at it to fight; dropped elsewhere it flies back.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/tom/tom_test.h"

namespace tom8_test {

using tom_test::TomTest;
using level_test::ShakeCase;

const std::string Level = "Canvas/Level";
const std::string Lid = Level + "/Lid", Bone = Level + "/Bone", Between = Level + "/Between";
const std::string Falling = Level + "/DogFalling";

class Tom8Test : public TomTest {
 protected:
  void SetUp() override { open("Tom8"); }
  void shakeOnce() { playShake(level_test::kShakes[2]); }
  // The shake, the fall, and the lid put aside.
  void uncoverTheBone() {
    shakeOnce();
    game.advance(1);
    drag(Lid, at(Lid) + engine::Vec2{0, 420});
  }
  bool fighting() { return object(Level + "/DogFight").activeSelf(); }
};

class Tom8Shakes : public Tom8Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Tom8Shakes, OnlyAHardShakeDropsTheSleepingDogAndFreesTheLid) {
  const ShakeCase& c = GetParam();
  playShake(c);
  game.advance(1);
  EXPECT_EQ(object(Falling).activeSelf(), c.fires);
  EXPECT_NE(object(Level + "/DogSleeping").activeSelf(), c.fires);
  EXPECT_EQ(dragEnabled(Lid), c.fires);
}

INSTANTIATE_TEST_SUITE_P(Tom8, Tom8Shakes, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Tom8Test, BeforeTheShakeTheLidStaysOnTheBone) {
  const engine::Vec2 lid = anchored(Lid), bone = anchored(Bone);
  drag(Lid, at(Lid) + engine::Vec2{0, 420});
  EXPECT_EQ(anchored(Lid), lid);
  EXPECT_EQ(anchored(Bone), bone);
}

TEST_F(Tom8Test, TheBoneBetweenTheDogsSendsThemAtItAndWinsOnce) {
  uncoverTheBone();
  // Further shakes drop no dog again.
  const engine::Vec3 fallen = world(Falling);
  shakeOnce();
  game.advance(0.5f);
  EXPECT_EQ(world(Falling), fallen);
  drag(Bone, Between);
  EXPECT_FALSE(dragEnabled(Bone));
  EXPECT_TRUE(object(Level + "/Dog1").activeSelf());
  EXPECT_FALSE(object(Level + "/Dog1Idle").activeSelf());
  EXPECT_FALSE(fighting());
  game.advance(1.05f);
  ASSERT_TRUE(fighting());
  EXPECT_NEAR(world(Level + "/DogFight").x, world(Bone).x, 0.5f);
  EXPECT_NEAR(world(Level + "/Dog2").y, world(Bone).y, 0.5f);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  expectWinEffectAfter(1.4f);
  // The bone is theirs now.
  drag(Bone, Between);
  expectPassesOnce();
}

TEST_F(Tom8Test, ABoneDroppedOnNothingFliesBackAndAGrabStopsItOnTheWay) {
  uncoverTheBone();
  const engine::Vec3 home = world(Bone);
  drag(Bone, at(Bone) + engine::Vec2{-300, 300});
  game.advance(1.05f);
  EXPECT_NEAR(world(Bone).x, home.x, 0.5f);
  EXPECT_NEAR(world(Bone).y, home.y, 0.5f);
  drag(Bone, at(Bone) + engine::Vec2{-300, 300});
  game.advance(0.5f);
  lastPoint_ = at(Bone);
  press(Bone);
  const engine::Vec3 held = world(Bone);
  game.advance(0.6f);
  EXPECT_NEAR(world(Bone).x, held.x, 0.5f);
  EXPECT_NEAR(world(Bone).y, held.y, 0.5f);
  EXPECT_GT((held - home).length(), 50);
  release();
  EXPECT_FALSE(fighting());
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace tom8_test
