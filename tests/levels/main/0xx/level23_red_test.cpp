// The bull that only the red piece feeds.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace level23_red_test {

using level_test::DragTest;

// Drags one food onto the bull per case and checks that the strawberry alone brings a correct
// effect and a pass, while the others bring neither a win nor a wrong effect. The winning case
// goes on to repeat its drop.
const std::string L = "Canvas/Level/";

struct FoodCase {
  const char* piece;
  bool wins;
};

class Level23Food : public DragTest, public ::testing::WithParamInterface<FoodCase> {};

TEST_P(Level23Food, OnlyTheRedPieceFeedsTheBull) {
  open("Tom123");
  drag(L + GetParam().piece, L + "Bull");
  game.advance(0.5);
  EXPECT_TRUE(wrong().empty());
  if (!GetParam().wins) {
    EXPECT_TRUE(correct().empty());
    // A refused food gets four more seconds, so a delayed win would be caught too.
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  // At the bull's parent, under it.
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Out and in again: still one effect.
  drag(L + "Strawberry", engine::Vec2{540, 300});
  // The earlier drag took the piece off the bull, so this one makes a fresh contact.
  drag(L + "Strawberry", L + "Bull");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Foods, Level23Food,
                         ::testing::Values(FoodCase{"Broccoli", false}, FoodCase{"Banana", false},
                                           FoodCase{"Strawberry", true}),
                         [](const auto& i) { return std::string(i.param.piece); });

}  // namespace level23_red_test
