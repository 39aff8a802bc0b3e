/*
 * Checks that a two-finger pinch scales an item by the ratio of the finger distances, within a
 * lower and an upper limit. The table cases run a whole pinch through the input driver and compare
 * the scale. The gate tests place single fingers to see when a pinch starts, pauses and goes on.
 * Input takes effect in a step, so each finger change is followed by one.
 */
#include "core/components/pinchable_item.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/components/component_test_support.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct PinchCase {
  const char* name;
  Vec3 startScale;
  float from, to;  // finger distance, pixels
  Vec3 scale;      // expected after the pinch
};

void PrintTo(const PinchCase& c, std::ostream* os) { *os << c.name; }

class PinchScales : public components_test::ScreenTest, public ::testing::WithParamInterface<PinchCase> {
 protected:
  engine::GameObject& house = box("House", {0, 0}, {600, 600});
  PinchableItem& item = house.addComponent<PinchableItem>();
};

TEST_P(PinchScales, ByTheFingerDistanceRatioWithinTheLimits) {
  const PinchCase& c = GetParam();
  house.transform().setLocalScale(c.startScale);
  input.step();
  input.pinch(house, c.from, c.to, 0.25f);
  Vec3 s = house.transform().localScale();
  EXPECT_NEAR(s.x, c.scale.x, 1e-4);
  EXPECT_NEAR(s.y, c.scale.y, 1e-4);
  EXPECT_FLOAT_EQ(s.z, c.scale.z);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PinchScales,
    ::testing::Values(PinchCase{"ThreeTimesApartStopsAtMax", {1, 1, 1}, 100, 300, {1.5f, 1.5f, 0}},
                      PinchCase{"AQuarterStopsAtMin", {1, 1, 1}, 400, 100, {0.4f, 0.4f, 0}},
                      PinchCase{"InsideTheLimitsFollowsTheRatio", {1, 1, 1}, 200, 240, {1.2f, 1.2f, 0}},
                      PinchCase{"EachAxisFromItsOwnStartScale", {0.5f, 1, 1}, 200, 400, {1, 1.5f, 0}},
                      // Both fingers on one spot: no ratio, the item stays as it was.
                      PinchCase{"FromAZeroDistanceLeavesTheScale", {1, 1, 1}, 0, 200, {1, 1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

class PinchGate : public components_test::ScreenTest {
 protected:
  engine::GameObject& house = box("House", {0, 0}, {600, 600});
  PinchableItem& item = house.addComponent<PinchableItem>();
  PinchGate() { input.step(); }
};

// The steps build on each other, since the scale left by one part is the start of the next.
TEST_F(PinchGate, NeedsThePressAndExactlyTwoFingers) {
  // Fingers beside the item press nothing.
  input.pinch(at({0, 700}), 100, 150, 0.25f);
  EXPECT_FLOAT_EQ(house.transform().localScale().x, 1);

  // One finger is no pinch; a third one stops it.
  Vec2 c = at({0, 0});
  input.touchDown(0, c - Vec2{50, 0});
  input.step();
  input.touchMove(0, c - Vec2{100, 0});
  input.step();
  EXPECT_FLOAT_EQ(house.transform().localScale().x, 1);
  // The first finger has moved to -100 by now, so the pair starts at 150 apart and not at 100.
  input.touchDown(1, c + Vec2{50, 0});
  input.step();
  input.touchMove(1, c + Vec2{100, 0});  // 150 -> 200 apart
  input.step();
  EXPECT_NEAR(house.transform().localScale().x, 200.0f / 150, 1e-4);
  // The third finger lands beside the item and still stops the pinch, so it is the number of
  // touches on the screen that counts.
  input.touchDown(2, at({0, 700}));
  input.step();
  input.touchMove(1, c + Vec2{150, 0});
  input.step();
  EXPECT_NEAR(house.transform().localScale().x, 200.0f / 150, 1e-4);
  // The third one lifted, the pair, now 250 apart, scales from there, not
  // from the 150 it started at.
  input.touchUp(2);
  input.step();
  // The fingers are now at -75 and 150, which is 225 apart, and 225 / 250 = 0.9. Applied to the
  // 200 / 150 reached before, this gives 1.2; measured from the first 150 it would have been 1.5.
  input.touchMove(0, c - Vec2{75, 0});
  input.step();
  EXPECT_NEAR(house.transform().localScale().x, 0.9f * 200 / 150, 1e-4);
  input.touchUp(0);
  input.touchUp(1);
  input.step();
  EXPECT_FALSE(item.isPressing);
}

TEST_F(PinchGate, SwitchedOffItDoesNotScale) {
  item.setEnabled(false);
  input.pinch(house, 100, 150, 0.25f);
  EXPECT_FLOAT_EQ(house.transform().localScale().x, 1);
}

}  // namespace
