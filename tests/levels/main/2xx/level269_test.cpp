// Level269 through its scene: the phone held upside down for 1.5 s without
// a break lets the bat sleep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level269.h"
#include "levels/drag_fixture.h"

namespace level269_test {

using engine::DeviceOrientation;
using level_test::DragTest;

class Level269Test : public DragTest {
 protected:
  Level269& level() { return component<Level269>("Canvas/Level"); }
};

// Holds in order: an orientation kept for some seconds.
struct Hold {
  DeviceOrientation orientation;
  float seconds;
};
struct HoldCase {
  const char* name;
  std::vector<Hold> holds;
  bool wins;
};

class Level269Holds : public Level269Test, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Level269Holds, OnlyAnUnbrokenHoldWins) {
  open("SmithJoe2369");
  for (const Hold& h : GetParam().holds) {
    game.input().orientation(h.orientation);
    game.advance(h.seconds);
  }
  EXPECT_EQ(level().over, GetParam().wins);
  ASSERT_EQ(correct().size(), GetParam().wins ? 1u : 0u);
  if (!GetParam().wins) {
    turn(DeviceOrientation::Portrait);
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Turning back and holding it again adds nothing.
  turn(DeviceOrientation::Portrait);
  game.input().orientation(DeviceOrientation::PortraitUpsideDown);
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

const Hold kUp14{DeviceOrientation::PortraitUpsideDown, 1.4f};
INSTANTIATE_TEST_SUITE_P(
    Table, Level269Holds,
    ::testing::Values(HoldCase{"UpsideDownLongEnough", {{DeviceOrientation::PortraitUpsideDown, 1.6f}}, true},
                      HoldCase{"UpsideDownTooShort", {kUp14, {DeviceOrientation::Portrait, 2}}, false},
                      // One frame the right way up starts the count again.
                      HoldCase{"BrokenByOneFrame", {kUp14, {DeviceOrientation::Portrait, 1.0f / 60}, kUp14}, false},
                      HoldCase{"BrokenThenHeldOn", {kUp14, {DeviceOrientation::FaceDown, 0.1f}, {DeviceOrientation::PortraitUpsideDown, 1.6f}}, true},
                      HoldCase{"FaceDown", {{DeviceOrientation::FaceDown, 3}}, false},
                      HoldCase{"Landscape", {{DeviceOrientation::LandscapeRight, 3}}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level269Test, PassesOnTheFrameTheFrameTimesReachTheHold) {
  open("SmithJoe2369");
  game.input().orientation(DeviceOrientation::PortraitUpsideDown);
  float before = 0;
  int frames = 0;
  while (!level().over && frames < 200) {
    before = level().curTime;
    game.frames(1);
    ++frames;
  }
  ASSERT_TRUE(level().over);
  EXPECT_LT(before, level().maxTime);
  EXPECT_GE(level().curTime, level().maxTime);
  EXPECT_EQ(correct().size(), 1u);  // at once, with no wait
  expectPassesOnce();
}

}  // namespace level269_test
