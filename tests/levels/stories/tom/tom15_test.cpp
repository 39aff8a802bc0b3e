// Tom15 through its scene: both gaps covered with leaves and the fly called,
// the frog leaps after it across the pond; with Tom on its back it carries
// him over, alone it comes back for another go.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/physics/colliders_2d.h"
#include "levels/stories/tom/tom_test.h"

namespace {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Frog = Level + "/frog", Tom = Level + "/Tom", Flower = Level + "/Flower";
const std::string Fly = Level + "/Fly";

// The frog's position at opening is kept as home, and every leap is judged by its distance from
// there. Covering both gaps and calling the fly starts the leap; whether Tom has boarded decides
// between a win and a return.
class Tom15Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom15");
    home = anchored(Frog);
  }
  // A leaf counts as placed once it can no longer be dragged, and its gap must then be hidden. A
  // failed ASSERT_TRUE leaves only this helper, not the calling test.
  void cover(int gap) {
    const std::string leaf = Level + "/Leaf" + std::to_string(gap);
    ASSERT_TRUE(slideUntil(leaf, Level + "/Gap" + std::to_string(gap), [&] { return !dragEnabled(leaf); }));
    EXPECT_FALSE(object(Level + "/Gap" + std::to_string(gap)).activeSelf());
  }
  // Boarding hides Tom's own object; from then on the frog's sprite shows them both.
  void board() { ASSERT_TRUE(slideUntil(Tom, Frog, [&] { return !object(Tom).activeSelf(); })); }
  void callTheFly() {
    tap(Flower);
    game.frames(1);
  }
  bool flowerReady() { return component<ButtonExtended>(Flower).interactable; }
  bool frogTakesTom() { return component<engine::BoxCollider2D>(Frog).enabled(); }
  // Means away from home by more than 1 unit, so it also holds when the frog has landed on the far
  // side.
  bool leaping() { return (anchored(Frog) - home).length() > 1; }
  engine::Vec2 home;
};

TEST_F(Tom15Test, TheFrogCarriesTomAcrossAfterTheFlyOnce) {
  cover(1);
  cover(2);
  board();
  EXPECT_EQ(sprite(Frog), "emoji:🐈🐸");
  callTheFly();
  EXPECT_TRUE(object(Fly).activeSelf());
  EXPECT_FALSE(flowerReady());
  EXPECT_FALSE(frogTakesTom());
  game.advance(0.2f);
  EXPECT_TRUE(leaping());
  // About 2.15 s after the call the crossing is over: the fly is gone and the frog is past x =
  // 400.
  game.advance(1.95f);
  EXPECT_FALSE(object(Fly).activeSelf());
  EXPECT_GT(anchored(Frog).x, 400);
  expectWinEffectAfter(0.85f);
  tap(Flower);
  expectPassesOnce();
}

TEST_F(Tom15Test, AloneTheFrogComesBackAndTheFlyCanBeCalledAgain) {
  cover(1);
  cover(2);
  callTheFly();
  game.advance(2.2f);
  EXPECT_FALSE(object(Fly).activeSelf());
  // The fly has already gone here, yet the flower stays locked until the frog is home again, so a
  // second call cannot overlap the return.
  EXPECT_FALSE(flowerReady());
  // On its way across and back nobody gets on.
  EXPECT_FALSE(slideUntil(Tom, Frog, [&] { return !object(Tom).activeSelf(); }));
  ASSERT_TRUE(runUntil([&] { return flowerReady(); }, 2.2));
  EXPECT_NEAR(anchored(Frog).x, home.x, 0.5f);
  EXPECT_TRUE(frogTakesTom());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
  // The leaves are not placed again: the gaps stay covered after the lone trip, so boarding and a
  // new call are enough to win.
  board();
  callTheFly();
  EXPECT_GT(runUntilPassed(), 0);
}

TEST_F(Tom15Test, ALeafLetGoAwayFromAGapStaysLoose) {
  const std::string leaf = Level + "/Leaf1";
  // Into the water below the row, then over to the far bank.
  drag(leaf, at(leaf) + engine::Vec2{0, 300});
  EXPECT_TRUE(dragEnabled(leaf));
  drag(leaf, at(leaf) + engine::Vec2{560, 0});
  EXPECT_TRUE(dragEnabled(leaf));
  // Both gaps are checked, since the long sideways drag could have dropped the leaf into either
  // one.
  EXPECT_TRUE(object(Level + "/Gap1").activeSelf());
  EXPECT_TRUE(object(Level + "/Gap2").activeSelf());
}

struct OrderCase {
  const char* name;
  int flowerAfter;  // leaves already placed when the fly is called
};

class Tom15Orders : public Tom15Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Tom15Orders, TheFrogLeapsAsSoonAsTheFlyIsOutAndBothGapsAreCovered) {
  // Tom boards first because the frog takes nobody once it has leapt, and the run must end in a
  // win.
  board();
  for (int placed = 0; placed <= 2; ++placed) {
    if (placed == GetParam().flowerAfter) {
      callTheFly();
      EXPECT_TRUE(object(Fly).activeSelf());
    }
    game.advance(0.2f);
    // With FlyBetweenTheLeaves, the fly comes out at placed = 1 and the frog must still wait;
    // covering gap 2 makes it leap at placed = 2. In each case the fly has been called by then, so
    // only that last pass expects a leap.
    EXPECT_EQ(leaping(), placed == 2) << placed;
    if (placed < 2) cover(placed + 1);
  }
  EXPECT_GT(runUntilPassed(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tom15, Tom15Orders,
                         ::testing::Values(OrderCase{"FlyFirst", 0}, OrderCase{"FlyBetweenTheLeaves", 1},
                                           OrderCase{"FlyLast", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
