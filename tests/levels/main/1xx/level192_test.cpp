// Level192 through its scene: go drives the car forward (right) and fails,
// unless the gear lever was dragged into its slot first; then the car backs
// left into the garage and the level is won.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/main/1xx/level192.h"
#include "levels/drag_fixture.h"

namespace level192_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Car = L + "Car";
const std::string Lever = L + "Gears/Lever";
const std::string Slot = L + "Gears/Slot";
const std::string Go = L + "Go";

class Level192Test : public DragTest {
 protected:
  void SetUp() override { open("Fitness292"); }
  Level192& level() { return component<Level192>("Canvas/Level"); }
  engine::Vec2 world(const std::string& path) { return object(path).transform().position().xy(); }
  void expectReady() {
    EXPECT_NEAR(anchored(Car).x, 120, 0.01f);
    EXPECT_NEAR(anchored(Lever).x, -160, 0.01f);
    EXPECT_TRUE(dragEnabled(Lever));
    EXPECT_TRUE(interactable(Go));
    EXPECT_FALSE(level().isKolRight);
  }
};

// Where the lever was let go before go.
struct DriveCase {
  const char* name;
  float leverDx;  // dragged this far right from D; 320 reaches R
  bool wins;
};

class Level192Drive : public Level192Test, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(Level192Drive, GoDrivesBackOnlyWithTheLeverInR) {
  const DriveCase& c = GetParam();
  if (c.leverDx != 0) drag(Lever, at(Lever) + engine::Vec2{c.leverDx, 0});
  EXPECT_EQ(level().isKolRight, c.wins);
  if (c.wins) {
    EXPECT_NEAR(world(Lever).x, world(Slot).x, 0.01f);
    EXPECT_FALSE(dragEnabled(Lever));
  }
  tap(Go);
  game.frames(1);
  EXPECT_FALSE(interactable(Go));
  EXPECT_FALSE(dragEnabled(Lever));
  // The lever cannot be moved while the car drives.
  const engine::Vec2 lever = world(Lever);
  drag(Lever, at(Slot));
  EXPECT_NEAR(world(Lever).x, lever.x, 0.01f);
  EXPECT_FALSE(level().isKolRight && !c.wins);
  auto shown = playSteps({wait(2.0f)}, 0);
  // 600 units a second, backwards with the lever in R.
  const float driven = anchored(Car).x - 120;
  EXPECT_NEAR(std::abs(driven), 600 * 2.4f, 60);
  EXPECT_EQ(driven < 0, c.wins);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(shown.empty());
  shown = playSteps({wait(0.2f)}, 0);
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    tap(Go);
    drag(Lever, L + "Gears/D");
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  expectShownAt(shown[0], object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(correct().empty());
  game.advance(1.1);
  EXPECT_TRUE(wrong().empty());
  expectReady();
  // And it can be won from there.
  drag(Lever, Slot);
  tap(Go);
  game.advance(2.6);
  EXPECT_EQ(correct().size(), 1u);
}

const DriveCase kDrives[] = {
    {"LeverInR", 320, true},
    {"LeverLeftAtD", 0, false},
    {"LeverDroppedShortOfR", 150, false},
};
INSTANTIATE_TEST_SUITE_P(Gears, Level192Drive, ::testing::ValuesIn(kDrives),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level192_test
