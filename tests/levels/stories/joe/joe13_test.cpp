// Joe13 through its scene: both pads swiped in one two-finger touch send the
// woman and the wolves off opposite ways; one pad at a time does nothing.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace joe13_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Left = Level + "/PadLeft", Right = Level + "/PadRight";

class Joe13Test : public DragTest {
 protected:
  void SetUp() override { open("Joe13"); }
  void swipe(int finger, const std::string& pad, float dx) {
    fingerDown(finger, pad);
    for (int i = 1; i <= 6; ++i) fingerMove(finger, at(pad) + engine::Vec2{dx * static_cast<float>(i) / 6, 0});
  }
};

TEST_F(Joe13Test, BothPadsAtOnceSendThemOffAndWinOnce) {
  const float woman = anchored(Level + "/Woman").x, wolf = anchored(Level + "/Wolf2").x;
  swipe(0, Left, -200);
  swipe(1, Right, 200);
  fingerUp(0);
  fingerUp(1);
  game.advance(0.5f);
  EXPECT_LT(anchored(Level + "/Woman").x, woman - 100);
  EXPECT_GT(anchored(Level + "/Wolf2").x, wolf + 100);
  EXPECT_GT(anchored(Level + "/Wolf1").x, anchored(Level + "/Woman").x);
  // Swiped together once more: no second win.
  swipe(0, Left, -200);
  swipe(1, Right, 200);
  fingerUp(0);
  fingerUp(1);
  game.advance(1.4f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Joe13Test, OnePadAtATimeDoesNothing) {
  const float woman = anchored(Level + "/Woman").x;
  struct Case {
    const char* name;
    bool liftFirst;
  };
  for (const Case& c : {Case{"LeftOnly", false}, Case{"OneAfterTheOther", true}}) {
    SCOPED_TRACE(c.name);
    swipe(0, Left, -200);
    if (c.liftFirst) {
      fingerUp(0);
      swipe(1, Right, 200);
      fingerUp(1);
    } else {
      fingerUp(0);
    }
    game.advance(2.5f);
    EXPECT_EQ(anchored(Level + "/Woman").x, woman);
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace joe13_test
