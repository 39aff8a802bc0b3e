#pragma once

// What the cat's level tests share: the drag fixture, and the win that
// every level shows at its own object some time after the solving act.

#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace tom_test {

class TomTest : public level_test::DragTest {
 protected:
  // No correct effect for `seconds` from now, then one at the level's own
  // object within the next 0.15 s.
  void expectWinEffectAfter(float seconds) {
    game.advance(seconds);
    EXPECT_TRUE(correct().empty());
    game.advance(0.15f);
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  }
};

}  // namespace tom_test
