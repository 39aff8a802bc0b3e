#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/scene/scene_fixture.h"

using scenetest::SceneFixture;

namespace {

TEST_F(SceneFixture, AParsedBackgroundLoadSwitchesAtTheNextFrameAndWaitsWhileHeld) {
  mgr.loadScene("plain");
  frame();
  auto op = mgr.loadSceneAsync("keep");
  mgr.finishParsing();
  mgr.holdBackgroundLoads(true);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(mgr.activeSceneName(), "plain");
  EXPECT_FALSE(op->isDone());
  mgr.holdBackgroundLoads(false);
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "keep");
  EXPECT_TRUE(op->isDone());
}

// However fast the parse, a framed load never switches in the frame that
// started it: the wait gives the parse time to end before that frame does.
TEST_F(SceneFixture, AFramedBackgroundLoadSwitchesOnlyAfterAFrameStartWaitedForIt) {
  mgr.loadScene("plain");
  frame();
  mgr.setFramedLoads(true);
  auto op = mgr.loadSceneAsync("keep");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "plain");
  EXPECT_FALSE(op->isDone());
  mgr.finishParsing();
  frame();
  EXPECT_EQ(mgr.activeSceneName(), "keep");
  EXPECT_TRUE(op->isDone());
}

}  // namespace
