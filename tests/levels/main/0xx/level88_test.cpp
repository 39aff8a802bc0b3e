// Level88 through its scene: a hundred presses, or the zeros of the 100
// dragged away and one press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levels/main/0xx/level88.h"
#include "levels/drag_fixture.h"

namespace level88_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Button = L + "Button", Zeros = L + "Zeros";

struct Play {
  const char* name;
  int pressesBefore;  // presses before the zeros are dragged; -1: never dragged
  int pressesToWin;   // the press, counted from the start, that wins
};

class Level88Test : public DragTest {
 protected:
  void SetUp() override { open("Family188"); }
  Level88& level() { return component<Level88>("Canvas/Level"); }
  void press(int times) {
    for (int i = 0; i < times; ++i) {
      tap(Button);
      game.frames(1);
    }
  }
  void dragZeros() { drag(Zeros, at(Zeros) + engine::Vec2{300, 250}); }
};

class Level88Play : public Level88Test, public ::testing::WithParamInterface<Play> {};

TEST_P(Level88Play, WinsAtTheRightPressOnlyAndLaterPressesChangeNothing) {
  const Play& p = GetParam();
  if (p.pressesBefore >= 0) {
    press(p.pressesBefore);
    dragZeros();
  }
  int done = std::max(p.pressesBefore, 0);
  press(p.pressesToWin - done - 1);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(level().clicksLeft, 1);
  press(1);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // More presses and another drag after the win.
  press(3);
  dragZeros();
  game.frames(2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(level().clicksLeft, -3);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Plays, Level88Play,
                         ::testing::Values(Play{"HundredPresses", -1, 100}, Play{"ZerosDraggedFirst", 0, 1},
                                           Play{"ZerosDraggedMidway", 40, 41},
                                           Play{"ZerosDraggedAfter99", 99, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Level88Test, PressesAloneCountDownFromAHundredUnseen) {
  press(10);
  EXPECT_EQ(level().clicksLeft, 90);
  EXPECT_TRUE(correct().empty());
  dragZeros();
  EXPECT_EQ(level().clicksLeft, 1);
  dragZeros();
  EXPECT_EQ(level().clicksLeft, 1);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level88_test
