// Fitness9 through its scene: each band follows its handle; a handle dragged
// onto its own band's hook stays hooked, and all three hooked win once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness9.h"

namespace fitness9_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Fitness9Test : public DragTest {
 public:
  Fitness9Test() { open("Fitness9"); }
  Fitness9& level() { return component<Fitness9>("Canvas/Level"); }
  void hook(const std::string& colour, const std::string& onto) { drag(L + colour + "Handle", L + onto + "BandTrig"); }
};

TEST_F(Fitness9Test, EveryHandleOnItsOwnHookWinsOnce) {
  for (const char* c : {"Red", "Green", "Blue"}) {
    hook(c, c);
    EXPECT_NEAR(world(L + c + "Handle").x, world(L + c + "BandTrig").x, 0.01) << c;
    EXPECT_FALSE(dragEnabled(L + c + "Handle")) << c;
  }
  EXPECT_EQ(level().count, 3);
  expectPassesOnce();
}

TEST_F(Fitness9Test, AHandleOnAnotherBandsHookIsNotHooked) {
  hook("Red", "Green");
  hook("Red", "Blue");
  EXPECT_EQ(level().count, 0);
  EXPECT_TRUE(dragEnabled(L + "RedHandle"));
  hook("Red", "Red");
  EXPECT_EQ(level().count, 1);
  drag(L + "RedHandle", L + "GreenBandTrig");  // hooked: it stays
  EXPECT_NEAR(world(L + "RedHandle").y, world(L + "RedBandTrig").y, 0.01);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Fitness9Test, TheBandStretchesAndTurnsAfterItsHandle) {
  hook("Red", "Blue");  // let go on the wrong hook, below and to the right
  game.frames(1);
  const engine::Vec2 v = anchored(L + "RedHandle") - anchored(L + "RedBand");
  const engine::Transform& band = object(L + "RedBand").transform();
  EXPECT_NEAR(band.sizeDelta().x, v.length(), 0.01);
  EXPECT_NEAR(band.localEulerAngles().z, std::fmod(std::atan2(v.y, v.x) * 180 / 3.14159265 + 360, 360), 0.05);
}

}  // namespace fitness9_test
