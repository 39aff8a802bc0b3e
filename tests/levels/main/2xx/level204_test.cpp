// Level204 through its scene: the boxing glove dropped on the little man's
// fist makes it a huge glove, and Go then plays the won fight; without it
// the fight is lost, shown wrong, and Go comes back.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/main/2xx/level204.h"
#include "levels/drag_fixture.h"

namespace level204_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Go = L + "Go";
const std::string Glove = L + "Glove";
const std::string Fist = L + "Fighters/GuyLeft/Fist";
const std::string BigFist = L + "Fighters/GuyLeft/HandBigWait";

class Level204Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness304"); }
  engine::Animator& fight() { return component<engine::Animator>("Canvas/Level"); }
  void dropTheGlove() {
    ASSERT_TRUE(slideUntil(Glove, Fist, [&] { return !object(Glove).activeSelf(); }));
  }
  int leftIndex() { return object(L + "Fighters/GuyLeft").transform().siblingIndex(); }
};

TEST_F(Level204Test, TheGloveGrowsTheFistOnceAndGoWins) {
  auto snap = sound("snap204", 0.5);
  EXPECT_FALSE(object(BigFist).activeSelf());
  dropTheGlove();
  EXPECT_TRUE(object(BigFist).activeSelf());
  EXPECT_EQ(playing(snap), 1);
  EXPECT_TRUE(component<Level204>("Canvas/Level").isBigged);
  // The glove put back and dropped again: ignored, and it stays in sight.
  game.advance(0.6f);
  object(Glove).setActive(true);
  slideUntil(Glove, Fist, [] { return false; });
  EXPECT_TRUE(object(Glove).activeSelf());
  EXPECT_EQ(playing(snap), 0);

  tap(Go);
  EXPECT_FALSE(interactable(Go));
  EXPECT_TRUE(fight().isInState("anim2"));
  EXPECT_FALSE(object(BigFist).activeSelf());
  game.advance(2.3f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  // Go again after the win: it takes no press.
  tap(Go);
  EXPECT_TRUE(fight().isInState("anim2"));
  expectPassesOnce();
}

// Go before the glove: the lost fight, whose blows hand the front place
// over and back, the wrong effect at the level, then Go again.
TEST_F(Level204Test, GoWithTheLittleFistLosesAndTheGloveStillWinsAfter) {
  auto hit1 = sound("hit204_1", 0.2), hit2 = sound("hit204_2", 0.2);
  const int left = leftIndex();
  tap(Go);
  EXPECT_FALSE(interactable(Go));
  EXPECT_TRUE(fight().isInState("anim1"));
  game.advance(0.55f);
  EXPECT_EQ(playing(hit1), 1);
  EXPECT_EQ(leftIndex(), left + 1);
  game.advance(0.3f);
  EXPECT_EQ(playing(hit2), 1);
  EXPECT_EQ(leftIndex(), left);
  game.advance(0.7f);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(Go));
  game.advance(1.5f);
  EXPECT_TRUE(interactable(Go));
  EXPECT_TRUE(correct().empty());
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  // Nothing else was reset: the glove still lies there and still works.
  dropTheGlove();
  EXPECT_TRUE(object(BigFist).activeSelf());
  tap(Go);
  EXPECT_TRUE(fight().isInState("anim2"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level204_test
