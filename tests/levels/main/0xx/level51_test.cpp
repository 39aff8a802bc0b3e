// Level51 through its scene: the car crosses the bridge only while a
// finger holds the crack; meeting the crack breaks the bridge and the
// content is built again.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "levels/main/0xx/level51.h"
#include "levels/drag_fixture.h"

namespace level51_test {

using level_test::DragTest;
using S = DragTest;

const std::string Level = "Canvas/Level";
const std::string Items = "Canvas/Level/Items";
const std::string Crack = "Canvas/Level/Items/Crack";
const std::string Car = "Canvas/Level/Items/Car";

struct CrossingCase {
  const char* name;
  std::vector<DragTest::FingerStep> steps;
  bool wins;
};

class Level51Test : public DragTest {
 protected:
  // The content is built when the level starts; its pieces start a frame later.
  void openLevel() {
    open("Emily151");
    game.frames(1);
  }
};

class Level51Crossing : public Level51Test, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(Level51Crossing, TheCarCrossesOnlyOverAHeldCrack) {
  const CrossingCase& c = GetParam();
  openLevel();
  engine::GameObject* items = &object(Items);
  std::uint64_t firstCopy = items->instanceId();
  engine::Vec2 start = anchored(Car);
  std::vector<Shown> shown = playSteps(c.steps, 0.2f);
  if (c.wins) {
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(correct().size(), 1u);
    EXPECT_EQ(correct()[0]->gameObject().parent(), &object(Level));
    EXPECT_NEAR(anchored(Car).x, Level51_car::kDriveX, 0.5f);
    EXPECT_TRUE(object("Canvas/Level/Items/Bridge").activeSelf());
    // Another tap on the car after the win does nothing.
    tap(Car);
    EXPECT_FALSE(interactable(Car));
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_EQ(object(Items).instanceId(), firstCopy);
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(shown.size(), 1u);
  expectShownAt(shown[0], *items, *items);
  EXPECT_TRUE(correct().empty());
  // The bridge broke and the car vanished where it stopped.
  EXPECT_FALSE(component<engine::Image>(Car).enabled());
  EXPECT_FALSE(object("Canvas/Level/Items/Bridge").activeSelf());
  EXPECT_TRUE(object("Canvas/Level/Items/Broken").activeSelf());
  float stopped = anchored(Car).x;
  EXPECT_LT(stopped, Level51_car::kDriveX - 100);
  // Then a fresh copy of the content: the car back at the start, ready.
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  ASSERT_TRUE(wrong().empty());
  game.frames(2);
  EXPECT_NE(object(Items).instanceId(), firstCopy);
  EXPECT_EQ(object(Level).transform().childCount(), 2);  // the question and one copy
  EXPECT_NEAR(anchored(Car).x, start.x, 0.01f);
  EXPECT_TRUE(interactable(Car));
  EXPECT_TRUE(component<engine::Image>(Car).enabled());
  EXPECT_TRUE(object("Canvas/Level/Items/Bridge").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Items/Broken").activeSelf());
  EXPECT_EQ(passes(), 0);
  // The new copy can be won.
  EXPECT_TRUE(playSteps({S::down(0, Crack), S::down(1, Car), S::up(1), S::wait(3.2f), S::up(0)}).empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Crossings, Level51Crossing,
    ::testing::Values(
        CrossingCase{"HeldUntilTheCarStops", {S::down(0, Crack), S::down(1, Car), S::up(1), S::wait(3.2f), S::up(0)}, true},
        CrossingCase{"NotHeld", {S::down(1, Car), S::up(1), S::wait(1.5f)}, false},
        CrossingCase{"ReleasedBeforeTheCarPassed",
                     {S::down(0, Crack), S::down(1, Car), S::up(1), S::wait(0.2f), S::up(0), S::wait(1.5f)}, false},
        // A second finger lifted from the crack leaves it covered by the first.
        CrossingCase{"SecondFingerLifted",
                     {S::down(0, Crack), S::down(2, Crack), S::up(2), S::down(1, Car), S::up(1), S::wait(3.2f),
                      S::up(0)},
                     true}),
    [](const auto& i) { return std::string(i.param.name); });

// Uncovering the crack again while the broken car stands on it breaks
// nothing twice.
TEST_F(Level51Test, OneCrashPerCopy) {
  openLevel();
  std::vector<Shown> shown = playSteps({S::down(1, Car), S::up(1), S::wait(0.8f), S::down(0, Crack), S::up(0),
                                        S::down(0, Crack), S::up(0), S::wait(0.5f)});
  EXPECT_EQ(shown.size(), 1u);
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  game.frames(2);
  EXPECT_EQ(object(Level).transform().childCount(), 2);
}

}  // namespace level51_test
