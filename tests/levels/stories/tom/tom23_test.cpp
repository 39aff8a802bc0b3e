// Tom23 through its scene: the crab let go on the donkey bites it, and the
// scream wakes the bison when the donkey stands near it; the banana, free
// once the bison is up, brought to the gorilla wins.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/stories/tom/tom_test.h"

namespace {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Crab = Level + "/Crab", Donkey = Level + "/donkey";
const std::string Bison = Level + "/Bison", Awake = Level + "/BisonAwake", Banana = Level + "/Banana";
const std::string Gorilla = Level + "/gorilla";

class Tom23Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom23");
    crabStart = anchored(Crab);
  }
  // The donkey slid to `from` units left of the bison, level with it.
  void donkeyBeside(float from) {
    const engine::Vec2 to = anchored(Bison) - engine::Vec2{from, 0};
    drag(Donkey, at(Donkey) + (to - anchored(Donkey)));
  }
  // The crab slid onto the donkey until it bites, then let go.
  void bite() {
    ASSERT_TRUE(slideUntil(Crab, Donkey, [&] { return sprite(Donkey) == "emoji:😱"; }));
  }
  void crabHome() {
    game.advance(0.6f);
    EXPECT_NEAR(anchored(Crab).x, crabStart.x, 0.5f);
    EXPECT_NEAR(anchored(Crab).y, crabStart.y, 0.5f);
  }
  bool bisonUp() { return object(Awake).activeSelf() && !object(Bison).activeSelf(); }
  engine::Vec2 crabStart;
};

TEST_F(Tom23Test, TheScreamWakesTheBisonAndTheBananaFeedsTheGorillaOnce) {
  donkeyBeside(200);
  bite();
  EXPECT_TRUE(bisonUp());
  EXPECT_FALSE(component<TriggerEmitter>(Crab).enabled());
  crabHome();
  game.advance(0.5f);
  EXPECT_EQ(sprite(Donkey), "emoji:🫏");
  EXPECT_TRUE(component<TriggerEmitter>(Crab).enabled());
  ASSERT_TRUE(slideUntil(Banana, Gorilla, [&] { return !dragEnabled(Banana); }));
  EXPECT_FALSE(component<TriggerEmitter>(Banana).enabled());
  game.advance(0.5f);
  EXPECT_NEAR(object(Banana).transform().localScale().x, 0, 0.01f);
  EXPECT_NEAR(world(Banana).x, world(Gorilla).x, 0.5f);
  EXPECT_EQ(sprite(Gorilla), "emoji:🐵");
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  expectWinEffectAfter(0.9f);
  drag(Banana, Gorilla);
  expectPassesOnce();
}

TEST_F(Tom23Test, TheSleepingBisonKeepsTheBanana) {
  const engine::Vec2 banana = anchored(Banana);
  drag(Banana, Gorilla);
  EXPECT_EQ(anchored(Banana), banana);
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Tom23Test, TheCrabGoesBackFromAnywhereAndBitesOnlyTheDonkey) {
  // Let go on the sleeping bison, on the bare ground, and on the gorilla,
  // each way clear of the donkey.
  const engine::Vec2 drops[] = {at(Bison), at(Crab) + engine::Vec2{600, 0}, at(Crab) + engine::Vec2{560, 300}};
  for (const engine::Vec2& to : drops) {
    drag(Crab, to);
    crabHome();
    EXPECT_EQ(sprite(Donkey), "emoji:🫏") << to.x << ", " << to.y;
    EXPECT_TRUE(component<TriggerEmitter>(Crab).enabled());
  }
  EXPECT_FALSE(bisonUp());
}

struct ScreamCase {
  const char* name;
  float from;  // the donkey's distance to the bison when bitten
  bool wakes;
};

class Tom23Screams : public Tom23Test, public ::testing::WithParamInterface<ScreamCase> {};

TEST_P(Tom23Screams, TheBisonWakesOnlyWhenTheDonkeyStandsNearIt) {
  if (GetParam().from > 0) donkeyBeside(GetParam().from);
  bite();
  EXPECT_EQ(bisonUp(), GetParam().wakes);
  // Awake it stays awake; asleep it wakes at the next bite from near.
  crabHome();
  game.advance(0.5f);
  donkeyBeside(GetParam().wakes ? 500 : 150);
  bite();
  EXPECT_TRUE(bisonUp());
}

INSTANTIATE_TEST_SUITE_P(Tom23, Tom23Screams,
                         ::testing::Values(ScreamCase{"WhereItStands", 0, false}, ScreamCase{"JustTooFar", 280, false},
                                           ScreamCase{"JustNearEnough", 270, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
