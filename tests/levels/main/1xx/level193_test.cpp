// Level193 through its scene: the walnut let go inside the height zone
// falls and cracks, a lower drop does nothing, and only the kernel reaching
// the bird's collider wins.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/object/transform.h"
#include "levels/main/1xx/level193.h"
#include "levels/drag_fixture.h"

namespace level193_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Walnut = L + "Walnut";
const std::string Kernel = Walnut + "/Kernel";
const std::string Bird = L + "Bird/birdtrig";
const std::string High = L + "heighttrig";

class Level193Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness293"); }
  Level193& level() { return component<Level193>("Canvas/Level"); }
  float worldY(const std::string& path) { return object(path).transform().position().y; }
  // Up into the clouds, let go, and the fall and crack over.
  void crack() {
    drag(Walnut, High);
    game.advance(1.4);
  }
};

TEST_F(Level193Test, TheNutDroppedFromHighCracksAndTheKernelFeedsTheBird) {
  EXPECT_FALSE(object(Kernel).activeSelf());
  drag(Walnut, High);
  EXPECT_FALSE(dragEnabled(Walnut));
  EXPECT_GT(worldY(Walnut), worldY(L + "Landing") + 500);
  game.advance(0.75);
  EXPECT_NEAR(worldY(Walnut), worldY(L + "Landing"), 0.5f);
  EXPECT_TRUE(object(Kernel).activeSelf());
  EXPECT_FALSE(object(Walnut + "/Whole").activeSelf());
  game.advance(0.6);
  // The animator is off and the cracked nut stays cracked.
  EXPECT_FALSE(component<engine::Animator>(Walnut).enabled());
  EXPECT_TRUE(object(Walnut + "/ShellL").activeSelf());
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(slideUntil(Kernel, Bird, [&] { return !object(Kernel).activeSelf(); }));
  game.advance(0.45);
  EXPECT_TRUE(correct().empty());
  game.advance(0.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // The cracked nut cannot be lifted again.
  const float y = worldY(Walnut);
  drag(Walnut, High);
  EXPECT_NEAR(worldY(Walnut), y, 0.01f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// Where the walnut was let go: only inside the height zone does it fall.
struct DropCase {
  const char* name;
  float dy;             // from its start, up
  bool backDown = false;  // through the zone and back down to dy / 2 first
  bool falls;
};

class Level193Drop : public Level193Test, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Level193Drop, OnlyADropFromTheHeightZoneCracksTheNut) {
  const DropCase& c = GetParam();
  const engine::Vec2 start = at(Walnut);
  lastPoint_ = start;
  press(Walnut);
  moveTo(start + engine::Vec2{0, c.dy}, 0.4f);
  if (c.backDown) moveTo(start + engine::Vec2{0, c.dy / 2}, 0.3f);
  const float dropped = worldY(Walnut);
  release();
  EXPECT_EQ(level().walnuttouch, c.falls);
  game.advance(1.4);
  EXPECT_EQ(object(Kernel).activeSelf(), c.falls);
  if (c.falls) {
    EXPECT_NEAR(worldY(Walnut), worldY(L + "Landing"), 0.5f);
    return;
  }
  // Left where it was dropped, and still a whole nut to lift.
  EXPECT_NEAR(worldY(Walnut), dropped, 0.5f);
  EXPECT_TRUE(dragEnabled(Walnut));
  crack();
  EXPECT_TRUE(object(Kernel).activeSelf());
}

const DropCase kDrops[] = {
    {"LowAboveTheGround", 400, false, false},
    {"JustBelowTheClouds", 700, false, false},
    {"InTheClouds", 1000, false, true},
    {"ThroughTheCloudsAndBackDown", 1000, true, false},
};
INSTANTIATE_TEST_SUITE_P(Heights, Level193Drop, ::testing::ValuesIn(kDrops),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level193Test, TheKernelCountsOnlyAtTheBird) {
  crack();
  // On the clouds, in the air or on the ground away from the bird: nothing.
  for (const engine::Vec2 to : {at(High), at(L + "Landing") + engine::Vec2{0, 200}, at(L + "Landing") + engine::Vec2{-300, -100}}) {
    drag(Kernel, to);
    EXPECT_TRUE(object(Kernel).activeSelf());
  }
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  drag(Kernel, Bird);
  EXPECT_FALSE(object(Kernel).activeSelf());
  expectPassesOnce();
}

}  // namespace level193_test
