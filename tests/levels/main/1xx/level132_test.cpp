// Level132 through its scene: fruits numbered in the order tapped; OK wants
// apple, cherry, banana, grape and forgets every number when wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/1xx/level132.h"
#include "levels/level_fixture.h"

namespace level132_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";

struct OrderCase {
  const char* name;
  // Fruit names relative to L, tapped in this order before OK is pressed once.
  std::vector<std::string> taps;
  bool wins;
};

class Level132Order : public LevelTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  Level132& level() { return component<Level132>("Canvas/Level"); }
};

// Taps the fruits and presses OK, then follows one of two ways: a win must lock the level, a wrong
// order must reset it so far that the right order wins without reopening the scene.
TEST_P(Level132Order, OkJudgesTheNumbersGiven) {
  const OrderCase& c = GetParam();
  open("Agent232");
  for (const std::string& fruit : c.taps) tap(L + fruit);
  tap(L + "Submit");
  // Checked before the outcomes part: OK hides the numbers whether the order was right or wrong.
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(object(L + "Number" + std::to_string(i)).activeSelf()) << i;
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_FALSE(interactable(L + "Submit"));
    // After the win: taps and OK change nothing.
    tap(L + "Grape");
    tap(L + "Submit");
    EXPECT_EQ(correct().size(), 1u);
    // Had the tap on the grape still counted, a number would be showing again.
    EXPECT_FALSE(object(L + "Number1").activeSelf());
    EXPECT_GT(runUntilPassed(), 0);
    // One more second after the pass, so that a second one would be counted.
    game.advance(1);
    EXPECT_EQ(passes(), 1);
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // -1 stands for a fruit without a number, since 0 is already the first place. lastNum counts the
  // numbers given, so 0 makes the next fruit the first again.
  EXPECT_EQ(level().elmaSel, -1);
  EXPECT_EQ(level().kirazSel, -1);
  EXPECT_EQ(level().muzSel, -1);
  EXPECT_EQ(level().uzumSel, -1);
  EXPECT_EQ(level().lastNum, 0);
  EXPECT_TRUE(interactable(L + "Submit"));
  // Every fruit takes a number again, from 1: the right order now wins.
  for (const char* fruit : {"Apple", "Cherry", "Banana", "Grape"}) tap(L + fruit);
  tap(L + "Submit");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
}

// In the retap case the second and third taps on the apple use up no number: apple, cherry, banana
// and grape still get places 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Taps, Level132Order,
    ::testing::Values(OrderCase{"AppleCherryBananaGrape", {"Apple", "Cherry", "Banana", "Grape"}, true},
                      OrderCase{"ARetapOfANumberedFruitIsIgnored",
                                {"Apple", "Apple", "Cherry", "Apple", "Banana", "Grape"}, true},
                      OrderCase{"CherryBeforeApple", {"Cherry", "Apple", "Banana", "Grape"}, false},
                      OrderCase{"GrapeAndBananaSwapped", {"Apple", "Cherry", "Grape", "Banana"}, false},
                      OrderCase{"OnlyThreeNumbered", {"Apple", "Cherry", "Banana"}, false},
                      OrderCase{"NoneNumbered", {}, false}),
    [](const auto& i) { return std::string(i.param.name); });

// Looks at the numbering alone and never presses OK, so the order may be a wrong one.
TEST_F(LevelTest, Level132EachTappedFruitShowsTheNextNumberOnItself) {
  open("Agent232");
  auto& level = component<Level132>("Canvas/Level");
  const char* order[] = {"Banana", "Grape", "Cherry", "Apple"};
  for (int i = 0; i < 4; ++i) {
    tap(L + order[i]);
    // The number objects belong to the turn, not to the fruit: the first tap moves Number1 onto
    // the banana, the second Number2 onto the grape.
    engine::GameObject& number = object(L + "Number" + std::to_string(i + 1));
    EXPECT_TRUE(number.activeSelf()) << i;
    expectAt(number, object(L + order[i]), object("Canvas/Level"));
    EXPECT_EQ(level.lastNum, i + 1);
  }
  // The stored places count from 0 while the shown numbers count from 1: the banana wears Number1
  // and holds 0, the apple wears Number4 and holds 3.
  EXPECT_EQ(level.muzSel, 0);
  EXPECT_EQ(level.uzumSel, 1);
  EXPECT_EQ(level.kirazSel, 2);
  EXPECT_EQ(level.elmaSel, 3);
  // A fifth tap gives nothing and moves no number.
  engine::Vec3 before = object(L + "Number1").transform().position();
  // The apple already has its number, so the count stays at 4 and Number1 stays on the banana.
  tap(L + "Apple");
  EXPECT_EQ(level.lastNum, 4);
  EXPECT_NEAR(object(L + "Number1").transform().position().x, before.x, 0.01f);
}

}  // namespace level132_test
