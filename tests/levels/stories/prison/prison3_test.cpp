// The ball game: Andy jumps with the ball until a tap throws it; high in the jump it drops through the hoop and
// wins, low in the jump it misses and the level fails.
#include <gtest/gtest.h>

#include "levels/stories/prison/prison_fixture.h"

namespace prison3_test {

using prison_test::PrisonTest;

const std::string Court = "Canvas/Level/Court";

class Prison3Test : public PrisonTest {
 public:
  Prison3Test() { open("Prison3"); }
  void ballToAndy() { drag(Court + "/LooseBall", Court + "/ballTrig"); }
  float andyY() { return anchored(Court + "/Jumping").y; }
  // Frames until Andy is at least (or, rising false, below) y in his jump.
  void waitHeight(float y, bool rising) {
    ASSERT_TRUE(runUntil([&] { return rising ? andyY() >= y : andyY() < y; }, 3));
  }
  void throwBall() {
    tap(Court + "/Jumping");
    game.frames(1);
  }
};

TEST_F(Prison3Test, AThrowHighInTheJumpScoresAndWinsOnce) {
  ballToAndy();
  EXPECT_TRUE(shown(Court + "/Jumping"));
  EXPECT_FALSE(shown(Court + "/LooseBall"));
  EXPECT_NEAR(anchored(Court + "/Ball").x - anchored(Court + "/Jumping").x, 50, 0.01f) << "the ball is in his hands";
  waitHeight(30, true);
  throwBall();
  throwBall();  // one throw only
  game.advance(1.1);
  EXPECT_TRUE(shown(Court + "/Cheering"));
  game.advance(1.1);
  EXPECT_TRUE(shown(Court + "/Andy/Happy")) << "his jump ends standing, pleased";
  EXPECT_FALSE(shown(Court + "/Jumping"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison3Test, AThrowLowInTheJumpMissesAndFailsOnce) {
  ballToAndy();
  throwBall();
  ASSERT_LT(andyY(), 0);
  game.advance(1.2);
  EXPECT_TRUE(wrong().empty()) << "the fail comes 1.5 s after the tap";
  EXPECT_NEAR(anchored(Court + "/Ball").x, anchored(Court + "/Miss").x, 0.5f);
  expectOneFailure(1, [&] { EXPECT_FALSE(shown(Court + "/Cheering")); });
  EXPECT_TRUE(shown(Court + "/LooseBall")) << "the level starts afresh";
}

// The throw is judged against 50 below the top of the jump (0 here), the bound counting as high.
TEST_F(Prison3Test, TheThrowIsHighFromFiftyBelowTheTop) {
  const struct {
    float y;
    bool scores;
  } kCases[] = {{-1, false}, {0, true}, {50, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.y);
    reopen();
    ballToAndy();
    engine::Transform& andy = object(Court + "/Jumping").transform();
    andy.setAnchoredPosition({andy.anchoredPosition().x, c.y});  // the tap reads it before the jump moves on
    throwBall();
    game.advance(1.1);
    EXPECT_EQ(shown(Court + "/Cheering"), c.scores);
  }
}

}  // namespace prison3_test
