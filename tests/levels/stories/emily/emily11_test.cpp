// Emily11 through its scene: the cow stroked for two seconds calms down and
// a swipe down her udder milks her; milked before that, she kicks Emily
// over and the level reloads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/components/button_extended.h"
#include "levels/stories/emily/reload_fixture.h"

namespace emily11_test {

using emily_test::ReloadTest;

const std::string Level = "Canvas/Level";
const std::string Cow = Level + "/Cow", Udder = Level + "/Udder", Mood = Level + "/Mood";

class Emily11Test : public ReloadTest {
 protected:
  void SetUp() override {
    strokeSound = sound("emily_stroke", 10);  // the scene's own source finds it on load
    open("Emily11");
  }
  void hold() {
    game.input().touchDown(0, at(Cow));
    game.frames(1);
  }
  // The held finger back and forth 20 pixels a frame for seconds, or held
  // still.
  void rub(float seconds, bool still = false) {
    const engine::Vec2 c = at(Cow);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      const float dx = still ? 0 : (i % 2 ? 20.0f : -20.0f);
      game.input().touchMove(0, c + engine::Vec2{dx, 0});
      game.frames(1);
    }
  }
  void lift() {
    game.input().touchUp(0);
    game.frames(1);
  }
  void swipeUdder() { drag(Udder, at(Udder) + engine::Vec2{0, -150}); }
  bool calm() { return sprite(Mood) == "emoji:😌"; }

  std::shared_ptr<engine::AudioClip> strokeSound;
};

TEST_F(Emily11Test, StrokedCalmThenMilkedWinsOnceEvenSwipedAgain) {
  hold();
  rub(1);
  EXPECT_EQ(playing(strokeSound), 1);
  rub(1.2f);
  ASSERT_TRUE(calm());
  EXPECT_EQ(playing(strokeSound), 0);
  EXPECT_FALSE(component<ButtonExtended>(Cow).interactable);
  lift();
  swipeUdder();
  swipeUdder();  // a second swipe while the first squeezes
  ASSERT_TRUE(runUntil([&] { return object(Level + "/BucketFull").activeSelf(); }, 2));
  EXPECT_FALSE(object(Level + "/Bucket").activeSelf());
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😄");
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 2));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  swipeUdder();  // after the win: milks no more
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(loads, 0);
  expectPassesOnce();
}

// Stroking that does not calm her, and one that just does.
// Rubbing, then a pause (held still, or the finger lifted and put back),
// then more rubbing.
struct Stroking {
  const char* name;
  float first;
  float still;
  bool lifted;
  float second;
  bool calms;
};
class Emily11Stroking : public Emily11Test, public ::testing::WithParamInterface<Stroking> {};

TEST_P(Emily11Stroking, OnlyTwoSecondsOfMovingStrokesCalmHer) {
  const Stroking& c = GetParam();
  hold();
  rub(c.first);
  rub(c.still, true);
  if (c.lifted) {
    lift();
    hold();
  }
  rub(c.second);
  EXPECT_EQ(calm(), c.calms);
}

INSTANTIATE_TEST_SUITE_P(Strokes, Emily11Stroking,
                         ::testing::Values(Stroking{"HeldStill", 0, 4, false, 0, false},
                                           Stroking{"LiftedAfterOnePointNine", 1.9f, 0, true, 1, false},
                                           Stroking{"TwoSecondsAndMore", 2.2f, 0, false, 0, true},
                                           Stroking{"PausedStillBetween", 1.2f, 2, false, 1, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Emily11Test, MilkedBeforeSheIsCalmSheKicksOnceAndTheLevelReloads) {
  hold();
  rub(1.5f);
  lift();
  swipeUdder();
  swipeUdder();
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
  EXPECT_EQ(sprite(Mood), "emoji:😡");
  EXPECT_TRUE(object(Level + "/EmilyFallen").activeSelf());
  EXPECT_FALSE(object(Level + "/Emily").activeSelf());
  EXPECT_FALSE(object(Level + "/Udder/Teat1").activeSelf());
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  game.advance(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(object(Level + "/Emily").activeSelf()) << "the level starts afresh";
}

}  // namespace emily11_test
