// The number-entry levels through their scenes: the pads' and counters'
// input rules, the answers per language, Level3's explanation and Level36's
// upside-down reveal.
#include <gtest/gtest.h>

#include "core/localization/strings.h"
#include "engine/animation/animator.h"
#include "engine/input/input_types.h"
#include "engine/text/label.h"
#include "levels/level_fixture.h"
#include "levels/main/0xx/level3.h"
#include "levels/main/0xx/level36.h"

namespace number_entry_test {

using level_test::LevelTest;

// Plays the number-entry scenes as a player would, tapping keys by object path, then compares the
// field's text, the effects on screen and the number of passes. A shared fixture turns paths into
// readings and hides that one scene answers with icon copies instead of effects; parameterized
// suites feed it scenes and answers. A scene has to be open before a path is looked up, since the
// objects come with it. The Arabic suites fix the language in the fixture's constructor, while
// Level3's answers switch it after opening.
const std::string L = "Canvas/Level/";
// Built from L, so it must stay below it: constants in one file are initialised in the order they
// are written.
const std::string Pad = L + "NumberPad/";
const std::string Count = L + "Counter/";

class EntryTest : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  // The pad's or the counter's field, whichever the scene has.
  std::string field() {
    // The level's own children decide: if NumberPad is found the pad's path is used, otherwise the
    // counter's.
    engine::GameObject& level = object("Canvas/Level");
    return component<engine::Label>(level.find("NumberPad") ? Pad + "InputField" : Count + "InputField").text();
  }
  // One tap per character, so "40" taps Digit4 and then Digit0. The characters must be digits, as
  // each becomes part of an object name.
  void type(const std::string& digits) {
    for (char d : digits) tap(Pad + "Digit" + std::string(1, d));
  }
  // Wrong answers on screen: Level1's icon copies or the wrong effects.
  int wrongShown() {
    return scene_ == "Tom101" ? activeNamed(object("Canvas/Level"), "WrongIcon") : static_cast<int>(wrong().size());
  }
  int correctShown() {
    return scene_ == "Tom101" ? activeNamed(object("Canvas/Level"), "CorrectIcon") : static_cast<int>(correct().size());
  }
};

// --- Number pads -------------------------------------------------------------

struct PadCase {
  const char* scene;
  const char* answer;
};

class NumberPad : public EntryTest, public ::testing::WithParamInterface<PadCase> {};

// With the answer 40 the two rounds type 040 and 400. A leading zero makes the entry wrong even
// though its numeric value is right.
TEST_P(NumberPad, ALeadingZeroOrAnExtraDigitIsWrongAndTheTypedDigitsStay) {
  const PadCase& c = GetParam();
  open(c.scene);
  std::string answer = c.answer;
  for (const std::string& typed : {std::string("0").append(answer), answer + "0"}) {
    // A wrong answer leaves its digits in the field, so without Clear the second round would type
    // on top of the first round's digits.
    tap(Pad + "Clear");
    EXPECT_EQ(field(), "");
    type(typed);
    tap(Pad + "Ok");
    EXPECT_EQ(wrongShown(), 1) << typed;
    EXPECT_EQ(field(), typed);
    EXPECT_TRUE(interactable(Pad + "Ok"));
    // Lets the first round's wrong mark go, so that the second round counts 1 and not 2.
    game.advance(1.2);
  }
  EXPECT_EQ(passes(), 0);
}

// The field holds at most five digits: the sixth tap is ignored, and the oldest digit is not
// pushed out to make room.
TEST_P(NumberPad, SixDigitsLeaveFive) {
  open(GetParam().scene);
  type("123456");
  EXPECT_EQ(field(), "12345");
}

TEST_P(NumberPad, TheAnswerWinsAtTheFieldOnceAndOkGoesInert) {
  const PadCase& c = GetParam();
  open(c.scene);
  type(c.answer);
  tap(Pad + "Ok");
  EXPECT_EQ(correctShown(), 1);
  EXPECT_FALSE(interactable(Pad + "Ok"));
  // Tom101 is left out because its right answer shows as an icon copy, counted by name. The
  // comparison goes through std::string because == on two char pointers would compare addresses.
  if (c.scene != std::string("Tom101"))
    expectAt(correct()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
  tap(Pad + "Ok");
  EXPECT_EQ(correctShown(), 1);
  EXPECT_GT(runUntilPassed(), 0);
  // The extra second after the first pass gives a second one time to show up.
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Pads, NumberPad,
                         ::testing::Values(PadCase{"Tom101", "40"}, PadCase{"Tom109", "15"}, PadCase{"Tom121", "12"},
                                           PadCase{"Tom124", "67"}),
                         [](const auto& i) { return std::string(i.param.scene); });

// Arabic shaping must not touch what the player types: the field shows the
// digits as typed and the answer is judged on them.
class ArabicPad : public EntryTest, public ::testing::WithParamInterface<PadCase> {
 protected:
  ArabicPad() : EntryTest(engine::SystemLanguage::Arabic) {}
};

TEST_P(ArabicPad, TheTypedDigitsShowPlainAndWin) {
  const PadCase& c = GetParam();
  open(c.scene);
  // Stops here if the language did not take effect; the checks below would then say nothing about
  // Arabic.
  ASSERT_EQ(Strings::curLang(), Language::AR);
  type(c.answer);
  EXPECT_EQ(field(), c.answer);
  tap(Pad + "Ok");
  EXPECT_EQ(correctShown(), 1);
  EXPECT_EQ(wrongShown(), 0);
  EXPECT_GT(runUntilPassed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pads, ArabicPad,
                         ::testing::Values(PadCase{"Tom101", "40"}, PadCase{"Tom109", "15"}, PadCase{"Tom121", "12"},
                                           PadCase{"Tom124", "67"}),
                         [](const auto& i) { return std::string(i.param.scene); });

TEST_F(EntryTest, Level1AnsweredByIconCopiesAtTheFieldForOneSecond) {
  open("Tom101");
  type("400");
  tap(Pad + "Ok");
  // The icon copy is not an effect, so wrong() is empty while wrongShown() is 1.
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(wrongShown(), 1);
  game.advance(1.1);
  EXPECT_EQ(wrongShown(), 0);
}

// --- Counters ----------------------------------------------------------------

struct CounterCase {
  const char* scene;
  int answer;
};

class Counter : public EntryTest, public ::testing::WithParamInterface<CounterCase> {};

// Traced for the answer 8: Minus at 0 stays at 0, nine Plus taps give 9, two Minus taps give 7,
// which is wrong, and one more Plus gives 8, which wins. Had the first Minus gone to -1, the count
// at the first Submit would be 6.
TEST_P(Counter, MinusStopsAtZeroAndAWrongCountStays) {
  const CounterCase& c = GetParam();
  open(c.scene);
  EXPECT_EQ(field(), "0");
  tap(Count + "Minus");
  EXPECT_EQ(field(), "0");
  for (int i = 0; i < c.answer + 1; ++i) tap(Count + "Plus");
  tap(Count + "Minus");
  tap(Count + "Minus");
  EXPECT_EQ(field(), std::to_string(c.answer - 1));
  tap(Count + "Submit");
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Count + "InputField"), object("Canvas/Level"));
  EXPECT_EQ(field(), std::to_string(c.answer - 1));
  tap(Count + "Plus");
  tap(Count + "Submit");
  EXPECT_FALSE(interactable(Count + "Submit"));
  EXPECT_GT(runUntilPassed(), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Counters, Counter,
                         ::testing::Values(CounterCase{"Tom103", 8}, CounterCase{"Tom115", 9},
                                           CounterCase{"Emily136", 10}),
                         [](const auto& i) { return std::string(i.param.scene); });

class ArabicCounter : public EntryTest {
 protected:
  ArabicCounter() : EntryTest(engine::SystemLanguage::Arabic) {}
};

TEST_F(ArabicCounter, TheCountShowsPlainDigits) {
  open("Tom115");
  ASSERT_EQ(Strings::curLang(), Language::AR);
  EXPECT_EQ(field(), "0");
  for (int i = 0; i < 9; ++i) tap(Count + "Plus");
  EXPECT_EQ(field(), "9");
  tap(Count + "Submit");
  EXPECT_EQ(correct().size(), 1u);
}

// --- Level3 ------------------------------------------------------------------

struct AnswerCase {
  // When off, the answer is 8 in the languages tried. When on, it goes by language: 6 for PL and
  // AR, 4 for EN, JP, TR and KR.
  bool multiAnswer;
  Language language;
  int expected;
};

class Level3Answer : public EntryTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Level3Answer, ByLanguageOnlyWithMultiAnswer) {
  const AnswerCase& c = GetParam();
  open("Tom103");
  auto* level = &component<Level3>("Canvas/Level");
  // Set after open(), since the component comes with the scene, and before the answer is asked
  // for.
  level->multiAnswer = c.multiAnswer;
  ASSERT_TRUE(Strings::curLang(c.language) || Strings::curLang() == c.language);
  EXPECT_EQ(level->ExpectedAnswer(), c.expected);
  for (int i = 0; i < c.expected; ++i) tap(Count + "Plus");
  tap(Count + "Submit");
  EXPECT_TRUE(wrong().empty());
  // The explanation is checked instead of the correct effect, which follows about a second after
  // Submit.
  EXPECT_TRUE(object(L + "ExplainStuff").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Level3Answer,
    ::testing::Values(AnswerCase{false, Language::PL, 8}, AnswerCase{false, Language::EN, 8},
                      AnswerCase{true, Language::PL, 6}, AnswerCase{true, Language::AR, 6},
                      AnswerCase{true, Language::EN, 4}, AnswerCase{true, Language::JP, 4},
                      AnswerCase{true, Language::TR, 4}, AnswerCase{true, Language::KR, 4}),
    [](const auto& i) {
      // The prefix keeps the names unique: PL and EN are listed both with and without multiAnswer,
      // so the enum's number alone would clash.
      return std::string(i.param.multiAnswer ? "Multi" : "Single") + std::to_string(static_cast<int>(i.param.language));
    });

TEST_F(EntryTest, Level3TheExplanationIsFullyShownBeforeTheCorrectEffect) {
  open("Tom103");
  for (int i = 0; i < 8; ++i) tap(Count + "Plus");
  tap(Count + "Submit");
  engine::GameObject& stuff = object(L + "ExplainStuff");
  auto* label = stuff.getComponentInChildren<engine::Label>();
  ASSERT_TRUE(label);
  // Nearly clear right after Submit and part way at half a second: together these tell a fade from
  // a jump.
  EXPECT_LT(label->alpha(), 0.1f);
  game.advance(0.5);
  EXPECT_GT(label->alpha(), 0.3f);
  EXPECT_LT(label->alpha(), 1.0f);
  EXPECT_TRUE(correct().empty());
  // 0.5 + 0.55 s puts the clock just past one second, when the fade has ended and the effect is
  // there.
  game.advance(0.55);
  EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Count + "InputField"), object("Canvas/Level"));
  game.advance(3.1);
  EXPECT_EQ(passes(), 1);
}

// --- Level36 -----------------------------------------------------------------

TEST_F(EntryTest, Level36TurnedUpsideDownPlaysTheRevealOnce) {
  open("Emily136");
  auto* animator = &component<engine::Animator>("Canvas/Level");
  auto* reveal = &component<engine::Label>(L + "Reveal");
  game.advance(0.5);
  EXPECT_FALSE(animator->isInState(Level36::kRevealState));
  game.input().orientation(engine::DeviceOrientation::PortraitUpsideDown);
  game.frames(2);
  EXPECT_TRUE(animator->isInState(Level36::kRevealState));
  game.advance(1.2);
  EXPECT_FLOAT_EQ(reveal->alpha(), 1.0f);

  // Back at rest by hand: a second turn does not replay it.
  animator->play("Idle");
  // Upright for two frames first, so that the next reading is a fresh turn and not the old one
  // continuing.
  game.input().orientation(engine::DeviceOrientation::Portrait);
  game.frames(2);
  game.input().orientation(engine::DeviceOrientation::PortraitUpsideDown);
  game.advance(0.5);
  EXPECT_TRUE(animator->isInState("Idle"));
  for (int i = 0; i < 10; ++i) tap(Count + "Plus");
  tap(Count + "Submit");
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(EntryTest, Level36AlreadyUpsideDownAtTheStartRevealsAtOnce) {
  // Set before the scene opens, so no turn happens while the level runs; it has to act on the
  // orientation it finds.
  game.input().orientation(engine::DeviceOrientation::PortraitUpsideDown);
  open("Emily136");
  game.frames(1);
  EXPECT_TRUE(component<Level36>("Canvas/Level").over);
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").isInState(Level36::kRevealState));
}

}  // namespace number_entry_test
