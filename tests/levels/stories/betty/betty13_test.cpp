// The rolling rock: set off by the stick it knocks the robbers over and wins
// at its target, Betty jumping over it; the rock on Betty fails once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/components/button_extended.h"
#include "engine/physics/collider_2d.h"
#include "levels/stories/betty/betty_fixture.h"

namespace betty13_test {

using betty_test::BettyTest;

class Betty13Test : public BettyTest {
 public:
  Betty13Test() { open("Betty13"); }
  void push() { drag("Canvas/Level/dal", "Canvas/Level/Rock"); }
  void jump() {
    tap("Canvas/Level/betty");
    game.frames(1);
  }
  // Until the rock is dx from Betty, or at most 4 s.
  void rockWithin(float dx) {
    runUntil([&] { return anchored("Canvas/Level/betty").x - anchored("Canvas/Level/Rock").x < dx; }, 4);
  }
};

TEST_F(Betty13Test, JumpedOverTheRockKnocksTheRobbersDownAndWinsAtOnce) {
  push();
  rockWithin(160);
  jump();
  ASSERT_TRUE(runUntil([&] { return !correct().empty() || !wrong().empty(); }, 6));
  EXPECT_TRUE(wrong().empty());
  EXPECT_NEAR(anchored("Canvas/Level/Rock").x, anchored("Canvas/Level/RockStops").x, 10) << "no delay before the effect";
  for (const char* guy : {"Canvas/Level/guy1", "Canvas/Level/guy2"}) {
    SCOPED_TRACE(guy);
    EXPECT_FALSE(component<engine::Collider2D>(guy).enabled());
    EXPECT_GT(std::abs(object(guy).transform().localEulerAngles().z), 45);
  }
  expectPassesOnce();
}

TEST_F(Betty13Test, APressInTheAirIsIgnored) {
  const float ground = anchored("Canvas/Level/betty").y;
  jump();
  game.advance(0.3);
  EXPECT_FALSE(component<ButtonExtended>("Canvas/Level/betty").interactable);
  jump();
  game.advance(1.2);  // 1.4 s after the first press: one jump only
  EXPECT_NEAR(anchored("Canvas/Level/betty").y, ground, 1);
  EXPECT_TRUE(component<ButtonExtended>("Canvas/Level/betty").interactable);
}

struct LostCase {
  const char* name;
  std::function<void(Betty13Test&)> play;
};

TEST_F(Betty13Test, TheRockOnBettyFailsOnceAndTheLevelReloads) {
  const LostCase kCases[] = {
      {"NoJump", [](Betty13Test&) {}},
      {"JumpedTooEarly", [](Betty13Test& t) { t.jump(); }},
      {"TappedTwiceTooEarly",
       [](Betty13Test& t) {
         t.jump();
         t.game.advance(0.5);
         t.jump();
       }},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("Betty13");
    push();
    c.play(*this);
    expectFailsOnce(6, [&] {
      const float x = anchored("Canvas/Level/Rock").x;
      game.frames(10);
      EXPECT_FLOAT_EQ(anchored("Canvas/Level/Rock").x, x) << "the rock stops";
    });
  }
}

}  // namespace betty13_test
