// Level101 through its scene: 6 on the number pad, compared as typed, with
// the level's own icons at the field.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "levels/main/1xx/level101.h"
#include "levels/level_fixture.h"

namespace level101_test {

using level_test::LevelTest;

const std::string L = "Canvas/Level/";
const std::string Pad = L + "NumberPad/";

class Level101Test : public LevelTest {
 protected:
  using LevelTest::LevelTest;
  std::string field() { return component<engine::Label>(Pad + "InputField").text(); }
  // Keys by their caption: digits, C for clear, K for OK.
  void press(const std::string& keys) {
    for (char k : keys) tap(Pad + (k == 'C' ? "Clear" : k == 'K' ? "Ok" : "Digit" + std::string(1, k)));
  }
};

// Wrong answers: the wrong effect at the field, under the level, and the
// typed text stays.
struct WrongCase {
  const char* name;
  const char* keys;
  const char* stays;
};

class Level101Wrong : public Level101Test, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(Level101Wrong, ShowsTheWrongIconAtTheFieldAndKeepsTheText) {
  const WrongCase& c = GetParam();
  open("Family201");
  press(c.keys);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
  EXPECT_EQ(field(), c.stays);
  EXPECT_TRUE(interactable(Pad + "Ok"));
  EXPECT_TRUE(correct().empty());
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, Level101Wrong,
                         ::testing::Values(WrongCase{"Three", "3K", "3"}, WrongCase{"Nine", "9K", "9"},
                                           WrongCase{"LeadingZero", "06K", "06"}, WrongCase{"Sixty", "60K", "60"},
                                           WrongCase{"Nothing", "K", ""}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level101Test, SixWinsAtTheFieldOnceAfterTheIcon) {
  open("Family201");
  press("6K");
  EXPECT_FALSE(interactable(Pad + "Ok"));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
  // OK again changes nothing.
  press("K");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(passes(), 0);
  EXPECT_GT(runUntilPassed(), 2.5);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
}

TEST_F(Level101Test, TheFieldTakesFiveDigitsAndClearEmptiesIt) {
  open("Family201");
  press("123456");
  EXPECT_EQ(field(), "12345");
  press("C");
  EXPECT_EQ(field(), "");
  press("6K");
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level101_test
