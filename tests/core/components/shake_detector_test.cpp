#include "core/components/shake_detector.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/context/context.h"
#include "engine/input/test_input_driver.h"

namespace {

using engine::Vec3;

struct ShakeCase {
  const char* name;
  float interval;  // accelerometerUpdateInterval; 0 freezes the average
  Vec3 reading;    // held from the first frame after the start
  int frames;      // expected frames with onShake out of 30
};

void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }

class ShakeThreshold : public ::testing::TestWithParam<ShakeCase> {
 protected:
  engine::Context ctx;
  engine::TestInputDriver input{ctx};
};

// The phone rests face up at (0, 0, -1) g until the detector has started.
TEST_P(ShakeThreshold, RaisesInEveryFrameAtOrPastIt) {
  const ShakeCase& c = GetParam();
  auto& d = ctx.createObject("Level").addComponent<ShakeDetector>();
  d.accelerometerUpdateInterval = c.interval;
  int shakes = 0;
  d.onShake.addListener([&] { ++shakes; });
  input.step();
  EXPECT_FLOAT_EQ(d.shakeDetectionThreshold, 9);
  input.setAcceleration(c.reading);
  input.step(30);
  EXPECT_EQ(shakes, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShakeThreshold,
    ::testing::Values(ShakeCase{"StillPhone", 1.0f / 60, {0, 0, -1}, 0},
                      ShakeCase{"FrozenAverageJustBelow", 0, {2.999f, 0, -1}, 0},
                      ShakeCase{"FrozenAverageExactlyAt", 0, {3, 0, -1}, 30},
                      ShakeCase{"FrozenAverageAbove", 0, {0, 4, -1}, 30},
                      // The average moves a three-hundredth of the way each
                      // frame: a change of exactly 3 g is 2.99 g from it.
                      ShakeCase{"DefaultFilterAtThreeFallsShort", 1.0f / 60, {3, 0, -1}, 0},
                      ShakeCase{"DefaultFilterHeldTiltFadesAfterFourFrames", 1.0f / 60, {3.05f, 0, -1}, 4},
                      // A factor of 2 would swing the average past the
                      // reading every frame: it is held at 1.
                      ShakeCase{"AFilterFasterThanTheFramesFollowsTheReading", 10, {3.05f, 0, -1}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ShakeDetection, AShakeRaisesInConsecutiveFramesAndStopsAtRest) {
  engine::Context ctx;
  engine::TestInputDriver input{ctx};
  auto& d = ctx.createObject("Level").addComponent<ShakeDetector>();
  int shakes = 0;
  d.onShake.addListener([&] { ++shakes; });
  input.step();
  input.shake(0.2f, 4);  // twelve frames swinging 4 g either way
  EXPECT_EQ(shakes, 12);
  input.step(10);
  EXPECT_EQ(shakes, 12);
  d.setEnabled(false);
  input.shake(0.2f, 4);
  EXPECT_EQ(shakes, 12);
}

}  // namespace
