// Fitness12 through its scene: the girl walks towards the shop and fails
// the try at x 550; the key opens the padlock, the target shows 0.6 s later
// and the rock on it breaks the shop and sends her running off.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/fitness/fitness12.h"
#include "levels/stories/fitness/fitness_test.h"

namespace {

using fitness_test::FitnessTest;

const std::string L = "Canvas/Level/", Girl = L + "Girl", Shutter = L + "Shutter", Target = L + "Target";

class Fitness12Test : public FitnessTest {
 public:
  Fitness12Test() { open("Fitness12"); }
  Fitness12& level() { return component<Fitness12>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void unlock() { drag(L + "key", Shutter); }
  // The rock thrown where the target is, shown or not.
  void throwRock() { drag(L + "rock", at(Target)); }
  float girlX() { return anchored(Girl).x; }
  // Loads of the scene over seconds.
  int loadsOver(double seconds) {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    game.advance(seconds);
    game.scenes().sceneLoaded.removeListener(key);
    return loads;
  }
};

TEST_F(Fitness12Test, TheRockOnTheUncoveredTargetBreaksTheShopAndSendsHerRunning) {
  unlock();
  EXPECT_FALSE(component<TriggerEmitter>(Shutter).enabled());
  game.advance(0.4);
  EXPECT_FALSE(shown(Target)) << "the target waits for the padlock to open";
  game.advance(0.3);
  ASSERT_TRUE(shown(Target));
  EXPECT_FALSE(shown(Shutter + "/Plank"));
  throwRock();
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite(L + "Shop"), "emoji:🏚️");
  EXPECT_EQ(sprite(Girl), "emoji:🏃‍♀️");
  const float x = girlX();
  game.advance(0.5);
  EXPECT_NEAR(girlX() - x, 150, 8) << "three times her walking speed";
  throwRock();  // again, after the win
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty()) << "running past the shop after the win fails nothing";
}

TEST_F(Fitness12Test, TheRockCountsOnlyOnceTheTargetIsShown) {
  throwRock();
  EXPECT_FALSE(level().over);
  unlock();
  game.advance(0.2);
  throwRock();  // the padlock is still opening
  EXPECT_FALSE(level().over);
  EXPECT_EQ(sprite(L + "Shop"), "emoji:🏪");
}

TEST_F(Fitness12Test, SheWalksAtHerSpeedAndReachingTheShopFailsOnceAndReloads) {
  const float x = girlX();
  game.advance(1);
  EXPECT_NEAR(girlX() - x, 100, 4);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 12));
  EXPECT_GE(girlX(), 550);
  EXPECT_LT(girlX(), 553);
  unlock();  // the key after the fail
  EXPECT_TRUE(component<TriggerEmitter>(Shutter).enabled());
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_EQ(loadsOver(3), 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_LT(girlX(), 0) << "she starts again from the left";
}

TEST_F(Fitness12Test, TheTryFailsFromXFiveHundredAndFifty) {
  struct Case {
    float x;
    bool fails;
  };
  for (const Case c : {Case{549, false}, Case{550, true}}) {
    SCOPED_TRACE(c.x);
    reopen("Fitness12");
    engine::tween::TweenSystem::of(game.ctx()).kill(level().girl);
    object(Girl).transform().setAnchoredPosition({c.x, anchored(Girl).y});
    game.frames(1);
    EXPECT_EQ(level().over, c.fails);
  }
}

}  // namespace
