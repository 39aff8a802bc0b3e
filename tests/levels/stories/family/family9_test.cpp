// Family9 through its scene: the six pictures of the family's day, pushed
// past each other into order, win once; the one still held slides home.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/family/family9.h"

namespace family9_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family9Test : public DragTest {
 protected:
  void SetUp() override { open("Family9"); }
  Family9& script() { return component<Family9>("Canvas/Level"); }
  int slot(const std::string& what) { return script().sort.poses.at(&object(Level + what)); }
  void hold(const std::string& what, int k) {
    lastPoint_ = at(Level + what);
    press(Level + what);
    moveTo(at(Level + "Slot" + std::to_string(k)), 0.7f);
  }
  void dragTo(const std::string& what, int k) {
    hold(what, k);
    release();
    game.advance(0.6f);
  }
};

TEST_F(Family9Test, TheDayInOrderWinsOnceAndTheHeldPictureSlidesHome) {
  dragTo("Sunrise", 0);  // past the shower, the bed and dinner
  EXPECT_EQ(slot("Sunrise"), 0);
  EXPECT_EQ(slot("Dinner"), 1);
  EXPECT_EQ(slot("Bed"), 2);
  EXPECT_EQ(slot("Shower"), 3);
  dragTo("Shower", 1);
  dragTo("Breakfast", 2);
  hold("School", 3);  // pushes the bed, then dinner
  EXPECT_EQ(slot("Dinner"), 4);
  ASSERT_TRUE(runUntil([&] { return script().over; }, 0.6)) << "won while school is still held";
  release();
  game.advance(0.6f);
  EXPECT_NEAR(anchored(Level + "School").y, script().sort.positions[3].y, 0.5f);
  for (const char* what : {"Sunrise", "Shower", "Breakfast", "School", "Dinner", "Bed"})
    EXPECT_FALSE(dragEnabled(Level + what)) << what;
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.6));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
}

}  // namespace family9_test
