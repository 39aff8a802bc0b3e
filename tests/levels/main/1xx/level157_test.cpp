// Level157 through its scene: the snow cloud held over the lake for 2 s
// freezes it for good; the car tapped then drives over the ice to the win,
// over open water it sinks to the wrong effect and comes back. The cloud
// cannot move while the car drives, and the car ignores taps during a
// freeze.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level157.h"
#include "levels/drag_fixture.h"

namespace level157_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Cloud = L + "Cloud", Lake = L + "Lake", Water = L + "Lake/Water", Ice = L + "Lake/Ice",
                  Car = L + "Car";

class Level157Test : public DragTest {
 protected:
  void SetUp() override { open("Betty257"); }
  Level157& level() { return component<Level157>(Level); }
  float alpha(const std::string& path) { return component<engine::Image>(path).color().a; }
  engine::Animator& carAnimator() { return component<engine::Animator>(Car); }
  // The cloud taken towards the lake, held, until the freeze starts.
  void cloudOntoLake() {
    lastPoint_ = at(Cloud);
    press(Cloud);
    cloudBackOver();
  }
  void cloudBackOver() {
    for (int i = 0; i < 60 && !level().t; ++i) moveTo(lastPoint_ + (at(Lake) - lastPoint_) * 0.1f, 1.0f / 60);
    ASSERT_TRUE(level().t);
  }
  void cloudAway() { moveTo(at(Lake) + engine::Vec2{0, 420}, 0.2f); }
  void freeze() {
    drag(Cloud, Lake);
    game.advance(Level157::kFreezeSeconds + 0.1);
    ASSERT_TRUE(level().isFrozen);
  }
};

TEST_F(Level157Test, OverTheFrozenLakeTheCarReachesTheHouseAndWinsOnce) {
  auto freezeClip = sound("freeze", 5);
  level().freezeSound.name = "freeze";
  cloudOntoLake();
  EXPECT_EQ(playing(freezeClip), 1);
  game.advance(1);
  EXPECT_GT(alpha(Ice), 0.3f);
  EXPECT_LT(alpha(Ice), 0.95f);
  EXPECT_NEAR(alpha(Water), 1 - alpha(Ice), 1e-4f);
  game.advance(0.95);
  EXPECT_FALSE(level().isFrozen);
  game.advance(0.1);
  EXPECT_TRUE(level().isFrozen);
  EXPECT_FALSE(level().t);
  EXPECT_NEAR(alpha(Water), 0, 1e-4f);
  EXPECT_NEAR(alpha(Ice), 1, 1e-4f);
  // Frozen for good: taking the cloud away keeps the ice.
  cloudAway();
  release();
  EXPECT_NEAR(alpha(Ice), 1, 1e-4f);
  tap(Car);
  EXPECT_TRUE(carAnimator().isInState("anim_frozen"));
  game.frames(2);
  EXPECT_FALSE(dragEnabled(Cloud));
  game.advance(2.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  EXPECT_TRUE(wrong().empty());
  // The car stays put after the drive.
  tap(Car);
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level157Test, OverOpenWaterTheCarSinksToTheWrongEffectAndComesBack) {
  tap(Car);
  EXPECT_TRUE(carAnimator().isInState("anim"));
  game.frames(2);
  EXPECT_FALSE(dragEnabled(Cloud));
  game.advance(2.3);
  EXPECT_TRUE(wrong().empty());
  game.advance(0.15);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object(Level));
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(level().isFrozen);
  game.advance(1.2);
  EXPECT_TRUE(dragEnabled(Cloud));
  EXPECT_NEAR(object(Car).transform().anchoredPosition().x, -400, 0.5f);
  // A second try, now over the ice.
  freeze();
  tap(Car);
  EXPECT_TRUE(carAnimator().isInState("anim_frozen"));
  expectPassesOnce();
}

struct Leaving {
  const char* name;
  float after;  // seconds of freezing when the cloud leaves
};

class Level157Leave : public Level157Test, public ::testing::WithParamInterface<Leaving> {};

TEST_P(Level157Leave, TheCloudLeavingTooSoonStartsTheFreezeOver) {
  auto freezeClip = sound("freeze", 5);
  level().freezeSound.name = "freeze";
  cloudOntoLake();
  game.advance(GetParam().after);
  ASSERT_FALSE(level().isFrozen);
  EXPECT_GT(alpha(Ice), 0);
  // Off in one frame.
  moveTo(at(Lake) + engine::Vec2{0, 420}, 1.0f / 60);
  game.frames(1);
  EXPECT_FALSE(level().t);
  EXPECT_EQ(alpha(Water), 1);
  EXPECT_EQ(alpha(Ice), 0);
  EXPECT_EQ(playing(freezeClip), 0);
  game.advance(2.5);
  EXPECT_FALSE(level().isFrozen);
  EXPECT_EQ(alpha(Ice), 0);
  // Back over the lake: a whole new 2 s.
  cloudBackOver();
  game.advance(1.95);
  EXPECT_FALSE(level().isFrozen);
  game.advance(0.1);
  EXPECT_TRUE(level().isFrozen);
  release();
}

INSTANTIATE_TEST_SUITE_P(Times, Level157Leave,
                         ::testing::Values(Leaving{"AtOnce", 0.05f}, Leaving{"Halfway", 1}, Leaving{"At1Point9", 1.9f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level157Test, TheCarIgnoresTapsDuringTheFreeze) {
  drag(Cloud, Lake);
  game.advance(1);
  tap(Car);
  game.frames(2);
  EXPECT_FALSE(carAnimator().isInState("anim"));
  EXPECT_FALSE(carAnimator().isInState("anim_frozen"));
  EXPECT_TRUE(dragEnabled(Cloud));
  game.advance(1.1);
  ASSERT_TRUE(level().isFrozen);
  tap(Car);
  EXPECT_TRUE(carAnimator().isInState("anim_frozen"));
  expectPassesOnce();
}

}  // namespace level157_test
