// CaptainMary11 through its scene: the bats fly along the rows the warnings
// took from Mary and the bearded crewman; in one empty row they meet,
// explode and win once; a bat that meets a person fails and reloads.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary11.h"

namespace captain_mary11_test {

using level_test::DragTest;

// Moves people between rows and follows the bats by the clock: two seconds until the warnings,
// then the warning itself, then a flight of four seconds from one side to the other. The rows are
// fixed when the warnings appear, so a test picks the bats' rows by moving people before that
// moment and clears them by moving people after it. The level's over and waiting flags tell how a
// flight ended.
const std::string Level = "Canvas/Level", Mary = Level + "/maryguy", Guy1 = Level + "/guy1",
                  Guy2 = Level + "/guy2", Bat1 = Level + "/bat1", Bat2 = Level + "/bat2",
                  Warning1 = Level + "/Warning1", Warning2 = Level + "/Warning2";

class CaptainMary11Test : public DragTest {
 public:
  CaptainMary11Test() { open("CaptainMary11"); }
  CaptainMary11& level() { return component<CaptainMary11>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Drags a person to a point given from the screen centre.
  void move(const std::string& who, engine::Vec2 to) { drag(who, at(Level) + to); }
  // Needs both warnings, so !warned() already holds when one of them has gone.
  bool warned() { return shown(Warning1) && shown(Warning2); }
};

TEST_F(CaptainMary11Test, BothBatsInOneEmptyRowMeetAndExplodeAndTheLevelWinsOnce) {
  const double start = now();
  move(Guy1, {250, 300});  // into Mary's row
  ASSERT_TRUE(runUntil([&] { return warned(); }, 2));
  EXPECT_NEAR(now() - start, 2, 0.05);
  EXPECT_NEAR(world(Warning1).y, world(Mary).y, 0.01f);
  EXPECT_NEAR(world(Warning2).y, world(Guy1).y, 0.01f);
  // Both people leave the shared row while the warnings show; the bats keep to the old row and
  // find only each other there.
  move(Mary, {-200, -150});
  move(Guy1, {250, -200});
  EXPECT_NEAR(world(Warning1).y, world(Level).y + 300, 1) << "the rows were taken when the warnings came";
  ASSERT_TRUE(runUntil([&] { return !warned(); }, 2));
  // The bats may already have moved a little when the warnings are seen to go. They cross 2100
  // units in 4 s, about 9 units a frame at 60 frames a second, which the tolerance of 20 covers.
  EXPECT_NEAR(anchored(Bat1).x, -1050, 20);
  EXPECT_NEAR(anchored(Bat2).x, 1050, 20);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_TRUE(shown(Level + "/Explosion"));
  EXPECT_FALSE(shown(Bat1));
  EXPECT_FALSE(shown(Bat2));
  for (const auto& who : {Mary, Guy1, Guy2}) EXPECT_FALSE(dragEnabled(who)) << who;
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary11Test, ABatThatMeetsAPersonFailsAndTheLevelReloads) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  // Nobody is moved, so people still stand in the warned rows. The limit of 8 s leaves room for 2
  // s of waiting, up to 2 s of warning and 4 s of flight.
  ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
  EXPECT_FALSE(shown(Level + "/Explosion"));
  for (const auto& who : {Mary, Guy1, Guy2}) EXPECT_FALSE(dragEnabled(who)) << who;
  const float x = anchored(Bat1).x;
  game.frames(5);
  EXPECT_EQ(anchored(Bat1).x, x) << "the bats stop";
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(CaptainMary11Test, BatsThroughEmptyRowsFlyOnAndTheNextWarningsComeTwoSecondsLater) {
  ASSERT_TRUE(runUntil([&] { return warned(); }, 2.1));
  // The two rows differ here, as nobody moved before the warnings, so the bats pass without
  // meeting. That both people now share a row does not matter.
  move(Mary, {-200, -250});  // out of her row during the warning
  move(Guy1, {250, -250});
  ASSERT_TRUE(runUntil([&] { return !warned(); }, 2));
  const double flying = now();
  ASSERT_TRUE(runUntil([&] { return level().waiting; }, 4.2));
  EXPECT_NEAR(now() - flying, 4, 0.05);
  // The bats have changed sides: the first began near -1050 and ends at 1050.
  EXPECT_NEAR(anchored(Bat1).x, 1050, 1);
  EXPECT_NEAR(anchored(Bat2).x, -1050, 1);
  EXPECT_FALSE(level().over);
  const double back = now();
  ASSERT_TRUE(runUntil([&] { return warned(); }, 2.1));
  EXPECT_NEAR(now() - back, 2, 0.05);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace captain_mary11_test
