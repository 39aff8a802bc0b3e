// Level70_9 through its scene: the 9 turns in quarter turns with the drag,
// and upside down it reads 6 and wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/main/0xx/level70_9.h"
#include "levels/drag_fixture.h"

namespace level70_9_test {

using level_test::DragTest;

const std::string Tile = "Canvas/Level/Tile";

class Level70_9Test : public DragTest {
 protected:
  using DragTest::DragTest;
  // The tile's rotation about z, 0 to 360.
  float rotation() {
    float z = object(Tile).transform().localEulerAngles().z;
    z = std::fmod(z, 360.0f);
    return z < -0.01f ? z + 360 : z;
  }
  // Finger 0 pressed at p (a whole pixel, as a touch is) and slid by d
  // pixels (y up) over seconds; held until release().
  void dragBy(engine::Vec2 p, engine::Vec2 d, float seconds = 0.3f) {
    p = {std::round(p.x), std::round(p.y)};
    lastPoint_ = p;
    game.input().touchDown(0, p);
    game.frames(1);
    moveTo({p.x + d.x, p.y + d.y}, seconds);
  }
  Level70_9& level() { return component<Level70_9>(Tile); }
};

// Drag directions from the press point, counter-clockwise from the right.
struct TurnCase {
  const char* name;
  engine::Vec2 d;
  float rotation;
};

class Level70_9Turn : public Level70_9Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level70_9Turn, SnapsToTheQuarterTurnOfTheDragAndWinsOnlyUpsideDown) {
  const TurnCase& c = GetParam();
  open("Joe170");
  // In one frame's move, so that the drag points exactly along d.
  dragBy(at(Tile), c.d, 1.0f / 60);
  EXPECT_NEAR(rotation(), c.rotation, 0.01f);
  EXPECT_EQ(level().over, c.rotation == 180);
  // Lifting the finger leaves the tile as it is.
  release();
  EXPECT_NEAR(rotation(), c.rotation, 0.01f);
  game.advance(1.1);
  EXPECT_EQ(correct().size(), c.rotation == 180 ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, Level70_9Turn,
                         ::testing::Values(TurnCase{"Right", {150, 0}, 0}, TurnCase{"UpRightAt45", {150, 150}, 0},
                                           TurnCase{"DownRightAtMinus45", {150, -150}, 0},
                                           TurnCase{"Up", {0, 150}, 90}, TurnCase{"UpLeftAt135", {-150, 150}, 90},
                                           TurnCase{"Down", {0, -150}, 270},
                                           TurnCase{"DownLeftAtMinus135", {-150, -150}, 270},
                                           TurnCase{"JustPast135", {-150, 148}, 180},
                                           TurnCase{"JustPastMinus135", {-150, -148}, 180},
                                           TurnCase{"Left", {-150, 0}, 180}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level70_9Test, Level70_9ANewPressMeasuresFromItsOwnPoint) {
  open("Joe170");
  engine::Vec2 centre = at(Tile);
  dragBy(centre, {0, 150});
  release();
  ASSERT_NEAR(rotation(), 90, 0.01f);
  // Pressed again further up and dragged down, but not below the first
  // press point: the drag points down from where this press began.
  dragBy({centre.x, centre.y + 150}, {0, -100});
  EXPECT_NEAR(rotation(), 270, 0.01f);
  release();
  dragBy(centre, {150, 0});
  EXPECT_NEAR(rotation(), 0, 0.01f);
  release();
  EXPECT_FALSE(level().over);
}

TEST_F(Level70_9Test, Level70_9UpsideDownItStaysAndWinsOnceASecondLaterInTheCanvas) {
  open("Joe170");
  // In one frame's move.
  dragBy(at(Tile), {-200, 20}, 1.0f / 60);
  EXPECT_NEAR(rotation(), 180, 0.01f);
  // Dragging on, even back to the right, turns it no more.
  moveTo({lastPoint_.x + 400, lastPoint_.y});
  EXPECT_NEAR(rotation(), 180, 0.01f);
  release();
  game.advance(0.6);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas"));
  dragBy(at(Tile), {200, 0});
  release();
  EXPECT_NEAR(rotation(), 180, 0.01f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level70_9_test
