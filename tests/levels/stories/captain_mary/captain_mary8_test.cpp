// CaptainMary8 through its scene: the needle follows the wheel; 3 s inside
// the first heading window bring the first island, 3 s inside the second
// bring the second and win once. Outside a window the island drifts back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "core/extension_methods/extension_methods.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary8.h"

namespace captain_mary8_test {

using level_test::DragTest;

// Steers the ship by its wheel, either with a finger circling it (steer) or by writing the angle
// and letting time run (hold). The level's stage selects which heading window counts, and its
// timer gathers the time spent inside. The island's size follows that timer, and a full timer ends
// the stage. Tests of the second window set the stage directly instead of playing the first.
const std::string Level = "Canvas/Level", Wheel = Level + "/Wheel", Needle = Level + "/Compass/Needle";

class CaptainMary8Test : public DragTest {
 public:
  CaptainMary8Test() { open("CaptainMary8"); }
  CaptainMary8& level() { return component<CaptainMary8>(Level); }
  RotateableItem& wheel() { return component<RotateableItem>(Wheel); }
  float scale(const std::string& island) { return object(Level + "/" + island).transform().localScale().x; }
  // The finger circles the wheel from one angle to another (screen points are y up).
  void steer(float from, float to, float seconds) {
    const engine::Vec2 c = at(Wheel);
    auto on = [&](float deg) {
      // Angle 0 lies to the right of the wheel's centre and 90 above it.
      return engine::Vec2{c.x + 130 * std::cos(deg * engine::kDeg2Rad), c.y + 130 * std::sin(deg * engine::kDeg2Rad)};
    };
    game.input().touchDown(0, on(from));
    game.frames(1);
    // The touch was put down directly, so the finger's position shared with the drag helpers is
    // set by hand before moveTo is used.
    lastPoint_ = on(from);
    // Steps of 5 degrees keep the finger close to the circle instead of cutting across it: 0 to
    // 200 makes 40 steps, each a fortieth of the time. A span under 5 degrees makes none, only a
    // touch and a release.
    const int steps = static_cast<int>(std::abs(to - from) / 5);
    for (int i = 1; i <= steps; ++i) moveTo(on(from + (to - from) * i / steps), seconds / steps);
    release();
  }
  // Holds the heading for seconds.
  void hold(float heading, float seconds) {
    wheel().angle = heading;
    game.advance(seconds);
  }
};

TEST_F(CaptainMary8Test, TwoHeadingsHeldThreeSecondsEachBringBothIslandsAndWinOnce) {
  steer(0, 200, 1);
  EXPECT_NEAR(wheel().angle, 200, 2);
  // The wheel's angle may lie outside 0 to 360, so it is brought into the needle's range before
  // the two are compared.
  EXPECT_NEAR(object(Needle).transform().localEulerAngles().z, ExtensionMethods::ClampAngle0360(wheel().angle), 0.5f)
      << "the needle follows the wheel";
  ASSERT_TRUE(runUntil([&] { return level().stage == 1; }, 3.5));
  EXPECT_EQ(level().timer, 0);
  EXPECT_NEAR(scale("Island1"), 1, 0.001f);
  const engine::Vec3 there = world(Level + "/Island1Target");
  EXPECT_NEAR(world(Level + "/Island1").x, there.x, 0.01f);
  EXPECT_NEAR(world(Level + "/Island1").y, there.y, 0.01f);
  steer(200, 120, 0.5f);
  EXPECT_TRUE(level().isGettingCloser);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3.5));
  EXPECT_NEAR(scale("Island2"), 1.2f, 0.001f);
  EXPECT_FALSE(wheel().enabled());
  steer(120, 60, 0.3f);  // a locked wheel turns nothing
  EXPECT_NEAR(wheel().angle, 120, 2);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary8Test, TheEndsOfEachWindowCountAsOutside) {
  // The windows run from 158 to 243 and from 92 to 149, ends excluded. Heading -160 is the same as
  // 200 and counts in stage 0, while 200 itself does not count in stage 1.
  const struct {
    int stage;
    float heading;
    bool inside;
  } kCases[] = {{0, 158, false}, {0, 158.5f, true}, {0, 242.5f, true}, {0, 243, false}, {0, -160, true},
                {1, 92, false},  {1, 92.5f, true},  {1, 148.5f, true}, {1, 149, false}, {1, 200, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at " << c.heading);
    level().stage = c.stage;
    // Cleared for each case, so time left from the previous heading cannot pass for time gathered
    // now. Half a second is too short to finish a stage.
    level().timer = 0;
    hold(c.heading, 0.5f);
    EXPECT_EQ(level().timer > 0, c.inside);
  }
}

TEST_F(CaptainMary8Test, OutsideTheWindowTheIslandDriftsBackAsFastAsItCame) {
  level().stage = 1;
  hold(120, 1.5f);
  const float half = scale("Island2");
  // Half of the 3 s gives half of the full size 1.2, so 0.6. The 0.75 s outside then leaves 0.75 s
  // on the timer, a quarter, and a size of 0.3.
  EXPECT_NEAR(half, 0.6f, 0.02f);
  EXPECT_TRUE(level().isGettingCloser);
  hold(60, 0.75f);
  EXPECT_NEAR(level().timer, 0.75f, 0.02f);
  EXPECT_NEAR(scale("Island2"), 0.3f, 0.02f);
  EXPECT_FALSE(level().isGettingCloser) << "the other sound plays";
  // Longer than the 0.75 s left, to show that the timer and the size stop at exactly 0 and do not
  // go negative.
  hold(60, 2);
  EXPECT_EQ(level().timer, 0);
  EXPECT_EQ(scale("Island2"), 0);
  EXPECT_NEAR(world(Level + "/Island2").x, level().island2Pos.x, 0.01f);
  EXPECT_EQ(passes(), 0);
}

TEST_F(CaptainMary8Test, TheSecondHeadingDoesNothingWhileTheFirstStageRuns) {
  hold(120, 3.5f);
  EXPECT_EQ(level().stage, 0);
  EXPECT_EQ(level().timer, 0);
  EXPECT_EQ(scale("Island1"), 0);
  EXPECT_EQ(scale("Island2"), 0);
  EXPECT_FALSE(level().over);
}

}  // namespace captain_mary8_test
