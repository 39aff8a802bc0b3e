// Level134 through its scene: the target, held, is spread bigger with two
// fingers; tapping the girl shoots, and only a big enough target is hit.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/main/1xx/level134.h"
#include "levels/drag_fixture.h"

namespace level134_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Target = L + "Target", Girl = L + "Girl", Arrow = L + "Arrow";

class Level134Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level134& level() { return component<Level134>("Canvas/Level"); }
  engine::Animator& arrow() { return component<engine::Animator>(Arrow); }
  float scale() { return object(Target).transform().localScale().x; }
  // Two fingers 100 pixels apart around centre, spread to spread pixels
  // over half a second, then lifted.
  void pinch(engine::Vec2 centre, float spread) {
    fingerDown(0, engine::Vec2{centre.x - 50, centre.y});
    fingerDown(1, engine::Vec2{centre.x + 50, centre.y});
    for (int i = 1; i <= 30; ++i) {
      float half = 50 + (spread / 2 - 50) * static_cast<float>(i) / 30;
      game.input().touchMove(0, engine::Vec2{centre.x - half, centre.y});
      fingerMove(1, engine::Vec2{centre.x + half, centre.y});
    }
    fingerUp(1);
    fingerUp(0);
  }
  // Taps the girl and lets the shot fly to its end.
  void shoot() {
    tap(Girl);
    game.advance(1.2);
  }
};

// The arrow flies level with the bow, 160 pixels below the target's centre:
// the target is hit once it is spread past about 1.6 times its size.
struct SpreadCase {
  const char* name;
  float spread;  // 0: no pinch
  float scale;
  bool hits;
};

class Level134Spread : public Level134Test, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(Level134Spread, OnlyABigEnoughTargetIsHit) {
  const SpreadCase& c = GetParam();
  open("Agent234");
  if (c.spread > 0) pinch(at(Target), c.spread);
  EXPECT_NEAR(scale(), c.scale, 0.02f);
  EXPECT_FALSE(level().isPressing);
  tap(Girl);
  game.frames(1);
  EXPECT_TRUE(arrow().isInState("anim"));
  game.advance(1.2);
  EXPECT_EQ(level().over, c.hits);
  if (!c.hits) {
    // Missed, the arrow is back at the bow and may be shot again.
    EXPECT_EQ(arrow().currentClipName(), Level134::kIdleClip);
    EXPECT_NEAR(anchored(Arrow).x, -150, 0.5f);
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // Hit, the arrow stays stuck in the target.
  EXPECT_FALSE(arrow().enabled());
  EXPECT_GT(anchored(Arrow).x, 30);
  EXPECT_LT(anchored(Arrow).x, 300);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas"));
  // Shooting and pinching after the win change nothing.
  tap(Girl);
  pinch(at(Target), 100);
  game.advance(0.5);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_NEAR(scale(), c.scale, 0.02f);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Spreads, Level134Spread,
                         ::testing::Values(SpreadCase{"NoPinch", 0, 1, false},
                                           SpreadCase{"ALittle", 130, 1.3f, false},
                                           SpreadCase{"Double", 200, 2, true},
                                           SpreadCase{"PastTheLimit", 400, 2, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level134Test, TappingTheGirlWhileTheArrowFliesDoesNothing) {
  open("Agent234");
  tap(Girl);
  game.advance(0.3);
  float flown = anchored(Arrow).x;
  double into = arrow().stateTime();
  tap(Girl);
  EXPECT_TRUE(arrow().isInState("anim"));
  EXPECT_GT(arrow().stateTime(), into);  // not started again
  EXPECT_GT(anchored(Arrow).x, flown);
  game.advance(1);
  EXPECT_EQ(arrow().currentClipName(), Level134::kIdleClip);
  // The missed shot left the target as it was: spread now, the next shot hits.
  pinch(at(Target), 200);
  shoot();
  EXPECT_TRUE(level().over);
}

TEST_F(Level134Test, SpreadingFingersBesideTheTargetDoesNotScaleIt) {
  open("Agent234");
  engine::Vec2 t = at(Target);
  pinch({t.x - 200, t.y + 400}, 300);
  EXPECT_NEAR(scale(), 1, 0.001f);
  shoot();
  EXPECT_FALSE(level().over);
}

}  // namespace level134_test
