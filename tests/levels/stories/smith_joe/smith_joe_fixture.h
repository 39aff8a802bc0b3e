#pragma once

// What the tests of Smith and Joe's levels share: a level played through its
// scene with drags and taps, and a failure seen through to its one reload.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/scene_manager.h"
#include "levels/drag_fixture.h"

namespace smith_joe_test {

class SmithJoeTest : public level_test::DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;

  bool shown(const std::string& path) { return object(path).activeSelf(); }

  // The scene loaded afresh, as for the next case of a table.
  void reopen(const std::string& scene) {
    game.loadScene(scene);
    game.frames(1);
  }

  // After a wrong answer: one wrong effect under the level within seconds,
  // then (once whileShown has checked the state the level keeps meanwhile)
  // exactly one reload of the scene, and no pass.
  void expectFailsOnce(double seconds, const std::function<void()>& whileShown = {}) {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, seconds));
    EXPECT_EQ(wrong().size(), 1u);
    EXPECT_EQ(wrong()[0]->gameObject().parent(), &object("Canvas/Level"));
    if (whileShown) whileShown();
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    game.frames(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
};

}  // namespace smith_joe_test
