// Level104 through its scene: a shake with the hand held shakes the coin out
// of the vase; a shake without it breaks the vase, answers wrong and puts
// the vase back.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/main/1xx/level104.h"
#include "levels/drag_fixture.h"

namespace level104_test {

using level_test::DragTest;
using level_test::ShakeCase;

const std::string L = "Canvas/Level/";
const std::string Hand = L + "Hand";

class Level104Test : public DragTest {
 protected:
  using DragTest::DragTest;
  std::string state() { return component<engine::Animator>("Canvas/Level").currentStateName(); }
  bool shown(const char* name) { return object(L + name).activeInHierarchy(); }
  Level104& level() { return component<Level104>("Canvas/Level"); }
  // An unheld shake, to its end: the vase back on its shelf 2.5 s later.
  void breakVase() {
    game.input().shake(0.25f);
    EXPECT_EQ(state(), "break");
    game.advance(2.6);
    EXPECT_EQ(state(), "initial");
  }
};

class Level104Shake : public Level104Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level104Shake, OnlyAShakeOfThreeGReachesTheVase) {
  const ShakeCase& c = GetParam();
  open("Family204");
  fingerDown(0, Hand);
  playShake(c);
  EXPECT_EQ(state(), c.fires ? "win" : "initial");
  game.advance(1.6);
  EXPECT_EQ(correct().size(), c.fires ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(Readings, Level104Shake, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level104Test, AShakeWhileHoldingTheHandShakesTheCoinOutAndWinsOnce) {
  open("Family204");
  EXPECT_FALSE(shown("Coin"));
  fingerDown(0, Hand);
  EXPECT_TRUE(level().pressing);
  game.input().shake(0.25f);
  EXPECT_EQ(state(), "win");
  game.advance(1.0);
  EXPECT_TRUE(shown("Coin"));
  EXPECT_TRUE(shown("Vase"));
  EXPECT_TRUE(correct().empty());
  game.advance(0.3);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  // Later shakes, held or not, change nothing.
  fingerUp(0);
  game.input().shake(0.25f);
  fingerDown(0, Hand);
  game.input().shake(0.25f);
  fingerUp(0);
  EXPECT_EQ(state(), "win");
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level104Test, AShakeUnheldBreaksTheVaseAnswersWrongAndPutsItBackToTryAgain) {
  open("Family204");
  game.input().shake(0.25f);
  EXPECT_EQ(state(), "break");
  game.advance(0.8);
  EXPECT_FALSE(shown("Vase"));
  EXPECT_TRUE(shown("Shards"));
  // Shaking the broken vase does nothing more.
  game.input().shake(0.25f);
  EXPECT_EQ(state(), "break");
  game.advance(0.3);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_TRUE(level().shaked);
  game.advance(1.05);
  EXPECT_EQ(state(), "initial");
  EXPECT_FALSE(level().shaked);
  EXPECT_TRUE(shown("Vase"));
  EXPECT_FALSE(shown("Shards"));
  EXPECT_EQ(object(L + "Vase").transform().anchoredPosition().y, 120);
  // Now held, it works.
  fingerDown(0, Hand);
  game.input().shake(0.25f);
  EXPECT_EQ(state(), "win");
  game.advance(1.6);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
}

// How the hand was let go before the shake; every way counts as not held.
enum class LetGo { Lifted, SlidOff };

class Level104LetGo : public Level104Test, public ::testing::WithParamInterface<LetGo> {};

TEST_P(Level104LetGo, AHandLetGoOfIsNotHeld) {
  open("Family204");
  fingerDown(0, Hand);
  if (GetParam() == LetGo::Lifted) {
    fingerUp(0);
  } else {
    fingerMove(0, at(Hand) + engine::Vec2{0, -260});
    fingerMove(0, at(Hand) + engine::Vec2{0, -300});
  }
  EXPECT_FALSE(level().pressing);
  breakVase();
  game.frames(1);
  EXPECT_EQ(correct().size(), 0u);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, Level104LetGo, ::testing::Values(LetGo::Lifted, LetGo::SlidOff),
                         [](const auto& i) { return std::string(i.param == LetGo::Lifted ? "Lifted" : "SlidOff"); });

}  // namespace level104_test
