#pragma once

// The farm levels that can be lost reload their scene: the loads after the
// opening are counted.

#include <string>

#include "levels/drag_fixture.h"

namespace emily_test {

class ReloadTest : public level_test::DragTest {
 protected:
  void open(const std::string& scene) {
    DragTest::open(scene);
    key_ = game.scenes().sceneLoaded.addListener([this](engine::Scene&) { ++loads; });
  }
  void TearDown() override { game.scenes().sceneLoaded.removeListener(key_); }

  int loads = 0;

 private:
  engine::ListenerKey key_{};
};

}  // namespace emily_test
