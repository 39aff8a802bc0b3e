// Level217 through its scene: the mouse comes out for cheese on the floor
// only while the cat is under the box, and the box lifted while the mouse
// is out lets the cat catch it.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/2xx/level217.h"
#include "levels/drag_fixture.h"

namespace level217_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Box = L + "Box", Cat = L + "Cat", Cheese = L + "Cheese", Mouse = L + "Mouse", Line = L + "FloorLine";

class Level217Test : public DragTest {
 protected:
  bool mouseOut() { return object(Mouse).activeSelf(); }
  void cover() { drag(Box, Cat); }
  // The box lifted off the cat, well away from it.
  void lift() { drag(Box, at(Cat) + engine::Vec2{-360, 300}); }
  // The cheese dropped this far below the floor line (above it when negative).
  void dropCheese(float below) { drag(Cheese, at(Line) - engine::Vec2{0, below}); }
  float distance(const std::string& a, const std::string& b) { return engine::Vec2::distance(world(a).xy(), world(b).xy()); }
};

struct LureCase {
  const char* name;
  bool coverFirst;  // else the cheese first
  bool cover;
  float below;  // the cheese's drop under the floor line
  bool lures;
};

class Level217Lures : public Level217Test, public ::testing::WithParamInterface<LureCase> {};

TEST_P(Level217Lures, CheeseOnTheFloorWithTheCatHidden) {
  const LureCase& c = GetParam();
  open("SmithJoe317");
  if (c.cover && c.coverFirst) cover();
  if (c.below == 0) {
    // Exactly at the line: put there without a finger's rounding.
    object(Cheese).transform().setPosition({world(Cheese).x, world(Line).y, world(Cheese).z});
    game.frames(2);
  } else {
    dropCheese(c.below);
  }
  if (c.cover && !c.coverFirst) cover();
  EXPECT_EQ(mouseOut(), c.lures);
  game.advance(1.05f);
  if (c.lures) {
    EXPECT_LT(distance(Mouse, Cheese), 1);
  }
  EXPECT_TRUE(correct().empty());
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Level217Lures,
                         ::testing::Values(LureCase{"CatHiddenCheeseLow", true, true, 150, true},
                                           LureCase{"CheeseLowThenCatHidden", false, true, 150, true},
                                           LureCase{"CatInSight", true, false, 150, false},
                                           LureCase{"CheeseAboveTheFloor", true, true, -300, false},
                                           LureCase{"CheeseExactlyAtTheLine", true, true, 0, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level217Test, TheMouseEatsGoesHomeAndComesBackForMore) {
  open("SmithJoe317");
  const engine::Vec3 home = world(Mouse), shelf = world(Cheese);
  cover();
  dropCheese(200);
  ASSERT_TRUE(mouseOut());
  game.advance(2.9f);
  EXPECT_LT(distance(Mouse, Cheese), 1);
  game.advance(0.15f);
  // The cheese is back on the table and the mouse on its way home.
  EXPECT_NEAR(world(Cheese).x, shelf.x, 0.01f);
  EXPECT_NEAR(world(Cheese).y, shelf.y, 0.01f);
  EXPECT_TRUE(mouseOut());
  game.advance(1);
  EXPECT_FALSE(mouseOut());
  EXPECT_NEAR(world(Mouse).x, home.x, 0.01f);
  EXPECT_NEAR(world(Mouse).y, home.y, 0.01f);
  // Lifting the box now, with the mouse at home, catches nothing.
  lift();
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  cover();
  EXPECT_FALSE(mouseOut());  // the cheese is on the table again
  dropCheese(100);
  EXPECT_TRUE(mouseOut());
}

struct CatchCase {
  const char* name;
  float after;  // seconds from the mouse coming out to the lift
};

class Level217Catches : public Level217Test, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Level217Catches, TheBoxLiftedWhileTheMouseIsOut) {
  open("SmithJoe317");
  auto pounce = sound("pounce", 1), meow = sound("meow", 0.5);
  auto& level = component<Level217>("Canvas/Level");
  level.catSlideSound = {"pounce"};
  level.catSound = {"meow"};
  cover();
  dropCheese(200);
  ASSERT_TRUE(mouseOut());
  game.advance(GetParam().after);
  ASSERT_TRUE(slideUntil(Box, L + "TableTop", [&] { return playing(pounce) > 0; }));
  const engine::Vec3 caught = world(Mouse);
  EXPECT_TRUE(mouseOut());
  game.advance(0.9f);
  EXPECT_EQ(playing(meow), 0);
  game.advance(0.15f);
  EXPECT_EQ(playing(meow), 1);
  // The mouse stopped where it was; the cat is on it.
  EXPECT_NEAR(world(Mouse).x, caught.x, 0.01f);
  EXPECT_NEAR(world(Mouse).y, caught.y, 0.01f);
  EXPECT_LT(distance(Cat, Mouse), 0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The box put back and lifted again catches no second time.
  cover();
  lift();
  game.advance(1.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Table, Level217Catches,
                         ::testing::Values(CatchCase{"OnItsWayOut", 0.4f}, CatchCase{"Eating", 2},
                                           CatchCase{"OnItsWayHome", 3.4f}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace level217_test
