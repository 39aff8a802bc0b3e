// The first seven lines at their second angle turn the main button green, and pressing it wins once; a line turned
// back makes it red again, the eighth line never counts, and a press on a turning line sends it straight back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe20.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class SmithJoe20Test : public DragTest {
 public:
  bool pressable(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  SmithJoe20Test() { open("SmithJoe20"); }
  SmithJoe20& level() { return component<SmithJoe20>("Canvas/Level"); }
  void press(const std::string& path) {
    tap(L + path);
    game.frames(1);
  }
  void turn(int tile) { press("Tile" + std::to_string(tile)); }
  float lineAngle(int tile) { return object(L + "Tile" + std::to_string(tile) + "/Line").transform().localEulerAngles().z; }
  // How far apart two angles are, the short way round.
  static float apart(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360 - d);
  }
  bool green() { return pressable(L + "Main") && sprite(L + "Main") == "emoji:🟢"; }
  // 90 degrees at 50 per second, with room to spare.
  void settle() { game.advance(2.2); }
};

TEST_F(SmithJoe20Test, TheSevenLinesTurnedMakeTheButtonGreenWhichWinsOnce) {
  EXPECT_FALSE(pressable(L + "Main"));
  for (int i = 0; i < 7; ++i) turn(i);
  settle();
  for (int i = 0; i < 7; ++i) EXPECT_LT(apart(lineAngle(i), level().angles2[static_cast<std::size_t>(i)]), 0.5f) << i;
  ASSERT_TRUE(green());
  press("Main");
  EXPECT_TRUE(level().over);
  press("Main");
  turn(0);
  EXPECT_GT(runUntilPassed(5), 0);
  game.advance(3);
  EXPECT_EQ(passes(), 1);
}

struct PanelCase {
  const char* name;
  std::multiset<int> presses;  // each turn let finish before the next
  bool green;
};

TEST_F(SmithJoe20Test, OnlyTheFirstSevenLinesAtTheirSecondAngleMakeItGreen) {
  const PanelCase kCases[] = {
      {"SixOfSeven", {0, 1, 2, 3, 4, 5}, false},
      {"SixAndTheEighth", {0, 1, 2, 3, 4, 5, 7}, false},
      {"SevenAndTheEighth", {0, 1, 2, 3, 4, 5, 6, 7}, true},
      {"OneTurnedBackAgain", {0, 1, 2, 3, 3, 4, 5, 6}, false},
      {"TurnedBackAndForth", {0, 1, 2, 3, 3, 3, 4, 5, 6}, true},
  };
  for (const PanelCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe20");
    game.frames(1);
    for (int i : c.presses) {
      turn(i);
      settle();
    }
    EXPECT_EQ(green(), c.green);
    EXPECT_EQ(pressable(L + "Main"), c.green);
  }
}

TEST_F(SmithJoe20Test, APressOnATurningLineSendsItStraightBack) {
  for (int i = 1; i < 7; ++i) turn(i);
  settle();
  const float start = lineAngle(0);
  turn(0);
  game.advance(0.5);
  EXPECT_GT(apart(lineAngle(0), start), 10) << "on its way";
  turn(0);
  EXPECT_FALSE(level().isBtn[0]);
  settle();
  EXPECT_LT(apart(lineAngle(0), start), 0.5f);
  EXPECT_FALSE(green());
}

}  // namespace
