// Level180 through its scene: the minute hand, held, follows the finger
// from mark to mark, ticking, and the level is won at twelve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/object/transform.h"
#include "levels/main/1xx/level180.h"
#include "levels/drag_fixture.h"

namespace level180_test {

using level_test::DragTest;

const std::string Clock = "Canvas/Level/Clock";
const std::string Minute = Clock + "/Minute";

class Level180Test : public DragTest {
 protected:
  void SetUp() override {
    open("Prison280");
    ticking().setClip(sound("tick", 1));
  }
  Level180& level() { return component<Level180>("Canvas/Level"); }
  engine::AudioSource& ticking() { return component<engine::AudioSource>(Clock); }
  // The finger at degrees from straight up, clockwise positive, 250 pixels
  // from the clock's centre.
  engine::Vec2 around(float degrees) {
    const float r = degrees * 3.14159265f / 180;
    return at(Clock) + engine::Vec2{250 * std::sin(r), 250 * std::cos(r)};
  }
  // Holds the hand (pointing at three at start) and moves the finger to
  // degrees, a frame at a time.
  void holdAndTurnTo(float degrees) {
    game.input().touchDown(0, at(Clock) + engine::Vec2{150, 0});
    game.frames(2);
    game.input().touchMove(0, around(degrees));
    game.frames(2);
  }
  float handAngle() {
    float z = object(Minute).transform().localEulerAngles().z;
    z = std::fmod(z, 360.0f);
    return z < 0 ? z + 360 : z;
  }
};

TEST_F(Level180Test, TurningTheHandToTwelveWinsOnceAfterASecond) {
  EXPECT_NEAR(handAngle(), 270, 0.1);
  holdAndTurnTo(60);
  EXPECT_TRUE(ticking().isPlaying());
  EXPECT_NEAR(handAngle(), 300, 0.1);  // two o'clock
  game.input().touchMove(0, around(5));
  game.frames(2);
  EXPECT_TRUE(level().over);
  EXPECT_NEAR(handAngle(), 0, 0.1);
  EXPECT_TRUE(correct().empty());
  // The ticking goes on while the finger stays; the hand no longer follows.
  game.input().touchMove(0, around(90));
  game.advance(1.05);
  EXPECT_TRUE(ticking().isPlaying());
  EXPECT_NEAR(handAngle(), 0, 0.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  release();
  EXPECT_FALSE(ticking().isPlaying());
  // Turning it away and back changes nothing.
  holdAndTurnTo(-90);
  game.input().touchMove(0, around(0));
  game.frames(2);
  release();
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// The finger's angle from straight up (clockwise positive), the mark the
// hand jumps to (its rotation, counter-clockwise) and whether that wins.
struct TurnCase {
  const char* name;
  float degrees;
  float handAngle;
  bool wins;
};

class Level180Turn : public Level180Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level180Turn, TheHandJumpsToTheNearestMark) {
  const TurnCase& c = GetParam();
  holdAndTurnTo(c.degrees);
  EXPECT_NEAR(handAngle(), c.handAngle, 0.1);
  EXPECT_EQ(level().over, c.wins);
  release();
  EXPECT_FALSE(ticking().isPlaying());
  EXPECT_FALSE(level().pressing);
  game.advance(1.2);
  // A release leaves the hand where it stands.
  EXPECT_NEAR(handAngle(), c.handAngle, 0.1);
  EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
}

const TurnCase kTurns[] = {
    {"TenLeftOfUpWins", -10, 0, true},
    {"TenRightOfUpWins", 10, 0, true},
    {"TwentyLeftIsEleven", -20, 30, false},
    {"TwentyRightIsOne", 20, 330, false},
    {"StraightDownIsSix", 180, 180, false},
    {"LeftIsNine", -90, 90, false},
    {"FiveOClock", 150, 210, false},
};
INSTANTIATE_TEST_SUITE_P(Angles, Level180Turn, ::testing::ValuesIn(kTurns),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Level180Sector, BordersGoToTheMarkAwayFromTwelve) {
  EXPECT_EQ(Level180::Sector(0), 0);
  EXPECT_EQ(Level180::Sector(14.9f), 0);
  EXPECT_EQ(Level180::Sector(15), 11);
  EXPECT_EQ(Level180::Sector(-15), 1);
  EXPECT_EQ(Level180::Sector(45), 10);
  EXPECT_EQ(Level180::Sector(-45), 2);
  EXPECT_EQ(Level180::Sector(165), 6);
  EXPECT_EQ(Level180::Sector(-164), 5);
  EXPECT_EQ(Level180::Sector(-180), 6);
}

// Pressing beside the hand does not hold it.
TEST_F(Level180Test, FingerBesideTheHandTurnsNothing) {
  game.input().touchDown(0, at(Clock) + engine::Vec2{-150, -150});
  game.frames(2);
  game.input().touchMove(0, around(0));
  game.frames(2);
  EXPECT_FALSE(level().pressing);
  EXPECT_NEAR(handAngle(), 270, 0.1);
  EXPECT_FALSE(ticking().isPlaying());
  release();
}

}  // namespace level180_test
