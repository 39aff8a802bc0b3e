// Smith frozen in his pose on the pedestal when the first henchman arrives wins once; anything short of the pose
// fails once then and the level reloads. Each arm locks at its mark and cannot be turned back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/components/rotateable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe7.h"

namespace smith_joe7_test {

using level_test::DragTest;

const std::string ArmR = "Canvas/Level/Smith/ArmR", ArmL = "Canvas/Level/Smith/ArmL";

// Turns the arms with a simulated finger, as a player would, and reads the result from each arm's
// enabled flag and from the statue that replaces Smith once both arms are locked.
class SmithJoe7Test : public DragTest {
 public:
  SmithJoe7Test() { open("SmithJoe7"); }
  using DragTest::anchored;
  using DragTest::drag;
  using DragTest::runUntil;
  // A finger on the arm circles its shoulder from `from` to `to` degrees
  // (screen angles, counter-clockwise positive), then lifts.
  void turn(const std::string& arm, float from, float to) {
    // The arm turns about its pivot, the shoulder, off the middle of the arm.
    const engine::Transform& t = object(arm).transform();
    // Distance from the shoulder to the middle of the arm, and the arm's present angle in radians.
    // With a pivot x of 0.1 and a width of 200, off is 0.4 * 200 = 80; at angle 0 the shoulder is
    // then 80 left of the middle, at 90 degrees 80 below it.
    const float off = (0.5f - t.pivot().x) * t.sizeDelta().x, z = t.eulerAngles().z * 3.14159265f / 180;
    const engine::Vec2 shoulder = at(arm) - engine::Vec2{off * std::cos(z), off * std::sin(z)};
    auto on = [&](float a) {
      const float r = a * 3.14159265f / 180;
      return engine::Vec2{shoulder.x + 130 * std::cos(r), shoulder.y + 130 * std::sin(r)};
    };
    // The touch gets a frame of its own, so the arm is held before the finger starts to move.
    game.input().touchDown(0, on(from));
    game.frames(1);
    const float step = to < from ? -5.0f : 5.0f;
    // Moves in steps of 5 degrees either way: 0 to 95 makes 19 moves, 180 to 150 makes 6. The
    // added 0.01 keeps rounding from dropping the last one.
    for (float a = from + step; std::fabs(a - from) <= std::fabs(to - from) + 0.01f; a += step) fingerMove(0, on(a));
    release();
  }
  // Both arms go up, but in opposite senses: the right one counter-clockwise from 0, the left one
  // clockwise from 180.
  void rightUp(float by = 95) { turn(ArmR, 0, by); }
  void leftUp(float by = 30) { turn(ArmL, 180, 180 - by); }
  RotateableItem& arm(const std::string& path) { return component<RotateableItem>(path); }
  bool statue() { return object("Canvas/Level/SmithStatue").activeSelf(); }
};

TEST_F(SmithJoe7Test, FrozenWhenTheHenchmenArriveWinsOnce) {
  rightUp();
  EXPECT_FALSE(arm(ArmR).enabled());
  // The finger went on to 95 degrees, but a locked arm stands at the pose angle and not where the
  // finger left it.
  EXPECT_NEAR(object(ArmR).transform().eulerAngles().z, SmithJoe7::kRightPose, 0.01f);
  EXPECT_FALSE(statue()) << "one arm is not the pose";
  leftUp();
  EXPECT_FALSE(arm(ArmL).enabled());
  game.frames(2);
  EXPECT_TRUE(statue());
  EXPECT_FALSE(object("Canvas/Level/Smith").activeSelf());
  // The first henchman is on his way by now but has not arrived, so neither a pass nor a correct
  // effect may exist yet.
  game.advance(SmithJoe7::kComeAfter + 1.5);
  EXPECT_EQ(passes(), 0) << "decided when the first one arrives";
  EXPECT_TRUE(correct().empty());
  EXPECT_GT(runUntilPassed(8), 0);
  // Time enough for a later arrival to add a second pass, if it could.
  game.advance(3);
  EXPECT_EQ(passes(), 1);
}

struct PoseCase {
  const char* name;
  std::function<void(SmithJoe7Test&)> play;
};

TEST_F(SmithJoe7Test, ShortOfThePoseHeIsSeenOnceAndTheLevelReloads) {
  const PoseCase kCases[] = {
      {"Untouched", [](SmithJoe7Test&) {}},
      {"RightArmOnly", [](SmithJoe7Test& t) { t.rightUp(); }},
      {"LeftArmOnly", [](SmithJoe7Test& t) { t.leftUp(); }},
      {"RightArmShortOfItsMark",
       [](SmithJoe7Test& t) {
         // Stops 20 degrees before the usual turn, so the right arm stays unlocked although the
         // left one is raised fully.
         t.rightUp(75);
         t.leftUp();
       }},
  };
  for (const PoseCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe7");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.play(*this);
    EXPECT_FALSE(statue());
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, SmithJoe7::kComeAfter + 4));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    // The arm that this case may have locked can be turned again, which shows that the scene
    // really was rebuilt.
    EXPECT_TRUE(arm(ArmR).enabled()) << "the level starts afresh";
    game.scenes().sceneLoaded.removeListener(key);
  }
}

TEST_F(SmithJoe7Test, EachArmLocksAtItsMark) {
  // The two marks are approached from opposite sides: the right arm locks as its angle grows to
  // the mark, the left one as it sinks to it. Hence 0.1 is taken from one and added to the other
  // for the near misses.
  const struct {
    const char* arm;
    float angle;
    bool locks;
  } kCases[] = {
      {"Canvas/Level/Smith/ArmR", SmithJoe7::kRightLock, true},
      {"Canvas/Level/Smith/ArmR", SmithJoe7::kRightLock - 0.1f, false},
      {"Canvas/Level/Smith/ArmL", SmithJoe7::kLeftLock, true},
      {"Canvas/Level/Smith/ArmL", SmithJoe7::kLeftLock + 0.1f, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.arm) + " at " + std::to_string(c.angle));
    game.loadScene("SmithJoe7");
    game.frames(1);
    // The angle is set directly, because the finger's 5 degree steps could not hit the mark to a
    // tenth; the frame after it lets the level notice.
    arm(c.arm).angle = c.angle;
    game.frames(1);
    EXPECT_EQ(arm(c.arm).enabled(), !c.locks);
  }
}

TEST_F(SmithJoe7Test, ALockedArmCannotBeTurnedBack) {
  rightUp();
  // The finger tries to bring the locked arm down again; that the statue still appears after the
  // left arm proves the first lock was kept.
  turn(ArmR, 90, 0);
  EXPECT_NEAR(object(ArmR).transform().eulerAngles().z, SmithJoe7::kRightPose, 0.01f);
  leftUp();
  game.frames(2);
  EXPECT_TRUE(statue());
}

}  // namespace smith_joe7_test
