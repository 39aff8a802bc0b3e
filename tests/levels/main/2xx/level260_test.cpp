// Level260 through its scene: a tap on the big man makes him look away for
// 2 s, and Go while he looks away plays the won fight; any other Go loses,
// shows wrong and gives Go and the big man back.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "levels/main/2xx/level260.h"
#include "levels/drag_fixture.h"

namespace level260_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Go = L + "Go";
const std::string Big = L + "Fighters/GuyRight";
const char* const kAngry = "emoji:😠";
const char* const kAway = "emoji:😒";

class Level260Test : public DragTest {
 protected:
  void SetUp() override { open("SmithJoe2360"); }
  engine::Animator& fight() { return component<engine::Animator>("Canvas/Level"); }
  bool bigTakesTaps() { return component<ButtonExtended>(Big).interactable; }
};

struct GoCase {
  const char* name;
  float tapBeforeGo;  // seconds from the tap on the big man to Go; below 0: no tap
  bool wins;
};

class Level260Go : public Level260Test, public ::testing::WithParamInterface<GoCase> {};

TEST_P(Level260Go, GoWinsOnlyWhileHeLooksAway) {
  const GoCase& c = GetParam();
  auto blink = sound("blink260", 0.3);
  if (c.tapBeforeGo >= 0) {
    tap(Big);
    EXPECT_EQ(playing(blink), 1);
    EXPECT_EQ(sprite(Big), kAway);
    game.advance(c.tapBeforeGo);
  }
  tap(Go);
  EXPECT_FALSE(interactable(Go));
  EXPECT_FALSE(bigTakesTaps());
  EXPECT_TRUE(fight().isInState(c.wins ? "anim2" : "anim1"));
  game.advance(2.3f);
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    EXPECT_TRUE(wrong().empty());
    // Go and the big man after the win: neither takes a tap.
    tap(Go);
    tap(Big);
    EXPECT_TRUE(fight().isInState("anim2"));
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(correct().empty());
  game.advance(0.8f);
  EXPECT_TRUE(interactable(Go));
  EXPECT_TRUE(bigTakesTaps());
  EXPECT_EQ(sprite(Big), kAngry);
  // The same trick works after a lost fight.
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  tap(Big);
  tap(Go);
  EXPECT_TRUE(fight().isInState("anim2"));
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Fights, Level260Go,
                         ::testing::Values(GoCase{"NoTap", -1, false}, GoCase{"WhileHeLooksAway", 1.0f, true},
                                           GoCase{"JustBeforeHeLooksBack", 1.9f, true},
                                           GoCase{"AfterHeLookedBack", 2.1f, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level260Test, ATapWhileHeLooksAwayDoesNotLengthenTheLook) {
  auto blink = sound("blink260", 0.2);
  tap(Big);
  game.advance(1.5f);
  tap(Big);
  EXPECT_EQ(playing(blink), 0);
  game.advance(0.55f);
  EXPECT_FALSE(component<Level260>("Canvas/Level").isLookingRight);
  EXPECT_EQ(sprite(Big), kAngry);
  tap(Go);
  EXPECT_TRUE(fight().isInState("anim1"));
}

TEST_F(Level260Test, HeLooksBackOnTimeEvenDuringTheWonFight) {
  tap(Big);
  // Something else shows another face while he looks away: put right.
  component<engine::Image>(Big).setSprite(kAngry);
  game.frames(1);
  EXPECT_EQ(sprite(Big), kAway);
  game.advance(0.5f);
  tap(Go);
  ASSERT_TRUE(fight().isInState("anim2"));
  game.advance(1.55f);
  EXPECT_EQ(sprite(Big), kAngry);
  // The look is over: his face is no longer held.
  component<engine::Image>(Big).setSprite("emoji:😵");
  game.frames(2);
  EXPECT_EQ(sprite(Big), "emoji:😵");
  expectPassesOnce();
}

}  // namespace level260_test
