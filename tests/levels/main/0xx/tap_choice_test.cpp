// The tap-choice levels through their scenes: right answers, wrong
// answers, the effects' places and what a tap after the win does.
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "levels/level_fixture.h"
#include "levels/main/0xx/level6.h"

namespace tap_choice_test {

using level_test::LevelTest;

// Opens scenes where the answer is picked by tapping and checks where the mark appears, how long
// it stays and how many passes follow. Wrong choices are run through parameterized suites, and
// right ones are usually tapped twice to show that a win counts once. Level0 marks answers with
// icon copies under the level, which are counted by name, while the other levels with marks use
// the effects behind correct() and wrong(). Timed checks stop shortly before and after the
// expected moment, so the waits within a test belong together.
const std::string L = "Canvas/Level/";

// --- Level0 ------------------------------------------------------------------

class Level0Wrong : public LevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level0Wrong, AnotherAnimalShowsAWrongIconThereForOneSecondAndStaysTappable) {
  open("Tom100");
  engine::GameObject& level = object("Canvas/Level");
  // The second round shows that the animal can still be tapped and that the first mark has gone.
  for (int round = 0; round < 2; ++round) {
    tap(L + GetParam());
    ASSERT_EQ(activeNamed(level, "WrongIcon"), 1) << round;
    engine::GameObject* copy = nullptr;
    // Looks for the active child because an inactive one may carry the same name. The count of 1
    // asserted above means there is exactly one to find, so copy is set.
    for (const auto& c : level.children())
      if (c && c->name() == "WrongIcon" && c->activeSelf()) copy = c.get();
    expectAt(*copy, object(L + GetParam()), level);
    game.advance(1.1);
    EXPECT_EQ(activeNamed(level, "WrongIcon"), 0) << round;
  }
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Animals, Level0Wrong, ::testing::Values("Fil", "Fare", "Slot", "Zebra"));

TEST_F(LevelTest, Level0TheLionShowsTheCorrectIconAndPassesOnceOneSecondLater) {
  open("Tom100");
  engine::GameObject& level = object("Canvas/Level");
  tap(L + "Aslan");
  EXPECT_EQ(activeNamed(level, "CorrectIcon"), 1);
  EXPECT_FALSE(interactable(L + "Aslan"));
  // A second tap on the lion and a wrong animal after the win.
  tap(L + "Aslan");
  // The other animals still answer after the win, but this must not disturb the pass, which is
  // counted once below.
  tap(L + "Fare");
  EXPECT_EQ(activeNamed(level, "CorrectIcon"), 1);
  EXPECT_EQ(activeNamed(level, "WrongIcon"), 1);
  game.advance(1.1);
  EXPECT_EQ(activeNamed(level, "CorrectIcon"), 0);
  EXPECT_EQ(passes(), 1);
}

TEST_F(LevelTest, Level0WithoutAZebraWiresTheOthers) {
  // Loads the scene step by step instead of through open(), because the zebra has to be removed
  // before another frame runs.
  game.openScene("Tom100");
  ASSERT_TRUE(game.runUntilScene("Tom100"));
  // Gone before the level's first frame: the zebra is optional.
  game.ctx().destroyImmediate(object(L + "Zebra"));
  game.frames(1);
  tap(L + "Fil");
  EXPECT_EQ(activeNamed(object("Canvas/Level"), "WrongIcon"), 1);
  tap(L + "Aslan");
  EXPECT_GT(runUntilPassed(), 0);
}

// --- Level5 ------------------------------------------------------------------

class Level5Wrong : public LevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level5Wrong, SunOrCloudShowsTheWrongEffectThere) {
  open("Tom105");
  tap(L + GetParam());
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + GetParam()), object("Canvas/Level"));
  game.advance(1.1);
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(object(L + "Explainer").activeSelf());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sky, Level5Wrong, ::testing::Values("Sun", "Cloud"));

TEST_F(LevelTest, Level5TheMoonShowsTheExplainerHalfASecondLaterAndPassesAfterThreeSeconds) {
  open("Tom105");
  tap(L + "Ay");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Ay"), object("Canvas/Level"));
  tap(L + "Ay");
  EXPECT_EQ(correct().size(), 1u);
  // Stops five frames short of half a second, leaving room for the time the taps take. The next
  // wait makes up the five frames, and the explainer must then be showing.
  game.advance(0.5 - 5.0 / 60);
  EXPECT_FALSE(object(L + "Explainer").activeSelf());
  game.advance(5.0 / 60);
  EXPECT_TRUE(object(L + "Explainer").activeSelf());
  // 0.5 + 2.3 s is 2.8 s, too early to pass; the next 0.3 s go beyond three seconds.
  game.advance(2.3);
  EXPECT_EQ(passes(), 0);
  game.advance(0.3);
  EXPECT_EQ(passes(), 1);
}

// --- Level6 ------------------------------------------------------------------

struct NumberingCase {
  const char* name;
  // May be empty, in which case Submit is tapped with nothing numbered and must be judged wrong.
  std::vector<std::string> taps;  // pictures, in order, before submit
  bool right;
};

class Level6Numbering : public LevelTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(Level6Numbering, SubmitJudgesTheOrderAndAWrongOneStartsTheNumberingAfresh) {
  const NumberingCase& c = GetParam();
  open("Tom106");
  for (const auto& t : c.taps) tap(L + t);
  tap(L + "Submit");
  // Submit hides the four badges whether the order was right or wrong, so this stands before the
  // two outcomes part.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(object(L + "Number" + std::to_string(i)).activeSelf()) << i;
  auto& level = *object("Canvas/Level").getComponent<Level6>();
  if (c.right) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), level.gameObject(), level.gameObject());
    tap(L + "Submit");
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_GT(runUntilPassed(), 0);
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), level.gameObject(), level.gameObject());
  // A wrong order resets the count to 0 and each picture to -1, which means not numbered.
  EXPECT_EQ(level.lastNum, 0);
  for (int sel : {level.filSel, level.agacSel, level.fareSel, level.aslanSel}) EXPECT_EQ(sel, -1);
  // The first picture tapped gets badge 1 again.
  tap(L + "Agac");
  // The stored positions start at 0 while the badges start at 1, so the first picture tapped holds
  // 0 and shows Number1.
  EXPECT_EQ(level.agacSel, 0);
  EXPECT_TRUE(object(L + "Number1").activeSelf());
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

// The right order is Fare, Aslan, Fil with Agac left alone. Numbering Agac as well is wrong even
// though the first three are in order.
INSTANTIATE_TEST_SUITE_P(
    Orders, Level6Numbering,
    ::testing::Values(NumberingCase{"MouseLionElephant", {"Fare", "Aslan", "Fil"}, true},
                      NumberingCase{"TheTreeNumberedToo", {"Fare", "Aslan", "Fil", "Agac"}, false},
                      NumberingCase{"OnlyTwo", {"Fare", "Aslan"}, false},
                      NumberingCase{"NoneNumbered", {}, false},
                      NumberingCase{"WrongOrder", {"Aslan", "Fare", "Fil"}, false},
                      // A second tap on a numbered picture keeps its badge and the count.
                      NumberingCase{"RepeatsIgnored", {"Fare", "Fare", "Aslan", "Aslan", "Fil"}, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Badges go by the order of tapping and not by picture: Fil is tapped first and gets Number1, Fare
// gets Number2, and Number3 stays hidden.
TEST_F(LevelTest, Level6ABadgeGoesToTheTappedPicture) {
  open("Tom106");
  tap(L + "Fil");
  tap(L + "Fare");
  engine::GameObject& one = object(L + "Number1");
  engine::GameObject& two = object(L + "Number2");
  EXPECT_TRUE(one.activeSelf());
  EXPECT_TRUE(two.activeSelf());
  EXPECT_NEAR(one.transform().position().x, object(L + "Fil").transform().position().x, 0.01f);
  EXPECT_NEAR(two.transform().position().y, object(L + "Fare").transform().position().y, 0.01f);
  EXPECT_FALSE(object(L + "Number3").activeSelf());
}

// --- Level13 -----------------------------------------------------------------

class Level13Wrong : public LevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level13Wrong, AnotherMonthShowsTheWrongEffectThere) {
  open("Tom113");
  tap(L + GetParam());
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + GetParam()), object("Canvas/Level"));
  // Time enough for a pass to come if the wrong month had been taken as right; February passes
  // within the same four seconds.
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Months, Level13Wrong, ::testing::Values("March", "May"));

TEST_F(LevelTest, Level13FebruaryWinsOnce) {
  open("Tom113");
  tap(L + "Feb");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Feb"), object("Canvas/Level"));
  tap(L + "Feb");
  EXPECT_EQ(correct().size(), 1u);
  game.advance(4);
  EXPECT_EQ(passes(), 1);
}

// --- Level16_Buton -----------------------------------------------------------

TEST_F(LevelTest, Level16DecoysDoNothingAndTheRightButtonWinsOneSecondLater) {
  open("Tom116");
  // The decoys give neither a correct nor a wrong effect, and Cizt stays on screen until the right
  // button is tapped.
  for (const char* decoy : {"Button1", "Button2", "Button4"}) tap(L + decoy);
  game.advance(4);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(object(L + "Cizt").activeSelf());

  tap(L + "Button3");
  EXPECT_FALSE(object(L + "Cizt").activeSelf());
  EXPECT_FALSE(interactable(L + "Button3"));
  tap(L + "Button3");
  // Six frames short of a second, to allow for the time the taps take; the win must not be there
  // yet. The next wait completes the second.
  game.advance(1 - 6.0 / 60);
  EXPECT_TRUE(correct().empty());
  game.advance(6.0 / 60);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  game.advance(3.5);
  EXPECT_EQ(passes(), 1);
}

// --- Level20 -----------------------------------------------------------------

TEST_F(LevelTest, Level20CountsDownInTheQuestionAndWinsAtTheSixthOfSevenBlueButtons) {
  open("Tom120");
  // Looks the label up again at each call, so it returns the question as it stands at that moment.
  auto text = [&] { return object(L + "Question").getComponent<engine::Label>()->text(); };
  EXPECT_EQ(text(), "Tap the blue buttons 6 more times.");
  tap(L + "Red");
  EXPECT_EQ(text(), "Tap the blue buttons 6 more times.");
  // Five taps bring the number from 6 down to 1: after Blue1 it reads 5, after Blue5 it reads 1,
  // with no win so far.
  for (int i = 1; i <= 5; ++i) {
    tap(L + "Blue" + std::to_string(i));
    EXPECT_EQ(text(), "Tap the blue buttons " + std::to_string(6 - i) + " more times.");
    EXPECT_TRUE(correct().empty());
  }
  // A tapped button is removed from the scene; one frame is run before checking that it can no
  // longer be found.
  game.frames(1);
  EXPECT_EQ(game.ctx().find(L + "Blue1"), nullptr);
  tap(L + "Blue6");
  EXPECT_EQ(correct().size(), 1u);
  // The seventh stays on screen, and tapping it changes nothing.
  tap(L + "Blue7");
  game.frames(1);
  EXPECT_NE(game.ctx().find(L + "Blue7"), nullptr);
  EXPECT_EQ(correct().size(), 1u);
  // The count stops at 0: the tap on the seventh button must not take it to -1.
  EXPECT_EQ(text(), "Tap the blue buttons 0 more times.");
  game.advance(3.5);
  EXPECT_EQ(passes(), 1);
}

}  // namespace tap_choice_test
