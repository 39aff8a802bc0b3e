// Sheep that turn black when touched (goats in Indonesian); the first one wins.
#include <gtest/gtest.h>

#include "levels/main/0xx/level29_sheep.h"
#include "levels/drag_fixture.h"

namespace level29_sheep_test {

using level_test::DragTest;

// Brushes the sheep one after another and checks that the sprite changes for each one touched
// while the win belongs to the first. Further tests cover reloading the scene and the Indonesian
// sprites.
const std::string L = "Canvas/Level/";

TEST_F(DragTest, Level29EverySheepTouchedTurnsBlackButOnlyTheFirstWins) {
  open("Emily129");
  for (const char* s : {"Sheep1", "Sheep2", "Sheep3"}) EXPECT_EQ(sprite(L + s), "sheep_white");
  drag(L + "Brush", L + "Sheep3");
  EXPECT_EQ(sprite(L + "Sheep3"), "sheep_black");
  EXPECT_EQ(sprite(L + "Sheep2"), "sheep_white");
  game.advance(1.0);
  EXPECT_TRUE(correct().empty());
  drag(L + "Brush", L + "Sheep2");
  EXPECT_EQ(sprite(L + "Sheep2"), "sheep_black");
  EXPECT_EQ(sprite(L + "Sheep1"), "sheep_white");
  // The second sheep is touched while the first one's win is still pending. The effect must then
  // appear once, at Sheep3 and not at Sheep2.
  game.advance(0.6);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Sheep3"), object("Canvas/Level"));
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(DragTest, Level29TheWinFlagClearsWhenTheSceneStartsAgain) {
  open("Emily129");
  drag(L + "Brush", L + "Sheep3");
  // The flag is static, so it outlives the scene's objects; left set, it would block the win after
  // a reload.
  EXPECT_TRUE(Level29_Sheep::over);
  game.loadScene("Emily129");
  // Gives the reloaded scene a frame to start before the flag is read.
  game.frames(1);
  EXPECT_FALSE(Level29_Sheep::over);
  drag(L + "Brush", L + "Sheep2");
  game.advance(1.6);
  EXPECT_EQ(correct().size(), 1u);
}

class Level29Indonesian : public DragTest {
 protected:
  // The language goes to the fixture's constructor, so it is chosen before open() loads the scene.
  Level29Indonesian() : DragTest(engine::SystemLanguage::Indonesian) {}
};

TEST_F(Level29Indonesian, TheSheepAreGoatsAndTurnIntoBlackGoats) {
  open("Emily129");
  for (const char* s : {"Sheep1", "Sheep2", "Sheep3"}) EXPECT_EQ(sprite(L + s), "goat_white");
  drag(L + "Brush", L + "Sheep2");
  EXPECT_EQ(sprite(L + "Sheep2"), "goat_black");
  game.advance(1.6);
  EXPECT_EQ(correct().size(), 1u);
}

}  // namespace level29_sheep_test
