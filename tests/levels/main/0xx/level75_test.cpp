// The crying baby that the first toy or bottle calms.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace level75_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level75Item : public DragTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level75Item, TheFirstItemOnTheBabyCalmsIt) {
  open("Joe175");
  drag(L + GetParam(), L + "BabyCry");
  EXPECT_FALSE(object(L + "BabyCry").activeSelf());
  EXPECT_TRUE(object(L + "BabyHappy").activeSelf());
  EXPECT_FALSE(object(L + GetParam()).activeSelf());
  game.advance(0.8);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // The other items onto the baby after it: one effect, one pass, and
  // they stay where they were dropped.
  for (const char* other : {"Bottle", "Teddy", "Toy"})
    if (object(L + other).activeSelf()) drag(L + other, engine::Vec2{at(L + "BabyHappy")});
  EXPECT_EQ(correct().size(), 1u);
  for (const char* other : {"Bottle", "Teddy", "Toy"}) {
    if (std::string(other) != GetParam()) {
      EXPECT_TRUE(object(L + other).activeSelf()) << other;
    }
  }
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Items, Level75Item, ::testing::Values("Bottle", "Teddy", "Toy"),
                         [](const auto& i) { return std::string(i.param); });

TEST_F(DragTest, Level75TwoItemsTouchingEachOtherLeaveTheBabyCrying) {
  open("Joe175");
  drag(L + "Bottle", L + "Teddy");
  game.advance(1.5);
  EXPECT_TRUE(object(L + "BabyCry").activeSelf());
  EXPECT_FALSE(object(L + "BabyHappy").activeSelf());
  EXPECT_TRUE(object(L + "Bottle").activeSelf());
  EXPECT_TRUE(correct().empty());
  // Then one of them onto the baby still calms it.
  drag(L + "Teddy", L + "BabyCry");
  EXPECT_FALSE(object(L + "Teddy").activeSelf());
  expectPassesOnce();
}

}  // namespace level75_test
