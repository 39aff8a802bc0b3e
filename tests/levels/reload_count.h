#pragma once

// The scene loads from its making on, for the levels that reload once lost.

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "levels/level_fixture.h"

namespace level_test {

class ReloadCount {
 public:
  explicit ReloadCount(level_test::LevelTest& t)
      : t_(t), key_(t.game.scenes().sceneLoaded.addListener([this](engine::Scene&) { ++loads_; })) {}
  ~ReloadCount() { t_.game.scenes().sceneLoaded.removeListener(key_); }
  ReloadCount(const ReloadCount&) = delete;
  ReloadCount& operator=(const ReloadCount&) = delete;

  // The level has reloaded once, a second on still once, and passed nothing.
  void expectOnce() {
    ASSERT_TRUE(t_.runUntil([&] { return loads_ > 0; }, 5));
    t_.game.advance(1);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(t_.passes(), 0);
  }

 private:
  level_test::LevelTest& t_;
  engine::ListenerKey key_;
  int loads_ = 0;
};

}  // namespace level_test
