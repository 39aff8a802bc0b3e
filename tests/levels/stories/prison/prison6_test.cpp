// Digging behind the poster: only the seconds the dig button is held count, six of them finish the hole; held while
// the patrolling guard passes the cell door, Andy is caught.
#include <gtest/gtest.h>

#include "levels/stories/prison/prison_fixture.h"

namespace prison6_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison6Test : public PrisonTest {
 public:
  Prison6Test() { open("Prison6"); }
  void hold() { press(L + "Dig"); }
  float hole() { return object(L + "Hole").transform().localScale().x; }
};

TEST_F(Prison6Test, SixSecondsOfDiggingWhileTheGuardIsAwayWin) {
  EXPECT_NEAR(hole(), 0.2f, 1e-4f);
  waitGuardPast(false);
  hold();
  EXPECT_TRUE(shown(L + "PosterUp"));
  game.advance(3);
  release();
  EXPECT_TRUE(shown(L + "Poster")) << "let go, the poster falls back";
  const float dug = hole();
  EXPECT_NEAR(dug, 0.2f + 0.8f * 3 / 6, 0.02f);
  waitGuardPast(true);
  EXPECT_EQ(hole(), dug) << "the progress stays while the button is up";
  hold();
  game.advance(2.8);
  EXPECT_FALSE(shown(L + "Andy/Glad"));
  game.advance(0.25);
  EXPECT_TRUE(shown(L + "Andy/Glad"));
  EXPECT_NEAR(hole(), 1, 1e-4f);
  release();
  EXPECT_FALSE(caught());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison6Test, DiggingWhileTheGuardLooksInIsCaughtOnce) {
  hold();
  ASSERT_TRUE(runUntil([&] { return caught(); }, 2));
  EXPECT_GE(guardX(), -110);
  const float at = guardX();
  game.advance(1);
  EXPECT_NEAR(guardX(), at, 0.01f) << "he stops his round";
  EXPECT_NEAR(object(L + "Alarm").transform().localScale().x, 1, 0.01f);
  expectOneFailure(1);
}

// The guard looks in while his x lies in [-110, 110], both ends included.
TEST_F(Prison6Test, TheLookOutZoneIncludesItsBounds) {
  const struct {
    float x;
    bool sees;
  } kCases[] = {{-111, false}, {-110, true}, {0, true}, {110, true}, {111, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    reopen();
    hold();
    engine::Transform& guard = object(L + "Corridor/Guard").transform();
    guard.setAnchoredPosition({c.x, guard.anchoredPosition().y});  // read before the patrol moves him on
    game.frames(1);
    EXPECT_EQ(caught(), c.sees);
    release();
  }
}

}  // namespace prison6_test
