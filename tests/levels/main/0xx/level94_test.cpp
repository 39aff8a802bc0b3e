// Level94 through its scene: the cat walks while arrows are held and wins
// at the fish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/transform.h"
#include "levels/main/0xx/level94.h"
#include "levels/drag_fixture.h"

namespace level94_test {

using level_test::DragTest;

// Holds arrow buttons in the Family194 scene with one finger each and measures how far the cat
// walks and whether its steps are heard. Distances are compared with a single-arrow walk made in
// the same run, so no speed is written down here. A separate test walks the cat to the fish and
// checks that the win ends all movement.
const std::string L = "Canvas/Level/";

struct ArrowsCase {
  const char* name;
  std::vector<const char*> held;
  engine::Vec2 direction;  // in single-arrow steps
};

class Level94Arrows : public DragTest, public ::testing::WithParamInterface<ArrowsCase> {};

TEST_P(Level94Arrows, HeldArrowsAddUp) {
  const ArrowsCase& c = GetParam();
  open("Family194");
  auto steps = sound("steps", 5);
  component<engine::AudioSource>("Canvas/Level").setClip(steps);
  // Half a second with the case's arrows held, then with the right arrow
  // alone for the single-arrow step.
  auto walk = [&](const std::vector<const char*>& held) {
    const engine::Vec3 before = object(L + "Cat").transform().position();
    // The index doubles as the finger id, so two arrows can be down together and each is lifted by
    // the same id below.
    for (std::size_t i = 0; i < held.size(); ++i) fingerDown(static_cast<int>(i), L + held[i]);
    game.advance(0.5f);
    const engine::Vec3 after = object(L + "Cat").transform().position();
    // Counted while the fingers are still down, because letting go silences the steps.
    const int sounding = playing(steps);
    for (std::size_t i = 0; i < held.size(); ++i) fingerUp(static_cast<int>(i));
    game.frames(2);
    EXPECT_EQ(playing(steps), 0);
    return std::pair{engine::Vec2{after.x - before.x, after.y - before.y}, sounding};
  };
  const auto [moved, sounding] = walk(c.held);
  // Left and right together cancel out, and then no steps may sound although two arrows are held.
  const bool moves = c.direction.x != 0 || c.direction.y != 0;
  EXPECT_EQ(sounding, moves ? 1 : 0);
  const engine::Vec3 stopped = object(L + "Cat").transform().position();
  game.advance(0.3f);
  EXPECT_NEAR(object(L + "Cat").transform().position().x, stopped.x, 0.01f);
  const float single = walk({"Right"}).first.x;
  EXPECT_GT(single, 50);
  // If the single walk covers 200, left and up together must give x within 10 of -200 and y within
  // 10 of 200. The diagonal is thus not shortened to the single-arrow length.
  EXPECT_NEAR(moved.x, c.direction.x * single, single * 0.05f);
  EXPECT_NEAR(moved.y, c.direction.y * single, single * 0.05f);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, Level94Arrows,
    ::testing::Values(ArrowsCase{"Right", {"Right"}, {1, 0}}, ArrowsCase{"Up", {"Up"}, {0, 1}},
                      ArrowsCase{"Down", {"Down"}, {0, -1}}, ArrowsCase{"Left", {"Left"}, {-1, 0}},
                      ArrowsCase{"LeftAndRightCancel", {"Left", "Right"}, {0, 0}},
                      ArrowsCase{"LeftAndUpDiagonally", {"Left", "Up"}, {-1, 1}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level94TheFishWinsOnceAndTheCatStops) {
  open("Family194");
  auto steps = sound("steps", 5);
  component<engine::AudioSource>("Canvas/Level").setClip(steps);
  fingerDown(0, L + "Right");
  fingerDown(1, L + "Down");
  // Stops at the win or after 300 frames, so a cat that misses the fish fails the assertion below
  // instead of looping forever.
  for (int i = 0; i < 300 && correct().empty(); ++i) game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "Fish"), object("Canvas/Level"));
  EXPECT_TRUE(component<Level94>("Canvas/Level").over);
  game.frames(1);
  EXPECT_EQ(playing(steps), 0);
  // Still held, and pressed again: the cat stays and nothing more comes.
  const engine::Vec3 at = object(L + "Cat").transform().position();
  // Finger 0 leaves the right arrow so that it can press the left one; finger 1 keeps the down
  // arrow held throughout.
  fingerUp(0);
  fingerDown(0, L + "Left");
  game.advance(0.5f);
  EXPECT_NEAR(object(L + "Cat").transform().position().x, at.x, 0.01f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level94_test
