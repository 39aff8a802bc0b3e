// Tom21 through its scene: three taps make the bird drop its rock; on the
// sleeping elephant's head it wakes it, and the mouse then scares it away.
// A rock that misses lands and can be hung on the bird again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/animation/animator.h"
#include "levels/stories/tom/tom_test.h"

namespace tom21_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Bird = Level + "/bird", Rock = Level + "/Rock", Mouse = Level + "/Mouse";
const std::string Elephant = Level + "/fil", Head = Elephant + "/filHeadTrig", Zzz = Elephant + "/Zzz";

class Tom21Test : public TomTest {
 protected:
  void SetUp() override { open("Tom21"); }
  // The bird slid sideways until it is over the elephant's head.
  void overTheHead() {
    drag(Bird, engine::Vec2{at(Head).x, at(Bird).y});
    game.frames(1);
  }
  void taps(int n) {
    for (int i = 0; i < n; ++i) {
      tap(Bird);
      game.advance(0.3f);
    }
  }
  bool hanging() {
    const engine::Vec3 r = world(Rock), f = world(Bird + "/Feet");
    return std::abs(r.x - f.x) < 0.5f && std::abs(r.y - f.y) < 0.5f;
  }
  bool running() { return component<engine::Animator>(Level).enabled(); }
};

TEST_F(Tom21Test, TheRockOnTheHeadWakesTheElephantAndTheMouseScaresItOffOnce) {
  overTheHead();
  EXPECT_TRUE(hanging());
  taps(2);
  EXPECT_TRUE(hanging());
  tap(Bird);
  game.advance(0.1f);
  EXPECT_FALSE(hanging());
  EXPECT_TRUE(runUntil([&] { return !object(Zzz).activeSelf(); }, 1));
  EXPECT_TRUE(dragEnabled(Mouse));
  game.advance(0.6f);
  EXPECT_NEAR(object(Rock).transform().localScale().x, 0, 0.01f);
  EXPECT_FALSE(running());
  ASSERT_TRUE(slideUntil(Mouse, Elephant, [&] { return running(); }));
  EXPECT_FALSE(dragEnabled(Mouse));
  EXPECT_FALSE(component<TriggerEmitter>(Mouse).enabled());
  game.advance(1.6f);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  expectWinEffectAfter(1.4f);
  drag(Mouse, Elephant);
  expectPassesOnce();
}

TEST_F(Tom21Test, ARockThatMissesLandsAndHungOnTheBirdAgainCountsAnew) {
  const float ground = world(Level + "/RockFallPos").y;
  taps(3);
  game.advance(1);
  EXPECT_NEAR(world(Rock).y, ground, 0.5f);
  EXPECT_TRUE(dragEnabled(Rock));
  EXPECT_TRUE(object(Zzz).activeSelf());
  EXPECT_FALSE(dragEnabled(Mouse));
  // Taps while it lies there count for nothing, and the rock only hurts
  // while it falls.
  const engine::Vec3 lying = world(Rock);
  taps(3);
  EXPECT_EQ(world(Rock), lying);
  drag(Rock, Head);
  EXPECT_TRUE(object(Zzz).activeSelf());
  EXPECT_FALSE(dragEnabled(Mouse));
  // Back on the bird it hangs there again.
  ASSERT_TRUE(slideUntil(Rock, Bird, [&] { return !dragEnabled(Rock); }));
  game.frames(1);
  EXPECT_TRUE(hanging());
  overTheHead();
  EXPECT_TRUE(hanging());
  taps(3);
  EXPECT_TRUE(runUntil([&] { return !object(Zzz).activeSelf(); }, 1));
  EXPECT_TRUE(dragEnabled(Mouse));
}

struct PressCase {
  const char* name;
  float moved;  // canvas units the bird slides while pressed
  bool taps;
};

class Tom21Presses : public Tom21Test, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Tom21Presses, OnlyAPressThatHardlyMovesTheBirdIsATap) {
  taps(2);
  lastPoint_ = at(Bird);
  press(Bird);
  moveTo(lastPoint_ + engine::Vec2{GetParam().moved, 0}, 0.1f);
  release();
  game.advance(0.2f);
  EXPECT_EQ(!hanging(), GetParam().taps);
}

INSTANTIATE_TEST_SUITE_P(Tom21, Tom21Presses,
                         ::testing::Values(PressCase{"Still", 0, true}, PressCase{"JustUnder", 19, true},
                                           PressCase{"Moved", 21, false}, PressCase{"Slid", 200, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace tom21_test
