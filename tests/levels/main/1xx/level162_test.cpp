// Level162 through its scene: each small figure pushed past its side's
// limit flies out and frees the big one beside it; the big ones cannot move
// before; when the second big one leaves, "anim" plays its sounds and wins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "levels/main/1xx/level162.h"
#include "levels/drag_fixture.h"

namespace level162_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string LeftSmall = L + "LeftSmall", RightSmall = L + "RightSmall", LeftBig = L + "LeftBig",
                  RightBig = L + "RightBig";

class Level162Test : public DragTest {
 protected:
  void SetUp() override { open("Prison262"); }
  Level162& level() { return component<Level162>(Level); }
  engine::Animator& animator() { return component<engine::Animator>(Level); }
  // Pushed by the finger off its side of the screen.
  void pushOut(const std::string& figure) {
    engine::Vec2 p = at(figure);
    drag(figure, engine::Vec2{p.x < 540 ? 10.0f : 1070.0f, p.y});
  }
};

TEST_F(Level162Test, TheBigOnesCannotMoveBeforeTheSmallOnes) {
  for (const std::string& big : {LeftBig, RightBig}) {
    engine::Vec2 start = anchored(big);
    EXPECT_FALSE(dragEnabled(big));
    pushOut(big);
    EXPECT_EQ(anchored(big), start);
  }
  EXPECT_FALSE(level().leftBigOut || level().rightBigOut);
  EXPECT_TRUE(animator().isInState("Idle"));
}

TEST_F(Level162Test, ASmallOnePushedTooLittleStays) {
  // Its limit is 70 units away; 60 is not enough.
  engine::Vec2 p = at(LeftSmall);
  drag(LeftSmall, p - engine::Vec2{60, 0});
  EXPECT_FALSE(level().leftSmallOut);
  EXPECT_LT(anchored(LeftSmall).x, -410);
  EXPECT_GT(anchored(LeftSmall).x, -470);
  EXPECT_FALSE(dragEnabled(LeftBig));
}

using Order = std::vector<std::string>;

class Level162Order : public Level162Test, public ::testing::WithParamInterface<Order> {};

TEST_P(Level162Order, AllFourOutInThisOrderWinOnce) {
  auto out = sound("out", 0.6), rahat = sound("rahat", 2), last = sound("last", 2);
  level().outSCreenSound.name = "out";
  level().sound2.name = "rahat";
  level().sound3.name = "last";
  const Order& order = GetParam();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string& f = order[i];
    float x = anchored(f).x;
    pushOut(f);
    EXPECT_FALSE(dragEnabled(f));
    EXPECT_EQ(playing(out), 1) << f;
    if (f == LeftSmall) {
      EXPECT_TRUE(dragEnabled(LeftBig));
    }
    if (f == RightSmall) {
      EXPECT_TRUE(dragEnabled(RightBig));
    }
    // It keeps going by 500 at 100 a second and is not tested again.
    float pushed = anchored(f).x;
    EXPECT_GT(std::abs(pushed - x), 1);
    game.advance(1);
    EXPECT_NEAR(anchored(f).x, pushed + (pushed < 0 ? -100.0f : 100.0f), 2) << f;
    EXPECT_EQ(animator().isInState("anim"), i == 3) << f;
  }
  EXPECT_TRUE(level().leftSmallOut && level().rightSmallOut && level().leftBigOut && level().rightBigOut);
  // "anim" started about a second ago: its events have sounded; the win
  // comes at 1.2 s.
  EXPECT_EQ(playing(last), 1);
  EXPECT_EQ(playing(rahat), 1);
  EXPECT_TRUE(object(L + "Relieved").activeSelf());
  EXPECT_FALSE(object(L + "Squeezed").activeSelf());
  EXPECT_TRUE(correct().empty());
  game.advance(0.25);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orders, Level162Order,
                         ::testing::Values(Order{LeftSmall, RightSmall, LeftBig, RightBig},
                                           Order{RightSmall, LeftSmall, LeftBig, RightBig},
                                           Order{LeftSmall, LeftBig, RightSmall, RightBig},
                                           Order{RightSmall, RightBig, LeftSmall, LeftBig}));

}  // namespace level162_test
