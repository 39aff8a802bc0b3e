// Level50 through its scene: the clothes pinched smaller bring the socks
// into view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/0xx/level50.h"
#include "levels/drag_fixture.h"

namespace level50_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level50Test : public DragTest {
 protected:
  float scale() { return object(L + "Items").transform().localScale().x; }
  // Fingers spread around the group's centre, each moved along x over steps frames.
  void spread(const std::vector<float>& from, const std::vector<float>& to, int steps = 20) {
    engine::Vec2 c = at(L + "Items");
    for (size_t i = 0; i < from.size(); ++i) game.input().touchDown(static_cast<int>(i), c + engine::Vec2{from[i], 0});
    game.frames(1);
    for (int s = 1; s <= steps; ++s) {
      float t = static_cast<float>(s) / static_cast<float>(steps);
      for (size_t i = 0; i < from.size(); ++i)
        game.input().touchMove(static_cast<int>(i), c + engine::Vec2{from[i] + (to[i] - from[i]) * t, 0});
      game.frames(1);
    }
  }
  void liftAll(size_t n) {
    for (size_t i = 0; i < n; ++i) game.input().touchUp(static_cast<int>(i));
    game.frames(2);
  }
};

struct PinchCase {
  const char* name;
  std::vector<float> from, to;  // x of each finger from the centre
  float scale;
};

class Level50Pinch : public Level50Test, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(Level50Pinch, ScalesTheGroupOnlyWithTwoFingersWithinItsLimits) {
  const PinchCase& c = GetParam();
  open("Emily150");
  spread(c.from, c.to);
  EXPECT_NEAR(scale(), c.scale, 1e-3);
  EXPECT_NEAR(object(L + "Items").transform().localScale().y, c.scale, 1e-3);
  liftAll(c.from.size());
  EXPECT_NEAR(scale(), c.scale, 1e-3);  // it stays where the pinch left it
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, Level50Pinch,
    ::testing::Values(PinchCase{"OneFingerMovesNothing", {0}, {300}, 1},
                      PinchCase{"ThreeFingersMoveNothing", {-300, 0, 300}, {-100, 0, 100}, 1},
                      PinchCase{"TwoFingersHalfAsFarHalveIt", {-300, 300}, {-150, 150}, 0.5f},
                      PinchCase{"ItNeverShrinksBelowThreeTenths", {-300, 300}, {-20, 20}, 0.3f},
                      PinchCase{"ItNeverGrowsBeyondItsFullSize", {-100, 100}, {-400, 400}, 1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level50Test, AThirdFingerLiftedLeavesThePairScalingFromWhereItWas) {
  open("Emily150");
  spread({-300, 300}, {-150, 150});
  ASSERT_NEAR(scale(), 0.5f, 1e-3);
  engine::Vec2 c = at(L + "Items");
  game.input().touchDown(2, c + engine::Vec2{0, -300});
  game.frames(1);
  game.input().touchMove(0, c + engine::Vec2{-250, 0});
  game.frames(1);
  EXPECT_NEAR(scale(), 0.5f, 1e-3);
  game.input().touchUp(2);
  game.frames(1);
  // The pair now stands 400 apart: going to 200 halves what it was.
  game.input().touchMove(0, c + engine::Vec2{-50, 0});
  game.frames(1);
  EXPECT_NEAR(scale(), 0.3f, 1e-3);
  game.input().touchMove(0, c + engine::Vec2{-250, 0});
  game.frames(1);
  EXPECT_NEAR(scale(), 0.5f, 1e-3);
}

TEST_F(Level50Test, TheSocksCanBeTappedOnlyOnceThePinchBringsThemIn) {
  open("Emily150");
  // At full size the socks lie off the screen's right edge: a tap at the
  // edge finds nothing.
  engine::Vec2 socks = at(L + "Items/Socks");
  EXPECT_GT(socks.x - 200, 1080);
  game.input().tap(engine::Vec2{1079, socks.y});
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  spread({-300, 300}, {-60, 60});
  liftAll(2);
  socks = at(L + "Items/Socks");
  EXPECT_LT(socks.x + 60, 1080);
  tap(L + "Items/Socks");
  EXPECT_FALSE(interactable(L + "Items/Socks"));
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Items/Socks"), object(L + "Items/Socks"));
  tap(L + "Items/Socks");
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level50_test
