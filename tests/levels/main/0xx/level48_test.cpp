// Level48 through its scene: the alarm stops when all three buttons are held
// at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level48.h"
#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;
using Step = DragTest::FingerStep;

const std::string L = "Canvas/Level/";

Step down(int f, const std::string& on) { return DragTest::down(f, L + on); }
Step up(int f) { return DragTest::up(f); }
Step wait(float s) { return DragTest::wait(s); }

struct PressCase {
  const char* name;
  std::vector<Step> steps;
  bool wins;
  std::vector<std::string> wrongAt;  // in the order shown
};

class Level48Test : public DragTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Level48Test, PressesAnsweredAsTheCounterSays) {
  const PressCase& c = GetParam();
  open("Emily148");
  auto& alarm = component<engine::AudioSource>("Canvas/Level");
  auto clip = sound("alarm", 0.5);
  alarm.setClip(clip);
  alarm.play();
  Level48& level = component<Level48>("Canvas/Level");
  // The sound stops at the press that completes the set, not at the win.
  std::vector<Step> steps = c.steps;
  std::vector<Step> last{steps.back()};
  steps.pop_back();
  std::vector<DragTest::Shown> wrongs = playSteps(steps, 0);
  EXPECT_EQ(playing(clip), 1);
  game.input().touchDown(last[0].finger, at(last[0].on));
  game.frames(1);
  EXPECT_EQ(level.gameOver, c.wins);
  EXPECT_EQ(playing(clip), c.wins ? 0 : 1);
  if (c.wins) {
    game.advance(0.9);
    EXPECT_TRUE(correct().empty());
    game.advance(0.15);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  }
  for (const auto& w : playSteps({})) wrongs.push_back(w);
  ASSERT_EQ(wrongs.size(), c.wrongAt.size());
  for (size_t i = 0; i < wrongs.size(); ++i) expectShownAt(wrongs[i], object(L + c.wrongAt[i]), object("Canvas/Level"));
  if (!c.wins) {
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // Lifting a finger and pressing again after the win adds nothing.
  EXPECT_TRUE(playSteps({up(last[0].finger), down(last[0].finger, "Green"), down(4, "Red")}).empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Level48Test,
    ::testing::Values(
        PressCase{"AllThreeWithinAQuarterSecondWinWithoutAWrong",
                  {down(0, "Red"), wait(0.05f), down(1, "Yellow"), wait(0.05f), down(2, "Green")}, true, {}},
        PressCase{"TwoHeldLongShowTheirWrongsThenTheThirdWins",
                  {down(0, "Red"), wait(0.5f), down(1, "Yellow"), wait(0.5f), down(2, "Green")}, true,
                  {"Red", "Yellow"}},
        PressCase{"TheThirdWithinAQuarterSecondOfTheSecondSparesOnlyItsWrong",
                  {down(0, "Green"), wait(0.5f), down(1, "Red"), wait(0.1f), down(2, "Yellow")}, true, {"Green"}},
        PressCase{"ReleasingOneOfTwoBeforeTheThirdIsNotEnough",
                  {down(0, "Red"), down(1, "Yellow"), wait(0.5f), up(1), down(1, "Green")}, false,
                  {"Red", "Yellow", "Green"}},
        PressCase{"OneAfterTheOtherIsWrongEachTime",
                  {down(0, "Red"), up(0), down(0, "Yellow"), up(0), wait(0.3f), down(0, "Green")}, false,
                  {"Red", "Yellow", "Green"}}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
