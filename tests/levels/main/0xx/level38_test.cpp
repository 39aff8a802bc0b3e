// Level38 through its scene: two keys held together launch the rocket; the
// red button is a decoy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/0xx/level38.h"
#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;
using Step = DragTest::FingerStep;

// Runs scripted presses on the two keys and the red button, collecting the wrong effects as they
// appear, then checks the game over flag and the correct effects. A single key press is answered
// as wrong only after a short delay, which gives a second finger time to turn it into a win.
const std::string L = "Canvas/Level/";

// These wrappers keep the case table short; names are given without the path, which is added here.
Step down(int f, const std::string& on) { return DragTest::down(f, L + on); }
Step up(int f) { return DragTest::up(f); }
Step wait(float s) { return DragTest::wait(s); }

struct PressCase {
  const char* name;
  std::vector<Step> steps;
  bool wins;
  std::vector<std::string> wrongAt;  // in the order shown
};

class Level38Test : public DragTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Level38Test, PressesAnsweredAsTheCounterSays) {
  const PressCase& c = GetParam();
  open("Emily138");
  std::vector<DragTest::Shown> wrongs = playSteps(c.steps);
  // The sizes must match before the loop indexes both lists together.
  ASSERT_EQ(wrongs.size(), c.wrongAt.size());
  for (size_t i = 0; i < wrongs.size(); ++i) expectShownAt(wrongs[i], object(L + c.wrongAt[i]), object("Canvas/Level"));
  EXPECT_EQ(component<Level38>("Canvas/Level").gameOver, c.wins);
  if (!c.wins) {
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // One correct effect at each key; the one at the first key passes.
  auto shown = correct();
  // Both effects appear even when the two fingers were on the same key, as in
  // TwoFingersOnOneKeyAreTwoPresses.
  ASSERT_EQ(shown.size(), 2u);
  expectAt(shown[0]->gameObject(), object(L + "Key1"), object("Canvas/Level"));
  expectAt(shown[1]->gameObject(), object(L + "Key2"), object("Canvas/Level"));
  // Pressing again after the win adds nothing; the red button stays wrong.
  EXPECT_EQ(playSteps({up(1), down(1, "Key2"), down(2, "Key1"), down(3, "RedButton"), up(3)}).size(), 1u);
  EXPECT_EQ(correct().size(), 2u);
  expectPassesOnce();
}

// The waits decide the wrong effects: a second key after 0.1 s comes before the first one's wrong,
// after 0.5 s it comes too late to stop it but still wins, as the first key is held. Lifting the
// first key loses that press, so one key after the other gives two wrongs and no win. In the last
// case a held key follows two red presses and still counts as one.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level38Test,
    ::testing::Values(
        PressCase{"BothKeysHeldWithinAQuarterSecondWinWithoutAWrong",
                  {down(0, "Key1"), wait(0.1f), down(1, "Key2")}, true, {}},
        PressCase{"TheSecondKeyFirstWinsToo", {down(1, "Key2"), down(0, "Key1")}, true, {}},
        PressCase{"AKeyHeldLongShowsItsWrongThenTheSecondWins",
                  {down(0, "Key1"), wait(0.5f), down(1, "Key2")}, true, {"Key1"}},
        PressCase{"OneKeyAfterTheOtherIsWrongTwice",
                  {down(0, "Key1"), up(0), wait(0.4f), down(0, "Key2"), up(0)}, false, {"Key1", "Key2"}},
        PressCase{"TwoFingersOnOneKeyAreTwoPresses", {down(0, "Key1"), down(1, "Key1")}, true, {}},
        PressCase{"TheRedButtonIsWrongEveryTimeAndNeverCounts",
                  {down(0, "RedButton"), up(0), down(0, "RedButton"), wait(0.4f), down(1, "Key1")},
                  false, {"RedButton", "RedButton", "Key1"}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
