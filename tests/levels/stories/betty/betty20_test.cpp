// The UFO's way home: caught in turn by the ringed planet, the moon and the
// earth it circles each and lands; out of turn a planet does nothing, and an
// asteroid blows it up once.
#include <gtest/gtest.h>

#include "levels/stories/betty/betty_fixture.h"
#include "levels/stories/betty/betty20.h"

namespace betty20_test {

using betty_test::BettyTest;

class Betty20Test : public BettyTest {
 public:
  Betty20Test() { open("Betty20"); }
  Betty20& level() { return component<Betty20>("Canvas/Level"); }
  const Betty20::Planet* circling() { return level().ufo().planet; }
  const Betty20::Planet* planet(size_t i) { return &level().planets[i]; }
  // A planet dragged so that its centre ends at the point of the canvas.
  void planetTo(const char* path, engine::Vec2 canvas) {
    drag(path, at(path) + (canvas - anchored(path)));
  }
  // Each next planet some 350 from the last, so that its pull reaches the
  // circling UFO while their asteroids keep clear of it.
  void firstCatch() { planetTo("Canvas/Level/Planet1", {40, 330}); }
  void secondCatch() { planetTo("Canvas/Level/Planet2", {40, -20}); }
  void earthCatch() { planetTo("Canvas/Level/Earth", {40, -370}); }
};

TEST_F(Betty20Test, CaughtInTurnTheUfoLandsOnTheEarthAndPassesOnce) {
  firstCatch();
  ASSERT_EQ(circling(), planet(0));
  secondCatch();
  ASSERT_TRUE(runUntil([&] { return circling() == planet(1); }, 3)) << "caught as it comes round";
  earthCatch();
  ASSERT_TRUE(runUntil([&] { return circling() == planet(2); }, 3));
  EXPECT_TRUE(wrong().empty());
  game.advance(3 + 1.6);
  EXPECT_NEAR(level().planets[2].radius, 20, 0.5) << "it spirals in";
  EXPECT_NEAR(object("Canvas/Level/Ufo").transform().localScale().x, 0, 0.01);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Betty20Test, TheEarthBeforeTheOthersDoesNothing) {
  const engine::Vec2 ufo = anchored("Canvas/Level/Ufo");
  planetTo("Canvas/Level/Earth", ufo + engine::Vec2{-220, 0});
  game.frames(5);
  EXPECT_EQ(circling(), nullptr);
  EXPECT_FLOAT_EQ(anchored("Canvas/Level/Ufo").x, ufo.x) << "a free UFO stays where it is";
}

TEST_F(Betty20Test, TheEarthBeforeTheMoonDoesNothing) {
  firstCatch();
  ASSERT_EQ(circling(), planet(0));
  planetTo("Canvas/Level/Earth", {40, -20});
  game.advance(2.6);  // a whole turn past the earth's pull
  EXPECT_EQ(circling(), planet(0));
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Betty20Test, AnAsteroidBlowsTheUfoUpOnceAndTheLevelReloads) {
  planetTo("Canvas/Level/Planet2", anchored("Canvas/Level/Ufo") + engine::Vec2{0, -150});
  expectFailsOnce(4, [&] {
    EXPECT_TRUE(object("Canvas/Level/Boom").activeSelf());
    EXPECT_FALSE(object("Canvas/Level/Ufo").activeSelf());
  });
}

TEST_F(Betty20Test, ShortOfPlanetsItIsLoggedAndStaysStill) {
  engine::LogCapture logged;
  engine::GameObject& g = game.ctx().createObject("Short", &object("Canvas/Level"));
  Betty20& lacking = g.addComponent<Betty20>();
  lacking.planets.resize(2);
  lacking.asteroids.resize(4);
  game.frames(2);
  EXPECT_EQ(logged.count("needs 3 planets and 4 asteroids, has 2 and 4"), 1);
}

}  // namespace betty20_test
