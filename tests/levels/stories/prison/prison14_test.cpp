// The switches of the door: usable once the mouse has scared the guard off, on, off, on, off, on, off opens the
// door; a switch touched while he still watches fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison14_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";
const std::string On = "emoji:🟡", Off = "emoji:⚫";

class Prison14Test : public PrisonTest {
 public:
  Prison14Test() { open("Prison14"); }
  std::string sw(int n) { return L + "Panel/Switch" + std::to_string(n); }
  void flip(int n) {
    tap(sw(n));
    game.frames(1);
  }
  void mouseOut() {
    tap(L + "Hole");
    game.advance(0.4);
  }
  bool switchOn(int n) { return component<ButtonExtended>(sw(n)).interactable; }
};

TEST_F(Prison14Test, TheMouseScaresTheGuardAndTheRightPatternOpensTheDoor) {
  mouseOut();
  EXPECT_TRUE(shown(L + "Mouse"));
  EXPECT_TRUE(shown(L + "Guard/Head/Scared"));
  flip(1);  // usable while he still jumps
  EXPECT_EQ(sprite(sw(1)), On);
  game.advance(1.5);
  EXPECT_EQ(object(L + "Paper").parent(), &object("Canvas/Level")) << "he has dropped his paper";
  EXPECT_NEAR(object(L + "Paper").transform().localScale().x, 2, 0.01f);
  EXPECT_LT(anchored(L + "Guard").y, 0) << "and runs off";
  flip(3);
  EXPECT_FALSE(shown(L + "DoorOpen"));
  flip(5);
  EXPECT_TRUE(shown(L + "DoorOpen"));
  EXPECT_TRUE(shown(L + "Andy/Glad"));
  EXPECT_FALSE(switchOn(2));
  flip(2);  // the switches are off now
  EXPECT_EQ(sprite(sw(2)), Off);
  expectPassesOnce();
}

TEST_F(Prison14Test, ASwitchTouchedWhileTheGuardWatchesFailsOnce) {
  flip(4);
  EXPECT_EQ(sprite(sw(4)), Off) << "nothing toggles";
  EXPECT_EQ(object(L + "Guard/Head").transform().localScale().x, -1) << "he turns his head";
  EXPECT_FALSE(switchOn(1));
  tap(L + "Hole");
  game.frames(2);
  EXPECT_FALSE(shown(L + "Mouse")) << "too late for the mouse";
  expectOneFailure(2);
}

struct Toggles {
  const char* name;
  std::vector<int> flips;
  bool opens;
};

TEST_F(Prison14Test, OnlyTheExactPatternOpensAndOnTheTapThatMakesIt) {
  const Toggles kCases[] = {
      {"TwiceIsOff", {1, 1, 3, 5}, false},
      {"OneTooMany", {1, 3, 5, 6}, true},  // opens at the fifth already
      {"AllOn", {1, 2, 3, 4, 5, 6}, false},
      {"BackAndForth", {2, 1, 3, 2, 5}, true},
  };
  for (const Toggles& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    mouseOut();
    for (int n : c.flips) flip(n);
    EXPECT_EQ(shown(L + "DoorOpen"), c.opens);
  }
  EXPECT_TRUE(wrong().empty());
}

// The hole works once: a second tap brings no second scare.
TEST_F(Prison14Test, TheMouseComesOutOnce) {
  mouseOut();
  game.advance(3);
  const float y = anchored(L + "Guard").y;
  tap(L + "Hole");
  game.advance(1.5);
  EXPECT_LT(anchored(L + "Guard").y, y) << "he keeps running, no second jump";
}

}  // namespace prison14_test
