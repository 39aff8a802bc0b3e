// CaptainMary14 through its scene: with the gear in its slot, the three rings
// turned to point the same way for an unbroken second open the lock once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary14.h"

namespace captain_mary14_test {

using level_test::DragTest;

// Puts the gear in its slot, lines up the rings and watches the level's timer, which runs only
// while the gear is in and the rings agree. One test turns the rings with a finger; the others
// write the angles directly, to reach exact limits. The level's over flag marks the opened lock.
const std::string Level = "Canvas/Level", Ring1 = Level + "/Ring1", Ring2 = Level + "/Ring2",
                  Ring3 = Level + "/Ring3";

class CaptainMary14Test : public DragTest {
 public:
  CaptainMary14Test() { open("CaptainMary14"); }
  CaptainMary14& level() { return component<CaptainMary14>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void slot() { drag(Level + "/t", Level + "/Slot"); }
  // Writes the angles straight into the rings, with no finger and no frame; the level sees them
  // when the game next advances.
  void set(float a1, float a2, float a3) {
    const float angles[] = {a1, a2, a3};
    const std::string rings[] = {Ring1, Ring2, Ring3};
    for (int i = 0; i < 3; ++i) object(rings[i]).transform().setLocalEulerAngles({0, 0, angles[i]});
  }
  // The finger circles the rings' centre at radius r from one angle to another.
  void turn(float r, float from, float to) {
    // The first ring's centre serves for every turn, since the rings share it; the radius decides
    // where the finger lands.
    const engine::Vec2 c = at(Ring1);
    auto on = [&](float deg) {
      return engine::Vec2{c.x + r * std::cos(deg * engine::kDeg2Rad), c.y + r * std::sin(deg * engine::kDeg2Rad)};
    };
    game.input().touchDown(0, on(from));
    // This frame lets the touch register before the finger starts to move.
    game.frames(1);
    lastPoint_ = on(from);
    // One move for each 5 degrees: from 160 to 40 makes 24 moves of 1/60 s, or 0.4 s in all. A
    // turn of less than 5 degrees would make no move.
    const int steps = static_cast<int>(std::abs(to - from) / 5);
    for (int i = 1; i <= steps; ++i) moveTo(on(from + (to - from) * i / steps), 1.0f / 60);
    release();
  }
};

TEST_F(CaptainMary14Test, TheGearInAndTheRingsLinedUpForASecondOpenTheLockOnce) {
  slot();
  EXPECT_TRUE(shown(Level + "/Placed"));
  EXPECT_FALSE(shown(Level + "/Slot"));
  EXPECT_FALSE(shown(Level + "/t"));
  turn(215, 160, 40);
  turn(315, -80, 40);
  EXPECT_GT(level().timer, 0) << "the knobs line up";
  const double lined = now();
  ASSERT_TRUE(runUntil([&] { return level().over; }, 1.2));
  EXPECT_NEAR(now() - lined, 1, 0.05);
  EXPECT_TRUE(shown(Level + "/Unlocked"));
  EXPECT_FALSE(shown(Level + "/Locked"));
  for (const auto& r : {Ring1, Ring2, Ring3}) EXPECT_FALSE(component<RotateableItem>(r).enabled()) << r;
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary14Test, RingsCountAsAlignedOnlyWithinTenDegreesOfTheirNeighbours) {
  const struct {
    const char* name;
    float a1, a2, a3;
    // Neighbours are compared, not the first ring with the third: 40, 49.9 and 59.8 open the lock
    // although the ends are 19.8 apart. The difference goes the short way round, so 355 and 3 are
    // 8 degrees apart, not 352.
    bool opens;
  } kCases[] = {{"AllTheSame", 40, 40, 40, true},      {"JustUnderTenEach", 40, 49.9f, 59.8f, true},
                {"JustOverTen", 40, 50.1f, 50.1f, false},     {"OuterRingOff", 40, 40, 60, false},
                {"AcrossNorth", 355, 3, 11, true},     {"OppositeWays", 40, 220, 40, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary14");
    game.frames(1);
    slot();
    set(c.a1, c.a2, c.a3);
    game.advance(1.2);
    EXPECT_EQ(level().over, c.opens);
  }
}

TEST_F(CaptainMary14Test, LessThanAnUnbrokenSecondOpensNothing) {
  slot();
  set(40, 40, 40);
  game.advance(0.8);
  set(40, 80, 40);  // out of line for a frame
  game.frames(1);
  // The timer goes back to zero instead of pausing. Otherwise the two stretches of 0.8 s would add
  // up to 1.6 s and open the lock below.
  EXPECT_EQ(level().timer, 0);
  set(40, 40, 40);
  game.advance(0.8);
  EXPECT_FALSE(level().over);
  game.advance(0.3);
  EXPECT_TRUE(level().over);
}

TEST_F(CaptainMary14Test, NothingIsTestedUntilTheGearIsIn) {
  set(40, 40, 40);
  // Two seconds in line without the gear must not be saved up: the full second starts when the
  // gear goes in.
  game.advance(2);
  EXPECT_EQ(level().timer, 0);
  EXPECT_FALSE(level().over);
  slot();
  game.advance(1.1);
  EXPECT_TRUE(level().over);
}

}  // namespace captain_mary14_test
