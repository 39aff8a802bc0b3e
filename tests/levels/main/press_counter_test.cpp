// The press-counter levels through their scenes, one table for all of them:
// fingers pressed, held and lifted on the buttons, answered as the counter
// says. A level with a press counter of its own adds its level and rows
// here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/0xx/level38.h"
#include "levels/main/0xx/level48.h"
#include "levels/drag_fixture.h"

namespace press_counter_test {

using level_test::DragTest;
using level_test::LevelTest;
using Step = DragTest::FingerStep;

const std::string L = "Canvas/Level/";

Step down(int f, const std::string& on) { return DragTest::down(f, L + on); }
Step up(int f) { return DragTest::up(f); }
Step wait(float s) { return DragTest::wait(s); }

template <class Level>
bool gameOver(LevelTest& t) {
  return t.component<Level>("Canvas/Level").gameOver;
}

// What a level does once the set is complete.
struct PressLevel {
  const char* scene;
  bool (*over)(LevelTest&);
  float winDelay;                      // from the completing press to the correct effects
  std::vector<std::string> correctAt;  // one effect at each, under the level; "" the level itself
  std::vector<Step> afterWin;          // pressed after the win: no new correct effect
  std::vector<std::string> wrongAfterWin;
};

// Level38: two keys held together launch the rocket, an effect at each key;
// the red button is a decoy, wrong even after the win.
const PressLevel kLevel38{"Emily138", gameOver<Level38>, 0, {"Key1", "Key2"},
                          {up(1), down(1, "Key2"), down(2, "Key1"), down(3, "RedButton"), up(3)}, {"RedButton"}};
// Level48: the alarm stops when all three buttons are held at once; the
// correct effect a second later at the level.
const PressLevel kLevel48{"Emily148", gameOver<Level48>, 1, {""}, {up(2), down(2, "Green"), down(4, "Red")}, {}};

struct PressCase {
  const char* name;
  const PressLevel* level;
  std::vector<Step> steps;
  bool wins;
  std::vector<std::string> wrongAt;  // in the order shown
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.level->scene << " " << c.name; }

class PressCounter : public DragTest, public ::testing::WithParamInterface<PressCase> {
 protected:
  engine::GameObject& place(const std::string& name) { return object(name.empty() ? "Canvas/Level" : L + name); }
  void expectWrongsAt(const std::vector<Shown>& shown, const std::vector<std::string>& names) {
    ASSERT_EQ(shown.size(), names.size());
    for (size_t i = 0; i < shown.size(); ++i) expectShownAt(shown[i], place(names[i]), object("Canvas/Level"));
  }
};

TEST_P(PressCounter, PressesAnsweredAsTheCounterSays) {
  const PressCase& c = GetParam();
  const PressLevel& level = *c.level;
  open(level.scene);
  std::vector<Shown> wrongs = playSteps(c.steps, 0);
  EXPECT_EQ(level.over(*this), c.wins);
  if (c.wins) {
    double done = now();
    if (level.winDelay > 0) {
      runTo(done, level.winDelay - 0.1);
      EXPECT_TRUE(correct().empty());
    }
    ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.25));
    auto shown = correct();
    ASSERT_EQ(shown.size(), level.correctAt.size());
    for (size_t i = 0; i < shown.size(); ++i)
      expectAt(shown[i]->gameObject(), place(level.correctAt[i]), object("Canvas/Level"));
  }
  for (const auto& w : playSteps({})) wrongs.push_back(w);
  expectWrongsAt(wrongs, c.wrongAt);
  if (!c.wins) {
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  expectWrongsAt(playSteps(level.afterWin), level.wrongAfterWin);
  EXPECT_EQ(correct().size(), level.correctAt.size());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PressCounter,
    ::testing::Values(
        PressCase{"BothKeysHeldWithinAQuarterSecondWinWithoutAWrong", &kLevel38,
                  {down(0, "Key1"), wait(0.1f), down(1, "Key2")}, true, {}},
        PressCase{"TheSecondKeyFirstWinsToo", &kLevel38, {down(1, "Key2"), down(0, "Key1")}, true, {}},
        PressCase{"AKeyHeldLongShowsItsWrongThenTheSecondWins", &kLevel38,
                  {down(0, "Key1"), wait(0.5f), down(1, "Key2")}, true, {"Key1"}},
        PressCase{"OneKeyAfterTheOtherIsWrongTwice", &kLevel38,
                  {down(0, "Key1"), up(0), wait(0.4f), down(0, "Key2"), up(0)}, false, {"Key1", "Key2"}},
        PressCase{"TwoFingersOnOneKeyAreTwoPresses", &kLevel38, {down(0, "Key1"), down(1, "Key1")}, true, {}},
        PressCase{"TheRedButtonIsWrongEveryTimeAndNeverCounts", &kLevel38,
                  {down(0, "RedButton"), up(0), down(0, "RedButton"), wait(0.4f), down(1, "Key1")}, false,
                  {"RedButton", "RedButton", "Key1"}},
        PressCase{"AllThreeWithinAQuarterSecondWinWithoutAWrong", &kLevel48,
                  {down(0, "Red"), wait(0.05f), down(1, "Yellow"), wait(0.05f), down(2, "Green")}, true, {}},
        PressCase{"TwoHeldLongShowTheirWrongsThenTheThirdWins", &kLevel48,
                  {down(0, "Red"), wait(0.5f), down(1, "Yellow"), wait(0.5f), down(2, "Green")}, true,
                  {"Red", "Yellow"}},
        PressCase{"TheThirdWithinAQuarterSecondOfTheSecondSparesOnlyItsWrong", &kLevel48,
                  {down(0, "Green"), wait(0.5f), down(1, "Red"), wait(0.1f), down(2, "Yellow")}, true, {"Green"}},
        PressCase{"ReleasingOneOfTwoBeforeTheThirdIsNotEnough", &kLevel48,
                  {down(0, "Red"), down(1, "Yellow"), wait(0.5f), up(1), down(1, "Green")}, false,
                  {"Red", "Yellow", "Green"}},
        PressCase{"OneAfterTheOtherIsWrongEachTime", &kLevel48,
                  {down(0, "Red"), up(0), down(0, "Yellow"), up(0), wait(0.3f), down(0, "Green")}, false,
                  {"Red", "Yellow", "Green"}}),
    [](const auto& i) { return std::string(i.param.level->scene) + "_" + i.param.name; });

}  // namespace press_counter_test
