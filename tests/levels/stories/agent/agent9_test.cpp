// The chase: the police car sent in time knocks the villain over and wins once; sent late, or not at all, the agent
// reaches the end of his street, and the level shows one wrong effect and reloads once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/transform.h"
#include "levels/level_fixture.h"

namespace agent9_test {

using level_test::LevelTest;

// Plays the chase in real time, so each outcome depends on when the button is pressed. The winning
// test checks the hit by taking positions shortly after the car appears and finding them unchanged
// a second later. The losing test runs three ways of being late through the same checks, reloading
// the scene for each.
class Agent9Test : public LevelTest {
 public:
  Agent9Test() { open("Agent9"); }
  engine::Vec2 pos(const std::string& path) { return object(path).transform().anchoredPosition(); }
  // The two frames after the tap let the level act on it before the caller looks at the result.
  void press(const std::string& path) {
    tap(path);
    game.frames(2);
  }
};

TEST_F(Agent9Test, TheCarSentInTimeKnocksTheVillainOverAndWinsOnce) {
  game.advance(0.5f);
  press("Canvas/Level/Cover");
  EXPECT_TRUE(object("Canvas/Level/Button").activeSelf());
  press("Canvas/Level/Button");
  EXPECT_TRUE(object("Canvas/Level/Light/Green").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Light/Red").activeSelf());
  ASSERT_TRUE(runUntil([&] { return pos("Canvas/Level/car").y > -100; }, 4));
  game.advance(0.8f);
  const engine::Vec2 agent = pos("Canvas/Level/Agent"), car = pos("Canvas/Level/car");
  game.advance(1);
  EXPECT_EQ(pos("Canvas/Level/Agent"), agent) << "the hit stops the race";
  EXPECT_EQ(pos("Canvas/Level/car"), car);
  // 270 degrees is the same pose as -90, a quarter turn from upright.
  EXPECT_NEAR(object("Canvas/Level/Villain").transform().localEulerAngles().z, 270, 1) << "he lies on the ground";
  press("Canvas/Level/Button");  // the button works once
  EXPECT_GT(runUntilPassed(), 1);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

struct LateCase {
  const char* name;
  std::function<void(Agent9Test&)> play;
};

TEST_F(Agent9Test, TheAgentAtTheEndOfHisStreetFailsOnce) {
  const LateCase kCases[] = {
      {"NothingPressed", [](Agent9Test&) {}},
      {"CoverOnly", [](Agent9Test& t) { t.press("Canvas/Level/Cover"); }},
      {"ButtonTooLate",
       [](Agent9Test& t) {
         t.press("Canvas/Level/Cover");
         // Opening the cover early does not help: the button pressed 3.6 s later still loses the
         // race.
         t.game.advance(3.6);
         t.press("Canvas/Level/Button");
       }},
  };
  for (const LateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent9");
    game.frames(1);
    int loads = 0;
    // Added after the test's own loadScene, so loads starts at 0 and counts just the reload that
    // the failure brings.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 7));
    EXPECT_EQ(wrong().size(), 1u);
    EXPECT_NEAR(pos("Canvas/Level/Agent").x, pos("Canvas/Level/AgentGoal").x, 1);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace agent9_test
