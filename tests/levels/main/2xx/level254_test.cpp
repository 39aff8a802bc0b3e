// Level254 through its scene: the 5 and the 3 swap places when one is
// dragged onto the other, and the boy smiles; a card let go elsewhere
// glides home.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/main/2xx/level254.h"
#include "levels/drag_fixture.h"

namespace level254_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level254Test : public DragTest {
 protected:
  engine::Vec2 world(const std::string& path) { return object(path).transform().position().xy(); }
  static void expectNear(engine::Vec2 a, engine::Vec2 b, float tolerance = 0.5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
  }
};

struct SwapCase {
  const char* name;
  const char* dragged;
  const char* onto;
};

class Level254Swaps : public Level254Test, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Level254Swaps, EitherDigitOntoTheOtherSwapsThem) {
  const SwapCase& c = GetParam();
  open("SmithJoe2354");
  engine::Vec2 five = world(L + "Five"), three = world(L + "Three");
  auto& level = component<Level254>("Canvas/Level");
  ASSERT_TRUE(slideUntil(L + c.dragged, L + c.onto, [&] { return level.over; }));
  EXPECT_FALSE(dragEnabled(L + "Five"));
  EXPECT_FALSE(dragEnabled(L + "Three"));
  EXPECT_FALSE(component<DraggableItem>(L + c.dragged).dragging);
  game.advance(1.05f);
  expectNear(world(L + "Five"), three);
  expectNear(world(L + "Three"), five);
  EXPECT_EQ(sprite(L + "Boy"), "emoji:😄");
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The cards stay where they swapped to: a further drag moves nothing.
  drag(L + "Five", at(L + "Five") + engine::Vec2{0, -300});
  game.advance(1.1f);
  expectNear(world(L + "Five"), three);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Swaps, Level254Swaps,
                         ::testing::Values(SwapCase{"FiveOntoThree", "Five", "Three"},
                                           SwapCase{"ThreeOntoFive", "Three", "Five"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level254Test, ACardLetGoElsewhereGlidesHomeAndAGrabStopsTheGlide) {
  open("SmithJoe2354");
  engine::Vec2 home = world(L + "Three");
  drag(L + "Three", at(L + "Three") + engine::Vec2{0, -400});
  game.advance(0.4f);
  engine::Vec2 midway = world(L + "Three");
  float away = std::abs(midway.y - home.y);
  EXPECT_GT(away, 10);  // on its way back
  EXPECT_LT(away, 390);
  // Grabbed during the glide, it stops there and follows the finger.
  lastPoint_ = at(L + "Three");
  press(L + "Three");
  game.advance(0.5f);
  expectNear(world(L + "Three"), midway, 2);
  release();
  game.advance(1.05f);
  expectNear(world(L + "Three"), home);
  EXPECT_EQ(sprite(L + "Boy"), "emoji:😢");
  EXPECT_FALSE(component<Level254>("Canvas/Level").over);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level254_test
