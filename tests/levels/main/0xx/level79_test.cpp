// Level79 through its scene: three questions in a row, a wrong answer back
// to the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_manager/audio_manager.h"
#include "engine/text/label.h"
#include "levels/drag_fixture.h"

namespace level79_test {

using level_test::DragTest;

// Plays the quiz by tapping buttons numbered 0 to 8 and reading back which stage object is active
// and what the question label says. The right answers are 0, 5 and 6. A table of tap sequences
// covers runs that stop short of the win, one test checks which buttons can be reached at each
// stage, and the last plays through to the win. Each test opens the scene itself before touching
// any object.
const std::string L = "Canvas/Level/";
const char* const kQuestions[] = {"Question 1 of 3: which animal can fly?",
                                  "Question 2 of 3: which one is not a fruit?",
                                  "Question 3 of 3: which one melts in the sun?"};

// Button numbers run on from stage to stage instead of restarting, three to a stage: button 4 is
// Canvas/Level/Stage2/Button4.
std::string buttonPath(int i) {
  const int stage = i < 3 ? 1 : i < 6 ? 2 : 3;
  return L + "Stage" + std::to_string(stage) + "/Button" + std::to_string(i);
}

class Level79Test : public DragTest {
 protected:
  std::string question() { return component<engine::Label>(L + "Question").text(); }
  // Takes the stage counted from 0, while the scene's objects count from 1: expectStage(1) wants
  // Stage2 active alone and the second question shown.
  void expectStage(int stage) {
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(object(L + "Stage" + std::to_string(s + 1)).activeSelf(), s == stage) << "stage " << s + 1;
    EXPECT_EQ(question(), kQuestions[stage]);
  }
};

struct QuizCase {
  const char* name;
  std::vector<int> taps;
  int stage;       // shown after the taps
  int wrongAt;     // button of the last wrong effect, -1 for none
};

class Level79Quiz : public Level79Test, public ::testing::WithParamInterface<QuizCase> {};

TEST_P(Level79Quiz, RightButtonsMoveOnAndAWrongOneGoesBackToTheFirstQuestion) {
  const QuizCase& c = GetParam();
  open("Joe179");
  expectStage(0);
  // Five seconds long, so the clicks of up to three taps still sound together when they are
  // counted.
  auto click = sound("click", 5);
  AudioManager::instance()->sounds[SoundType::buttonClick] = click;
  for (int t : c.taps) tap(buttonPath(t));
  // Every answer clicks, right or wrong.
  EXPECT_EQ(playing(click), static_cast<int>(c.taps.size()));
  expectStage(c.stage);
  if (c.wrongAt < 0) {
    EXPECT_TRUE(wrong().empty());
  } else {
    ASSERT_EQ(wrong().size(), 1u);
    // At the button, under the level's parent, for half a second.
    expectAt(wrong()[0]->gameObject(), object(buttonPath(c.wrongAt)), object("Canvas"));
    // Stops at 0.4 s, six frames short of the end, where the effect must still be there; the next
    // six frames make up the half second.
    game.advance(0.5 - 6.0 / 60);
    EXPECT_EQ(wrong().size(), 1u);
    game.advance(6.0 / 60);
    EXPECT_TRUE(wrong().empty());
  }
  EXPECT_TRUE(correct().empty());
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Level79Quiz,
    ::testing::Values(QuizCase{"FirstRight", {0}, 1, -1}, QuizCase{"TwoRight", {0, 5}, 2, -1},
                      QuizCase{"WrongFirst", {2}, 0, 2}, QuizCase{"WrongSecond", {0, 3}, 0, 3},
                      QuizCase{"WrongSecondOther", {0, 4}, 0, 4}, QuizCase{"WrongThird", {0, 5, 7}, 0, 7},
                      QuizCase{"WrongThirdOther", {0, 5, 8}, 0, 8}, QuizCase{"AgainAfterWrong", {0, 3, 0}, 1, 3}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level79Test, Level79OnlyTheButtonsOfTheQuestionShownCanBeTapped) {
  open("Joe179");
  for (int stage = 0; stage < 3; ++stage) {
    for (int i = 0; i < 9; ++i) {
      // The hierarchy is asked because a button goes out of play when its Stage parent is
      // inactive, which its own flag would not show.
      const bool inPlay = (i < 3 && stage == 0) || (i >= 3 && i <= 5 && stage == 1) || (i >= 6 && stage == 2);
      EXPECT_EQ(object(buttonPath(i)).activeInHierarchy(), inPlay) << "button " << i << " stage " << stage;
    }
    if (stage == 0) tap(buttonPath(0));
    if (stage == 1) tap(buttonPath(5));
  }
}

TEST_F(Level79Test, Level79TheThirdRightAnswerWinsOnceAtItsButton) {
  open("Joe179");
  for (int t : {0, 5, 6}) tap(buttonPath(t));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(buttonPath(6)), object("Canvas/Level"));
  for (int i : {6, 7, 8}) EXPECT_FALSE(interactable(buttonPath(i))) << i;
  // After the win neither the right nor a wrong button does anything.
  for (int t : {6, 7, 8}) tap(buttonPath(t));
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectStage(2);
  expectPassesOnce();
}

}  // namespace level79_test
