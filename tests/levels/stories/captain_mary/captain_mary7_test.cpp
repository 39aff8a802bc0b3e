// CaptainMary7 through its scene: the ship heels toward the crew's side; the
// crew walked across in time keeps it within 25 degrees for 15 s and wins;
// a heel past 25 degrees fails and reloads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/extension_methods/extension_methods.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary7.h"

namespace captain_mary7_test {

using level_test::DragTest;

// Checks the rolling ship in two ways. Some tests let the scene run in real time, with the crew
// dragged across or left alone; others write the heel, the crew's place or fallSpeed directly and
// step single frames to probe one limit. The crew is a child of the ship, so its anchored position
// is measured along the deck, while the drag targets are screen points. A direct write shows its
// effect only after the next frame.
const std::string Level = "Canvas/Level", Ship = Level + "/Ship", Crew = Ship + "/Crew";
const engine::Vec2 kPort{120, 860}, kStarboard{960, 860};

class CaptainMary7Test : public DragTest {
 public:
  CaptainMary7Test() { open("CaptainMary7"); }
  CaptainMary7& level() { return component<CaptainMary7>(Level); }
  // Signed, so that a heel to the negative side reads as -25 and not 335, and the limit can be
  // checked with one absolute value.
  float heel() { return ExtensionMethods::ClampAngle_180(object(Ship).transform().localEulerAngles().z); }
  void setHeel(float z) { object(Ship).transform().setLocalEulerAngles({0, 0, z}); }
  void crewTo(float x) { object(Crew).transform().setAnchoredPosition({x, -47.5f}); }
};

TEST_F(CaptainMary7Test, TheCrewWalkedFromSideToSideKeepsTheShipUpFifteenSecondsAndWinsOnce) {
  const double start = now();
  for (int i = 0; i < 6; ++i) {
    // The drags fall at 1.0, 3.4, 5.8, 8.2, 10.6 and 13.0 s, to port for even i and to starboard
    // for odd. Counting from start keeps the time spent dragging from adding up.
    runTo(start, 1.0 + 2.4 * i);
    drag(Crew, i % 2 ? kStarboard : kPort);
    EXPECT_EQ(level().isRight, i % 2 == 1);
    EXPECT_NEAR(anchored(Crew).y, -47.5f, 0.01f) << "the crew stays on the deck";
    EXPECT_LE(std::abs(heel()), 25);
  }
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_GE(now() - start, 15 - 0.05);
  EXPECT_FALSE(dragEnabled(Crew));
  const float still = heel();
  game.advance(0.5);
  EXPECT_NEAR(heel(), still, 0.001f) << "the ship stops rolling";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary7Test, LeftOnOneSideTheShipHeelsPastTwentyFiveDegreesAndTheLevelReloads) {
  int loads = 0;
  // The listener captures the local loads by reference, so it has to be removed before the test
  // returns; a later scene load would otherwise write to a dead variable.
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  ASSERT_TRUE(runUntil([&] { return level().over; }, 4));
  EXPECT_LT(heel(), -25);
  EXPECT_NEAR(heel(), -25, 0.5f) << "it fails at the first frame past the limit";
  EXPECT_FALSE(dragEnabled(Crew));
  EXPECT_LT(level().timer, 15);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(CaptainMary7Test, TheCrewStaysOnTheDeckAndTheSideKeepsItsLastValueInTheMiddle) {
  // The side flips only beyond a mark between 201 and 203 on either side, and the deck ends at
  // 302. A crew at -400 that was right is put back to -302 and counts as left; at -201 it still
  // counts as right.
  const struct {
    const char* name;
    bool wasRight;
    float x, keptX;
    bool isRight;
  } kCases[] = {
      {"PastTheRightRail", true, 400, 302, true},   {"PastTheLeftRail", true, -400, -302, false},
      {"MiddleFromRight", true, 0, 0, true},        {"MiddleFromLeft", false, 0, 0, false},
      {"JustInsideLeftMark", true, -201, -201, true}, {"PastLeftMark", true, -203, -203, false},
      {"JustInsideRightMark", false, 201, 201, false}, {"PastRightMark", false, 203, 203, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    level().isRight = c.wasRight;
    crewTo(c.x);
    game.frames(1);
    EXPECT_NEAR(anchored(Crew).x, c.keptX, 0.01f);
    EXPECT_EQ(level().isRight, c.isRight);
  }
}

TEST_F(CaptainMary7Test, AHeelOfExactlyTwentyFiveDegreesDoesNotFail) {
  const struct {
    float heel;
    bool fails;
  } kCases[] = {{25, false}, {-25, false}, {25.5f, true}, {-25.5f, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.heel);
    game.loadScene("CaptainMary7");
    game.frames(1);
    // Without this the ship would go on rolling during the frame, and a heel set to exactly 25
    // could pass the limit.
    level().fallSpeed = 0;
    setHeel(c.heel);
    game.frames(1);
    EXPECT_EQ(level().over, c.fails);
  }
}

TEST_F(CaptainMary7Test, TheWinComesAtTheFirstFrameWithFifteenSecondsGathered) {
  level().fallSpeed = 0;
  while (!level().over) {
    // Also ends the loop if the win fails to come: a failed ASSERT returns from the test once the
    // timer reaches 15.
    ASSERT_LT(level().timer, 15.f);
    game.frames(1);
  }
  EXPECT_GE(level().timer, 15.f);
  // Taking the last frame off again must give less than 15, which proves that no earlier frame had
  // enough.
  EXPECT_LT(level().timer - game.ctx().time().deltaTime, 15.f);
  EXPECT_FALSE(dragEnabled(Crew));
  expectPassesOnce();
}

}  // namespace captain_mary7_test
