// Level91 through its scene: the frog changes only after the button was held
// for 2 s without a break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"

namespace level91_test {

using level_test::DragTest;
using S = DragTest;

// Runs scripts of finger steps against the Family191 scene and checks which frog is active
// afterwards, then whether the win follows. Each case gives the steps and whether the frog should
// have changed by their end. A last test holds the button a second time after the change.
const std::string L = "Canvas/Level/";

struct HoldCase {
  const char* name;
  std::vector<DragTest::FingerStep> steps;
  bool changes;
};

class Level91Hold : public DragTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Level91Hold, TheFrogChangesAfterTwoSecondsHeldAtOnce) {
  const HoldCase& c = GetParam();
  open("Family191");
  playSteps(c.steps, 0);
  // One flag checks both frogs, since exactly one of them is to be active: Frog1 before the
  // change, Frog2 after it.
  EXPECT_EQ(object(L + "Frog1").activeSelf(), !c.changes);
  EXPECT_EQ(object(L + "Frog2").activeSelf(), c.changes);
  EXPECT_TRUE(correct().empty());
  // The win comes later than the change: there is none when the steps end, and one at most 1.6 s
  // after that.
  game.advance(1.6f);
  ASSERT_EQ(correct().size(), c.changes ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  if (c.changes) {
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    expectPassesOnce();
  } else {
    game.advance(3);
    EXPECT_EQ(passes(), 0);
  }
}

// Two holds of 1.9 s make 3.8 s in all and still change nothing, so held time is not added up
// across a release.
INSTANTIATE_TEST_SUITE_P(
    Holds, Level91Hold,
    ::testing::Values(
        HoldCase{"Tapped", {S::down(0, L + "Button"), S::up(0), S::wait(2.5f)}, false},
        HoldCase{"HeldTwoSeconds", {S::down(0, L + "Button"), S::wait(2.05f)}, true},
        HoldCase{"HeldAndLetGo", {S::down(0, L + "Button"), S::wait(2.05f), S::up(0)}, true},
        // 1.9 s, a release, then a fresh hold that must last 2 s again.
        HoldCase{"LetGoAt1_9AndPressedFor1_9",
                 {S::down(0, L + "Button"), S::wait(1.9f), S::up(0), S::down(0, L + "Button"), S::wait(1.9f), S::up(0)},
                 false},
        HoldCase{"LetGoAt1_9AndHeldAgain",
                 {S::down(0, L + "Button"), S::wait(1.9f), S::up(0), S::down(0, L + "Button"), S::wait(2.05f)},
                 true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level91HoldingAgainAfterTheWinChangesNothing) {
  open("Family191");
  fingerDown(0, L + "Button");
  game.advance(2.05f);
  fingerUp(0);
  fingerDown(0, L + "Button");
  // Longer than a full hold, so a second change or win would have had time to appear.
  game.advance(2.5f);
  EXPECT_FALSE(object(L + "Frog1").activeSelf());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level91_test
