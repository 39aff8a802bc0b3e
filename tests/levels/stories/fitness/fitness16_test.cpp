// Fitness16 through its scene: the girl drifts away from upright; swipes on
// the pads send her back; ten seconds within the limits win, a limit loses.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/fitness/fitness16.h"

namespace {

using level_test::DragTest;

// The level's isLeft gives the direction of drift, angle the lean in signed degrees and timer the
// seconds survived. Swipes on the pads flip isLeft, and each frame moves angle and timer on until
// one of them ends the level. Some tests play by swiping, others write these fields directly to
// reach a state at once.
const std::string L = "Canvas/Level/", Left = L + "PadLeft", Right = L + "PadRight";

class Fitness16Test : public DragTest {
 public:
  Fitness16Test() {
    touch = sound("fitness16_touch", 0.2);
    open("Fitness16");
  }
  Fitness16& level() { return component<Fitness16>("Canvas/Level"); }
  // Both pads get the same leftward swipe, so the pad, not the swipe's direction, decides which
  // way she turns.
  void swipe(const std::string& pad) { drag(pad, at(pad) + engine::Vec2{-150, 0}); }
  float tilt() { return object(L + "Balance").transform().localEulerAngles().z; }
  std::shared_ptr<engine::AudioClip> touch;
};

TEST_F(Fitness16Test, LeftAloneSheTipsOverAfterFourAndAHalfSecondsAndReloadsOnce) {
  level_test::ReloadCount reloads(*this);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 5));
  // Drifting at 10 degrees a second, she needs 4.5 s to reach the limit of 45.
  EXPECT_NEAR(level().timer, 4.5f, 0.05f);
  EXPECT_GE(level().angle, 45);
  game.advance(0.9f);
  EXPECT_TRUE(wrong().empty()) << "a second before the wrong effect";
  game.advance(0.2f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  reloads.expectOnce();
}

TEST_F(Fitness16Test, SheDriftsAwayFromUprightAndComesBackTenTimesAsFast) {
  struct Case {
    bool isLeft;
    float from, perSecond;
  };
  // The returning cases start 20 degrees out: at 100 a second, 0.1 s brings -20 to -10, still
  // short of upright, where the speed would change. The tolerance allows for about one frame more
  // or less.
  for (const Case& c : {Case{true, 5, 10}, Case{true, -20, 100}, Case{false, -5, -10}, Case{false, 20, -100}}) {
    SCOPED_TRACE(c.from);
    level().isLeft = c.isLeft;
    level().angle = c.from;
    level().timer = 0;
    game.advance(0.1f);
    EXPECT_NEAR(level().angle, c.from + c.perSecond * 0.1f, std::abs(c.perSecond) * 0.02f + 0.01f);
    EXPECT_NEAR(tilt(), level().angle < 0 ? level().angle + 360 : level().angle, 0.01f);
  }
}

TEST_F(Fitness16Test, OnlyTheOtherPadTurnsHerAndIsHeard) {
  swipe(Right);
  EXPECT_TRUE(level().isLeft);
  EXPECT_EQ(playing(touch), 0) << "she drifts that way already";
  swipe(Left);
  EXPECT_FALSE(level().isLeft);
  EXPECT_GT(playing(touch), 0);
  swipe(Right);
  EXPECT_TRUE(level().isLeft);
}

TEST_F(Fitness16Test, TwoSwipesInTimeKeepHerUpForTheWinOnce) {
  // Roughly, 2.8 s of drift gives 28 degrees; the swipe brings her back in 0.28 s and the
  // remaining 3.3 s take her to -33. The second swipe leaves too little time to reach 45 before
  // the tenth second.
  game.advance(2.8f);
  swipe(Left);
  game.advance(3.6f);
  EXPECT_LT(level().angle, -20);
  swipe(Right);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 4));
  EXPECT_GE(level().timer, 10);
  EXPECT_GT(level().angle, level().angleMin);
  EXPECT_LT(level().angle, level().angleMax);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness16Test, ALimitInTheFrameOfTheTenthSecondStillLoses) {
  // One frame adds about 0.017 s and 0.17 degrees, enough to carry both values over their ends, 10
  // and 45.
  level().timer = 9.995f;
  level().angle = 44.95f;
  game.frames(1);
  EXPECT_TRUE(level().over);
  EXPECT_LT(level().timer, 10) << "the limit ends the frame first";
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(correct().empty());
}

}  // namespace
