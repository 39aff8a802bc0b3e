// Emily15 through its scene: three ropes cut free the tractor, which
// pulls up each of the nine weed patches it is driven over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/drag_fixture.h"

namespace emily15_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Tractor = Level + "/Tractor";
std::string rope(int i) { return Level + "/Rope" + std::to_string(i + 1); }
std::string weed(int i) { return Level + "/Weed" + std::to_string(i + 1); }
// Screen points of the patches, row by row from the bottom.
const engine::Vec2 Patch[9] = {{240, 860},  {540, 860},  {840, 860},  {840, 1060}, {540, 1060},
                               {240, 1060}, {240, 1260}, {540, 1260}, {840, 1260}};

class Emily15Test : public DragTest {
 protected:
  void SetUp() override {
    engineSound = sound("emily_tractor", 10);
    open("Emily15");
  }
  void cut(int i) {
    tap(rope(i));
    game.frames(1);
  }
  int cleaned() {
    int n = 0;
    for (int i = 0; i < 9; ++i) n += sprite(weed(i)) == "emoji:🟫";
    return n;
  }
  // The held tractor driven over the first n patches.
  void drive(int n) {
    lastPoint_ = at(Tractor);
    press(Tractor);
    for (int i = 0; i < n; ++i) moveTo(Patch[i], 0.2f);
  }

  std::shared_ptr<engine::AudioClip> engineSound;
};

TEST_F(Emily15Test, NinePatchesClearedWinOnce) {
  for (int i = 0; i < 3; ++i) cut(i);
  ASSERT_TRUE(dragEnabled(Tractor));
  drive(8);
  EXPECT_EQ(playing(engineSound), 1) << "in the field the engine runs";
  EXPECT_EQ(cleaned(), 8);
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  moveTo(Patch[8], 0.2f);
  EXPECT_EQ(cleaned(), 9);
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Over the cleared patches again, then out of the field.
  moveTo(Patch[0], 0.4f);
  moveTo(at(Level + "/Rope1"), 0.3f);
  EXPECT_EQ(playing(engineSound), 0);
  release();
  expectPassesOnce();
}

TEST_F(Emily15Test, ACutRopeCountsOnceAndTheTractorWaitsForTheThird) {
  cut(0);
  cut(0);
  cut(1);
  EXPECT_FALSE(dragEnabled(Tractor));
  const engine::Vec3 home = world(Tractor);
  drive(2);
  release();
  EXPECT_NEAR(world(Tractor).x, home.x, 0.01f);
  EXPECT_NEAR(world(Tractor).y, home.y, 0.01f);
  EXPECT_EQ(cleaned(), 0);
  EXPECT_EQ(sprite(rope(0)), "emoji:✂️");
  EXPECT_EQ(sprite(rope(2)), "emoji:🪢");
  cut(2);
  EXPECT_TRUE(dragEnabled(Tractor));
}

}  // namespace emily15_test
