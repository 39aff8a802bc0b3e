// Level146 through its scene: a shake drops the apple, and the animation's
// end wins.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level146.h"
#include "levels/drag_fixture.h"

namespace level146_test {

using level_test::DragTest;
using level_test::ShakeCase;

const std::string Apple = "Canvas/Level/Apple";

class Level146Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level146& level() { return component<Level146>("Canvas/Level"); }
  float appleY() { return object(Apple).transform().anchoredPosition().y; }
};

class Level146Shake : public Level146Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level146Shake, OnlyAHardShakeDropsTheApple) {
  open("Betty246");
  playShake(GetParam());
  EXPECT_EQ(level().shaked, GetParam().fires);
  game.advance(1.3);
  EXPECT_EQ(appleY() < -500, GetParam().fires);
  EXPECT_TRUE(correct().empty());  // the win waits 1 s after the animation
  if (!GetParam().fires) {
    game.advance(5);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // A second shake neither replays the fall nor adds a win.
  game.input().shake(0.25f);
  game.advance(0.5);
  EXPECT_LT(appleY(), -500);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Readings, Level146Shake, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level146_test
