// The air vent behind the toilet: one screw a trip of the screwdriver, the fourth drops the panel; the guard catches
// Andy only while the toilet stands aside. A touch of the vent while a screw is still coming out counts for nothing.
#include <gtest/gtest.h>

#include "levels/stories/prison/prison_fixture.h"

namespace prison12_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison12Test : public PrisonTest {
 public:
  Prison12Test() { open("Prison12"); }
  void aside() { drag(L + "Toilet", L + "Left"); }
  void back() { drag(L + "Toilet", L + "Right"); }
  void toVent() { drag(L + "Screwdriver", L + "airLid"); }
  int screwsLeft() {
    int n = 0;
    for (int k = 1; k <= 4; ++k) n += shown(L + "CloseUp/Screw" + std::to_string(k));
    return n;
  }
  static constexpr float kTrip = 2.1f;
};

TEST_F(Prison12Test, FourTripsWhileTheGuardIsAwayDropThePanelOnce) {
  waitGuardPast(false);
  aside();
  toVent();
  EXPECT_TRUE(shown(L + "CloseUp"));
  EXPECT_EQ(screwsLeft(), 3);
  game.advance(kTrip);
  EXPECT_FALSE(shown(L + "CloseUp"));
  toVent();
  EXPECT_EQ(screwsLeft(), 2);
  back();  // in place before the guard looks in again, the close-up still showing
  waitGuardPast(true);
  EXPECT_FALSE(caught());
  aside();
  toVent();
  game.advance(kTrip);
  toVent();
  const double reached = now();
  EXPECT_EQ(screwsLeft(), 0);
  ASSERT_TRUE(runUntil([&] { return shown(L + "VentOpen"); }, 3));
  EXPECT_NEAR(now() - reached, 1.5, 0.1) << "the fourth screw wins as it comes out";
  EXPECT_TRUE(shown(L + "Andy/Glad"));
  game.advance(1);
  toVent();  // more trips after the win change nothing
  EXPECT_FALSE(shown(L + "CloseUp"));
  EXPECT_FALSE(caught());
  expectPassesOnce();
}

TEST_F(Prison12Test, TheToiletAsideAsTheGuardLooksInIsCaughtOnce) {
  aside();
  toVent();
  ASSERT_TRUE(runUntil([&] { return caught(); }, 2));
  EXPECT_FALSE(shown(L + "CloseUp")) << "the close-up goes";
  expectOneFailure(2);
}

TEST_F(Prison12Test, WithTheToiletInPlaceNothingHappensAtTheVent) {
  toVent();
  EXPECT_FALSE(shown(L + "CloseUp"));
  EXPECT_EQ(screwsLeft(), 4);
  game.advance(8);  // the guard passes the door both ways
  EXPECT_FALSE(caught());
  EXPECT_TRUE(wrong().empty());
}

// Touches of the vent while a screw is still coming out: each would have counted one more screw, and the fifth
// would have read past the four.
TEST_F(Prison12Test, TheVentTouchedAgainDuringATripTakesNoScrew) {
  waitGuardPast(false);
  aside();
  toVent();
  drag(L + "Screwdriver", L + "Andy");
  toVent();
  EXPECT_EQ(screwsLeft(), 3);
  game.advance(kTrip);
  EXPECT_EQ(screwsLeft(), 3) << "one screw for the trip";
  toVent();
  EXPECT_EQ(screwsLeft(), 2) << "the next trip takes the next screw";
  EXPECT_FALSE(caught());
}

}  // namespace prison12_test
