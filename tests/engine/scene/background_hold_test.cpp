#include <gtest/gtest.h>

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

}  // namespace
