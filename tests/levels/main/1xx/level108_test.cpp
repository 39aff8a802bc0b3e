// Level108 through its scene: with the phone upside down the bottle points
// down, and a shake then squirts the mayonnaise onto the chips.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "levels/main/1xx/level108.h"
#include "levels/drag_fixture.h"

namespace level108_test {

using engine::DeviceOrientation;
using level_test::DragTest;
using level_test::ShakeCase;

// Turns and shakes a simulated phone and follows the bottle's angle, the squirt object and the
// alpha of the mayonnaise image up to the win. A shake counts only once the bottle has turned
// down, and the bottle then stays down even if the phone is turned back. The tests therefore vary
// the order of turn and shake: no turn at all, turn first, shake first, and a phone already upside
// down at the start.
const std::string L = "Canvas/Level/";
const std::string Bottle = L + "Bottle", Mayo = L + "Mayonnaise", Squirt = L + "Squirt";

class Level108Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level108& level() { return component<Level108>("Canvas/Level"); }
  float bottleAngle() { return object(Bottle).transform().eulerAngles().z; }
  float mayo() { return component<engine::Image>(Mayo).color().a; }
};

// In portrait no reading ever pours, the hardest shake included.
class Level108Portrait : public Level108Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level108Portrait, ShakingInPortraitNeverPours) {
  open("Agent208");
  playShake(GetParam());
  // Longer than the 3 s a pour takes to win, so a late win would show up here.
  game.advance(4);
  EXPECT_FALSE(level().shaked);
  EXPECT_TRUE(level().bottleUp);
  EXPECT_NEAR(bottleAngle(), 0, 0.01);
  EXPECT_FALSE(object(Squirt).activeSelf());
  EXPECT_EQ(mayo(), 0);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Readings, Level108Portrait, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level108Test, UpsideDownTheFirstShakePoursAndWinsOnceAfterThreeSeconds) {
  open("Agent208");
  // At 0.3 s the clip is over before the 0.5 s wait below ends; a count of 0 after the second turn
  // then proves it was not started again.
  auto squeak = sound("bottle_turn", 0.3);
  component<engine::AudioSource>("Canvas/Level").setClip(squeak);
  turn(DeviceOrientation::PortraitUpsideDown);
  EXPECT_FALSE(level().bottleUp);
  EXPECT_NEAR(bottleAngle(), 180, 0.01);
  EXPECT_EQ(playing(squeak), 1);
  // Turned back, the bottle stays down and the sound does not come again.
  game.advance(0.5);
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::PortraitUpsideDown);
  EXPECT_NEAR(bottleAngle(), 180, 0.01);
  EXPECT_EQ(playing(squeak), 0);
  // The phone is upright again for the shake, so the pour depends on the bottle having turned, not
  // on how the phone is held now.
  turn(DeviceOrientation::Portrait);
  EXPECT_FALSE(level().shaked);

  double shaken = game.ctx().time().time;
  game.input().shake(0.25f);
  EXPECT_TRUE(level().shaked);
  EXPECT_TRUE(object(Squirt).activeSelf());
  game.advance(0.6);
  EXPECT_EQ(mayo(), 0);  // the pour waits 1 s
  // About 1.75 s after the shake, some 0.75 s into the fade, the mayonnaise must be partly
  // visible: neither still hidden nor already full.
  game.advance(1.15);
  EXPECT_GT(mayo(), 0.3f);
  EXPECT_LT(mayo(), 0.9f);
  game.input().shake(0.25f);  // a second shake changes nothing
  // Steps frame by frame to catch the moment of the win; the bound of 120 lets a missing win fail
  // the assertion instead of looping forever.
  for (int i = 0; i < 120 && correct().empty(); ++i) game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_NEAR(game.ctx().time().time - shaken, 3, 0.1);
  EXPECT_EQ(component<engine::Image>(Mayo).color(), (engine::Color{1, 1, 1, 1}));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.input().shake(0.25f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level108Test, AShakeBeforeTheTurnIsForgottenAndTheNextOnePours) {
  open("Agent208");
  game.input().shake(0.25f);
  game.advance(1);
  turn(DeviceOrientation::PortraitUpsideDown);
  // Waits past the 3 s of a pour, so an early shake that had been remembered would have won by
  // now.
  game.advance(4);
  EXPECT_FALSE(level().shaked);
  EXPECT_TRUE(correct().empty());
  game.input().shake(0.25f);
  EXPECT_TRUE(level().shaked);
  EXPECT_GT(runUntilPassed(), 0);
}

TEST_F(Level108Test, AlreadyUpsideDownWhenTheSceneStartsTheBottleTurnsAtOnce) {
  // Set before open(), so the level finds this orientation when it starts and no turn follows.
  game.input().orientation(DeviceOrientation::PortraitUpsideDown);
  open("Agent208");
  EXPECT_FALSE(level().bottleUp);
  EXPECT_NEAR(bottleAngle(), 180, 0.01);
  EXPECT_EQ(level().shakeDetectionThreshold, 9);
  EXPECT_FLOAT_EQ(level().lowPassFilterFactor, 1.0f / 300);
}

}  // namespace level108_test
