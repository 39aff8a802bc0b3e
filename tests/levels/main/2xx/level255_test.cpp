// Level255 through its scene: swipes on the maze move the man one cell, the
// zombie copies his sideways steps and mirrors his vertical ones unless a
// wall or the border holds it; meeting it loses and puts both back, the
// exit in the top-right corner wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/swipeable_item.h"
#include "levels/main/2xx/level255.h"
#include "levels/drag_fixture.h"

namespace level255_test {

using level_test::DragTest;
using Dir = Level255::Dir;

const std::string L = "Canvas/Level/";
const std::string Area = L + "Maze/SwipeArea";
const std::string Man = L + "Maze/Man";
const std::string Zombie = L + "Maze/Zombie";
constexpr float kCol = 191, kRow = 175;

// Swipe directions in degrees, counter-clockwise from the right; the two
// downward ones fall in the two down windows of the swipe area.
constexpr float kUp = 90, kRight = 0, kLeft = 180, kDown = 270, kDownLeft = 250, kDownRight = 290;

class Level255Test : public DragTest {
 protected:
  Level255& level() { return component<Level255>("Canvas/Level"); }
  // A quick 150-point swipe across the maze's middle.
  void swipe(float degrees) {
    engine::Vec2 from = at(Area);
    float a = degrees * 3.14159265f / 180;
    game.input().drag({from, from + engine::Vec2{150 * std::cos(a), 150 * std::sin(a)}}, 0.15f);
    game.frames(1);
  }
  void swipes(const std::vector<float>& dirs) {
    for (float d : dirs) swipe(d);
  }
  void openLevel() {
    open("SmithJoe2355");
    manStart_ = anchored(Man);
    zombieStart_ = anchored(Zombie);
  }
  // Both figures where the cells say, in anchored units from their starts.
  void expectCells(GridCell man, GridCell zombie) {
    EXPECT_EQ(level().manPos, man);
    EXPECT_EQ(level().zombiePos, zombie);
    EXPECT_EQ(anchored(Man), manStart_ + (man - GridCell{2, 0}).scaled(kCol, kRow));
    EXPECT_EQ(anchored(Zombie), zombieStart_ + (zombie - GridCell{2, 4}).scaled(kCol, kRow));
  }
  bool swipesOn() { return component<SwipeableItem>(Area).enabled(); }
  engine::Vec2 manStart_{}, zombieStart_{};
};

struct MoveCase {
  const char* name;
  std::vector<float> swipes;
  GridCell man, zombie;
};

class Level255Moves : public Level255Test, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Level255Moves, FiguresStepAsTheMazeAllows) {
  const MoveCase& c = GetParam();
  openLevel();
  swipes(c.swipes);
  expectCells(c.man, c.zombie);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(swipesOn());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Level255Moves,
    ::testing::Values(
        MoveCase{"UpSendsTheZombieDown", {kUp}, {2, 1}, {2, 3}},
        MoveCase{"SidewaysItFollows", {kRight}, {3, 0}, {3, 4}},
        // Into the border: neither figure moves.
        MoveCase{"DownFromTheBottomRow", {kDown}, {2, 0}, {2, 4}},
        // The zombie is held by the wall beside the top-left cell.
        MoveCase{"TheWallHoldsTheZombie", {kLeft, kLeft}, {0, 0}, {1, 4}},
        // The man runs into the wall above (0, 1): nothing moves.
        MoveCase{"TheManIntoAWall", {kLeft, kLeft, kUp, kUp}, {0, 1}, {1, 3}},
        // The zombie at the right border while the man goes right.
        MoveCase{"TheZombieAtTheBorder", {kLeft, kLeft, kUp, kRight, kUp, kUp, kRight, kRight}, {3, 3}, {3, 1}},
        // Both down windows move down, once a swipe.
        MoveCase{"DownAndLeftMovesDown", {kUp, kDownLeft}, {2, 0}, {2, 4}},
        MoveCase{"DownAndRightMovesDown", {kUp, kDownRight}, {2, 0}, {2, 4}},
        MoveCase{"StraightDownMovesOneCell", {kLeft, kLeft, kUp, kRight, kUp, kUp, kDown}, {1, 2}, {2, 2}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level255Test, MeetingTheZombieLosesAndPutsBothBack) {
  openLevel();
  swipes({kRight, kUp, kUp});
  expectCells({3, 2}, {3, 2});
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(swipesOn());
  // While the effect shows, swipes do nothing.
  swipe(kLeft);
  expectCells({3, 2}, {3, 2});
  game.advance(3.5);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(swipesOn());
  expectCells({2, 0}, {2, 4});
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  // Back at the start the maze plays as before.
  swipe(kLeft);
  expectCells({1, 0}, {1, 4});
}

TEST_F(Level255Test, TheExitMakesTheManHappyAndWinsOnce) {
  openLevel();
  const std::string face = sprite(Man);
  swipes({kLeft, kLeft, kUp, kRight, kUp, kUp, kRight, kRight, kUp});
  expectCells({3, 4}, {3, 0});
  EXPECT_NE(sprite(Man), face);
  EXPECT_EQ(sprite(Man), level().manHappySprite.name);
  EXPECT_FALSE(swipesOn());
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // More swipes move nothing and win nothing.
  swipes({kLeft, kDown});
  expectCells({3, 4}, {3, 0});
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

}  // namespace level255_test
