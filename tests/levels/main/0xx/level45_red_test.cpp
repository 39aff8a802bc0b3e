// The bull that charges at whatever lands on the red cloth.
#include <gtest/gtest.h>

#include "levels/main/0xx/level45_red.h"
#include "levels/drag_fixture.h"

namespace level45_red_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level45Item : public DragTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level45Item, AnythingOnTheClothMakesTheBullCharge) {
  open("Emily145");
  engine::Vec3 bullStart = object(L + "Bull").transform().position();
  engine::Vec3 cloth = object(L + "RedCloth").transform().position();
  drag(L + GetParam(), L + "RedCloth");
  // On its way: not there yet, no effect yet.
  engine::Vec3 mid = object(L + "Bull").transform().position();
  EXPECT_LT(mid.y, bullStart.y);
  EXPECT_GT(mid.y, cloth.y);
  EXPECT_TRUE(correct().empty());
  game.advance(0.8);
  EXPECT_NEAR(object(L + "Bull").transform().position().y, cloth.y, 0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "RedCloth"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // Every other item onto the cloth: still one charge, one effect.
  for (const char* other : {"Ball", "Hat", "Flower"}) drag(L + other, L + "RedCloth");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Items, Level45Item, ::testing::Values("Ball", "Hat", "Flower"),
                         [](const auto& i) { return std::string(i.param); });

TEST_F(DragTest, Level45AnItemDroppedBesideTheClothChangesNothing) {
  open("Emily145");
  engine::Vec3 bullStart = object(L + "Bull").transform().position();
  engine::Vec2 cloth = at(L + "RedCloth");
  // Down and to the right of it, the way there clear of it too.
  drag(L + "Hat", engine::Vec2{cloth.x + 400, cloth.y - 150});
  game.advance(2);
  EXPECT_EQ(object(L + "Bull").transform().position().y, bullStart.y);
  EXPECT_TRUE(correct().empty());
  EXPECT_FALSE(component<Level45_red>(L + "RedCloth").over);
}

}  // namespace level45_red_test
