// Level124 through its scene: the hand reaching for the wallet is bitten
// unless another finger holds one of the crocodile's jaws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "levels/main/1xx/level124.h"
#include "levels/drag_fixture.h"

namespace level124_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Hand = L + "Hand", Wallet = L + "Wallet", Croc = L + "Croc";
const std::string Upper = Croc + "/UpperJaw", Lower = Croc + "/LowerJaw";

class Level124Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level124& level() { return component<Level124>("Canvas/Level"); }
  bool zoneOn() { return component<engine::Collider2D>(Croc).enabled(); }
  bool walletOn() { return component<engine::Collider2D>(Wallet).enabled(); }
  // Finger 0 slides the hand towards the wallet until it is bitten or wins.
  bool reach() {
    return slideUntil(Hand, Wallet, [this] { return level().over || level().lost; });
  }
  void expectStartState(engine::Vec2 handStart) {
    EXPECT_FALSE(level().lost);
    EXPECT_FALSE(level().btn1Pressing);
    EXPECT_FALSE(level().btn2Pressing);
    EXPECT_TRUE(dragEnabled(Hand));
    EXPECT_NEAR(at(Hand).x, handStart.x, 0.5f);
    EXPECT_NEAR(at(Hand).y, handStart.y, 0.5f);
    EXPECT_EQ(sprite(Croc), "emoji:🐊");
    EXPECT_TRUE(zoneOn());
    EXPECT_FALSE(walletOn());
  }
};

// Fingers on the jaws before the hand reaches: down (finger >= 1) or, with
// a negative number, that finger lifted again.
struct HoldCase {
  const char* name;
  std::vector<int> steps;
  bool wins;
};

class Level124Hold : public Level124Test, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Level124Hold, OnlyAHeldCrocodileLetsTheHandReachTheWallet) {
  const HoldCase& c = GetParam();
  open("Agent224");
  engine::Vec2 start = at(Hand);
  std::vector<int> held;
  for (int s : c.steps) {
    if (s > 0) fingerDown(s, s == 1 ? Upper : Lower), held.push_back(s);
    if (s < 0) fingerUp(-s), std::erase(held, -s);
  }
  ASSERT_TRUE(reach());
  EXPECT_EQ(level().over, c.wins);
  EXPECT_EQ(level().lost, !c.wins);
  EXPECT_FALSE(dragEnabled(Hand));
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  game.advance(0.2);
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    // Letting go of the crocodile after the win bites no one.
    for (int f : held) fingerUp(f);
    EXPECT_FALSE(zoneOn());
    game.advance(0.5);
    EXPECT_TRUE(wrong().empty());
    EXPECT_EQ(correct().size(), 1u);
    expectPassesOnce();
    return;
  }
  EXPECT_EQ(sprite(Croc), "emoji:😬");
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (int f : held) fingerUp(f);
  game.advance(4);
  EXPECT_TRUE(wrong().empty());
  expectStartState(start);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Holds, Level124Hold,
                         ::testing::Values(HoldCase{"NoHold", {}, false},
                                           HoldCase{"UpperJaw", {1}, true},
                                           HoldCase{"LowerJaw", {2}, true},
                                           HoldCase{"BothThenUpperLetGo", {1, 2, -1}, true},
                                           HoldCase{"BothThenBothLetGo", {1, 2, -1, -2}, false},
                                           HoldCase{"HeldAndLetGo", {1, -1}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level124Test, LettingGoWithTheHandInsideTheZoneBitesIt) {
  open("Agent224");
  fingerDown(1, Upper);
  lastPoint_ = at(Hand);
  press(Hand);
  moveTo(at(Croc));
  EXPECT_FALSE(level().lost);
  fingerUp(1);
  game.frames(2);
  EXPECT_TRUE(level().lost);
  release();
  game.advance(1.1);
  EXPECT_EQ(wrong().size(), 1u);
}

TEST_F(Level124Test, BittenOverTheWalletAHeldJawDoesNotWinBeforeTheReset) {
  open("Agent224");
  engine::Vec2 start = at(Hand);
  // One jump from the start onto the wallet: bitten there, the wallet off.
  lastPoint_ = start;
  press(Hand);
  moveTo(at(Wallet), 1.0f / 60);
  game.frames(2);
  ASSERT_TRUE(level().lost);
  release();
  fingerDown(1, Upper);
  EXPECT_TRUE(walletOn());
  EXPECT_FALSE(level().over);
  // Let go and held again while bitten: the same bite, not a second one.
  fingerUp(1);
  fingerDown(1, Upper);
  game.advance(1.1);
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_FALSE(level().over);
  game.advance(3.5);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  // The reset clears the held flag although the finger still lies there.
  EXPECT_FALSE(level().btn1Pressing);
  fingerUp(1);
  expectStartState(start);
  // And the level can still be won.
  fingerDown(2, Lower);
  ASSERT_TRUE(reach());
  EXPECT_TRUE(level().over);
  expectPassesOnce();
}

// Dragged down onto the bottom bar, the hand stops short of it, where a
// finger can still take it to the wallet.
TEST_F(Level124Test, TheHandDraggedOntoTheBarStaysInReach) {
  open("Agent224");
  drag(Hand, engine::Vec2{at(Hand).x, 5});
  EXPECT_GE(at(Hand).y, 200 - 0.5f);
  EXPECT_FALSE(level().lost);
  fingerDown(1, Upper);
  ASSERT_TRUE(reach());
  EXPECT_TRUE(level().over);
  expectPassesOnce();
}

}  // namespace level124_test
