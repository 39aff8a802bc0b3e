#pragma once

// Counts the loads of the active scene while it lives, for the levels that
// reload after a wrong answer.

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "tests/support/game_harness.h"

namespace virus_test {

class ReloadWatch {
 public:
  explicit ReloadWatch(harness::Game& game)
      : game_(game), key_(game.scenes().sceneLoaded.addListener([this](engine::Scene&) { ++loads_; })) {}
  ~ReloadWatch() { game_.scenes().sceneLoaded.removeListener(key_); }
  ReloadWatch(const ReloadWatch&) = delete;
  ReloadWatch& operator=(const ReloadWatch&) = delete;

  int loads() const { return loads_; }
  // Frames until the scene has loaded again (at most five seconds) and two
  // more, then exactly one load is expected.
  void expectOneReload() {
    for (int i = 0; i < 5 * 60 && loads_ == 0; ++i) game_.frames(1);
    game_.frames(2);
    EXPECT_EQ(loads_, 1);
  }

 private:
  harness::Game& game_;
  engine::ListenerKey key_;
  int loads_ = 0;
};

}  // namespace virus_test
