// Level214 through its scene: the cat hides under the box; move the box
// and tap the cat. The background stays where it stood.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level214.h"
#include "levels/drag_fixture.h"

namespace level214_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level214Test : public DragTest {};

TEST_F(Level214Test, TheCatUnderTheBoxIsFoundOnceTheBoxMoves) {
  open("Fitness314");
  // Under the box a tap lands on the box: nothing is found.
  tap(L + "Cat");
  game.advance(0.5f);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(component<ButtonExtended>(L + "Cat").enabled());

  drag(L + "Box", at(L + "Box") + engine::Vec2{20, -400});
  tap(L + "Cat");
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Cat"), object("Canvas/Level"));
  EXPECT_EQ(correct()[0]->gameObject().transform().localEulerAngles().z, 0);
  EXPECT_FALSE(component<ButtonExtended>(L + "Cat").enabled());
  // A second tap on the cat finds nothing more.
  tap(L + "Cat");
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level214Test, TheBackgroundReturnsWhereItStoodAfterEveryFrame) {
  open("Fitness314");
  engine::GameObject& bg = object("Canvas/Background");
  const engine::Vec3 start = bg.transform().position();
  EXPECT_EQ(component<Level214_bg>("Canvas/Background").pos.x, start.x);
  bg.transform().setPosition(start + engine::Vec3{120, -80, 0});
  game.frames(1);
  EXPECT_NEAR(bg.transform().position().x, start.x, 0.001f);
  EXPECT_NEAR(bg.transform().position().y, start.y, 0.001f);
  // Dragging the room's things about leaves it where it is.
  drag(L + "Plant", at(L + "Plant") + engine::Vec2{300, -300});
  EXPECT_NEAR(bg.transform().position().x, start.x, 0.001f);
  EXPECT_NEAR(bg.transform().position().y, start.y, 0.001f);
}

}  // namespace level214_test
