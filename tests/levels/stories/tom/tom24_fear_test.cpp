// Tom24 through its scene: a snake hisses every 10 s; the leaves dropped
// into the fire pit make smoke, and the smoke dragged onto the lion drives
// it off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "levels/stories/tom/tom_test.h"

namespace {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Leaves = Level + "/Leaves", Pit = Level + "/firePit";
const std::string Smoke = Level + "/Smoke", Lion = Level + "/lion";

class Tom24Test : public TomTest {
 protected:
  void SetUp() override {
    hiss = sound("tom_snake", 0.5);
    open("Tom24");
    opened = now();
  }
  void intoTheFire() { ASSERT_TRUE(slideUntil(Leaves, Pit, [&] { return !object(Leaves).activeSelf(); })); }
  // Hissing at each of the given seconds after opening, and quiet a second
  // later.
  void expectHissesAt(std::initializer_list<double> times) {
    for (double t : times) {
      runTo(opened, t + 0.05);
      EXPECT_EQ(playing(hiss), 1) << t;
      runTo(opened, t + 1);
      EXPECT_EQ(playing(hiss), 0) << t;
    }
  }
  std::shared_ptr<engine::AudioClip> hiss;
  double opened = 0;
};

TEST_F(Tom24Test, TheSmokeFromTheFireDrivesTheLionOffAndWinsOnce) {
  EXPECT_EQ(playing(hiss), 1);
  intoTheFire();
  ASSERT_TRUE(object(Smoke).activeSelf());
  // The smoke rises out of the pit and shows before it can be taken.
  EXPECT_LT(world(Smoke).y, world(Pit).y + 60);
  EXPECT_FALSE(dragEnabled(Smoke));
  game.advance(1.05f);
  EXPECT_NEAR(anchored(Smoke).y, -120, 0.5f);
  EXPECT_NEAR(component<engine::Image>(Smoke).color().a, 1, 0.01f);
  EXPECT_TRUE(dragEnabled(Smoke));
  EXPECT_FALSE(component<engine::Animator>(Level).enabled());
  ASSERT_TRUE(slideUntil(Smoke, Lion, [&] { return !object(Smoke).activeSelf(); }));
  EXPECT_TRUE(object(Level + "/SmokeOnLion").activeSelf());
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  EXPECT_TRUE(component<engine::Animator>(Level).enabled());
  // The animation's end wins at once, at the level.
  expectWinEffectAfter(1.2f);
  expectPassesOnce();
}

TEST_F(Tom24Test, TheSnakeHissesEveryTenSecondsUntilTheLeavesBurn) {
  expectHissesAt({0, 10, 20});
  intoTheFire();
  runTo(opened, 30.5);
  EXPECT_EQ(playing(hiss), 0);
}

TEST_F(Tom24Test, TheSmokeScaresOnlyTheLionAndTheLeavesBurnOnlyInThePit) {
  const engine::Vec2 start = anchored(Leaves);
  drag(Leaves, Level + "/Snake");
  EXPECT_TRUE(object(Leaves).activeSelf());
  EXPECT_FALSE(object(Smoke).activeSelf());
  EXPECT_NE(anchored(Leaves), start);
  intoTheFire();
  game.advance(1.05f);
  drag(Smoke, Level + "/Tom");
  EXPECT_TRUE(object(Smoke).activeSelf());
  EXPECT_FALSE(component<engine::Animator>(Level).enabled());
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

}  // namespace
