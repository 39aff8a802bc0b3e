// The time bomb: blue cut inside its window, then red inside its own, defuses it once; a cut outside its window or
// the clock at zero sets it off once and the level reloads.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/label.h"
#include "levels/drag_fixture.h"
#include "levels/stories/agent/agent6.h"

namespace agent6_test {

using level_test::DragTest;

constexpr const char* kBlue = "Canvas/Level/cableBlue";
constexpr const char* kRed = "Canvas/Level/cableRed";

class Agent6Test : public DragTest {
 public:
  Agent6Test() { open("Agent6"); }
  Agent6& level() { return component<Agent6>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  std::string clock() { return component<engine::Label>("Canvas/Level/Clock/Time").text(); }
  // The scissors brought onto the cable with the clock standing, so that the
  // cut sees exactly secondsLeft: the frame after starts with a physics step.
  void cutAt(const std::string& cable, float secondsLeft) {
    const engine::Vec2 on = at(cable), from = at("Canvas/Level/Scissors");
    lastPoint_ = from;
    press("Canvas/Level/Scissors");
    moveTo(from + (on - from) * 0.45f);  // just short of the cable
    float& scale = game.ctx().time().timeScale;
    scale = 0;
    moveTo(on, 1.0f / 60);
    level().timer = secondsLeft;
    scale = 1.2f;  // one frame of 0.02 s, the physics step
    game.frames(1);
    scale = 1;
    release();
    game.advance(0.6f);  // back to its place
  }
  void expectBlownOnce() {
    EXPECT_TRUE(shown("Canvas/Level/Explosion"));
    EXPECT_FALSE(shown("Canvas/Level/Bomb"));
    EXPECT_TRUE(level().over);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 8));
    EXPECT_EQ(loads, 1);
    game.scenes().sceneLoaded.removeListener(key);
    EXPECT_EQ(passes(), 0);
    EXPECT_EQ(clock(), "00:40") << "the level starts afresh";
  }
};

TEST_F(Agent6Test, BlueThenRedInsideTheirWindowsDefusesOnce) {
  game.advance(12);
  drag("Canvas/Level/Scissors", kBlue);
  EXPECT_FALSE(shown(kBlue));
  EXPECT_EQ(level().count, 1);
  game.advance(8);
  drag("Canvas/Level/Scissors", kRed);
  EXPECT_FALSE(shown(kRed));
  EXPECT_TRUE(level().over);
  const std::string stopped = clock();
  game.advance(1);
  EXPECT_EQ(clock(), stopped) << "the clock stands once defused";
  EXPECT_GT(runUntilPassed(), 2);
  EXPECT_EQ(passes(), 1);
  EXPECT_FALSE(shown("Canvas/Level/Explosion"));
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent6Test, TheClockTicksDownBySecondsToZeroAndThenGoesOff) {
  EXPECT_EQ(clock(), "00:40");
  game.advance(1);
  EXPECT_EQ(clock(), "00:39");
  game.advance(30);
  EXPECT_EQ(clock(), "00:09");
  level().timer = 0.45f;
  game.frames(1);
  EXPECT_EQ(clock(), "00:00") << "the last half second reads zero";
  EXPECT_FALSE(level().over);
  game.advance(0.5f);
  EXPECT_EQ(clock(), "00:00");
  expectBlownOnce();
}

TEST_F(Agent6Test, ACutOutsideItsWindowSetsTheBombOff) {
  struct Case {
    const char* cable;
    float left;
    bool blows;
  };
  const Case kCases[] = {{kBlue, 31.0f, false}, {kBlue, 19.0f, false}, {kBlue, 31.01f, true}, {kBlue, 18.99f, true},
                         {kRed, 21.0f, false},  {kRed, 21.01f, true},  {kRed, 35, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.cable) + " at " + std::to_string(c.left));
    game.loadScene("Agent6");
    game.frames(1);
    cutAt(c.cable, c.left);
    EXPECT_FALSE(shown(c.cable));
    if (c.blows) {
      expectBlownOnce();
    } else {
      EXPECT_EQ(level().count, 1);
      EXPECT_FALSE(level().over);
      EXPECT_FALSE(shown("Canvas/Level/Explosion"));
    }
  }
}

// Red first still counts, but the blue cut after it cannot win: the clock runs out.
TEST_F(Agent6Test, RedBeforeBlueNeitherWinsNorFailsUntilTheClockRunsOut) {
  cutAt(kRed, 20);
  cutAt(kBlue, 19.5f);
  EXPECT_EQ(level().count, 2);
  EXPECT_FALSE(level().over);
  game.advance(19);
  EXPECT_TRUE(correct().empty());
  expectBlownOnce();
}

}  // namespace agent6_test
