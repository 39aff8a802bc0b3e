// Emily5 through its scene: the cow woken frees the tap; the tap on its pipe
// and the cloud off the sun make the flowers bloom a second later.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"

namespace emily5_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Cow = Level + "/CowSleeping", Valve = Level + "/Valve", Pipe = Level + "/Pipe/valveTrig";
const std::string Cloud = Level + "/Cloud", Sun = Level + "/Sun";
const engine::Vec2 Away{540, 1250};

class Emily5Test : public DragTest {
 protected:
  void SetUp() override { open("Emily5"); }
  void wakeCow() {
    tap(Cow);
    game.frames(2);
  }
  void valveOn() { ASSERT_TRUE(slideUntil(Valve, Pipe, [&] { return !component<TriggerEmitter>(Valve).enabled(); })); }
  void cloudOff() { drag(Cloud, Away); }
  bool bloomed() { return object(Level + "/Flower1").activeSelf(); }
};

// The tap and the sun in either order: the flowers bloom a second after
// the second of them, and the level is won once.
class Emily5Order : public Emily5Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Emily5Order, WaterAndSunBloomASecondAfterTheLastOfThem) {
  const bool valveFirst = GetParam();
  wakeCow();
  if (valveFirst) valveOn(); else cloudOff();
  game.advance(2);
  EXPECT_FALSE(bloomed());
  if (valveFirst) cloudOff(); else valveOn();
  EXPECT_TRUE(object(Level + "/Water").activeSelf());
  game.advance(0.8f);
  EXPECT_FALSE(bloomed());
  game.advance(0.3f);
  ASSERT_TRUE(bloomed());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(object(Level + "/Sprout" + std::to_string(i)).activeSelf());
    EXPECT_TRUE(object(Level + "/Flower" + std::to_string(i)).activeSelf());
  }
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:👧");
  game.advance(1);
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😄");
  EXPECT_NEAR(object(Level + "/Flower1").transform().localScale().x, 1, 0.01f);
  game.advance(0.4f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The cloud back over the sun and off again after the bloom: no second win.
  drag(Cloud, Sun);
  drag(Cloud, Away);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, Emily5Order, ::testing::Values(true, false),
                         [](const auto& p) { return std::string(p.param ? "ValveFirst" : "SunFirst"); });

TEST_F(Emily5Test, TheCloudBackWithinTheSecondHoldsTheBloomUntilItLeavesAgain) {
  wakeCow();
  valveOn();
  cloudOff();
  game.advance(0.5f);
  drag(Cloud, Sun);
  game.advance(2);
  EXPECT_FALSE(bloomed());
  cloudOff();
  game.advance(1.1f);
  EXPECT_TRUE(bloomed());
  expectPassesOnce();
}

TEST_F(Emily5Test, TheTapCannotBeTakenWhileTheCowSleeps) {
  const engine::Vec3 home = world(Valve);
  drag(Valve, Pipe);
  EXPECT_NEAR(world(Valve).x, home.x, 0.5f);
  EXPECT_NEAR(world(Valve).y, home.y, 0.5f);
  EXPECT_FALSE(object(Level + "/Water").activeSelf());
  cloudOff();
  game.advance(3);
  EXPECT_FALSE(bloomed());
  wakeCow();
  EXPECT_TRUE(object(Level + "/CowAwake").activeSelf());
  valveOn();
  EXPECT_NEAR(world(Valve).x, world(Pipe).x, 0.5f) << "set at once on its pipe";
  EXPECT_NEAR(world(Valve).y, world(Pipe).y, 0.5f);
  game.advance(1.1f);
  EXPECT_TRUE(bloomed());
}

}  // namespace emily5_test
