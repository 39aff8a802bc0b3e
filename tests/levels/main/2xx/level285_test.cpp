// Level285 through its scene: the babies tremble and the snake hisses every
// 5 s; a tap pulls the big turtle into its shell, and the shell swiped at
// the snake knocks it away, calms the babies and passes the level.
#include <gtest/gtest.h>

#include <string>

#include "core/components/swipeable_item.h"
#include "engine/animation/animator.h"
#include "levels/main/2xx/level285.h"
#include "levels/drag_fixture.h"

namespace level285_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Turtle = L + "Turtle";
const std::string Shell = L + "Shell";
const std::string Baby = L + "Babies/Baby2";

class Level285Test : public DragTest {
 protected:
  void SetUp() override { open("CaptainMary385"); }
  engine::Animator& scene() { return component<engine::Animator>("Canvas/Level"); }
  void swipe(const std::string& what) {
    lastPoint_ = at(what);
    press(what);
    moveTo(lastPoint_ + engine::Vec2{300, 100}, 0.1f);
    release();
  }
};

TEST_F(Level285Test, TheBabiesTrembleAndTheSnakeHissesEveryFiveSeconds) {
  auto hiss = sound("hiss285", 0.3);
  float low = anchored(Baby).x, high = low;
  for (int i = 0; i < 60; ++i) {
    game.frames(1);
    low = std::min(low, anchored(Baby).x);
    high = std::max(high, anchored(Baby).x);
  }
  // Out by 5 and back, over and over.
  EXPECT_NEAR(high - low, 5, 0.1f);
  game.advance(3.9f);
  EXPECT_EQ(playing(hiss), 0);
  game.advance(0.15f);
  EXPECT_EQ(playing(hiss), 1);
  game.advance(4.9f);
  EXPECT_EQ(playing(hiss), 0);
  game.advance(0.15f);
  EXPECT_EQ(playing(hiss), 1);
}

TEST_F(Level285Test, TheShellSwipedAtTheSnakeSavesTheBabies) {
  auto hiss = sound("hiss285", 0.3), touch = sound("touch285", 0.3), fly = sound("fly285", 1);
  EXPECT_FALSE(object(Shell).activeSelf());
  // A swipe that starts on the big turtle is its tap: the shell appears,
  // but that same stroke throws nothing.
  swipe(Turtle);
  EXPECT_EQ(playing(touch), 1);
  EXPECT_FALSE(object(Turtle).activeSelf());
  EXPECT_TRUE(object(Shell).activeSelf());
  EXPECT_FALSE(scene().isInState("anim"));
  game.advance(1);

  swipe(Shell);
  EXPECT_TRUE(scene().isInState("anim"));
  EXPECT_EQ(playing(fly), 1);
  EXPECT_FALSE(component<SwipeableItem>(Shell).enabled());
  EXPECT_TRUE(component<Level285>("Canvas/Level").over);
  // The babies stop where they are.
  const float x = anchored(Baby).x;
  game.advance(0.7f);
  EXPECT_EQ(anchored(Baby).x, x);
  game.advance(1.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // No hiss at the routine's wake-up after the throw (5 s from the start).
  game.advance(2.5f);
  EXPECT_EQ(playing(hiss), 0);
  // The shell again after the win: nothing more.
  swipe(Shell);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level285_test
