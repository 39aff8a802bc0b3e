// CaptainMary6 through its scene: taps turn the cannon up, right, left; three
// balls fired left drive the enemy ship off and win once; balls fired up or
// right come back to their own places after 3 s.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary6.h"

namespace captain_mary6_test {

using level_test::DragTest;

// Plays the cannon scene through taps and drags, then reads the outcome from the level's public
// fields and from the scene objects. A test aims with turn, drops a ball on the cannon with load,
// and advances the game clock to see where the ball or the ship ends up. The order matters: a ball
// dropped while the cannon is still turning is refused, so turn waits the movement out before it
// returns.
const std::string Level = "Canvas/Level", Cannon = Level + "/cannon", Enemy = Level + "/Enemy";

class CaptainMary6Test : public DragTest {
 public:
  CaptainMary6Test() { open("CaptainMary6"); }
  CaptainMary6& level() { return component<CaptainMary6>(Level); }
  static std::string ball(int i) { return Level + "/Ball" + std::to_string(i); }
  // Taps the cannon and lets it finish its turn.
  void turn(int times = 1) {
    for (int i = 0; i < times; ++i) {
      tap(Cannon);
      // The wait must outlast the turn, because the cannon ignores taps until it stands still.
      // With times 0 the loop does nothing and the cannon keeps pointing up.
      game.advance(0.6f);
    }
  }
  void load(int i) { drag(ball(i), Cannon); }
  // Signed degrees let a right turn read as -90, where a 0 to 360 reading would give 270.
  float angle() { return ExtensionMethods::ClampAngle_180(object(Cannon).transform().eulerAngles().z); }
};

TEST_F(CaptainMary6Test, ThreeShotsToTheLeftDriveTheShipOffAndWinOnce) {
  turn(2);
  EXPECT_EQ(level().cannonDir, 2);
  EXPECT_NEAR(angle(), 90, 0.5f);
  // The ship starts at x -250, as the miss test below checks. The first hit leaves it at 50 and
  // the second at 150, with its height unchanged.
  const float xs[] = {50, 150};
  for (int i = 1; i <= 2; ++i) {
    load(i);
    EXPECT_FALSE(dragEnabled(ball(i)));
    EXPECT_EQ(level().count, i);
    game.advance(0.6f);
    EXPECT_NEAR(anchored(Enemy).x, xs[i - 1], 0.5f);
    EXPECT_NEAR(anchored(Enemy).y, 426, 0.5f);
  }
  load(3);
  EXPECT_TRUE(level().over);
  game.advance(1);
  EXPECT_GT(anchored(Enemy).x, 300) << "the ship sails off";
  load(4);  // a fourth ball after the win stays a loose ball
  EXPECT_TRUE(component<TriggerEmitter>(ball(4)).enabled());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary6Test, ATapWhileTheCannonTurnsDoesNothing) {
  tap(Cannon);
  EXPECT_FALSE(component<ButtonExtended>(Cannon).interactable);
  EXPECT_FALSE(component<engine::Collider2D>(Cannon).enabled());
  tap(Cannon);
  // Had the second tap been taken or queued, the direction would now be 2 instead of 1.
  game.frames(2);
  EXPECT_EQ(level().cannonDir, 1);
  game.advance(0.6f);
  EXPECT_TRUE(component<ButtonExtended>(Cannon).interactable);
  EXPECT_TRUE(component<engine::Collider2D>(Cannon).enabled());
  EXPECT_NEAR(angle(), -90, 0.5f);
}

TEST_F(CaptainMary6Test, ABallDroppedOnTheTurningCannonIsNotLoaded) {
  tap(Cannon);
  load(1);
  EXPECT_TRUE(dragEnabled(ball(1)));
  EXPECT_TRUE(component<TriggerEmitter>(ball(1)).enabled());
  game.advance(1);
  EXPECT_EQ(level().count, 0);
  // Ball names count from 1 but ballPoses counts from 0, so Ball1 belongs to entry 0.
  EXPECT_NEAR(anchored(ball(1)).x, level().ballPoses[0].x, 0.5f) << "it went back to the pile";
}

TEST_F(CaptainMary6Test, AShotUpOrRightComesBackToItsOwnPlaceAfterThreeSeconds) {
  const struct {
    const char* name;
    int taps;
    engine::Vec2 away;  // the way the ball flies
  } kCases[] = {{"Up", 0, {0, 1}}, {"Right", 1, {1, 0}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh scene, since the one before leaves the cannon turned.
    game.loadScene("CaptainMary6");
    game.frames(1);
    turn(c.taps);
    const engine::Vec2 home = anchored(ball(2));
    load(2);
    const double fired = now();
    game.advance(1);
    const engine::Vec2 flying = anchored(ball(2));
    // The product picks out the flight axis: for Up it is just y, for Right just x.
    EXPECT_GT(flying.x * c.away.x + flying.y * c.away.y, 200);
    // Both runTo calls count from the shot, not from the last advance, so they bracket the 3 s
    // return by 0.05 s on either side.
    runTo(fired, 2.95);
    EXPECT_FALSE(dragEnabled(ball(2))) << "still away just before 3 s";
    runTo(fired, 3.05);
    EXPECT_TRUE(dragEnabled(ball(2)));
    EXPECT_TRUE(component<TriggerEmitter>(ball(2)).enabled());
    EXPECT_NEAR(anchored(ball(2)).x, home.x, 0.01f);
    EXPECT_NEAR(anchored(ball(2)).y, home.y, 0.01f);
    EXPECT_EQ(object(ball(2)).parent(), &object(Level));
    EXPECT_EQ(level().count, 0);
    EXPECT_NEAR(anchored(Enemy).x, -250, 0.01f) << "no hit";
  }
  EXPECT_EQ(passes(), 0);
}

}  // namespace captain_mary6_test
