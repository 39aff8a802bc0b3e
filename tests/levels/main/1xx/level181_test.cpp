// Level181 through its scene: rubbing the child for 1 s makes it smile,
// for 2 s laugh and win; lifting the finger before starts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/main/1xx/level181.h"
#include "levels/drag_fixture.h"

namespace level181_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Kid = L + "Kid";
const char* kCalm = "emoji:😐";
const char* kSmile = "emoji:🙂";
const char* kLaugh = "emoji:😆";

class Level181Test : public DragTest {
 protected:
  void SetUp() override {
    open("Prison281");
    rubbing().setClip(sound("rub", 1));
  }
  Level181& level() { return component<Level181>("Canvas/Level"); }
  engine::AudioSource& rubbing() {
    auto* s = object("Canvas/Level").getComponent<engine::AudioSource>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Moves finger 0, already down at p, to and fro 20 pixels a frame (or
  // lets it rest) for seconds.
  void rubFor(engine::Vec2 p, float seconds, bool moving = true) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f) && !level().over; ++i) {
      if (moving) game.input().touchMove(0, p + engine::Vec2{i % 2 ? 0.0f : 20.0f, 0});
      game.frames(1);
    }
  }
  engine::Vec2 downOnKid() {
    engine::Vec2 p = at(Kid);
    game.input().touchDown(0, p);
    game.frames(1);
    return p;
  }
};

TEST_F(Level181Test, TwoSecondsOfRubbingSmileThenLaughAndWinOnce) {
  auto laugh = sound("laugh", 0.5);
  level().laughSound.name = "laugh";
  EXPECT_EQ(sprite(Kid), kCalm);
  EXPECT_FALSE(rubbing().isPlaying());

  engine::Vec2 p = downOnKid();
  EXPECT_TRUE(rubbing().isPlaying());
  rubFor(p, 1.1f);
  EXPECT_EQ(level().glass1Stage, 1);
  EXPECT_EQ(sprite(Kid), kSmile);
  rubFor(p, 2);
  ASSERT_TRUE(level().over);
  EXPECT_GT(level().glass1Timer, 2);
  EXPECT_LT(level().glass1Timer, 2 + 1.5f / 60);
  EXPECT_EQ(sprite(Kid), kLaugh);
  EXPECT_FALSE(rubbing().isPlaying());
  EXPECT_EQ(playing(laugh), 1);
  // The win comes a second later, at the level and under it.
  EXPECT_TRUE(correct().empty());
  game.advance(1.05);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Lifting now, and a fresh rub, change nothing.
  release();
  p = downOnKid();
  rubFor(p, 2.5f);
  release();
  EXPECT_EQ(sprite(Kid), kLaugh);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// Rubbing sessions, each lifted at its end, then the face the child keeps.
struct RubCase {
  const char* name;
  std::vector<float> sessions;
  bool moving;
  bool onKid;
  bool wins;
};

class Level181Rub : public Level181Test, public ::testing::WithParamInterface<RubCase> {};

TEST_P(Level181Rub, OnlyTwoUnbrokenSecondsOfRubbingWin) {
  const RubCase& c = GetParam();
  const engine::Vec2 p = at(Kid) + (c.onKid ? engine::Vec2{} : engine::Vec2{-450, 0});
  for (float s : c.sessions) {
    game.input().touchDown(0, p);
    game.frames(1);
    rubFor(p, s, c.moving);
    release();
  }
  game.advance(1.2);
  EXPECT_EQ(level().over, c.wins);
  EXPECT_EQ(sprite(Kid), c.wins ? kLaugh : kCalm);
  EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (!c.wins) {
    EXPECT_EQ(level().glass1Timer, 0);
    EXPECT_EQ(level().glass1Stage, 0);
    EXPECT_FALSE(rubbing().isPlaying());
  }
}

const RubCase kRubs[] = {
    {"Resting3s", {3}, false, true, false},
    {"Rub1_5sThenLift", {1.5f}, true, true, false},
    {"Rub1_9sTwice", {1.9f, 1.9f}, true, true, false},
    {"Rub1_9sThen2_1s", {1.9f, 2.1f}, true, true, true},
    {"Rub2_1s", {2.1f}, true, true, true},
    {"BesideTheChild3s", {3}, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Sessions, Level181Rub, ::testing::ValuesIn(kRubs),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level181Test, ASmileLostOnLiftingAndARestKeepsTheTimer) {
  engine::Vec2 p = downOnKid();
  rubFor(p, 1.5f);
  EXPECT_EQ(sprite(Kid), kSmile);
  float rubbed = level().glass1Timer;
  game.advance(2);  // resting, still pressed
  EXPECT_FLOAT_EQ(level().glass1Timer, rubbed);
  EXPECT_EQ(sprite(Kid), kSmile);
  EXPECT_FALSE(level().over);
  release();
  EXPECT_EQ(sprite(Kid), kCalm);
  EXPECT_EQ(level().glass1Timer, 0);
  EXPECT_FALSE(rubbing().isPlaying());
}

}  // namespace level181_test
