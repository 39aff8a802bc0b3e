// Level110 through its scene: rubbing the crying baby for 2 s without
// letting go makes it smile and break wind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/main/1xx/level110.h"
#include "levels/drag_fixture.h"

namespace level110_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Baby = L + "Baby";

class Level110Test : public DragTest {
 protected:
  void SetUp() override { open("Agent210"); }
  Level110& level() { return component<Level110>("Canvas/Level"); }
  // Finger 0 down at p, moving to and fro 20 pixels a frame (or
  // resting) for seconds, then lifted.
  void rub(engine::Vec2 p, float seconds, bool moving = true) {
    game.input().touchDown(0, p);
    game.frames(1);
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      if (moving) game.input().touchMove(0, p + engine::Vec2{i % 2 ? 0.0f : 20.0f, 0});
      game.frames(1);
    }
    release();
  }
  bool smiling() { return sprite(Baby) == "emoji:👼"; }
};

TEST_F(Level110Test, TwoSecondsOfRubbingMakeTheBabySmileAndBreakWindOnce) {
  auto* crying = object("Canvas/Level").getComponent<engine::AudioSource>();
  ASSERT_NE(crying, nullptr);
  EXPECT_TRUE(crying->loop());
  auto laugh = sound("laugh", 0.5);
  level().smileSound.name = "laugh";
  EXPECT_EQ(sprite(Baby), "emoji:👶");
  EXPECT_FALSE(object(L + "Wind").activeSelf());

  engine::Vec2 p = at(Baby);
  game.input().touchDown(0, p);
  game.frames(1);
  for (int i = 0; i < 240 && !level().over; ++i) {
    game.input().touchMove(0, p + engine::Vec2{i % 2 ? 0.0f : 20.0f, 0});
    game.frames(1);
  }
  ASSERT_TRUE(level().over);
  EXPECT_GT(level().glass1Timer, 2);
  EXPECT_LT(level().glass1Timer, 2 + 1.5f / 60);
  EXPECT_TRUE(smiling());
  EXPECT_FALSE(object(Baby + "/Tears").activeSelf());
  EXPECT_TRUE(object(L + "Wind").activeSelf());
  EXPECT_FALSE(crying->loop());
  EXPECT_EQ(crying->clip(), laugh);
  EXPECT_EQ(playing(laugh), 1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Rubbing on, and a fresh rub, change nothing.
  for (int i = 0; i < 30; ++i) {
    game.input().touchMove(0, p + engine::Vec2{i % 2 ? 0.0f : 20.0f, 0});
    game.frames(1);
  }
  release();
  rub(at(Baby), 0.5f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(smiling());
  expectPassesOnce();
}

// Rubbing sessions, each lifted at its end: only one that lasts past 2 s
// on its own wins; a finger resting or rubbing beside the baby counts
// nothing.
struct RubCase {
  const char* name;
  std::vector<float> sessions;
  bool moving;
  bool onBaby;
  bool wins;
};

class Level110Rub : public Level110Test, public ::testing::WithParamInterface<RubCase> {};

TEST_P(Level110Rub, OnlyTwoUnbrokenSecondsOfRubbingWin) {
  const RubCase& c = GetParam();
  // Beside: left of the baby, on the bare background.
  const engine::Vec2 p = at(Baby) + (c.onBaby ? engine::Vec2{} : engine::Vec2{-450, 0});
  for (float s : c.sessions) rub(p, s, c.moving);
  game.frames(2);
  EXPECT_EQ(level().over, c.wins);
  EXPECT_EQ(smiling(), c.wins);
  EXPECT_EQ(object(Baby + "/Tears").activeSelf(), !c.wins);
  EXPECT_EQ(correct().size(), c.wins ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  // Letting go loses what was rubbed.
  if (!c.wins) {
    EXPECT_EQ(level().glass1Timer, 0);
  }
}

const RubCase kRubs[] = {
    {"Resting3s", {3}, false, true, false},
    {"Rub1_9s", {1.9f}, true, true, false},
    {"Rub1_9sTwice", {1.9f, 1.9f}, true, true, false},
    {"Rub1_9sThen2_1s", {1.9f, 2.1f}, true, true, true},
    {"Rub2_1s", {2.1f}, true, true, true},
    {"BesideTheBaby3s", {3}, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Sessions, Level110Rub, ::testing::ValuesIn(kRubs),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level110Test, ARestingFingerKeepsTheRubbingDoneSoFar) {
  engine::Vec2 p = at(Baby);
  game.input().touchDown(0, p);
  game.frames(1);
  for (int i = 0; i < 60; ++i) {
    game.input().touchMove(0, p + engine::Vec2{i % 2 ? 0.0f : 20.0f, 0});
    game.frames(1);
  }
  float rubbed = level().glass1Timer;
  EXPECT_NEAR(rubbed, 1, 0.05);
  game.advance(2);  // resting, still pressed
  EXPECT_FLOAT_EQ(level().glass1Timer, rubbed);
  EXPECT_FALSE(level().over);
  for (int i = 0; i < 63; ++i) {
    game.input().touchMove(0, p + engine::Vec2{i % 2 ? 20.0f : 0.0f, 0});
    game.frames(1);
  }
  EXPECT_TRUE(level().over);
}

}  // namespace level110_test
