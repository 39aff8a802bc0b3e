// Hungry Betty: the apple brought to her is eaten and she smiles; on
// anything else the apple does nothing.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"
#include "levels/stories/betty/betty10.h"

namespace betty10_test {

using level_test::DragTest;

// Feeds Betty the apple in one test and misses her in the other, reading the result from which of
// her faces is shown and whether the apple can still be dragged.
class Betty10Test : public DragTest {
 public:
  Betty10Test() { open("Betty10"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(Betty10Test, TheAppleFedToHerEndsTheHungerAndPassesOnce) {
  drag("Canvas/Level/Apple", "Canvas/Level/Betty/bettyTrig");
  EXPECT_TRUE(component<Betty10>("Canvas/Level").over);
  EXPECT_FALSE(dragEnabled("Canvas/Level/Apple"));
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/Betty/Happy"); }, 1));
  EXPECT_FALSE(shown("Canvas/Level/Betty/Hungry"));
  EXPECT_FALSE(shown("Canvas/Level/Bubble"));
  // Her angle is read once she is happy and must be identical 20 frames later; a sway still
  // running would change it.
  const float sway = object("Canvas/Level/Betty").transform().localEulerAngles().z;
  game.frames(20);
  EXPECT_FLOAT_EQ(object("Canvas/Level/Betty").transform().localEulerAngles().z, sway) << "she stops swaying";
  expectPassesOnce();
}

TEST_F(Betty10Test, TheAppleOnTheRockDoesNothing) {
  drag("Canvas/Level/Apple", "Canvas/Level/Rock");
  // Three seconds give a delayed pass time to show up before the count is read.
  game.advance(3);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Apple"));
  EXPECT_TRUE(shown("Canvas/Level/Betty/Hungry"));
  EXPECT_EQ(passes(), 0);
}

}  // namespace betty10_test
