// Level195 through its scene: swiped crates swap with the cell beside them
// until a way through the grid is open, and the lion dragged through it to
// the meat wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/swipeable_item.h"
#include "levels/main/1xx/level195.h"
#include "levels/drag_fixture.h"

namespace level195_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Lion = L + "Lion";
const std::string Meat = L + "Meat";

std::string tile(int cell) { return L + "Tile" + std::to_string(cell); }

enum class Dir { Up, Down, Left, Right };

engine::Vec2 stroke(Dir d) {
  switch (d) {
    case Dir::Up: return {10, 150};
    case Dir::Down: return {-10, -150};
    case Dir::Left: return {-150, 10};
    case Dir::Right: return {150, -10};
  }
  return {};
}

class Level195Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness295"); }
  Level195& level() { return component<Level195>("Canvas/Level"); }
  // The crate named after its start cell, swiped and let the slide end.
  void swipe(int name, Dir d) {
    lastPoint_ = at(tile(name));
    press(tile(name));
    moveTo(lastPoint_ + stroke(d), 0.15f);
    release();
    game.advance(0.3);
  }
  // The start cells of the crates now in each cell, -1 for an empty one.
  std::vector<int> grid() {
    std::vector<int> out;
    for (const auto& h : level().items) {
      int name = -1;
      if (const SwipeableItem* t = h.get()) {
        const std::string& n = t->gameObject().name();
        name = n.rfind("Tile", 0) == 0 ? std::stoi(n.substr(4)) : -2;
      }
      out.push_back(name);
    }
    return out;
  }
  // Drags the lion from below the grid straight up to the meat, until it
  // gets there or the finger does; true when it arrived.
  bool dragLionUp() {
    DraggableItem& item = component<DraggableItem>(Lion);
    return slideUntil(Lion, Meat, [&item] { return !item.enabled(); });
  }
  bool lionAtMeat() {
    engine::Vec3 a = object(Lion).transform().position(), b = object(Meat).transform().position();
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1;
  }
};

struct SwipeCase {
  const char* name;
  int crate;  // its start cell
  Dir dir;
  std::vector<int> grid;              // afterwards
  std::vector<engine::Vec2> moves;    // of crates 1, 2, 3, 5, 6, 7
};

const std::vector<int> kStart = {-1, 1, 2, 3, -1, 5, 6, 7, -1};

class Level195Swipe : public Level195Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level195Swipe, MovesTheCrateAndWhatItSwapsWith) {
  const SwipeCase& c = GetParam();
  auto slide = sound("slide", 2);
  level().slideSound.name = "slide";
  const int crates[] = {1, 2, 3, 5, 6, 7};
  std::vector<engine::Vec2> before;
  for (int k : crates) before.push_back(anchored(tile(k)));
  ASSERT_EQ(grid(), kStart);
  swipe(c.crate, c.dir);
  EXPECT_EQ(grid(), c.grid);
  for (std::size_t k = 0; k < before.size(); ++k) {
    SCOPED_TRACE(crates[k]);
    const engine::Vec2 moved = anchored(tile(crates[k])) - before[k];
    EXPECT_NEAR(moved.x, c.moves[k].x, 0.01f);
    EXPECT_NEAR(moved.y, c.moves[k].y, 0.01f);
  }
  const bool swapped = c.grid != kStart;
  EXPECT_EQ(playing(slide), swapped ? 1 : 0);
  EXPECT_TRUE(correct().empty());
}

const engine::Vec2 O{0, 0}, kL{-165, 0}, kR{165, 0}, kU{0, 165}, kD{0, -165};

INSTANTIATE_TEST_SUITE_P(
    Cells, Level195Swipe,
    ::testing::Values(
        SwipeCase{"TopRowUp", 1, Dir::Up, kStart, {O, O, O, O, O, O}},
        SwipeCase{"LeftColumnLeft", 3, Dir::Left, kStart, {O, O, O, O, O, O}},
        SwipeCase{"RightColumnRight", 5, Dir::Right, kStart, {O, O, O, O, O, O}},
        SwipeCase{"BottomRowDown", 7, Dir::Down, kStart, {O, O, O, O, O, O}},
        SwipeCase{"LeftIntoTheEmptyCell", 1, Dir::Left, {1, -1, 2, 3, -1, 5, 6, 7, -1}, {kL, O, O, O, O, O}},
        SwipeCase{"UpIntoTheEmptyCell", 3, Dir::Up, {3, 1, 2, -1, -1, 5, 6, 7, -1}, {O, O, kU, O, O, O}},
        SwipeCase{"DownIntoTheEmptyCell", 1, Dir::Down, {-1, -1, 2, 3, 1, 5, 6, 7, -1}, {kD, O, O, O, O, O}},
        SwipeCase{"RightIntoTheEmptyCell", 7, Dir::Right, {-1, 1, 2, 3, -1, 5, 6, -1, 7}, {O, O, O, O, O, kR}},
        SwipeCase{"RightSwapsTwoCrates", 1, Dir::Right, {-1, 2, 1, 3, -1, 5, 6, 7, -1}, {kR, kL, O, O, O, O}},
        SwipeCase{"DownSwapsTwoCrates", 2, Dir::Down, {-1, 1, 5, 3, -1, 2, 6, 7, -1}, {O, kD, O, kU, O, O}},
        SwipeCase{"StraightDown", 5, Dir::Down, {-1, 1, 2, 3, -1, -1, 6, 7, 5}, {O, O, O, kD, O, O}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level195Test, ASwipeDuringASlideEndsThatSlideAtOnce) {
  auto& t1 = component<SwipeableItem>(tile(1));
  auto& t5 = component<SwipeableItem>(tile(5));
  const engine::Vec2 start1 = anchored(tile(1)), start5 = anchored(tile(5));
  level().SwipeLeft(t1);
  game.frames(3);
  EXPECT_GT(anchored(tile(1)).x, start1.x - 165);
  level().SwipeLeft(t5);
  // The first crate is at its cell, the second only starting.
  EXPECT_FLOAT_EQ(anchored(tile(1)).x, start1.x - 165);
  EXPECT_FLOAT_EQ(anchored(tile(5)).x, start5.x);
  // The swiped crate is drawn on top.
  EXPECT_EQ(object(tile(5)).transform().siblingIndex(), object("Canvas/Level").transform().childCount() - 1);
  game.advance(0.3);
  EXPECT_FLOAT_EQ(anchored(tile(5)).x, start5.x - 165);
  EXPECT_EQ(grid(), (std::vector<int>{1, -1, 2, 3, 5, -1, 6, 7, -1}));
}

TEST_F(Level195Test, TheCratesBlockTheLionUntilAWayIsOpenThenItWinsOnce) {
  auto snap = sound("snap", 0.3);
  level().snapSound.name = "snap";
  EXPECT_FALSE(dragLionUp());
  game.advance(1.5);
  EXPECT_FALSE(lionAtMeat());
  EXPECT_LT(object(Lion).transform().position().y, object(tile(7)).transform().position().y);
  EXPECT_TRUE(dragEnabled(Lion));
  EXPECT_TRUE(correct().empty());

  // Open the middle column: its bottom crate right, its top crate left.
  swipe(7, Dir::Right);
  swipe(1, Dir::Left);
  ASSERT_EQ(grid(), (std::vector<int>{1, -1, 2, 3, -1, 5, 6, -1, 7}));
  ASSERT_TRUE(dragLionUp());
  EXPECT_TRUE(lionAtMeat());
  EXPECT_EQ(playing(snap), 1);
  const double arrived = game.ctx().time().time;
  while (correct().empty() && game.ctx().time().time - arrived < 2) game.frames(1);
  EXPECT_NEAR(game.ctx().time().time - arrived, 1, 2.5 / 60);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Dragging the lion again moves it nowhere and adds no win.
  drag(Lion, engine::Vec2{200, 300});
  EXPECT_TRUE(lionAtMeat());
  expectPassesOnce();
}

}  // namespace level195_test
