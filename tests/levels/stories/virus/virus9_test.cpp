// Virus9 through its scene: the first drag of the burger sets the boy
// running after it. Kept from him until he gives up it wins once; caught,
// it fails once and the level reloads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"
#include "levels/stories/virus/reload_watch.h"
#include "levels/stories/virus/virus9.h"

namespace virus9_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Boy = Level + "/Boy", Burger = Level + "/Burger";

class Virus9Test : public DragTest {
 public:
  Virus9Test() {
    steps = sound("virus9_run", 10);
    open("Virus9");
  }
  Virus9& level() { return component<Virus9>(Level); }
  // The burger held (pressed on the first call) and led round a wide
  // circle, faster than he runs, for seconds or until done.
  template <class Done>
  void leadRound(float seconds, Done done) {
    const engine::Vec2 c{540, 810};
    const float r = 420;
    if (!holding_) {
      angle_ = std::atan2(at(Burger).y - c.y, at(Burger).x - c.x);
      lastPoint_ = at(Burger);
      press(Burger);
      holding_ = true;
    }
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      angle_ += 2 * 3.14159265f * 1.2f / (7.5f * 60);
      fingerMove(0, c + engine::Vec2{r * std::cos(angle_), r * std::sin(angle_)});
    }
  }
  bool holding_ = false;
  float angle_ = 0;
  std::shared_ptr<engine::AudioClip> steps;
};

TEST_F(Virus9Test, KeptFromHimForSevenSecondsHeGivesUpAndItWinsOnce) {
  const engine::Vec2 boyStart = anchored(Boy);
  game.advance(2);
  EXPECT_EQ(anchored(Boy).x, boyStart.x);  // nothing moves before the first drag
  EXPECT_FALSE(level().started);
  leadRound(level().timerMax - 0.1f, [] { return false; });
  EXPECT_TRUE(level().started);
  EXPECT_EQ(sprite(Boy), "emoji:🏃");
  EXPECT_EQ(playing(steps), 1);
  EXPECT_NE(anchored(Boy).x, boyStart.x);
  EXPECT_TRUE(wrong().empty());
  leadRound(0.3f, [] { return false; });
  EXPECT_EQ(sprite(Boy), "emoji:😓");  // tiring from five seconds on
  leadRound(3, [&] { return level().over; });
  release();
  EXPECT_TRUE(level().over);
  EXPECT_NEAR(level().timer, level().timerMax + Virus9::kGiveUpAfter, 0.02f);
  EXPECT_EQ(sprite(Boy), "emoji:😞");
  EXPECT_EQ(playing(steps), 0);
  EXPECT_FALSE(component<TriggerEmitter>(Boy).enabled());
  const engine::Vec2 stopped = anchored(Boy);
  game.advance(Virus9::kWinAfter + 0.1f);
  EXPECT_EQ(anchored(Boy).x, stopped.x);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  drag(Burger, Boy);  // handed to him now: nothing more
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Virus9Test, LetGoHeStillRunsAfterIt) {
  drag(Burger, engine::Vec2{840, 1300});
  const engine::Vec2 from = anchored(Boy);
  const float before = (anchored(Burger) - from).length();
  game.advance(0.5f);
  EXPECT_LT((anchored(Burger) - anchored(Boy)).length(), before - 80);
  EXPECT_EQ(object(Boy).transform().localScale().x, 1);  // facing the burger on his right
}

TEST_F(Virus9Test, CaughtTheBurgerFailsOnceAndTheLevelReloads) {
  struct Case {
    const char* name;
    bool held;
  };
  const Case kCases[] = {{"WhileHeld", true}, {"LeftNearHim", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Virus9");
    game.frames(1);
    virus_test::ReloadWatch reloads(game);
    if (c.held) {
      ASSERT_TRUE(slideUntil(Burger, Boy, [&] { return level().over; }));
    } else {
      drag(Burger, at(Boy) + engine::Vec2{250, 0});
      ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
    }
    EXPECT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    EXPECT_FALSE(dragEnabled(Burger));
    EXPECT_EQ(playing(steps), 0);
    const engine::Vec2 stopped = anchored(Boy);
    game.advance(0.3f);
    EXPECT_EQ(anchored(Boy).x, stopped.x);
    EXPECT_EQ(wrong().size(), 1u);
    reloads.expectOneReload();
    EXPECT_FALSE(level().started);
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace virus9_test
