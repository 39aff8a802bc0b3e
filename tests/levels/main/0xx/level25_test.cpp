// Level25 through its scene: a lighter shake pops the bottle's cap (its
// threshold: shake_threshold_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "levels/main/0xx/level25.h"
#include "levels/drag_fixture.h"

namespace level25_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level25Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

TEST_F(Level25Test, Level25TheShakePopsTheCapUpAndWinsTwoSecondsLater) {
  open("Tom125");
  auto& cap = object(L + "Kapak").transform();
  float y0 = cap.position().y;
  game.input().shake(0.25f, 2.5f);
  EXPECT_TRUE(component<Level25>("Canvas/Level").shaked);
  game.advance(1);
  // 400 units a second, straight up.
  EXPECT_NEAR(cap.position().y - y0, 400 * (1 + 0.25f + 1.0f / 60), 20);
  EXPECT_TRUE(correct().empty());
  game.input().shake(0.25f, 4);
  game.advance(0.8);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.input().shake(0.25f, 4);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level25_test
