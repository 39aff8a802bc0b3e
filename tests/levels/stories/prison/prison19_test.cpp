// The cops' trap: every hole dug out with its cover off, then exactly one cover back on each; the cops walk on and
// fall in. A covered hole cannot be dug, a dug one counts once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/stories/prison/prison_fixture.h"

namespace prison19_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison19Test : public PrisonTest {
 public:
  Prison19Test() {
    open("Prison19");
    tap(L + "Closet");
    game.frames(2);
  }
  std::string n(const char* what, int k) { return L + what + std::to_string(k); }
  void coverOff(int k) { drag(n("kapak", k), n("Aside", k)); }
  void coverOn(int cover, int hole) { drag(n("kapak", cover), n("Hole", hole)); }
  void dig(int k) {
    drag(L + "ClosetOpen/shovel", n("Hole", k));
    game.advance(0.6);  // it slides back
  }
  bool dug(int k) { return sprite(n("Hole", k)) == "emoji:🕳️"; }
};

TEST_F(Prison19Test, ThreeDugHolesUnderOneCoverEachSwallowTheCops) {
  EXPECT_TRUE(shown(L + "ClosetOpen/shovel"));
  for (int k = 1; k <= 3; ++k) {
    coverOff(k);
    dig(k);
    EXPECT_TRUE(dug(k));
  }
  coverOn(1, 1);
  coverOn(2, 2);
  EXPECT_TRUE(dragEnabled(n("kapak", 3))) << "still free before the last";
  coverOn(3, 3);
  EXPECT_FALSE(dragEnabled(n("kapak", 3)));
  game.advance(2.6);
  EXPECT_NEAR(object(n("Cop", 1)).transform().localScale().x, 0, 0.01f) << "fallen in";
  EXPECT_TRUE(shown(L + "Andy/Laughing"));
  expectPassesOnce();
}

TEST_F(Prison19Test, TheShovelDigsOnlyUncoveredHolesAndEachOnce) {
  dig(1);
  EXPECT_FALSE(dug(1)) << "the cover lies on it";
  coverOff(1);
  dig(1);
  dig(1);
  EXPECT_TRUE(dug(1));
  coverOff(2);
  dig(2);
  coverOn(1, 1);
  coverOn(2, 2);
  game.advance(3);
  EXPECT_EQ(passes(), 0) << "two holes dug, not three";
}

TEST_F(Prison19Test, TwoCoversOnOneHoleAndNoneOnAnotherPassNothing) {
  for (int k = 1; k <= 3; ++k) {
    coverOff(k);
    dig(k);
  }
  coverOn(1, 1);
  coverOn(2, 1);
  coverOn(3, 3);
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(dragEnabled(n("kapak", 2)));
  coverOn(2, 2);  // put right, it passes
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace prison19_test
