// Level18 through its scene: the sick monkey comes out only with a shake
// (its threshold: shake_threshold_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level18_test {

using engine::DeviceOrientation;
using level_test::DragTest;

// Taps the monkeys of one scene and shakes the simulated device, checking which effect each tap
// brings. The plain monkeys are wrong with or without a shake, while the sick one is hidden until
// a shake puts it in the fifth monkey's place. Effects are counted one frame after a tap.
const std::string L = "Canvas/Level/";

class Level18Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

class Level18Monkey : public Level18Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level18Monkey, IsWrongBeforeAndAfterTheShake) {
  open("Tom118");
  const std::string monkey = L + GetParam();
  // The shake at the end of the first round makes the second round run with the sick monkey out.
  for (int round = 0; round < 2; ++round) {
    tap(monkey);
    game.frames(1);
    ASSERT_EQ(wrong().size(), 1u) << "round " << round;
    expectAt(wrong()[0]->gameObject(), object(monkey), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    // Lets the wrong effect disappear, so that the next round again counts exactly one.
    game.advance(3.5);
    EXPECT_TRUE(wrong().empty());
    game.input().shake(0.25f);
  }
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Monkeys, Level18Monkey, ::testing::Values("Monkey1", "Monkey2", "Monkey3", "Monkey4"));

TEST_F(Level18Test, Level18TheShakeSwapsTheFifthMonkeyForTheSickOneWhichWinsOnce) {
  open("Tom118");
  EXPECT_FALSE(object(L + "MonkeySick").activeSelf());
  EXPECT_TRUE(object(L + "Monkey5").activeSelf());
  game.input().shake(0.25f);
  EXPECT_FALSE(object(L + "Monkey5").activeSelf());
  EXPECT_TRUE(object(L + "MonkeySick").activeSelf());
  tap(L + "MonkeySick");
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "MonkeySick"), object("Canvas/Level"));
  // The win turns the button off, which is why the second tap below has no effect.
  EXPECT_FALSE(interactable(L + "MonkeySick"));
  // A second tap and a second shake change nothing.
  tap(L + "MonkeySick");
  game.input().shake(0.25f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(object(L + "MonkeySick").activeSelf());
  expectPassesOnce();
}

}  // namespace level18_test
