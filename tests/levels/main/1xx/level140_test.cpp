// Level140 through its scene: five small snowballs dragged into the big one
// (tagged "Player"); each merge hides the small ball and grows the big one
// to lerp(start scale, 4, merged / 5) over half a second; the last merge
// wins a second later. A ball dropped elsewhere stays where it was dropped,
// never under the level's bars.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/main/1xx/level140.h"
#include "levels/drag_fixture.h"

namespace level140_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Big = L + "SnowBall";

class Level140Test : public DragTest {
 protected:
  void SetUp() override { open("Betty240"); }
  Level140& level() { return component<Level140>(Level); }
  float bigScale() { return object(Big).transform().localScale().x; }
  void merge(int i) {
    std::string ball = L + "Ball" + std::to_string(i);
    ASSERT_TRUE(slideUntil(ball, Big, [&] { return !object(ball).activeSelf(); })) << ball;
  }
};

TEST_F(Level140Test, EveryMergeGrowsTheBigBallAStep) {
  const float start = bigScale();
  for (int n = 1; n <= 4; ++n) {
    merge(n);
    EXPECT_EQ(level().count, n);
    EXPECT_FALSE(object(L + "Ball" + std::to_string(n)).activeSelf());
    game.advance(Level140::kGrowSeconds + 0.05f);
    EXPECT_NEAR(bigScale(), engine::lerp(start, 4, n / 5.0f), 0.01f) << "after " << n;
    EXPECT_NEAR(object(Big).transform().localScale().y, bigScale(), 0.001f);
    EXPECT_TRUE(correct().empty());
  }
  EXPECT_NEAR(level().ScaleAfter(2), engine::lerp(start, 4, 0.4f), 1e-5f);
}

TEST_F(Level140Test, TheLastMergeWinsASecondLaterAndOnce) {
  for (int n = 1; n <= 5; ++n) merge(n);
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
  EXPECT_NEAR(bigScale(), 4, 0.01f);
  // Nothing is left to merge: the big ball answers no drag.
  drag(Big, L + "Snow");
  EXPECT_EQ(level().count, 5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level140Test, MergesCutAGrowthShortAndStartFromTheCurrentScale) {
  merge(1);
  game.advance(0.1);
  float mid = bigScale();
  EXPECT_GT(mid, 1.01f);
  merge(2);
  game.advance(Level140::kGrowSeconds + 0.05f);
  EXPECT_NEAR(bigScale(), level().ScaleAfter(2), 0.01f);
}

TEST_F(Level140Test, ABallDroppedElsewhereStaysWithItsShadow) {
  std::string ball = L + "Ball3";
  engine::Vec2 to = at(ball) + engine::Vec2{150, -200};
  lastPoint_ = at(ball);
  press(ball);
  EXPECT_FALSE(object(ball + "/Shadow").activeSelf());
  moveTo(to);
  release();
  game.advance(1);
  EXPECT_TRUE(object(ball).activeSelf());
  EXPECT_TRUE(object(ball + "/Shadow").activeSelf());
  EXPECT_LT(engine::Vec2::distance(at(ball), to), 2);
  EXPECT_EQ(level().count, 0);
  EXPECT_NEAR(bigScale(), 1, 0.001f);
  EXPECT_TRUE(correct().empty());
}

// A ball dragged onto a bar stops short of it, where a finger can take it
// again: under a bar it could never be merged.
class Level140Bar : public Level140Test, public ::testing::WithParamInterface<float> {};

TEST_P(Level140Bar, ABallDraggedOntoABarStaysInReach) {
  std::string ball = L + "Ball1";
  drag(ball, engine::Vec2{at(ball).x, GetParam()});
  // Wholly between the bars (160 and 1800): the ball is 110 high.
  EXPECT_GE(at(ball).y, 160 + 55 - 0.5f);
  EXPECT_LE(at(ball).y, 1800 - 55 + 0.5f);
  merge(1);
  EXPECT_EQ(level().count, 1);
}

INSTANTIATE_TEST_SUITE_P(Bars, Level140Bar, ::testing::Values(5.0f, 1915.0f),
                         [](const auto& i) { return i.param < 960 ? std::string("Bottom") : std::string("Top"); });

}  // namespace level140_test
