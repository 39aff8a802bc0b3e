// Level76 through its scene: the pad takes three digits and the answer is
// -999, made by dragging the minus piece onto the typed 999.
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/0xx/level76.h"
#include "levels/drag_fixture.h"

namespace level76_test {

using level_test::DragTest;

// The tests type on the pad with taps, drag the minus piece onto the text field and read the
// field's label back. The piece and the text depend on each other: joining them hides the piece
// and puts a minus in front of the number, and Clear undoes both. Ok then judges whatever the
// field holds, and the tests check the effect, its place and the number of passes.
const std::string Pad = "Canvas/Level/NumberPad/";
const std::string Minus = "Canvas/Level/Minus";

class Level76Test : public DragTest {
 protected:
  using DragTest::DragTest;
  std::string field() { return component<engine::Label>(Pad + "InputField").text(); }
  // One tap per character, so an empty string taps nothing and the field stays as it was.
  void type(const std::string& digits) {
    for (char d : digits) tap(Pad + "Digit" + std::string(1, d));
  }
  engine::Vec3 minusAt() { return object(Minus).transform().position(); }
  // Compares x and y only, within half a unit.
  void expectMinusAt(engine::Vec3 p) {
    EXPECT_NEAR(minusAt().x, p.x, 0.5f);
    EXPECT_NEAR(minusAt().y, p.y, 0.5f);
  }
};

TEST_F(Level76Test, TheMinusOnTheTyped999MakesMinus999AndOkWinsOnce) {
  open("Joe176");
  auto snap = sound("snap", 0.5);
  component<Level76>("Canvas/Level").snapSound = {"snap"};
  type("999");
  drag(Minus, Pad + "InputField");
  EXPECT_EQ(field(), "-999");
  EXPECT_FALSE(object(Minus).activeSelf());
  EXPECT_EQ(playing(snap), 1);
  type("9");
  EXPECT_EQ(field(), "-999");  // four characters: no digit more
  tap(Pad + "Ok");
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
  EXPECT_TRUE(component<Level76>("Canvas/Level").over);
  // Ok after the win must add neither a correct nor a wrong effect.
  tap(Pad + "Ok");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The minus reacts to exactly 999 only; OK on anything else is wrong and
// the text stays.
class Level76Wrong : public Level76Test, public ::testing::WithParamInterface<const char*> {};

// The drag comes before Ok, so each case shows both that the minus refuses the number and that the
// refused number is judged unchanged.
TEST_P(Level76Wrong, OtherNumbersStayAndOkIsWrong) {
  std::string typed = GetParam();
  open("Joe176");
  type(typed);
  // A point rather than the field's name, because the same point is needed below to check where
  // the piece was left.
  engine::Vec2 target = at(Pad + "InputField");
  drag(Minus, target);
  EXPECT_EQ(field(), typed);
  EXPECT_TRUE(object(Minus).activeSelf());
  EXPECT_NEAR(at(Minus).x, target.x, 1.0f);  // left where it was dropped
  tap(Pad + "Ok");
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
  EXPECT_EQ(field(), typed);
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

// Near misses and extremes: too few nines, three digits with the last one off, a single digit, and
// nothing typed at all.
INSTANTIATE_TEST_SUITE_P(Numbers, Level76Wrong, ::testing::Values("99", "998", "0", ""));

TEST_F(Level76Test, OkOn999AloneIsWrongAndAFourthDigitIsRefused) {
  open("Joe176");
  type("9999");
  EXPECT_EQ(field(), "999");
  tap(Pad + "Ok");
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_FALSE(component<Level76>("Canvas/Level").over);
}

// Here the order is reversed: the piece already lies on the field when the number becomes 999. No
// drag follows the last digit, so the overlap alone has to trigger the change, and the two frames
// give it time to be noticed.
TEST_F(Level76Test, TypingThe999UnderALyingMinusConvertsAtTheNextPhysicsStep) {
  open("Joe176");
  type("99");
  drag(Minus, Pad + "InputField");
  EXPECT_EQ(field(), "99");
  tap(Pad + "Digit9");
  game.frames(2);
  EXPECT_EQ(field(), "-999");
  EXPECT_FALSE(object(Minus).activeSelf());
}

// Clear treats the piece in two ways. Dropped loose on Digit5 it keeps its place; once used up in
// -999 it becomes active again at the position recorded before the first drag, not at the loose
// one.
TEST_F(Level76Test, ClearBringsAUsedMinusBackToItsStartAndLeavesALooseOneWhereItIs) {
  open("Joe176");
  engine::Vec3 start = minusAt();
  engine::Vec2 loose = at(Pad + "Digit5");
  drag(Minus, loose);
  engine::Vec3 dropped = minusAt();
  tap(Pad + "Clear");
  expectMinusAt(dropped);

  type("999");
  drag(Minus, Pad + "InputField");
  ASSERT_EQ(field(), "-999");
  tap(Pad + "Clear");
  EXPECT_EQ(field(), "");
  EXPECT_TRUE(object(Minus).activeSelf());
  expectMinusAt(start);
  // The piece was hidden as a result of a drag, so it must not come back still marked as held, and
  // the second round below proves it can be dragged again.
  EXPECT_FALSE(component<DraggableItem>(Minus).dragging);
  // The piece works again.
  type("999");
  drag(Minus, Pad + "InputField");
  EXPECT_EQ(field(), "-999");
  tap(Pad + "Ok");
  expectPassesOnce();
}

class Level76Arabic : public Level76Test {
 protected:
  Level76Arabic() : Level76Test(engine::SystemLanguage::Arabic) {}
};

// The label is compared with the same strings as in the other tests, minus first, so the text has
// to be stored unchanged under Arabic too.
TEST_F(Level76Arabic, TheTypedNumberShowsPlainAndWins) {
  open("Joe176");
  ASSERT_EQ(Strings::curLang(), Language::AR);
  type("999");
  EXPECT_EQ(field(), "999");
  drag(Minus, Pad + "InputField");
  EXPECT_EQ(field(), "-999");
  tap(Pad + "Ok");
  expectPassesOnce();
}

}  // namespace level76_test
