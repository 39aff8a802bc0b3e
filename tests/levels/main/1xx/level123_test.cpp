// Level123 through its scene: the head cycles three aims, the fuse fires;
// the shots of aims 1 and 2 each turn one x of the equation into a plus, and
// with both the level is won once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "levels/main/1xx/level123.h"
#include "levels/drag_fixture.h"

namespace level123_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level123Test : public DragTest {
 protected:
  Level123& level() { return component<Level123>("Canvas/Level"); }
  std::string equation() { return component<engine::Label>(L + "Equation").text(); }
  bool fuseOn() { return component<ButtonExtended>(L + "Fuse").enabled(); }
  void aimAt(int aim) {
    for (int i = 0; i < 3 && level().curState != aim; ++i) tap(L + "Head");
    ASSERT_EQ(level().curState, aim);
  }
  // Aims, fires and waits for the cannon to be ready again.
  void shoot(int aim) {
    aimAt(aim);
    tap(L + "Fuse");
    game.advance(1.6f);
  }
};

struct ShotsCase {
  const char* name;
  std::vector<int> aims;
  const char* equation;
  bool wins;
};

class Level123Shots : public Level123Test, public ::testing::WithParamInterface<ShotsCase> {};

TEST_P(Level123Shots, EachHitTurnsItsSignAndBothWin) {
  const ShotsCase& c = GetParam();
  open("Agent223");
  for (int aim : c.aims) shoot(aim);
  EXPECT_EQ(equation(), c.equation);
  EXPECT_TRUE(wrong().empty());
  if (!c.wins) {
    EXPECT_TRUE(fuseOn());
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // The win came 1 s after the hit, 0.5 s into the last shot.
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_FALSE(fuseOn());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Aims, Level123Shots,
    ::testing::Values(ShotsCase{"FirstSignOnly", {1}, "15 + 15 x 15 = 45", false},
                      ShotsCase{"SecondSignOnly", {2}, "15 x 15 + 15 = 45", false},
                      ShotsCase{"AimThreeMisses", {3}, "15 x 15 x 15 = 45", false},
                      ShotsCase{"FirstSignTwice", {1, 1}, "15 + 15 x 15 = 45", false},
                      ShotsCase{"FirstThenSecond", {1, 2}, "15 + 15 + 15 = 45", true},
                      ShotsCase{"SecondThenFirst", {2, 1}, "15 + 15 + 15 = 45", true},
                      ShotsCase{"MissesBetween", {3, 2, 3, 1}, "15 + 15 + 15 = 45", true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level123Test, TheHeadStartsAtAimThreeAndCyclesOneTwoThree) {
  open("Agent223");
  auto shown = [&] {
    std::string s;
    for (int i = 1; i <= 3; ++i) s += object(L + "Cannon/Top" + std::to_string(i)).activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(level().curState, 3);
  EXPECT_EQ(shown(), "001");
  const char* expected[] = {"100", "010", "001", "100"};
  for (int i = 0; i < 4; ++i) {
    tap(L + "Head");
    EXPECT_EQ(level().curState, i % 3 + 1);
    EXPECT_EQ(shown(), expected[i]) << i;
  }
}

TEST_F(Level123Test, AShotFreezesTheFuseForOneAndAHalfSeconds) {
  open("Agent223");
  auto boom = sound("top_atis", 0.3);
  level().topSound = engine::AudioClipRef{"top_atis"};
  auto& animator = component<engine::Animator>("Canvas/Level");
  EXPECT_FALSE(animator.enabled());
  aimAt(2);
  tap(L + "Fuse");
  EXPECT_EQ(playing(boom), 1);
  EXPECT_TRUE(animator.enabled());
  EXPECT_TRUE(animator.isInState("top2"));
  EXPECT_FALSE(fuseOn());
  // Pressed again while frozen: no second shot.
  tap(L + "Fuse");
  game.advance(0.6f);
  EXPECT_EQ(equation(), "15 x 15 + 15 = 45");
  game.advance(1.0f);
  EXPECT_TRUE(fuseOn());
  EXPECT_FALSE(animator.enabled());
  EXPECT_TRUE(animator.isInState("idle"));
  EXPECT_FALSE(object(L + "Ball").activeSelf());
}

// After the winning hit the cannon is spent: the fuse stays off once it has
// reloaded, so neither order can win a second time.
TEST_F(Level123Test, AfterTheWinNoShotWinsAgain) {
  open("Agent223");
  shoot(2);
  aimAt(1);
  tap(L + "Fuse");
  game.advance(0.6f);
  EXPECT_EQ(equation(), "15 + 15 + 15 = 45");
  EXPECT_TRUE(level().over);
  game.advance(1.0f);
  EXPECT_FALSE(fuseOn());
  tap(L + "Fuse");
  level().Top1Hit();
  level().Top2Hit();
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level123_test
