// Level159 through its scene: three bricks under gravity piled into a tower
// by dragging; a frame with no brick dragged or moving and each of the three
// highest bricks lying strictly between 116 and 120 units above the next
// wins a second later.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "levels/main/1xx/level159.h"
#include "levels/drag_fixture.h"

namespace level159_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string B1 = L + "Brick1", B2 = L + "Brick2", B3 = L + "Brick3";

class Level159Test : public DragTest {
 protected:
  void SetUp() override { open("Betty259"); }
  Level159& level() { return component<Level159>(Level); }
  // Lifts the brick over the top of the pile at x and lets it fall.
  void stackOn(const std::string& brick, const std::string& onto) {
    lastPoint_ = at(brick);
    press(brick);
    float high = at(onto).y + 260;
    moveTo({lastPoint_.x, high}, 0.4f);
    moveTo({at(onto).x, high}, 0.4f);
    release();
  }
};

TEST_F(Level159Test, ATowerBuiltByHandWinsOnceItStandsStill) {
  stackOn(B2, B1);
  game.advance(1.5);
  EXPECT_FALSE(level().over);
  stackOn(B3, B2);
  EXPECT_TRUE(correct().empty());
  for (int i = 0; i < 300 && !level().over; ++i) game.frames(1);
  ASSERT_TRUE(level().over);
  float y1 = anchored(B1).y, y2 = anchored(B2).y, y3 = anchored(B3).y;
  EXPECT_GT(y2 - y1, Level159::kMinGap);
  EXPECT_LT(y2 - y1, Level159::kMaxGap);
  EXPECT_GT(y3 - y2, Level159::kMinGap);
  EXPECT_LT(y3 - y2, Level159::kMaxGap);
  // Knocking the top brick off and back after the win adds nothing.
  drag(B3, engine::Vec2{880, 700});
  stackOn(B3, B2);
  game.advance(1.2f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level159Test, BricksSideBySideOrLeaningDoNotWin) {
  game.advance(2);
  EXPECT_FALSE(level().over);
  // Two stacked, the third on the ground beside them.
  stackOn(B2, B1);
  game.advance(3);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
}

// A brick held by its inner end, lifted to the top of the screen and
// carried to its edge, then let go: it must fall back where a finger can
// reach it, or the tower could never be built.
struct Escape {
  const char* name;
  const char* brick;
  float grip;   // from the brick's centre to the finger, along x
  float edgeX;  // the screen x the finger is carried to
};

class Level159Escape : public Level159Test, public ::testing::WithParamInterface<Escape> {};

TEST_P(Level159Escape, ABrickCarriedToTheEdgeFallsBackOnTheScreen) {
  const Escape& c = GetParam();
  std::string brick = L + c.brick;
  lastPoint_ = at(brick) + engine::Vec2{c.grip, 0};
  game.input().touchDown(0, lastPoint_);
  game.frames(1);
  moveTo({lastPoint_.x, 1850}, 0.4f);
  moveTo({c.edgeX, 1850}, 0.4f);
  release();
  game.advance(3);
  engine::Vec2 p = anchored(brick);
  EXPECT_LE(std::abs(p.x) + 150, 540.5f) << "the brick lies off the screen at x " << p.x;
  EXPECT_LT(p.y, -600) << "the brick is back on the ground";
}

INSTANTIATE_TEST_SUITE_P(Edges, Level159Escape,
                         ::testing::Values(Escape{"OverTheRightWall", "Brick3", -149, 1079},
                                           Escape{"OverTheLeftWall", "Brick1", 149, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

struct Tower {
  const char* name;
  float lowGap, highGap;  // from the lowest brick up
  bool dragged;           // the top brick held by a finger for a second first
  bool wins;
};

class Level159Gaps : public Level159Test, public ::testing::WithParamInterface<Tower> {};

TEST_P(Level159Gaps, OnlyGapsStrictlyBetween116And120Win) {
  const Tower& c = GetParam();
  // Bodies out of the simulation hold still where they are put.
  const std::string bricks[] = {B1, B2, B3};
  for (const std::string& b : bricks) component<engine::Rigidbody2D>(b).setSimulated(false);
  float y = anchored(B1).y;
  object(B2).transform().setAnchoredPosition({0, y + c.lowGap});
  object(B3).transform().setAnchoredPosition({0, y + c.lowGap + c.highGap});
  object(B1).transform().setAnchoredPosition({0, y});
  if (c.dragged) {
    press(B3);
    game.advance(1);
    EXPECT_TRUE(component<DraggableItem>(B3).dragging);
    EXPECT_FALSE(level().over);
    release();
  }
  game.frames(2);
  EXPECT_EQ(level().over, c.wins);
  game.advance(1.05f);
  EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Towers, Level159Gaps,
                         ::testing::Values(Tower{"Gaps118And117", 118, 117, false, true},
                                           Tower{"Gaps117And118", 117, 118, false, true},
                                           Tower{"LowGapExactly116", 116, 118, false, false},
                                           Tower{"HighGapExactly120", 118, 120, false, false},
                                           Tower{"HighGapExactly116", 118, 116, false, false},
                                           Tower{"JustInside", 116.1f, 119.9f, false, true},
                                           Tower{"TopBrickHeldFirst", 118, 118, true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level159_test
