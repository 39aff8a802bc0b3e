// The race: with the gate open and the villains' tyre burst the agent's car at the finish wins once; the closed gate
// crashes it, and the finish reached while the villains still drive fails, each with one reload.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/object/transform.h"
#include "levels/drag_fixture.h"

namespace agent16_test {

using level_test::DragTest;

// Plays the race by tap and drag, then judges it from the cars' anchored x and the recorded passes
// and failures. openGate() and nailIt() are the two moves; the tests differ in which of them they
// make and in whether the nail lands before or after the cars set off. The losing plays share one
// test, which loads the scene anew for each case.
class Agent16Test : public DragTest {
 public:
  Agent16Test() { open("Agent16"); }
  float x(const std::string& path) { return object(path).transform().anchoredPosition().x; }
  void openGate() {
    tap("Canvas/Level/GateButton");
    game.frames(2);
  }
  void nailIt() { drag("Canvas/Level/Nail", "Canvas/Level/VillainCar/nailTrig"); }
};

TEST_F(Agent16Test, NailedBeforeTheRaceTheVillainsNeverStartAndTheAgentWinsOnce) {
  openGate();
  nailIt();
  game.advance(2.5f);
  EXPECT_FALSE(object("Canvas/Level/Agent").activeSelf()) << "in his car";
  EXPECT_FLOAT_EQ(x("Canvas/Level/VillainCar"), -380) << "a burst tyre: it never starts";
  EXPECT_GT(x("Canvas/Level/AgentCar"), -380);
  EXPECT_GT(runUntilPassed(12), 3);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent16Test, NailedDuringTheRaceTheVillainsStopWhereTheyAre) {
  openGate();
  game.advance(2.6f);
  // The villains wait at x = -380, so a greater x proves they are already driving when the nail is
  // brought.
  ASSERT_GT(x("Canvas/Level/VillainCar"), -380);
  // The target is a child of the moving car, so the slide goes on until the nail's own
  // TriggerEmitter is disabled, taken here as the sign that it has stuck.
  ASSERT_TRUE(slideUntil("Canvas/Level/Nail", "Canvas/Level/VillainCar/nailTrig",
                         [&] { return !component<TriggerEmitter>("Canvas/Level/Nail").enabled(); }));
  const float stopped = x("Canvas/Level/VillainCar");
  game.advance(1);
  EXPECT_FLOAT_EQ(x("Canvas/Level/VillainCar"), stopped);
  EXPECT_GT(runUntilPassed(10), 1);
}

struct LostCase {
  const char* name;
  std::function<void(Agent16Test&)> play;
  bool crash;
};

TEST_F(Agent16Test, AClosedGateOrARunningRivalFailsOnce) {
  const LostCase kCases[] = {
      {"GateClosed", [](Agent16Test& t) { t.nailIt(); }, true},
      {"RivalStillDriving", [](Agent16Test& t) { t.openGate(); }, false},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("Agent16");
    game.frames(1);
    int loads = 0;
    // Added after the case's own load has had its frame, so that loads counts just the reload that
    // follows the failure.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 8));
    EXPECT_EQ(wrong().size(), 1u);
    EXPECT_EQ(object("Canvas/Level/Crash").activeSelf(), c.crash);
    const float car = x("Canvas/Level/AgentCar");
    game.frames(10);
    EXPECT_FLOAT_EQ(x("Canvas/Level/AgentCar"), car) << "the cars stop";
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace agent16_test
