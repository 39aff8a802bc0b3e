// The cell block: the decoy caught takes a cop out of the round for good; the bald and the bearded prisoner out
// unseen win; either of them spotted, or the decoy out of the exit, fails once.
#include <gtest/gtest.h>

#include "core/components/button_extended.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison15_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/", B = L + "Block/";

class Prison15Test : public PrisonTest {
 public:
  Prison15Test() { open("Prison15"); }
  // The lock of cell k, tapped at the game time given (from the start).
  void freeAt(int k, double at) {
    runTo(start_, at);
    tap(B + "Lock" + std::to_string(k));
  }
  bool lockOn(int k) { return component<ButtonExtended>(B + "Lock" + std::to_string(k)).interactable; }
  double start_ = now();
};

TEST_F(Prison15Test, TheDecoyTakesACopOutOfTheRoundAndTheOtherTwoGetOut) {
  freeAt(2, 0.3);
  EXPECT_FALSE(lockOn(0)) << "no door while someone runs";
  game.advance(1.2);
  EXPECT_LT((anchored(B + "Cop0") - anchored(L + "CellTwo")).length(), 1) << "the cop who took him stays in his cell";
  EXPECT_LT((anchored(B + "Prisoner2") - anchored(L + "CellTwo")).length(), 1);
  EXPECT_EQ(sprite(B + "Lock2"), "emoji:🔒");
  EXPECT_TRUE(lockOn(0));
  EXPECT_FALSE(lockOn(2)) << "his cell stays shut";
  freeAt(0, 1.5);
  game.advance(1.6);
  EXPECT_FALSE(shown(B + "Prisoner0")) << "out";
  EXPECT_FALSE(lockOn(2));
  freeAt(1, 3.2);
  game.advance(1.6);
  EXPECT_FALSE(shown(B + "Prisoner1"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison15Test, APrisonerSpottedOnHisWayFailsOnce) {
  freeAt(0, 0.3);
  ASSERT_TRUE(runUntil([&] { return object(B + "Cop1/Alarm").transform().localScale().x > 0.99f; }, 2));
  EXPECT_TRUE(shown(B + "Prisoner0")) << "stopped on the way";
  expectOneFailure(2);
}

TEST_F(Prison15Test, TheDecoyOutOfTheExitFailsHalfASecondAfterIt) {
  freeAt(2, 1.4);  // both cops far from his way
  ASSERT_TRUE(runUntil([&] { return sprite(B + "Exit") == "emoji:🌅"; }, 2));
  const double out = now();
  ASSERT_TRUE(runUntil([&] { return !shown(B + "Prisoner2"); }, 1));
  EXPECT_NEAR(now() - out, 0.5, 0.05);
  EXPECT_EQ(sprite(B + "Exit"), "emoji:🚪");
  expectOneFailure(2);
}

}  // namespace prison15_test
