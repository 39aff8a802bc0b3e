#pragma once

// Drags with the finger held between steps, for the levels whose pieces
// are dragged onto targets.

#include <algorithm>
#include <string>

#include "levels/main/level_fixture.h"

namespace level_test {

class DragTest : public LevelTest {
 public:
  using LevelTest::LevelTest;

 protected:
  engine::Vec2 at(const std::string& path) { return engine::TestInputDriver::screenPointOf(object(path)); }
  // Finger 0 down on from; moveTo slides it over seconds; it stays down
  // until release.
  void press(const std::string& from) {
    game.input().touchDown(0, at(from));
    game.frames(1);
  }
  void moveTo(engine::Vec2 to, float seconds = 0.3f) {
    engine::Vec2 start = game.input().screenPoint(lastPoint_);
    int n = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= n; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(n);
      game.input().touchMove(0, engine::Vec2{start.x + (to.x - start.x) * t, start.y + (to.y - start.y) * t});
      game.frames(1);
    }
    lastPoint_ = to;
  }
  void release() {
    game.input().touchUp(0);
    game.frames(1);
  }
  void drag(const std::string& from, engine::Vec2 to) {
    lastPoint_ = at(from);
    press(from);
    moveTo(to);
    release();
  }
  void drag(const std::string& from, const std::string& to) { drag(from, at(to)); }
  engine::Vec2 anchored(const std::string& path) { return object(path).transform().anchoredPosition(); }

  engine::Vec2 lastPoint_{};
};

}  // namespace level_test
