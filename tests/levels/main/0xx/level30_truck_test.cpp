// Level30_truck through its scene: a second finger scales the truck only
// while the first drags it, and only a smaller truck gets through the gap.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level30_truck_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Truck = L + "Truck";

class Level30Test : public DragTest {
 protected:
  engine::Vec3 scale() { return object(Truck).transform().localScale(); }
  // Finger 1 lands dx to the right of finger 0 and slides to dxTo, in steps.
  void pinchBeside(engine::Vec2 finger0, float dx, float dxTo) {
    fingerDown(1, engine::Vec2{finger0.x + dx, finger0.y});
    for (int i = 1; i <= 6; ++i) {
      game.input().touchMove(1, engine::Vec2{finger0.x + dx + (dxTo - dx) * static_cast<float>(i) / 6, finger0.y});
      game.frames(1);
    }
    fingerUp(1);
  }
  // Finger 0, on the truck, slides straight up towards y, until a win.
  void driveUpTo(float y) {
    engine::Vec2 p = at(Truck);
    for (float v = p.y + 20; v < y && correct().empty(); v += 20) {
      game.input().touchMove(0, engine::Vec2{p.x, v});
      game.frames(1);
    }
  }
};

struct PinchCase {
  const char* name;
  float from, to;  // pixels between the fingers
  float scale;
};

class Level30Pinch : public Level30Test, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(Level30Pinch, WhileDraggedTheTruckScalesWithTheFingersWithinItsLimits) {
  const PinchCase& c = GetParam();
  open("Emily130");
  engine::Vec2 p = at(Truck);
  fingerDown(0, Truck);
  pinchBeside(p, c.from, c.to);
  EXPECT_NEAR(scale().x, c.scale, 0.01f);
  EXPECT_NEAR(scale().y, c.scale, 0.01f);
  fingerUp(0);
  game.advance(0.5f);
  EXPECT_NEAR(scale().x, c.scale, 0.01f);  // kept after the fingers lift
}

INSTANTIATE_TEST_SUITE_P(Pinches, Level30Pinch,
                         ::testing::Values(PinchCase{"InToHalf", 300, 150, 0.5f},
                                           PinchCase{"InBeyondTheSmallest", 300, 60, 0.4f},
                                           PinchCase{"OutBeyondTheLargest", 200, 400, 1.5f},
                                           PinchCase{"OutALittle", 200, 240, 1.2f}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level30Test, PinchingBesideTheTruckWithoutDraggingItChangesNothing) {
  open("Emily130");
  game.input().pinch(engine::Vec2{540, 1200}, 400, 100, 0.5f);
  game.input().pinch(engine::Vec2{300, 500}, 100, 400, 0.5f);
  EXPECT_FLOAT_EQ(scale().x, 1.0f);
  EXPECT_FLOAT_EQ(scale().y, 1.0f);
}

// The window's pinned finger can land right on the dragging one: with no
// distance to measure from, moving them apart scales nothing.
TEST_F(Level30Test, ASecondFingerOnTheSameSpotGivesNoScale) {
  open("Emily130");
  engine::Vec2 p = at(Truck);
  fingerDown(0, Truck);
  pinchBeside(p, 0, 200);
  EXPECT_FLOAT_EQ(scale().x, 1.0f);
  EXPECT_FLOAT_EQ(scale().y, 1.0f);
}

TEST_F(Level30Test, TheFullSizeTruckStopsAtTheWall) {
  open("Emily130");
  float wallY = at(L + "WallLeft").y;
  fingerDown(0, Truck);
  driveUpTo(1300);
  game.frames(10);
  EXPECT_LT(at(Truck).y, wallY);
  fingerUp(0);
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level30Test, TheShrunkTruckPassesTheGapAndWinsAtItselfOnce) {
  open("Emily130");
  engine::Vec2 p = at(Truck);
  fingerDown(0, Truck);
  pinchBeside(p, 300, 150);
  driveUpTo(1300);
  ASSERT_EQ(correct().size(), 1u);
  const engine::GameObject& effect = correct()[0]->gameObject();
  EXPECT_EQ(effect.parent(), &object("Canvas/Level"));
  // At the truck, as it slipped into the flag's trigger.
  EXPECT_NEAR(engine::Vec2::distance(at(Truck), engine::TestInputDriver::screenPointOf(effect)), 0, 30);
  EXPECT_GT(at(Truck).y, at(L + "WallLeft").y);
  // Out of the flag and in again: no second win.
  game.input().touchMove(0, engine::Vec2{p.x, 1000});
  game.frames(10);
  game.input().touchMove(0, engine::Vec2{p.x, 1300});
  game.frames(10);
  fingerUp(0);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// A finger held at the flag before the truck is taken (the window's pinned
// finger): the truck shrinks as the drag brings it nearer that finger, and
// fits through the gap.
TEST_F(Level30Test, AFingerAlreadyDownAtTheFlagShrinksTheTruckAsItComesCloser) {
  open("Emily130");
  fingerDown(1, L + "Flag");
  fingerDown(0, Truck);
  EXPECT_FLOAT_EQ(scale().x, 1.0f);
  driveUpTo(1300);
  EXPECT_LT(scale().x, 0.66f);
  ASSERT_EQ(correct().size(), 1u);
  fingerUp(0);
  fingerUp(1);
  expectPassesOnce();
}

}  // namespace level30_truck_test
