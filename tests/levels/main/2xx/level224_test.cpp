// Level224 through its scene: the genie's rule forbids money until it has
// been rubbed off the scroll for 3 s; then the money wish wins.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/audio/audio_source.h"
#include "engine/text/label.h"
#include "levels/main/2xx/level224.h"
#include "levels/drag_fixture.h"

namespace level224_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Rule = L + "Scroll/Rule";

class Level224Test : public DragTest {
 protected:
  // Finger 0 down on the rule and moved a little every frame for seconds;
  // it stays down.
  void rub(float seconds) {
    engine::Vec2 p = at(Rule);
    game.input().touchDown(0, p);
    game.frames(1);
    int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 1; i < frames; ++i) {
      game.input().touchMove(0, p + engine::Vec2{(i % 2) ? 30.0f : -30.0f, 0});
      game.frames(1);
    }
  }
  float ruleAlpha() { return component<engine::Label>(Rule).color().a; }
};

struct WishCase {
  const char* name;
  float rubSeconds;  // then the finger lifts
  const char* wish;
  bool wins;
};

class Level224Wishes : public Level224Test, public ::testing::WithParamInterface<WishCase> {};

TEST_P(Level224Wishes, MoneyWinsOnlyOnceTheRuleIsRubbedOut) {
  const WishCase& c = GetParam();
  open("SmithJoe324");
  bool rubbedOut = c.rubSeconds >= 3.05f;
  if (c.rubSeconds > 0) {
    rub(c.rubSeconds);
    game.input().touchUp(0);
    game.frames(1);
  }
  EXPECT_EQ(object(Rule).activeSelf(), !rubbedOut);
  EXPECT_EQ(object(L + "Scroll/Granted").activeSelf(), rubbedOut);
  if (rubbedOut) {
    EXPECT_EQ(ruleAlpha(), 0);
  } else {
    EXPECT_EQ(component<engine::Label>(Rule).color(), (engine::Color{0, 0, 0, 1}));
  }
  tap(L + c.wish);
  game.frames(1);
  if (!c.wins) {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(L + c.wish);
  game.advance(0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Wishes, Level224Wishes,
                         ::testing::Values(WishCase{"Horn", 0, "GrowHorn", false},
                                           WishCase{"Tail", 0, "GrowTail", false},
                                           WishCase{"MoneyUnderTheRule", 0, "GetRich", false},
                                           WishCase{"MoneyAfterARubOf2_9s", 2.9f, "GetRich", false},
                                           WishCase{"MoneyAfterARubOf3_2s", 3.2f, "GetRich", true},
                                           WishCase{"HornAfterTheRub", 3.2f, "GrowHorn", false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level224Test, RubbingPlaysItsSoundAndAnEarlyLiftBringsTheRuleBack) {
  open("SmithJoe324");
  auto rubbing = sound("rub224", 10);
  component<engine::AudioSource>(Rule).setClip(rubbing);
  rub(1.5f);
  EXPECT_EQ(playing(rubbing), 1);
  EXPECT_LT(ruleAlpha(), 1);
  game.input().touchUp(0);
  game.frames(1);
  EXPECT_EQ(playing(rubbing), 0);
  EXPECT_EQ(ruleAlpha(), 1);
  // The old fades are gone: the rule stays as it is.
  game.advance(3);
  EXPECT_EQ(ruleAlpha(), 1);
  EXPECT_TRUE(object(Rule).activeSelf());
}

TEST_F(Level224Test, MoneyWinsWhileTheRuleIsFaintButNotYetHidden) {
  open("SmithJoe324");
  // A short rub, then the finger rests on the rule: the fades go on. Money
  // with another finger just before the first one ends.
  rub(0.2f);
  game.advance(2.75f);
  ASSERT_TRUE(object(Rule).activeSelf());
  ASSERT_LE(ruleAlpha(), 0.05f);
  fingerDown(1, L + "GetRich");
  fingerUp(1);
  game.advance(0.2f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace level224_test
