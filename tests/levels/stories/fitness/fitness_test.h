#pragma once

// What the girl's level tests share: the drag fixture, and a fresh start of
// the scene that is playing (open() returns at once when the scene asked for
// is the active one, before the new load has come).

#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace fitness_test {

class FitnessTest : public level_test::DragTest {
 protected:
  void reopen(const std::string& scene) {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    open(scene);
    const bool loaded = runUntil([&] { return loads > 0; }, 1);
    game.scenes().sceneLoaded.removeListener(key);
    ASSERT_TRUE(loaded) << scene << " did not load again";
    game.frames(1);
  }
};

}  // namespace fitness_test
