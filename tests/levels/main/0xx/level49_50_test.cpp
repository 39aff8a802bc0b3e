// The level's number dragged into 1000 + _50 = (n + 10)50 completes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/0xx/level49_50.h"
#include "levels/drag_fixture.h"

namespace level49_50_test {

using level_test::DragTest;

// Checks the sum's two texts for many level numbers, then plays the drag in three languages. A
// drop away from the equation leaves the number and the sum as they were; sliding the number onto
// it turns over true, hides the number's label, fills in the sum and plays the sound. The correct
// effect comes later, at the number's board, and a second drop adds no effect and no second pass.
const std::string L = "Canvas/Level/";
const std::string kNumber = L + "LevelNumber/Number";

TEST(Level49Sum, ReadsWithDoubleBlanksAndAddsUpForEveryLevelNumber) {
  struct Case {
    int n;
    const char* open;
    const char* filled;
  };
  // For n = 7 the blank becomes 750 and the right side 1000 + 750 = 1750, which the open sum
  // already shows.
  for (const Case& c : {Case{49, "1000  +  50  =  5950", "1000  +  4950  =  5950"},
                        Case{7, "1000  +  50  =  1750", "1000  +  750  =  1750"},
                        Case{1, "1000  +  50  =  1150", "1000  +  150  =  1150"}}) {
    EXPECT_EQ(Level49_50::OpenSum(c.n), c.open);
    EXPECT_EQ(Level49_50::FilledSum(c.n), c.filled);
  }
  for (int n = 1; n <= 120; ++n) {
    int a = 0, b = 0, sum = 0;
    // A blank in a sscanf format matches any run of white space, so this loop checks the
    // arithmetic; the spacing is held by the cases above.
    ASSERT_EQ(std::sscanf(Level49_50::FilledSum(n).c_str(), "%d  +  %d  =  %d", &a, &b, &sum), 3);
    EXPECT_EQ(a + b, sum) << n;
  }
}

class Level49Test : public DragTest, public ::testing::WithParamInterface<engine::SystemLanguage> {
 public:
  Level49Test() : DragTest(GetParam()) {}
};

TEST_P(Level49Test, TheNumberVanishesIntoTheSumAndWinsOnce) {
  open("Emily149");
  const int n = GameManager::instance()->currentLevel();
  auto& number = component<engine::Label>(kNumber);
  auto& sum = component<engine::Label>(L + "Equation");
  EXPECT_EQ(number.text(), std::to_string(n));
  EXPECT_EQ(sum.text(), Level49_50::OpenSum(n));
  // Russian shows the number in its bold font; the others keep the scene's.
  EXPECT_EQ(number.font(), Strings::curLang() == Language::RU ? Strings::fontsBold().at(Language::RU) : "DejaVu Sans");

  auto clip = sound("sum_done", 0.5);
  component<Level49_50>(kNumber).sound = {"sum_done"};
  drag(kNumber, engine::Vec2{950, 1200});
  game.advance(2);
  EXPECT_TRUE(number.enabled());
  EXPECT_EQ(sum.text(), Level49_50::OpenSum(n));

  auto& piece = component<Level49_50>(kNumber);
  ASSERT_TRUE(slideUntil(kNumber, L + "Equation", [&] { return piece.over; }));
  EXPECT_FALSE(number.enabled());
  EXPECT_EQ(sum.text(), Level49_50::FilledSum(n));
  EXPECT_EQ(playing(clip), 1);
  // The effect must appear between 1.4 s and 1.55 s after over turned true.
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "LevelNumber"), object(L + "LevelNumber"));

  // The label is off by now, but the test still drags its object, away from the equation and onto
  // it again.
  drag(kNumber, engine::Vec2{950, 1200});
  drag(kNumber, L + "Equation");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_EQ(sum.text(), Level49_50::FilledSum(n));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Languages, Level49Test,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Russian,
                                           engine::SystemLanguage::Arabic));

}  // namespace level49_50_test
