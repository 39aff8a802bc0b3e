// Family18 through its scene: each nose sticks on any face; all placed
// noses held down at the same moment, a finger on each, win once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace family18_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family18Test : public DragTest {
 protected:
  void SetUp() override { open("Family18"); }
  // i numbers the spot on a face, not the nose that lands there.
  std::string place(int i) { return Level + "nosePlaced" + std::to_string(i); }
  void placeAll() {
    drag(Level + "Nose3", place(1));  // any nose fits any face
    drag(Level + "Nose1", place(3));
    drag(Level + "Nose2", place(2));
  }
  bool laughing() { return object(Level + "Happy1").activeSelf(); }
};

TEST_F(Family18Test, ANoseStuckOnAFaceMakesItPressable) {
  EXPECT_FALSE(component<ButtonExtended>(place(1)).interactable);
  drag(Level + "Nose3", place(1));
  EXPECT_FALSE(object(Level + "Nose3").activeSelf());
  EXPECT_TRUE(component<engine::Image>(place(1)).enabled());
  EXPECT_TRUE(component<ButtonExtended>(place(1)).interactable);
  // Sticking a nose unlocks its own face only; a face still without one stays locked.
  EXPECT_FALSE(component<ButtonExtended>(place(2)).interactable);
}

TEST_F(Family18Test, AllPlacedNosesHeldAtOnceWinOnce) {
  placeAll();
  // No finger is lifted between the steps, so the third press finds the first two noses still
  // held.
  playSteps({down(0, place(1)), down(1, place(2)), down(2, place(3))});
  EXPECT_TRUE(laughing());
  EXPECT_FALSE(object(Level + "Sad2").activeSelf());
  EXPECT_FALSE(component<ButtonExtended>(place(1)).interactable);
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.1));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Let go and held again, the same winning grip must not add a second pass.
  playSteps({up(0), up(1), up(2), down(0, place(1)), down(1, place(2)), down(2, place(3))});
  expectPassesOnce();
}

TEST_F(Family18Test, NosesPressedOneAfterAnotherNeverAllAtOnceDoNothing) {
  placeAll();
  // The spots held go 1, then 1 and 2, then 2, then 2 and 3, then 3, then none: each gets pressed,
  // yet at most two of the three are down together.
  playSteps({down(0, place(1)), down(1, place(2)), up(0), down(2, place(3)), up(1), up(2)});
  EXPECT_FALSE(laughing());
  // The win's effect may take up to 1.1 s in the test above, so the count is read only after a
  // longer wait.
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

}  // namespace family18_test
