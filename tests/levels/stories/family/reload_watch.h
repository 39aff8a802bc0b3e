#pragma once

// For the levels a wrong answer reloads: counts the scene loads from its
// making until it goes out of scope.

#include <gtest/gtest.h>

#include "levels/level_fixture.h"

namespace family_test {

class ReloadWatch {
 public:
  explicit ReloadWatch(level_test::LevelTest& t) : t_(t) {
    key_ = t_.game.scenes().sceneLoaded.addListener([this](engine::Scene&) { ++loads_; });
  }
  ~ReloadWatch() { t_.game.scenes().sceneLoaded.removeListener(key_); }
  ReloadWatch(const ReloadWatch&) = delete;
  ReloadWatch& operator=(const ReloadWatch&) = delete;

  // One wrong effect live, under the level's own object and at it.
  void expectOneWrongEffect() {
    ASSERT_EQ(t_.wrong().size(), 1u);
    level_test::LevelTest::expectAt(t_.wrong()[0]->gameObject(), t_.object("Canvas/Level"), t_.object("Canvas/Level"));
  }
  // The level reloads, once, and asks for no pass.
  void expectOneReload(float settle = 1) {
    ASSERT_TRUE(t_.runUntil([&] { return loads_ > 0; }, 5));
    t_.game.advance(settle);
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(t_.passes(), 0);
  }

 private:
  level_test::LevelTest& t_;
  engine::ListenerKey key_;
  int loads_ = 0;
};

}  // namespace family_test
