// Level120 through its scene: a tapped mouse ducks and half a second later
// peeks out of the next open hole; a valve turns only while its hole is
// empty; once a ducking mouse finds every hole covered the level is won.
#include "levels/main/1xx/level120.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level120_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

std::string Mouse(int i) { return L + "Mouse" + std::to_string(i); }
std::string Valve(int i) { return L + "Valve" + std::to_string(i); }
std::string Cover(int i) { return L + "Cover" + std::to_string(i); }

class Level120Test : public DragTest {
 protected:
  void SetUp() override { open("Agent220"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Mouse i ducks, its hole is covered, and it has come up elsewhere.
  void trap(int i) {
    tap(Mouse(i));
    tap(Valve(i));
    game.advance(0.6);
  }
};

TEST_F(Level120Test, EachHoleCoveredAfterItsMouseDuckedTrapsTheLastOneAndWinsASecondLater) {
  trap(1);
  EXPECT_TRUE(shown(Cover(1)));
  EXPECT_FALSE(shown(Mouse(1)));
  EXPECT_TRUE(shown(Mouse(2))) << "the mouse came up where one already was: one mouse there";
  trap(2);
  tap(Mouse(3));
  const double ducked = game.ctx().time().time;
  auto at = [&](double t) { game.advance(ducked + t - game.ctx().time().time); };
  tap(Valve(3));
  at(0.45);
  EXPECT_TRUE(shown(Cover(3)));
  EXPECT_TRUE(correct().empty());
  at(0.55);  // the check: every hole is covered
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shown(Mouse(i))) << i;
  at(1.45);
  EXPECT_TRUE(correct().empty()) << "the win comes a second after the check";
  at(1.55);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // A valve still turns, but nothing is checked again.
  tap(Valve(2));
  tap(Valve(2));
  game.advance(1.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Level120Test, AValveUnderAMouseDoesNothingAndPlaysNoSound) {
  auto valve = sound("valve", 1);
  component<Level120>("Canvas/Level").valveAudio = {"valve"};
  tap(Valve(1));
  EXPECT_FALSE(shown(Cover(1)));
  EXPECT_EQ(playing(valve), 0);
  tap(Mouse(1));
  tap(Valve(1));
  EXPECT_TRUE(shown(Cover(1)));
  EXPECT_EQ(playing(valve), 1);
  // Turned again it opens the hole, so the mouse may come back there.
  tap(Valve(1));
  EXPECT_FALSE(shown(Cover(1)));
}

TEST_F(Level120Test, WithTheOtherHolesCoveredAMouseComesBackToItsOwnHole) {
  trap(2);  // comes up in hole 3
  trap(3);  // comes up in hole 1
  ASSERT_TRUE(shown(Cover(2)) && shown(Cover(3)));
  tap(Mouse(1));
  game.advance(0.4);
  EXPECT_FALSE(shown(Mouse(1)));
  game.advance(0.15);
  EXPECT_TRUE(shown(Mouse(1)));
  EXPECT_FALSE(shown(Mouse(2)));
  EXPECT_FALSE(shown(Mouse(3)));
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Level120Test, MiceDuckingTogetherIntoCoveredHolesWinOnce) {
  for (int i = 1; i <= 3; ++i) tap(Mouse(i));
  for (int i = 1; i <= 3; ++i) tap(Valve(i));
  game.advance(1.6);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level120_test
