// The helicopter and the tank: the left control while the helicopter hovers in reach shoots it down and wins once;
// the right control turns the tank on the agent and fails once; the left control out of reach only turns the tank.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/level_fixture.h"
#include "levels/stories/agent/agent18.h"

namespace agent18_test {

using level_test::LevelTest;

class Agent18Test : public LevelTest {
 public:
  Agent18Test() { open("Agent18"); }
  Agent18& level() { return component<Agent18>("Canvas/Level"); }
  float copterX() { return object("Canvas/Level/Copter").transform().anchoredPosition().x; }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void press(const std::string& control) {
    tap("Canvas/Level/" + control);
    game.frames(2);
  }
};

TEST_F(Agent18Test, TheLeftControlOnTheHoveringHelicopterShootsItDownOnce) {
  press("LeftControl");  // out of reach: the tank only turns
  EXPECT_TRUE(shown("Canvas/Level/TankLeft"));
  EXPECT_TRUE(correct().empty());
  game.advance(1.5f);
  ASSERT_TRUE(level().isTouching);
  const float x = copterX();
  game.advance(1);
  EXPECT_FLOAT_EQ(copterX(), x) << "it hovers in reach";
  press("LeftControl");
  EXPECT_TRUE(shown("Canvas/Level/Copter/Explosion"));
  press("LeftControl");
  press("RightControl");  // decided: neither a second win nor a loss
  EXPECT_TRUE(shown("Canvas/Level/Agent"));
  game.advance(1);
  EXPECT_LT(object("Canvas/Level/Copter").transform().anchoredPosition().y, 300) << "it falls";
  EXPECT_GT(runUntilPassed(), 0.5);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent18Test, TheRightControlTurnsTheTankOnTheAgentAndFailsOnce) {
  game.advance(2);
  press("RightControl");
  EXPECT_TRUE(shown("Canvas/Level/TankRight"));
  EXPECT_TRUE(shown("Canvas/Level/AgentHit"));
  press("LeftControl");  // lost: no shot after it
  EXPECT_FALSE(shown("Canvas/Level/Copter/Explosion"));
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

TEST_F(Agent18Test, AHelicopterPastTheTankGetsAwayAndFails) {
  object("Canvas/Level/tank").setActive(false);  // nothing in its way
  ASSERT_TRUE(runUntil([&] { return level().over; }, 7));
  EXPECT_GT(copterX(), 200);
  EXPECT_LT(copterX(), 205);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
  EXPECT_EQ(passes(), 0);
}

}  // namespace agent18_test
