// Emily8 through its scene: strokes of the saw that alternate between the
// table's two sides; the fifth breaks the table and the bee flies away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/drag_fixture.h"

namespace emily8_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Saw = Level + "/Saw", Bee = Level + "/Bee";
const engine::Vec2 Below{540, 700};  // under the table, between its sides

class Emily8Test : public DragTest {
 protected:
  void SetUp() override {
    sawSound = sound("emily_saw", 5);
    open("Emily8");
    lastPoint_ = at(Saw);
    press(Saw);
  }
  // Strokes, one letter each: L the left side, R the right one; the saw
  // goes under the table between them.
  void saw(const std::string& strokes) {
    for (char c : strokes) {
      moveTo(Below, 0.15f);
      moveTo(at(c == 'L' ? Level + "/tableTrigLeft" : Level + "/tableTrigRight"), 0.15f);
    }
    game.frames(2);
  }
  bool broken() { return object(Level + "/TableBroken").activeSelf(); }

  std::shared_ptr<engine::AudioClip> sawSound;
};

struct Strokes {
  const char* name;
  const char* sides;
  bool breaks;
};
class Emily8Strokes : public Emily8Test, public ::testing::WithParamInterface<Strokes> {};

TEST_P(Emily8Strokes, TheFifthAlternatingStrokeBreaksTheTable) {
  saw(GetParam().sides);
  EXPECT_EQ(broken(), GetParam().breaks);
  EXPECT_EQ(!object(Level + "/Table").activeSelf(), GetParam().breaks);
  game.advance(5);
  EXPECT_EQ(passes(), GetParam().breaks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, Emily8Strokes,
                         ::testing::Values(Strokes{"FiveFromTheLeft", "LRLRL", true},
                                           Strokes{"FiveFromTheRight", "RLRLR", true},
                                           Strokes{"Four", "LRLR", false},
                                           // the same side twice starts the count again
                                           Strokes{"SameSideThenFour", "LLRLRL", false},
                                           Strokes{"SameSideThenFive", "LLRLRLR", true},
                                           Strokes{"SameSideLate", "LRLRRLRL", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Emily8Test, TheBeeFliesOffAndTheLevelIsWonOnce) {
  saw("LR");
  EXPECT_EQ(playing(sawSound), 1) << "each stroke starts the saw sound again";
  saw("LRL");
  ASSERT_TRUE(broken());
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😢");
  EXPECT_FLOAT_EQ(object(Bee).transform().localScale().x, -1);
  const float x = anchored(Bee).x, y = anchored(Bee).y;
  game.advance(1);
  EXPECT_NEAR(anchored(Bee).x - x, 200, 10) << "200 units a second";
  EXPECT_NEAR(anchored(Bee).y, y, 0.01f) << "it no longer hovers";
  saw("RLRLR");  // strokes after the win
  release();
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

}  // namespace emily8_test
