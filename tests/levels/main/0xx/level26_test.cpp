// The elephant and the fridge that must be opened first.
#include <gtest/gtest.h>

#include "engine/physics/colliders_2d.h"
#include "levels/drag_fixture.h"

namespace level26_test {

using level_test::DragTest;

// Drops the elephant on the closed fridge, then opens the fridge with a tap and repeats the drop,
// following the fridge's sprite from closed to open to holding the elephant.
const std::string L = "Canvas/Level/";

TEST_F(DragTest, Level26TheElephantGoesOnlyIntoTheOpenedFridge) {
  open("Tom126");
  // Kept before the first drag so the elephant can be put back and the second drop starts from
  // outside the fridge.
  engine::Vec3 start = object(L + "Elephant").transform().position();
  drag(L + "Elephant", L + "Fridge");
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(sprite(L + "Fridge"), "fridge_closed");
  EXPECT_TRUE(component<engine::Image>(L + "Elephant").enabled());

  // Back out, the fridge opened, the same drop.
  drag(L + "Elephant", engine::Vec2{start.x, start.y});
  tap(L + "Fridge");
  EXPECT_EQ(sprite(L + "Fridge"), "fridge_open");
  EXPECT_TRUE(component<engine::BoxCollider2D>(L + "Fridge").enabled());
  EXPECT_FALSE(interactable(L + "Fridge"));
  drag(L + "Elephant", L + "Fridge");
  EXPECT_EQ(sprite(L + "Fridge"), "fridge_elephant");
  EXPECT_FALSE(component<engine::Image>(L + "Elephant").enabled());
  // Together with the 0.3 s below, this places the effect between 0.8 and 1.1 s after the drop.
  game.advance(0.8);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Fridge"), object("Canvas/Level"));
  drag(L + "Elephant", engine::Vec2{200, 300});
  drag(L + "Elephant", L + "Fridge");
  game.advance(1.5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level26_test
