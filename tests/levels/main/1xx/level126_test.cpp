// Level126 through its scene: the wallet pressed and swiped to the right is
// pulled away, and the boy laughs.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/main/1xx/level126.h"
#include "levels/drag_fixture.h"

namespace level126_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Wallet = L + "Wallet", Boy = L + "Boy";

class Level126Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level126& level() { return component<Level126>("Canvas/Level"); }
  // Finger 0 pressed on the wallet and moved by v in viewport units; held
  // until release().
  void swipe(engine::Vec2 v) {
    lastPoint_ = at(Wallet);
    press(Wallet);
    moveTo({lastPoint_.x + v.x * 1080, lastPoint_.y + v.y * 1920});
  }
  bool pulled() { return component<engine::Animator>("Canvas/Level").isInState("anim"); }
};

// Angles from straight up, clockwise: only a swipe strictly between 45 and
// 135 degrees and longer than 0.1 of the screen pulls the wallet.
struct SwipeCase {
  const char* name;
  engine::Vec2 v;
  bool pulls;
};

class Level126Swipe : public Level126Test, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Level126Swipe, OnlyASwipeToTheRightPullsTheWallet) {
  const SwipeCase& c = GetParam();
  open("Agent226");
  swipe(c.v);
  EXPECT_EQ(level().over, c.pulls);
  EXPECT_EQ(pulled(), c.pulls);
  release();
  game.advance(1.6);
  EXPECT_EQ(correct().size(), c.pulls ? 1u : 0u);
  EXPECT_EQ(sprite(Boy), c.pulls ? "emoji:😆" : "emoji:😏");
}

INSTANTIATE_TEST_SUITE_P(Swipes, Level126Swipe,
                         ::testing::Values(SwipeCase{"Right", {0.3f, 0}, true},
                                           SwipeCase{"RightAndALittleDown", {0.3f, -0.1f}, true},
                                           SwipeCase{"StraightUp", {0, 0.3f}, false},
                                           SwipeCase{"StraightDown", {0, -0.3f}, false},
                                           SwipeCase{"MostlyUp", {0.1f, 0.3f}, false},
                                           SwipeCase{"Left", {-0.3f, 0}, false},
                                           SwipeCase{"RightButTooShort", {0.095f, 0}, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level126Test, ASwipeWithoutPressingTheWalletDoesNothing) {
  open("Agent226");
  lastPoint_ = at(L + "Man");
  press(L + "Man");
  moveTo({lastPoint_.x + 500, lastPoint_.y});
  release();
  EXPECT_FALSE(level().over);
  EXPECT_FALSE(pulled());
}

TEST_F(Level126Test, PulledTheBoyLaughsAndTheLevelWinsOnceAfterOneAndAHalfSeconds) {
  open("Agent226");
  auto laugh = sound("boy_laugh", 3);
  level().gulmeSes.name = "boy_laugh";
  // Right a hundredth of the screen each frame, until it is pulled.
  lastPoint_ = at(Wallet);
  press(Wallet);
  for (int i = 0; i < 30 && !level().over; ++i) moveTo({lastPoint_.x + 10.8f, lastPoint_.y}, 1.0f / 60);
  ASSERT_TRUE(level().over);
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(playing(laugh), 0);
  EXPECT_EQ(sprite(Boy), "emoji:😆");
  EXPECT_FALSE(object(Wallet).activeSelf());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_EQ(playing(laugh), 1);
  release();
  // A second swipe (the wallet is gone) adds nothing.
  lastPoint_ = at(L + "Bush");
  press(L + "Bush");
  moveTo({lastPoint_.x + 300, lastPoint_.y});
  release();
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

class Level126Indonesian : public DragTest {
 protected:
  Level126Indonesian() : DragTest(engine::SystemLanguage::Indonesian) {}
};

TEST_F(Level126Indonesian, TheBoyLaughsWithHisOwnFace) {
  open("Agent226");
  lastPoint_ = at(Wallet);
  press(Wallet);
  moveTo({lastPoint_.x + 400, lastPoint_.y});
  release();
  game.advance(1);
  EXPECT_EQ(sprite(Boy), "emoji:😂");
}

}  // namespace level126_test
