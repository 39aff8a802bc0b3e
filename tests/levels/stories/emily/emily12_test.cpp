// Emily12 through its scene: the nut taken over the holes makes each
// occupant peek out and hide again; the red squirrel's hole wins.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"

namespace emily12_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Nut = Level + "/Nut", Red = Level + "/hole_red", Mouse = Level + "/hole1";

class Emily12Test : public DragTest {
 protected:
  void SetUp() override { open("Emily12"); }
  float peeking(const std::string& hole) { return object(hole + "/Occupant").transform().localScale().x; }
  bool holeOpen(const std::string& hole) { return component<engine::Collider2D>(hole).enabled(); }
  // The nut slid onto the hole and held there until done; the finger stays down.
  void nutOver(const std::string& hole) {
    lastPoint_ = at(Nut);
    press(Nut);
    moveTo(at(hole), 0.4f);
    game.frames(2);
  }
};

TEST_F(Emily12Test, TheSquirrelsRedHoleTakesTheNutOnce) {
  drag(Level + "/Tree2", engine::Vec2{540, 760});
  nutOver(Red);
  game.advance(0.5f);
  EXPECT_NEAR(peeking(Red), -1, 0.01f);
  game.advance(0.45f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Away and back again: no second win.
  moveTo(at(Mouse), 0.4f);
  moveTo(at(Red), 0.4f);
  release();
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Emily12Test, AnOrdinaryHolePeeksOnceAndHidesAgain) {
  nutOver(Mouse);
  EXPECT_FALSE(holeOpen(Mouse));
  game.advance(0.3f);
  EXPECT_LT(peeking(Mouse), -0.8f);
  // Away and back during the peek changes nothing.
  moveTo(at(Level + "/Emily"), 0.2f);
  moveTo(at(Mouse), 0.2f);
  game.advance(0.1f);
  EXPECT_NEAR(peeking(Mouse), -1, 0.01f);
  moveTo(at(Level + "/Emily"), 0.2f);
  // Then it hides, and the hole opens again when it is gone.
  ASSERT_TRUE(runUntil([&] { return peeking(Mouse) > -0.95f; }, 1));
  EXPECT_FALSE(holeOpen(Mouse));
  ASSERT_TRUE(runUntil([&] { return peeking(Mouse) > -0.01f; }, 0.6));
  ASSERT_TRUE(runUntil([&] { return holeOpen(Mouse); }, 0.8));
  release();
  game.advance(2);
  EXPECT_EQ(passes(), 0);
  // Back on, it peeks again.
  nutOver(Mouse);
  game.advance(0.5f);
  EXPECT_NEAR(peeking(Mouse), -1, 0.01f);
}

}  // namespace emily12_test
