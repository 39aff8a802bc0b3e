// The balloon that any item pops, and the items that always fly back.
#include <gtest/gtest.h>

#include <cmath>

#include "levels/main/0xx/level40.h"
#include "levels/drag_fixture.h"

namespace level40_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level40Item : public DragTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level40Item, AnyItemPopsTheBalloonAtTheFirstTouch) {
  const std::string item = L + GetParam();
  open("Emily140");
  engine::Vec3 start = object(item).transform().position();
  auto away = [&] {
    engine::Vec3 p = object(item).transform().position();
    return std::hypot(p.x - start.x, p.y - start.y);
  };
  // Still held on the balloon: it pops at once.
  lastPoint_ = at(item);
  press(item);
  moveTo(at(L + "Balloon"));
  EXPECT_EQ(sprite(L + "Balloon"), "emoji:💥");
  EXPECT_TRUE(component<Level40>("Canvas/Level").over);
  release();
  float dropped = away();
  EXPECT_EQ(sprite(L + "Boy"), "emoji:😨");
  game.advance(1);
  EXPECT_EQ(sprite(L + "Boy"), "emoji:😄");
  EXPECT_FALSE(object(L + "Boy/Tear").activeSelf());
  EXPECT_FALSE(object(L + "Heart").activeSelf());
  game.advance(1);
  EXPECT_TRUE(object(L + "Heart").activeSelf());
  EXPECT_TRUE(correct().empty());
  // Other items onto the balloon meanwhile change nothing.
  for (const char* other : {"Pin", "Pencil", "Fork"}) {
    if (std::string(other) != GetParam()) drag(L + other, L + "Balloon");
  }
  game.advance(0.6);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // On its way home; the others flew back too.
  EXPECT_LT(away(), dropped - 100);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Items, Level40Item, ::testing::Values("Pin", "Pencil", "Fork"),
                         [](const auto& i) { return std::string(i.param); });

struct ReturnCase {
  const char* name;
  float offset;  // screen pixels to the right of where the item starts
};

class Level40Return : public DragTest, public ::testing::WithParamInterface<ReturnCase> {};

// At 100 world units per second: back after distance / 100 seconds, not before.
TEST_P(Level40Return, AnItemFliesBackAtAHundredUnitsASecond) {
  const std::string item = L + "Fork";
  open("Emily140");
  engine::Vec3 start = object(item).transform().position();
  engine::Vec2 from = at(item);
  drag(item, engine::Vec2{from.x - GetParam().offset, from.y - 60});
  engine::Vec3 dropped = object(item).transform().position();
  float seconds = std::hypot(dropped.x - start.x, dropped.y - start.y) / 100;
  ASSERT_GT(seconds, 0.5f);
  game.advance(seconds * 0.8f);
  engine::Vec3 mid = object(item).transform().position();
  EXPECT_GT(std::hypot(mid.x - start.x, mid.y - start.y), 1);
  game.advance(seconds * 0.2f + 0.1f);
  engine::Vec3 back = object(item).transform().position();
  EXPECT_NEAR(back.x, start.x, 0.5f);
  EXPECT_NEAR(back.y, start.y, 0.5f);
  EXPECT_FALSE(component<Level40>("Canvas/Level").over);
}

INSTANTIATE_TEST_SUITE_P(Distances, Level40Return, ::testing::Values(ReturnCase{"Near", 60}, ReturnCase{"Far", 500}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level40GrabbingAnItemOnItsWayBackStopsIt) {
  const std::string item = L + "Pencil";
  open("Emily140");
  engine::Vec2 from = at(item);
  drag(item, engine::Vec2{from.x - 350, from.y - 200});
  game.advance(1);
  lastPoint_ = at(item);
  press(item);
  engine::Vec3 held = object(item).transform().position();
  game.advance(1);
  engine::Vec3 later = object(item).transform().position();
  EXPECT_NEAR(later.x, held.x, 0.5f);
  EXPECT_NEAR(later.y, held.y, 0.5f);
  // Let go again: it heads home from there.
  release();
  game.advance(0.5);
  engine::Vec3 moving = object(item).transform().position();
  EXPECT_GT(std::hypot(moving.x - held.x, moving.y - held.y), 10);
}

}  // namespace level40_test
