// Level190 through its scene: up and down step the number over 6; a 9 seen
// with the phone upside down wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "levels/main/1xx/level190.h"
#include "levels/drag_fixture.h"

namespace level190_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Up = "Canvas/Level/Up", Down = "Canvas/Level/Down";

class Level190Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness290"); }
  Level190& level() { return component<Level190>(Level); }
  // Reads the label's text, what the player sees, while upTo goes by the level's own num.
  std::string shown() { return component<engine::Label>(Level + "/NumberBox/Number").text(); }
  // Taps the button n times; what the number showed after each.
  std::vector<std::string> press(const std::string& button, int n) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      tap(button);
      // The frame lets the tap take effect before the label is read.
      game.frames(1);
      seen.push_back(shown());
    }
    return seen;
  }
  // Counts by num rather than by taps, since 6 is skipped: from 0, upTo(9) takes 8 taps. It only
  // goes up, returns at once when num is already n or more, and would loop forever for n above 99
  // or once the buttons are dead.
  void upTo(int n) {
    while (level().num < n) press(Up, 1);
  }
};

using Seen = std::vector<std::string>;

TEST_F(Level190Test, TheNumberSkipsSixBothWays) {
  EXPECT_EQ(shown(), "0");
  EXPECT_EQ(press(Down, 1), Seen{"0"});  // at 0 down only clicks
  // Six taps end on 7 because the sixth goes from 5 straight to 7. The extra parentheses around
  // Seen{...} keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(press(Up, 6), (Seen{"1", "2", "3", "4", "5", "7"}));
  EXPECT_EQ(press(Down, 2), (Seen{"5", "4"}));
  EXPECT_EQ(press(Up, 4), (Seen{"5", "7", "8", "9"}));
  EXPECT_EQ(press(Down, 3), (Seen{"8", "7", "5"}));
}

TEST_F(Level190Test, NinetyNineIsTheTop) {
  upTo(98);
  // The first press reaches 99 and the second leaves it there.
  EXPECT_EQ(press(Up, 2), (Seen{"99", "99"}));
  EXPECT_EQ(press(Down, 1), Seen{"98"});
}

struct TurnCase {
  const char* name;
  int num;
  DeviceOrientation orientation;
  bool wins;
};

// Each losing row keeps one half of the winning pair, the 9 or the upside down phone, and changes
// the other.
const TurnCase kTurns[] = {
    {"NineUpsideDown", 9, DeviceOrientation::PortraitUpsideDown, true},
    {"EightUpsideDown", 8, DeviceOrientation::PortraitUpsideDown, false},
    {"SevenUpsideDown", 7, DeviceOrientation::PortraitUpsideDown, false},
    {"NinePortrait", 9, DeviceOrientation::Portrait, false},
    {"NineLandscape", 9, DeviceOrientation::LandscapeLeft, false},
    {"NineFaceDown", 9, DeviceOrientation::FaceDown, false},
};

class Level190Turn : public Level190Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level190Turn, OnlyANineUpsideDownIsASix) {
  const TurnCase& c = GetParam();
  upTo(c.num);
  turn(c.orientation);
  // over is set as soon as the phone is turned; only the correct effect comes later.
  EXPECT_EQ(level().over, c.wins);
  EXPECT_EQ(interactable(Up), !c.wins);
  EXPECT_EQ(interactable(Down), !c.wins);
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());  // the win waits 1 s
  // 0.9 + 0.2 = 1.1 s, past the delay.
  game.advance(0.2);
  if (!c.wins) {
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The buttons are dead and turning again adds nothing.
  EXPECT_EQ(press(Up, 1), Seen{"9"});
  // Upright first, so that the next line is a real change to upside down with the 9 still showing.
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Turns, Level190Turn, ::testing::ValuesIn(kTurns),
                         [](const auto& i) { return std::string(i.param.name); });

// The reverse order of the turn cases: here the step from 8 to 9 has to trigger the win, with no
// new change of orientation.
TEST_F(Level190Test, TurnedFirstItWinsWhenTheNineComes) {
  upTo(8);
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1);
  EXPECT_FALSE(level().over);
  press(Up, 1);
  EXPECT_TRUE(level().over);
  game.advance(1.1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level190Test, ANineGoneBeforeTheTurnDoesNotCount) {
  upTo(9);
  // One press past 9, so the number is 10 when the phone turns.
  press(Up, 1);
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(1.5);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
  // Back down to 9 while still upside down wins.
  press(Down, 1);
  // Checked right after the press, without waiting for the delayed effect.
  EXPECT_TRUE(level().over);
}

}  // namespace level190_test
