// The level's number, dragged from its badge into the answer box.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/localization/strings.h"
#include "engine/text/label.h"
#include "levels/main/0xx/level41.h"
#include "levels/drag_fixture.h"

namespace level41_test {

using level_test::DragTest;

// Plays the level's drag once per language: the number is first dropped beside the box, then slid
// in until the Level41_L component on Box/Blank reports over. The blank's label and the question's
// text have changed by that moment, while the correct effect follows about a second and a half
// later. Dropping the number a second time must add neither an effect nor a pass.
const std::string L = "Canvas/Level/";

// The index the level holds in its story's list: the number its title shows.
int indexOf(Story story, int level) {
  // A level the list lacks gives the list's size, since std::find then returns end(); a level in
  // fourth place gives 3.
  const auto& list = Strings::levels().at(story);
  return static_cast<int>(std::find(list.begin(), list.end(), level) - list.begin());
}

class Level41Test : public DragTest, public ::testing::WithParamInterface<engine::SystemLanguage> {
 public:
  Level41Test() : DragTest(GetParam()) {}
};

TEST_P(Level41Test, TheNumberDroppedInTheBoxWinsOnceAndTheQuestionExplains) {
  open("Emily141");
  const std::string number = L + "LevelNumber/Number";
  EXPECT_EQ(component<engine::Label>(number).text(), std::to_string(indexOf(Story::Emily, 141)));
  EXPECT_EQ(component<engine::Label>(number).text(), std::to_string(GameManager::instance()->currentLevel()));
  const std::string asked = component<engine::Label>(L + "Question").text();

  // Dropped beside the box, nothing happens.
  drag(number, engine::Vec2{950, 1200});
  // Two seconds outlast the delay of the effect checked below, so a late answer to this drop would
  // show as well.
  game.advance(2);
  EXPECT_TRUE(component<engine::Label>(L + "Box/Blank").enabled());
  EXPECT_EQ(component<engine::Label>(L + "Question").text(), asked);
  EXPECT_TRUE(correct().empty());

  auto& blank = component<Level41_L>(L + "Box/Blank");
  ASSERT_TRUE(slideUntil(number, L + "Box", [&] { return blank.over; }));
  EXPECT_FALSE(component<engine::Label>(L + "Box/Blank").enabled());
  EXPECT_TRUE(object(L + "Box/Blank").activeSelf());
  const std::string answered = component<engine::Label>(L + "Question").text();
  EXPECT_NE(answered, asked);
  EXPECT_FALSE(answered.empty());
  if (GetParam() == engine::SystemLanguage::English) {
    EXPECT_EQ(answered, "Of course! The answer was on the screen all along.");
  }

  // Timed from the moment over turned true: nothing at 1.4 s, one effect by 1.55 s.
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Box"), object(L + "Box"));

  // Out of the box and in again: still one effect, one pass.
  drag(number, engine::Vec2{950, 1200});
  drag(number, L + "Box");
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Languages, Level41Test,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Arabic,
                                           engine::SystemLanguage::Turkish));

}  // namespace level41_test
