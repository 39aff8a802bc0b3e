#pragma once

// What the prison levels' tests share: shown objects by path, and the fail
// road seen from the player's side.

#include <functional>
#include <string>

#include "engine/scene/scene_manager.h"
#include "levels/drag_fixture.h"

namespace prison_test {

class PrisonTest : public level_test::DragTest {
 public:
  bool shown(const std::string& path) { return object(path).activeSelf(); }

  // Frames until the wrong effect shows (at most seconds), then whileShown,
  // then until the scene has loaded again: one effect, one reload, no pass.
  void expectOneFailure(double seconds = 5, const std::function<void()>& whileShown = {}) {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, seconds)) << "no wrong effect";
    EXPECT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    if (whileShown) whileShown();
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5)) << "no reload";
    game.advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
  // The guard who patrols the corridor outside the cell (Canvas/Level/Corridor/Guard), past its door at x 0.
  float guardX() { return anchored("Canvas/Level/Corridor/Guard").x; }
  // Until he is past the door walking out (or, back, walking home).
  void waitGuardPast(bool back) {
    ASSERT_TRUE(runUntil([&] { return back ? guardX() < -150 : guardX() > 150; }, 12));
  }
  // He caught Andy: the alarm sign has moved over the level.
  bool caught() { return object("Canvas/Level").find("Alarm") != nullptr; }

  // The scene afresh, for the next row of a table.
  void reopen() {
    game.loadScene(scene_);
    game.frames(1);
  }
};

}  // namespace prison_test
