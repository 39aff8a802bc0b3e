// Level102 through its scene: leave the big red button alone for 8 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/1xx/level102.h"
#include "levels/level_fixture.h"

namespace level102_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";

class Level102Test : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  // Game time since the scene opened.
  double now() { return game.ctx().time().time - opened_; }
  void openLevel() {
    open("Family202");
    opened_ = game.ctx().time().time;
  }
  void until(double t) { game.advance(t - now()); }
  double opened_ = 0;
};

// Taps at these times after the start; the win comes 8 s after the last tap
// on the button (taps elsewhere do not count).
struct WaitCase {
  const char* name;
  std::vector<double> buttonTaps;
  std::vector<double> otherTaps;
  double winsAt;
};

class Level102Wait : public Level102Test, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(Level102Wait, WinsEightSecondsAfterTheLastPressOfTheButton) {
  const WaitCase& c = GetParam();
  openLevel();
  for (double t : c.otherTaps) {
    until(t);
    tap(L + "Stand");
  }
  for (double t : c.buttonTaps) {
    until(t);
    tap(L + "Button");
  }
  until(c.winsAt - 0.1);
  EXPECT_TRUE(correct().empty());
  until(c.winsAt + 0.05);
  ASSERT_EQ(correct().size(), 1u);
  // Inside the level at the effect's own placement.
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Level102Wait,
                         ::testing::Values(WaitCase{"Untouched", {}, {}, 8},
                                           WaitCase{"PressedAtSevenPointNine", {7.9}, {}, 15.9},
                                           WaitCase{"PressedTwice", {2, 5}, {}, 13},
                                           WaitCase{"TapsBesideTheButton", {}, {3, 7.5}, 8}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level102Test, PressingAfterTheWinChangesNothing) {
  openLevel();
  until(8.05);
  ASSERT_EQ(correct().size(), 1u);
  tap(L + "Button");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level102_test
