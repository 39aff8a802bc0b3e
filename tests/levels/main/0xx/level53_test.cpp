// Level53 through its scene: the 5 x 5 grid is right when every row and
// column holds its number of lit cells (rows 2 4 2 3 3, columns 3 4 4 1 2).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "levels/main/0xx/level53.h"
#include "levels/drag_fixture.h"

namespace level53_test {

using level_test::DragTest;

const std::string Grid = "Canvas/Level/Grid/";
const std::string Submit = "Canvas/Level/Submit";

std::string cell(int i) { return Grid + "Cell" + std::to_string(i); }

// lit holds cell indexes from 0 to 24, tapped in the order given. List each index once, since a
// second tap would switch the cell off again while the expected set still counts it as lit.
struct GridCase {
  const char* name;
  std::vector<int> lit;
  bool right;
};

class Level53Grid : public DragTest, public ::testing::WithParamInterface<GridCase> {};

// A wrong grid keeps its cells as they are; a right one wins at submit.
TEST_P(Level53Grid, JudgedOnTheCountsOfEveryRowAndColumn) {
  const GridCase& c = GetParam();
  open("Emily153");
  for (int i : c.lit) tap(cell(i));
  std::set<int> lit(c.lit.begin(), c.lit.end());
  tap(Submit);
  if (c.right) {
    // This has to be an ASSERT, because the next line reads element 0 and must not run on an empty
    // list.
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object(Submit), object("Canvas/Level"));
    EXPECT_FALSE(interactable(Submit));
    tap(Submit);
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Submit), object("Canvas/Level"));
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(interactable(Submit));
  auto& level = component<Level53>("Canvas/Level");
  for (int i = 0; i < 25; ++i) {
    // State and picture are checked apart for all 25 cells, so a submit that reset only one of the
    // two would show up here.
    EXPECT_EQ(level.buttonStates[i], lit.count(i) == 1) << i;
    EXPECT_EQ(sprite(cell(i)), lit.count(i) ? level.yellow.name : level.white.name) << i;
  }
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

// Indexes run row by row, five to a row, so cell 12 is row 2, column 2. The rows hold {1,4},
// {5,6,7,8}, {12,14}, {15,16,17} and {20,21,22}, which gives 2 4 2 3 3; column 0 gets 5, 15 and
// 20, which is its 3.
const std::vector<int> kSolution{1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22};

// SameCountsOtherCells swaps 1 and 12 for 2 and 11: rows 0 and 2 keep two cells each, and columns
// 1 and 2 keep four each, so it must win too. Dropping 22 leaves row 4 and column 2 one short, and
// adding 0 makes row 0 and column 0 one too many. RowsOnly puts five cells in column 0, where 3
// are wanted.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Level53Grid,
    ::testing::Values(GridCase{"Intended", kSolution, true},
                      GridCase{"SameCountsOtherCells", {2, 4, 5, 6, 7, 8, 11, 14, 15, 16, 17, 20, 21, 22}, true},
                      GridCase{"Empty", {}, false},
                      GridCase{"OneCellShort", {1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21}, false},
                      GridCase{"OneCellMore", {0, 1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22}, false},
                      // Every row right, the columns not.
                      GridCase{"RowsOnly", {0, 1, 5, 6, 7, 8, 10, 11, 15, 16, 17, 20, 21, 22}, false},
                      GridCase{"All", {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
                               false}),
    [](const auto& i) { return std::string(i.param.name); });

class Level53Test : public DragTest {};

TEST_F(Level53Test, ACellTappedTwicePlaysOnThenOffAndIsUnlit) {
  open("Emily153");
  auto& level = component<Level53>("Canvas/Level");
  auto on = sound("cell_on", 1), off = sound("cell_off", 1);
  level.turnOnSound = {"cell_on"};
  level.turnOffSound = {"cell_off"};
  tap(cell(7));
  EXPECT_TRUE(level.buttonStates[7]);
  EXPECT_EQ(sprite(cell(7)), level.yellow.name);
  EXPECT_EQ(playing(on), 1);
  EXPECT_EQ(playing(off), 0);
  tap(cell(7));
  EXPECT_FALSE(level.buttonStates[7]);
  EXPECT_EQ(sprite(cell(7)), level.white.name);
  EXPECT_EQ(playing(off), 1);
  // Relit, it counts again: the grid is won with it.
  for (int i : kSolution) tap(cell(i));
  // Cell 7 is part of the solution, so the loop gave it its third tap. Had the second tap left it
  // lit, the loop would have switched it off and row 1 would hold 3 instead of 4. The check is
  // called directly, without a submit.
  EXPECT_TRUE(level.CheckGameOver());
}

}  // namespace level53_test
