// Emily10 through its scene: the cow placed behind the apple tree; the bull
// let out through the gate runs into the tree instead of reaching her.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/emily/reload_fixture.h"

namespace emily10_test {

using emily_test::ReloadTest;

// Plays both endings of the scene from the same tap on the gate: the bull is stopped by the tree
// and the level passes, or he reaches the cow and it reloads. The cow has to be placed before
// openGate, because she is locked from then on. The bull's sprite and the fixture's loads counter
// show which way it went.
const std::string Level = "Canvas/Level";
const std::string Cow = Level + "/Cow", Bull = Level + "/Bull", Gate = Level + "/Gate";
const engine::Vec2 BehindTheTree{840, 1260};

class Emily10Test : public ReloadTest {
 protected:
  void SetUp() override { open("Emily10"); }
  void openGate() {
    tap(Gate);
    game.frames(2);
  }

};

TEST_F(Emily10Test, TheBullRunsIntoTheTreeAndTheApplesFallOnce) {
  drag(Cow, BehindTheTree);
  // Read before the gate opens, as the fall is checked as a drop of 350 from here.
  const float appleY = anchored(Level + "/Apple1").y;
  openGate();
  EXPECT_FALSE(object(Gate).activeSelf());
  EXPECT_EQ(sprite(Bull), "emoji:🐃");
  ASSERT_TRUE(runUntil([&] { return sprite(Bull) == "emoji:😵"; }, 5));
  const engine::Vec3 stopped = world(Bull);
  game.advance(1.05f);
  EXPECT_NEAR(anchored(Level + "/Apple1").y, appleY - 350, 0.5f);
  EXPECT_NEAR(world(Bull).x, stopped.x, 0.01f) << "the run stopped at the tree";
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😄");
  EXPECT_TRUE(correct().empty());
  // The win is still absent 1.05 s after the crash and must arrive within this next second.
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_EQ(loads, 0);
  expectPassesOnce();
}

TEST_F(Emily10Test, WithNothingInTheWayTheBullReachesTheCowAndTheLevelReloads) {
  const engine::Vec3 cowAt = world(Cow);
  openGate();
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 5));
  EXPECT_NEAR(world(Bull).x, cowAt.x, 1);
  EXPECT_NEAR(world(Bull).y, cowAt.y, 1);
  EXPECT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  // Leaves time for a second reload, which would raise the count above 1.
  game.advance(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(object(Gate).activeSelf()) << "the level starts afresh";
}

TEST_F(Emily10Test, TheCowCannotBeMovedOnceTheGateIsOpen) {
  openGate();
  const engine::Vec3 cowAt = world(Cow);
  drag(Cow, BehindTheTree);
  EXPECT_NEAR(world(Cow).x, cowAt.x, 0.01f);
  EXPECT_NEAR(world(Cow).y, cowAt.y, 0.01f);
  EXPECT_FALSE(dragEnabled(Cow));
}

}  // namespace emily10_test
