// Each tap on Joe shoots one arrow: a hit fades the nearest arm left, sends
// the arrow back at once and frees Joe; a miss comes back at the end of its
// flight. The fifth hit kills the monster and wins once.
#include "levels/stories/smith_joe/smith_joe14.h"

#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;

class SmithJoe14Test : public DragTest {
 protected:
  void SetUp() override {
    shot = sound("smith_joe14_arrow", 0.2);
    die = sound("smith_joe14_die", 1);
    open("SmithJoe14");
    home = arrowAt();
  }
  static std::string arm(int i) { return "Canvas/Level/arm" + std::to_string(i); }
  bool armLeft(int i) { return component<engine::Collider2D>(arm(i)).enabled(); }
  float armAlpha(int i) { return component<engine::Image>(arm(i) + "/Flesh").color().a; }
  engine::Vec2 arrowAt() { return object("Canvas/Level/Arrow").transform().anchoredPosition(); }
  bool pressable(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  SmithJoe14& level() { return component<SmithJoe14>("Canvas/Level"); }
  // Taps Joe and waits until the arrow is back; false when it never came.
  bool shoot() {
    tap("Canvas/Level/Joe");
    game.frames(2);
    return runUntil([&] { return pressable("Canvas/Level/Joe"); }, 8);
  }
  std::shared_ptr<engine::AudioClip> shot, die;
  engine::Vec2 home;
};

TEST_F(SmithJoe14Test, FiveHitsFadeTheArmsNearestFirstAndKillTheMonster) {
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(shoot());
    EXPECT_EQ(level().count, i);
    EXPECT_FALSE(armLeft(i)) << "the nearest arm left is hit";
    if (i < 5) {
      EXPECT_TRUE(armLeft(i + 1));
    }
    EXPECT_NEAR((arrowAt() - home).length(), 0, 1e-3) << "back at once";
    game.advance(0.6f);
    EXPECT_NEAR(armAlpha(i), 0, 1e-3);
  }
  EXPECT_TRUE(level().over);
  EXPECT_EQ(playing(die), 1);
  EXPECT_FALSE(object("Canvas/Level/Joe/Grim").activeSelf());
  EXPECT_TRUE(object("Canvas/Level/Joe/Glad").activeSelf());
  // With no arm left, the next arrow flies its whole way (faster here, to be
  // back before the level ends) and comes back.
  level().arrowSpeed = 4000;
  tap("Canvas/Level/Joe");
  game.advance(0.3f);
  EXPECT_GT(arrowAt().x, 600) << "past every arm";
  EXPECT_FALSE(pressable("Canvas/Level/Joe"));
  ASSERT_TRUE(runUntil([&] { return pressable("Canvas/Level/Joe"); }, 1));
  EXPECT_EQ(level().count, 5);
  EXPECT_NEAR((arrowAt() - home).length(), 0, 1e-3);
  expectPassesOnce();
}

TEST_F(SmithJoe14Test, JoeIsLockedWhileHisArrowFlies) {
  tap("Canvas/Level/Joe");
  game.frames(3);
  EXPECT_FALSE(pressable("Canvas/Level/Joe"));
  EXPECT_GT(arrowAt().x, home.x);
  float flying = arrowAt().x;
  tap("Canvas/Level/Joe");
  game.frames(3);
  EXPECT_GT(arrowAt().x, flying) << "the same arrow flies on";
  ASSERT_TRUE(runUntil([&] { return pressable("Canvas/Level/Joe"); }, 8));
  EXPECT_EQ(level().count, 1);
}

}  // namespace
