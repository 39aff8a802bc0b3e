#pragma once

// The SmithJoe2 levels' tests: a level opened afresh for each row of a table,
// its time counted from then, and the one road a lost attempt takes.

#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace smith_joe2_test {

class SmithJoe2Test : public level_test::DragTest {
 public:
  // The scene loaded again, as a reload leaves it; its time starts now.
  void reopen(const std::string& scene) {
    game.loadScene(scene);
    game.frames(1);
    start_ = now();
  }
  using DragTest::runTo;
  // Frames until seconds have passed since the scene was opened.
  void runTo(double seconds) { DragTest::runTo(start_, seconds); }

  // The attempt is lost: within seconds one wrong effect shows under the
  // level and at it, then the scene loads once more and no pass is asked for.
  void expectFailsOnce(double seconds) {
    int loads = 0;
    const auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    struct Unlisten {
      SmithJoe2Test& t;
      engine::ListenerKey key;
      ~Unlisten() { t.game.scenes().sceneLoaded.removeListener(key); }
    } unlisten{*this, key};
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, seconds)) << "no wrong effect";
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5)) << "no reload";
    game.advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
  }

  double start_ = now();
};

}  // namespace smith_joe2_test
