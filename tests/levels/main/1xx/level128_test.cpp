// Level128 through its scene: the coin dropped into the machine's slot
// hides the slot, plays the machine's animation and wins 2.5 s later;
// dropped anywhere else it just lies there.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/main/1xx/level128.h"
#include "levels/drag_fixture.h"

namespace level128_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Coin = L + "Coin", Slot = L + "Machine/Slot";

class Level128Test : public DragTest {
 protected:
  // Each case opens the scene afresh, so no coin or slot state carries over from the one before.
  void SetUp() override { open("Agent228"); }
  // The animator sits on the level root, not on the machine.
  engine::Animator& animator() { return component<engine::Animator>(Level); }
};

TEST_F(Level128Test, TheCoinInTheSlotGetsADrinkAndWinsOnce) {
  drag(Coin, Slot);
  EXPECT_FALSE(object(Slot).activeSelf());
  EXPECT_TRUE(animator().isInState("anim"));
  // 2.4 s is just short of the 2.5 s delay and the next 0.15 s goes just past it, so the two
  // checks pin the win between 2.4 and 2.55 s.
  game.advance(2.4);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(object(L + "Drink").activeSelf());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

struct Miss {
  const char* name;
  // The path is relative to L: "Machine/Tray" becomes "Canvas/Level/Machine/Tray".
  const char* at;  // where the coin is dropped
};

class Level128Miss : public Level128Test, public ::testing::WithParamInterface<Miss> {};

TEST_P(Level128Miss, TheCoinDroppedElsewhereStaysThereAndTheSlotStillTakesIt) {
  drag(Coin, L + GetParam().at);
  // Longer than the 2.5 s win delay, so a win started by the miss would show up in the checks
  // below.
  game.advance(3);
  EXPECT_TRUE(object(Slot).activeSelf());
  EXPECT_FALSE(animator().isInState("anim"));
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_LT(engine::Vec2::distance(at(Coin), at(L + GetParam().at)), 2);
  // The same coin is used again without reopening the scene: a miss must leave both coin and slot
  // usable.
  drag(Coin, Slot);
  EXPECT_FALSE(object(Slot).activeSelf());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Drops, Level128Miss,
                         ::testing::Values(Miss{"OnTheTray", "Machine/Tray"}, Miss{"OnTheWindow", "Machine/Window"},
                                           Miss{"OnADrinkBehindTheGlass", "Machine/Window/Drink1"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level128_test
