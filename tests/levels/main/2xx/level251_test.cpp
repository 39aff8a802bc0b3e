// Level251 through its scene: no answer shows the 0 of 5 + (-5); the 5
// dragged onto the -5 (or back) merges them into a "0" on the button that
// stands, and only that button wins.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "engine/text/label.h"
#include "levels/main/2xx/level251.h"
#include "levels/drag_fixture.h"

namespace level251_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string A = L + "Answers/";

class Level251Test : public DragTest {
 protected:
  Level251& level() { return component<Level251>("Canvas/Level"); }
  // Either flag ends the slide, so a merge onto the wrong digit also stops here and is caught by
  // the caller's checks of both flags.
  void merge(const std::string& moving, const std::string& standing) {
    ASSERT_TRUE(slideUntil(L + moving, L + standing, [&] { return level().isFive || level().isMinusFive; }));
  }
};

struct AnswerCase {
  const char* name;
  const char* moving;    // dragged onto the other digit first; "" for none
  const char* standing;
  const char* tapped;    // a button, or a digit (a tap on its button)
  const char* effectAt;  // the button the effect stands at
  bool wins;
};

class Level251Answers : public Level251Test, public ::testing::WithParamInterface<AnswerCase> {};

// Each case merges first if it names a moving digit, then taps once and compares the effect, its
// place and the button's state with the row.
TEST_P(Level251Answers, OnlyTheStandingZeroWins) {
  const AnswerCase& c = GetParam();
  open("SmithJoe2351");
  std::string moving = c.moving, standing = c.standing;
  if (!moving.empty()) {
    merge(moving, standing);
    EXPECT_FALSE(object(L + moving).activeSelf());
    EXPECT_EQ(component<engine::Label>(L + standing).text(), "0");
    EXPECT_FALSE(dragEnabled(L + standing));
    // The flag that is set names the digit left standing: the 5 dragged onto the -5 gives
    // isMinusFive true and isFive false.
    EXPECT_EQ(level().isMinusFive, standing == "MinusFive");
    EXPECT_EQ(level().isFive, standing == "Five");
    EXPECT_TRUE(wrong().empty());
  }
  // rfind with position 0 matches only a prefix. "Btn3" becomes Canvas/Level/Answers/Btn3, while
  // "Five" becomes Canvas/Level/Five, a tap on the digit itself.
  tap(std::string(c.tapped).rfind("Btn", 0) == 0 ? A + c.tapped : L + c.tapped);
  game.frames(1);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  ASSERT_EQ(wrong().size(), c.wins ? 0u : 1u);
  // The two size assertions above must come first, since they guarantee that the chosen list has
  // an element 0.
  AutoDestroySelf* shown = c.wins ? correct()[0] : wrong()[0];
  expectAt(shown->gameObject(), object(A + c.effectAt), object("Canvas/Level"));
  // A winning button is switched off, while a wrong one can still be pressed.
  EXPECT_EQ(interactable(A + c.effectAt), !c.wins);
  if (!c.wins) {
    // Nothing resets: the digits stay as they were.
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    // The 5 is hidden only if it was the digit dragged away. With no merge, moving is empty and it
    // must still be active.
    EXPECT_EQ(object(L + "Five").activeSelf(), moving != "Five");
    return;
  }
  tap(A + c.effectAt);
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The 5 belongs to Btn0 and the -5 to Btn3, so a win needs a merge and then the button of the
// digit that stood still. After the 5 has moved onto the -5, Btn3 wins and Btn0, now emptied, is
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Answers, Level251Answers,
    ::testing::Values(AnswerCase{"TheFive", "", "", "Five", "Btn0", false},
                      AnswerCase{"TheMinusFive", "", "", "MinusFive", "Btn3", false},
                      AnswerCase{"Ten", "", "", "Btn1", "Btn1", false},
                      AnswerCase{"FiveOntoMinusFive", "Five", "MinusFive", "Btn3", "Btn3", true},
                      AnswerCase{"MinusFiveOntoFive", "MinusFive", "Five", "Btn0", "Btn0", true},
                      AnswerCase{"TheEmptiedButton", "Five", "MinusFive", "Btn0", "Btn0", false},
                      AnswerCase{"MinusTenAfterTheMerge", "MinusFive", "Five", "Btn2", "Btn2", false}),
    [](const auto& i) { return std::string(i.param.name); });

struct ShortDragCase {
  const char* name;
  float by;
  bool tapsItsButton;
};

class Level251ShortDrags : public Level251Test, public ::testing::WithParamInterface<ShortDragCase> {};

TEST_P(Level251ShortDrags, ADragUnder20CountsAsATap) {
  const ShortDragCase& c = GetParam();
  open("SmithJoe2351");
  // Both digits share one opened level, so the first effect must be gone before the second drag;
  // otherwise the count for MinusFive would be 2.
  for (const char* digit : {"Five", "MinusFive"}) {
    drag(L + digit, at(L + digit) + engine::Vec2{c.by, 0});
    ASSERT_EQ(wrong().size(), c.tapsItsButton ? 1u : 0u) << digit;
    if (c.tapsItsButton)
      expectAt(wrong()[0]->gameObject(), object(A + (std::string(digit) == "Five" ? "Btn0" : "Btn3")),
               object("Canvas/Level"));
    game.advance(3.5f);  // the effect goes
  }
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(ShortDrags, Level251ShortDrags,
                         ::testing::Values(ShortDragCase{"Still", 0, true}, ShortDragCase{"Short", 15, true},
                                           ShortDragCase{"Long", 60, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level251_test
