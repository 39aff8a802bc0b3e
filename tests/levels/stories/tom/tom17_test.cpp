// Tom17 through its scene: the feather lit at the big sun lights the fire
// pit once; the smoke that rises from it, brought to the small sun, lets the
// bird fly by and wins.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "levels/drag_fixture.h"

namespace tom17_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Feather = Level + "/Feather", BigSun = Level + "/sunTrigBig", SmallSun = Level + "/sunTrigSmall";
const std::string Pit = Level + "/fireTrig", Smoke = Level + "/Smoke";

class Tom17Test : public DragTest {
 protected:
  void SetUp() override { open("Tom17"); }
  bool lit() { return object(Feather + "/Flame").activeSelf(); }
  bool pitLit() { return object(Level + "/PitFire").activeSelf(); }
  void lightThePit() {
    ASSERT_TRUE(slideUntil(Feather, BigSun, [&] { return lit(); }));
    ASSERT_TRUE(slideUntil(Feather, Pit, [&] { return pitLit(); }));
  }
};

TEST_F(Tom17Test, TheFeatherLitAtTheBigSunLightsThePitAndTheSmokeRisesFromIt) {
  EXPECT_NE(component<engine::Image>(Feather).color(), engine::Color::white());
  lightThePit();
  EXPECT_EQ(component<engine::Image>(Feather).color(), engine::Color::white());
  EXPECT_FALSE(object(Smoke).activeSelf());
  game.advance(1.05f);
  ASSERT_TRUE(object(Smoke).activeSelf());
  EXPECT_FALSE(dragEnabled(Smoke));
  EXPECT_LT(world(Smoke).y, world(Level + "/PitFire").y + 60);
  game.advance(1);
  EXPECT_TRUE(dragEnabled(Smoke));
  EXPECT_EQ(component<engine::Image>(Smoke).color(), engine::Color::white());
}

TEST_F(Tom17Test, AnUnlitFeatherAtThePitDoesNothingAndThePitLightsOnce) {
  drag(Feather, Pit);
  game.advance(1.5f);
  EXPECT_FALSE(pitLit());
  EXPECT_FALSE(object(Smoke).activeSelf());
  lightThePit();
  game.advance(2.1f);
  const engine::Vec3 risen = world(Smoke);
  // Brought back to the pit, the lit feather starts no second smoke.
  drag(Feather, at(Feather) + engine::Vec2{0, 300});
  drag(Feather, Pit);
  game.advance(2.1f);
  EXPECT_EQ(world(Smoke), risen);
}

TEST_F(Tom17Test, TheSmokeAtTheSmallSunSendsTheBirdAndWinsOnce) {
  lightThePit();
  game.advance(2.1f);
  ASSERT_TRUE(slideUntil(Smoke, SmallSun, [&] { return !dragEnabled(Smoke); }));
  EXPECT_TRUE(component<engine::Animator>(Level).isInState("win"));
  EXPECT_TRUE(object(Level + "/Bird").activeSelf());
  game.advance(2.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

}  // namespace tom17_test
