// The curiosity piece and the meowing cat.
#include <gtest/gtest.h>

#include "levels/main/0xx/level14_curiousity.h"
#include "levels/drag_fixture.h"

namespace level14_curiousity_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

TEST_F(DragTest, Level14TheCatMeowsEveryFiveSecondsUntilCuriosityKillsIt) {
  open("Tom114");
  double start = game.ctx().time().time;
  auto meow = sound("meow", 0.2);
  component<Level14_Curiousity>(L + "Curiosity").miyav = {"meow"};
  game.advance(4.8);
  EXPECT_EQ(playing(meow), 0);
  game.advance(0.3);
  EXPECT_EQ(playing(meow), 1);

  // Dropped beside the cat, curiosity does nothing.
  drag(L + "Curiosity", engine::Vec2{150, 700});
  EXPECT_EQ(sprite(L + "Cat"), "emoji:🐈");
  EXPECT_TRUE(correct().empty());

  drag(L + "Curiosity", L + "Cat");
  EXPECT_EQ(sprite(L + "Cat"), "emoji:🪦");
  EXPECT_EQ(object(L + "Cat").transform().sizeDelta(), component<engine::Image>(L + "Cat").nativeSize());
  EXPECT_FALSE(dragEnabled(L + "Curiosity"));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Curiosity stays where it is.
  drag(L + "Curiosity", engine::Vec2{200, 400});
  EXPECT_EQ(correct().size(), 1u);

  // The level passes; kept open, it meows no more at the next turn.
  game.scenes().holdBackgroundLoads(true);
  game.advance(start + 10.1 - game.ctx().time().time);
  EXPECT_EQ(playing(meow), 0);
  EXPECT_EQ(passes(), 1);
}

}  // namespace level14_curiousity_test
