// Fitness2 through its scene: the boy runs after the burger from its first
// drag; five seconds out of his reach make him slim and win, a touch fails.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness2.h"

namespace fitness2_test {

using level_test::DragTest;

const std::string Boy = "Canvas/Level/Boy", Burger = "Canvas/Level/Burger";

class Fitness2Test : public DragTest {
 public:
  Fitness2Test() { open("Fitness2"); }
  Fitness2& level() { return component<Fitness2>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Up and away to the far corner, then let go.
  void runAway() { drag(Burger, engine::Vec2{900, 1500}); }
};

TEST_F(Fitness2Test, KeptAwayFiveSecondsTheBoyTurnsSlimAndTheLevelPassesOnce) {
  runAway();
  EXPECT_TRUE(level().started);
  EXPECT_EQ(sprite(Boy), "emoji:🏃‍♂️");
  ASSERT_TRUE(runUntil([&] { return level().over; }, 6));
  EXPECT_GE(level().timer, 5.f);
  EXPECT_LT(level().timer, 5.1f) << "won on the first frame past five seconds";
  EXPECT_EQ(sprite(Boy), "emoji:🕺");
  EXPECT_TRUE(shown("Canvas/Level/Boy/Change"));
  EXPECT_FALSE(shown("Canvas/Level/Boy/Drop1"));
  EXPECT_FALSE(shown("Canvas/Level/Boy/Drop2"));
  drag(Burger, Boy);  // a touch after the win is ignored
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness2Test, SweatComesAtTwoAndFourSeconds) {
  runAway();
  const double start = now();
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/Boy/Drop1"); }, 3));
  EXPECT_NEAR(level().timer, 2, 0.05);
  EXPECT_FALSE(shown("Canvas/Level/Boy/Drop2"));
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/Boy/Drop2"); }, 3));
  EXPECT_NEAR(level().timer, 4, 0.05);
  EXPECT_LT(now() - start, 4.5);
}

TEST_F(Fitness2Test, CaughtBeforeFiveSecondsTheTryFailsOnceAndReloads) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  drag(Burger, Boy);
  EXPECT_TRUE(level().over);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return loads == 1; }, 5));
  game.advance(1);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_FALSE(level().started) << "the reloaded level waits for a new drag";
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(Fitness2Test, HeFacesTheWayHeRunsAndTheFaceFollowsTheBurgerBeforeTheChase) {
  const engine::Vec2 face = level().facePos;
  const engine::Vec2 boyAt = anchored(Boy);
  game.frames(2);
  // The burger lies to the right of and below the boy: the face leans that way.
  EXPECT_GT(anchored("Canvas/Level/Boy/Face").x, face.x);
  EXPECT_LT(anchored("Canvas/Level/Boy/Face").y, face.y);
  EXPECT_FALSE(level().started);
  EXPECT_EQ(anchored(Boy).x, boyAt.x);
  struct Case {
    const char* name;
    engine::Vec2 burger;  // screen point the burger is dragged to
    float scaleX;
  };
  const Case kCases[] = {{"Left", {80, 1400}, 1}, {"Right", {1000, 1400}, -1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Up first, clear of him, then across.
    lastPoint_ = at(Burger);
    press(Burger);
    moveTo({lastPoint_.x, c.burger.y});
    moveTo(c.burger);
    release();
    game.frames(3);
    ASSERT_FALSE(level().over);
    EXPECT_EQ(object(Boy).transform().localScale().x, c.scaleX);
  }
}

}  // namespace fitness2_test
