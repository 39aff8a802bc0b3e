/*
 * Drags a simulated finger round a RotateableItem and checks both the angle it adds up and the z
 * rotation on its transform. RotateTurns replays rows of finger directions on a wheel inside a
 * panel, with the clamp and the starting rotation taken from the row. The scene is stepped once
 * before the press so that the item has started. A separate test without touches covers the button
 * lookup and Init().
 */
#include "core/components/rotateable_item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/components/component_test_support.h"

namespace {

using engine::Vec2;

// NaN is unequal even to itself, so test for it with std::isnan and not with ==.
constexpr float kCentre = std::numeric_limits<float>::quiet_NaN();  // the finger on the item's centre

struct RotateCase {
  const char* name;
  bool clamp;
  float min, max;
  float startZ;               // the item's rotation before the press
  std::vector<float> finger;  // finger directions from the centre, degrees, in turn
  float angle;                // expected angle after the turn
};

void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.name; }

class RotateTurns : public components_test::ScreenTest, public ::testing::WithParamInterface<RotateCase> {
 protected:
  // The centre sums the anchored positions of the item and its parents.
  engine::GameObject& panel = box("Panel", {100, 100}, {800, 800});
  // The panel's (100, 100) plus (100, 200) puts the centre at (200, 300), which finger() and the
  // test body repeat as plain numbers.
  engine::GameObject& wheel = box("Wheel", {100, 200}, {400, 400}, &panel);
  components_test::FakeButton& button = wheel.addComponent<components_test::FakeButton>();
  RotateableItem& item = wheel.addComponent<RotateableItem>();

  Vec2 finger(float deg) const {
    if (std::isnan(deg)) return at({200, 300});
    return at(Vec2{200, 300} + Vec2{std::cos(deg * engine::kDeg2Rad), std::sin(deg * engine::kDeg2Rad)} * 150);
  }
};

TEST_P(RotateTurns, FollowTheFingerRoundTheCentre) {
  const RotateCase& c = GetParam();
  item.clampAngle = c.clamp;
  item.angleMin = c.min;
  item.angleMax = c.max;
  input.step();
  // Turned after the scene started: the press reads it again.
  wheel.transform().setLocalEulerAngles({0, 0, c.startZ});
  EXPECT_FLOAT_EQ(item.itemCentre().x, 200);
  EXPECT_FLOAT_EQ(item.itemCentre().y, 300);

  input.touchDown(0, finger(c.finger.front()));
  input.step();
  float last = c.finger.front();
  for (size_t i = 1; i < c.finger.size(); ++i) {
    float to = c.finger[i];
    // The centre has no direction to split into steps, so the finger goes there or leaves it in
    // one move.
    if (std::isnan(to) || std::isnan(last)) {
      input.touchMove(0, finger(to));
      input.step();
    } else {
      // Steps of at most 30 degrees, so that each has one reading.
      int n = std::max(1, static_cast<int>(std::ceil(std::abs(to - last) / 30)));
      for (int k = 1; k <= n; ++k) {
        input.touchMove(0, finger(last + (to - last) * static_cast<float>(k) / static_cast<float>(n)));
        input.step();
      }
    }
    last = to;
  }
  input.touchUp(0);
  input.step();
  EXPECT_NEAR(item.angle, c.angle, 1e-3);
  // Brings the expected angle into 0 to 360: -90 becomes 270 and 720 becomes 0. The remainder
  // below then stays near zero even when one side reads 359.9999 and the other 0.
  float z = std::fmod(c.angle, 360.0f);
  if (z < 0) z += 360;
  float actual = wheel.transform().localEulerAngles().z;
  EXPECT_NEAR(std::remainder(actual - z, 360.0f), 0, 1e-3) << actual;
}

// Overshoot past a clamp is not stored: a finger going to -150 holds the item at -90, and coming
// back to -120 turns it by 30 to -60 at once. The sweep across the centre is dropped in the same
// way, so after it only the leg from 90 to 120 counts.
INSTANTIATE_TEST_SUITE_P(
    Table, RotateTurns,
    ::testing::Values(RotateCase{"FreeQuarterTurnCounterClockwise", false, 0, 0, 0, {0, 90}, 90},
                      RotateCase{"FreeQuarterTurnClockwiseGoesNegative", false, 0, 0, 0, {0, -90}, -90},
                      RotateCase{"FreeTwoTurnsAccumulate", false, 0, 0, 0, {30, 750}, 720},
                      RotateCase{"StartAngleIsReadFromTheTransformAtThePress", false, 0, 0, 45, {200, 230}, 75},
                      RotateCase{"ClampHoldsAtMax", true, -90, 90, 0, {0, 150}, 90},
                      RotateCase{"ClampHoldsAtMinAndTurnsBackAtOnce", true, -90, 90, 0, {0, -150, -120}, -60},
                      RotateCase{"ClampFoldsTheTransformAngleWhenMinIsNegative", true, -90, 90, -45, {0, 30}, -15},
                      RotateCase{"ClampWithoutNegativeMinKeepsZeroTo360", true, 0, 90, 0, {0, -60}, 0},
                      RotateCase{"FingerOnTheCentreDoesNotTurn", false, 0, 0, 0, {0, kCentre, 90}, 0},
                      RotateCase{"FingerBackFromTheCentreTurnsAgain", false, 0, 0, 0, {0, kCentre, 90, 120}, 30}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RotateableItemSetup, TakesTheButtonOfItsObjectAndInitReadsTheRotation) {
  engine::Context ctx;
  engine::GameObject& g = ctx.createObject("Lever");
  auto& b = g.addComponent<components_test::FakeButton>();
  auto& item = g.addComponent<RotateableItem>();
  g.transform().setLocalEulerAngles({0, 0, 30});
  ctx.step(1.0f / 60);
  EXPECT_EQ(item.button(), &b);
  EXPECT_FLOAT_EQ(item.angle, 30);
  // Init() reads the transform anew, so the 30 taken at the start gives way to 73.
  g.transform().setLocalEulerAngles({0, 0, 73});
  item.Init();
  EXPECT_FLOAT_EQ(item.angle, 73);
  // Not pressed: each frame leaves the item alone.
  ctx.step(1.0f / 60);
  EXPECT_NEAR(g.transform().localEulerAngles().z, 73, 1e-3);
}

}  // namespace
