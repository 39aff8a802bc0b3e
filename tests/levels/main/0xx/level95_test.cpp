// Level95 through its scene: three counters reach green 3, blue 12, red 5;
// the blue one skips 6 and 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "levels/drag_fixture.h"

namespace level95_test {

using level_test::DragTest;

// Presses the counter buttons of the Family195 scene and reads the labels beside them. The blue
// label jumps from 5 to 8, so its goal of 12 takes ten presses, while green and red need as many
// presses as their goals show. The cases below therefore list numbers of presses, not the values
// shown.
const std::string L = "Canvas/Level/";

class Level95Test : public DragTest {
 protected:
  void press(const std::string& counter, int times) {
    for (int i = 0; i < times; ++i) {
      // A frame runs after each tap, so that one press is handled before the next arrives.
      tap(L + counter);
      game.frames(1);
    }
  }
  // For "Blue" the button is Canvas/Level/Blue and the label read here is
  // Canvas/Level/BlueCount/Value.
  std::string shown(const std::string& counter) { return component<engine::Label>(L + counter + "Count/Value").text(); }
};

TEST_F(Level95Test, BlueCountsOneToFiveThenEightToTwelve) {
  open("Family195");
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    press("Blue", 1);
    seen.push_back(shown("Blue"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "8", "9", "10", "11", "12"}));
  // Blue stands at its goal, but green and red have not been pressed, so there is no win yet.
  EXPECT_TRUE(correct().empty());
}

struct OrderCase {
  const char* name;
  std::vector<std::pair<std::string, int>> presses;
  bool wins;
};

class Level95Order : public Level95Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Level95Order, TheSetWinsAtThePressThatCompletesIt) {
  const OrderCase& c = GetParam();
  open("Family195");
  for (const auto& [counter, times] : c.presses) press(counter, times);
  EXPECT_TRUE(wrong().empty());
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (!c.wins) {
    game.advance(2);
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Reset is locked along with the counters, so a finished set cannot be cleared.
  for (const char* b : {"Green", "Blue", "Red", "Reset"}) EXPECT_FALSE(interactable(L + b)) << b;
  // Pressed again after the win: nothing counts.
  press("Red", 1);
  press("Reset", 1);
  // Still 5: neither the extra press, which would give 6, nor the reset, which would give 0, took
  // effect.
  EXPECT_EQ(shown("Red"), "5");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// In the last case ten presses already bring blue to 12 and two more carry it past, so the set is
// never complete.
INSTANTIATE_TEST_SUITE_P(
    Orders, Level95Order,
    ::testing::Values(OrderCase{"GreenBlueRed", {{"Green", 3}, {"Blue", 10}, {"Red", 5}}, true},
                      OrderCase{"RedBlueGreen", {{"Red", 5}, {"Blue", 10}, {"Green", 3}}, true},
                      OrderCase{"Interleaved",
                                {{"Blue", 4}, {"Red", 5}, {"Green", 2}, {"Blue", 6}, {"Green", 1}},
                                true},
                      // Past the goal counts keep rising; only a reset brings them back.
                      OrderCase{"GreenPastItsGoal", {{"Green", 4}, {"Blue", 10}, {"Red", 5}}, false},
                      OrderCase{"ResetThenAgain",
                                {{"Green", 4}, {"Blue", 3}, {"Reset", 1}, {"Green", 3}, {"Blue", 10}, {"Red", 5}},
                                true},
                      OrderCase{"BlueTwelfthPress", {{"Green", 3}, {"Blue", 12}, {"Red", 5}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level95Test, ResetShowsZeroEverywhere) {
  open("Family195");
  press("Green", 2);
  press("Blue", 6);
  press("Red", 1);
  EXPECT_EQ(shown("Blue"), "8");
  press("Reset", 1);
  for (const char* c : {"Green", "Blue", "Red"}) EXPECT_EQ(shown(c), "0") << c;
  // Blue had passed its jump before the reset; showing 1 now proves that it counts from the
  // beginning again.
  press("Blue", 1);
  EXPECT_EQ(shown("Blue"), "1");
}

}  // namespace level95_test
