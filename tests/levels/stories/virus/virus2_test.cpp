// Virus2 through its scene: the mask turns only under two fingers and is
// dragged under one; turned upright it locks at 180 degrees and, dropped on
// the man, covers his face and wins once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/audio_manager/audio_manager.h"
#include "core/components/rotateable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/virus2.h"

namespace virus2_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Mask = Level + "/Mask", Guy = Level + "/Guy";

class Virus2Test : public DragTest {
 protected:
  Virus2Test() {
    open("Virus2");
    snap = sound("snap_virus2", 10);
    AudioManager::instance()->sounds[SoundType::snap] = snap;
  }
  Virus2& level() { return component<Virus2>(Level); }
  float angle() { return component<RotateableItem>(Mask).angle; }
  float z() { return object(Mask).transform().localEulerAngles().z; }
  // Finger 0 down on the mask above its centre, finger 1 held on the
  // centre, then finger 0 circles it by degrees (counter-clockwise) in
  // small steps; both lifted after. The turn follows the first finger.
  void turn(float degrees) {
    const engine::Vec2 c = at(Mask);
    const float r = 120;
    const float a0 = 3.14159265f / 2;
    fingerDown(0, c + engine::Vec2{0, r});
    fingerDown(1, c);
    const int steps = std::max(1, static_cast<int>(std::abs(degrees) / 3));
    for (int i = 1; i <= steps; ++i) {
      float a = a0 + degrees * static_cast<float>(i) / static_cast<float>(steps) * 3.14159265f / 180;
      fingerMove(0, c + engine::Vec2{r * std::cos(a), r * std::sin(a)});
    }
    fingerUp(0);
    fingerUp(1);
  }
  std::shared_ptr<engine::AudioClip> snap;
};

TEST_F(Virus2Test, TurnedUprightItLocksAndOnTheManWinsOnce) {
  turn(90);
  EXPECT_TRUE(level().isRotated);
  EXPECT_NEAR(z(), Virus2::kLocked, 0.01f);
  EXPECT_FALSE(component<RotateableItem>(Mask).enabled());
  ASSERT_TRUE(slideUntil(Mask, Guy, [&] { return !object(Mask).activeSelf(); }));
  EXPECT_EQ(sprite(Guy), "emoji:😷");
  EXPECT_EQ(playing(snap), 1);
  game.advance(Virus2::kWinAfter - 0.1f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

// Turned counter-clockwise from lying on its side (90 degrees); the angle is
// read in 0..360, so a turn the other way locks at -170 (190).
TEST_F(Virus2Test, OnlyAnAngleInTheUprightWindowLocks) {
  struct Case {
    const char* name;
    float degrees;
    bool locks;
  };
  const Case kCases[] = {{"StoppedAt169", 79, false},
                         {"ClockwisePastZero", -100, false},
                         {"ClockwiseToMinus175", -265, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus2");
    game.frames(1);
    turn(c.degrees);
    EXPECT_EQ(level().isRotated, c.locks) << angle();
    if (c.locks) {
      EXPECT_NEAR(z(), Virus2::kLocked, 0.01f);
      continue;
    }
    // Unlocked, one finger drags it without turning it and the man ignores it.
    const float before = z();
    const engine::Vec2 from = anchored(Mask);
    drag(Mask, Guy);
    EXPECT_NEAR(z(), before, 0.01f);
    EXPECT_GT((anchored(Mask) - from).length(), 300);
    game.advance(2);
    EXPECT_TRUE(object(Mask).activeSelf());
    EXPECT_EQ(sprite(Guy), "emoji:😐");
    EXPECT_TRUE(correct().empty());
  }
}

TEST_F(Virus2Test, OneFingerDragsTheMaskAndNeverTurnsIt) {
  const engine::Vec2 from = anchored(Mask);
  lastPoint_ = at(Mask) + engine::Vec2{0, 120};
  fingerDown(0, lastPoint_);
  moveTo(at(Mask) + engine::Vec2{-300, 0});
  release();
  EXPECT_NEAR(z(), 90, 0.01f);
  EXPECT_FALSE(level().isRotated);
  EXPECT_GT((anchored(Mask) - from).length(), 200);
}

}  // namespace virus2_test
