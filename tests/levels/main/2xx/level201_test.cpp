// Level201 through its scene: sixteen tiles toggle until they draw the boat
// 0000 0010 0110 1111.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/main/2xx/level201.h"
#include "levels/drag_fixture.h"

namespace level201_test {

using level_test::DragTest;

// Presses tiles through the loaded scene and holds the level to a small model of its rules: a
// press flips one tile, and the win depends on the final pattern, not on the order of presses.
// Each PatternCase row runs the path from the taps to the win or its absence. A separate test
// covers the sounds of a tile going on and off.
const std::string L = "Canvas/Level/";
std::string Tile(int i) { return L + "Grid/Slot" + std::to_string(i) + "/Tile"; }
// Tiles count from 0 along the pattern above: 0010 covers 4 to 7 and lights 6, 0110 lights 9 and
// 10, 1111 lights 12 to 15.
const std::vector<int> kBoat = {6, 9, 10, 12, 13, 14, 15};

struct PatternCase {
  const char* name;
  std::vector<int> presses;
  bool wins;
};

class Level201Patterns : public DragTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(Level201Patterns, OnlyTheExactBoatWins) {
  const PatternCase& c = GetParam();
  open("Fitness301");
  for (int i : c.presses) tap(Tile(i));
  game.frames(1);
  // Each tile shows what it is: white when on, invisible when off.
  std::vector<bool> on(16, false);
  // Flipping, not setting, keeps repeated presses right: 9 pressed twice ends off, so that row
  // lacks a tile of the boat.
  for (int i : c.presses) on[static_cast<size_t>(i)] = !on[static_cast<size_t>(i)];
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(component<engine::Image>(Tile(i)).color().a, on[static_cast<size_t>(i)] ? 1.0f : 0.0f) << "tile " << i;
  EXPECT_EQ(component<Level201>("Canvas/Level").states, on);
  // The win must appear between 0.9 and 1.1 s from here; a delay outside that window fails one of
  // the next two checks.
  game.advance(0.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(component<ButtonExtended>(Tile(i)).interactable, !c.wins);
  if (!c.wins) return;
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // After the win no tile reacts.
  tap(Tile(0));
  // In the boat tile 0 is off and tile 6 on, so a flip in either direction would show.
  tap(Tile(6));
  game.frames(1);
  EXPECT_EQ(component<engine::Image>(Tile(0)).color().a, 0.0f);
  EXPECT_EQ(component<engine::Image>(Tile(6)).color().a, 1.0f);
  expectPassesOnce();
}

// Takes v by value, so kBoat is never changed; With({0}, kBoat) gives 0, 6, 9 and so on up to 15.
std::vector<int> With(std::vector<int> v, std::vector<int> more) {
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Level201Patterns,
    ::testing::Values(PatternCase{"TheBoat", kBoat, true},
                      PatternCase{"TheBoatInAnotherOrder", {15, 14, 13, 12, 10, 9, 6}, true},
                      PatternCase{"OneTileMissing", {6, 9, 10, 12, 13, 14}, false},
                      PatternCase{"OneTileTooMany", With({0}, kBoat), false},
                      PatternCase{"AnExtraTileOnAndOffAgain", With(With({3}, kBoat), {3}), true},
                      PatternCase{"ATileOfTheBoatOffAgain", {6, 9, 9, 10, 12, 13, 14, 15}, false},
                      PatternCase{"NothingPressed", {}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level201ATileSoundsOnWhenLitAndOffWhenPutOut) {
  open("Fitness301");
  auto on = sound("tile_on", 1), off = sound("tile_off", 1);
  auto& level = component<Level201>("Canvas/Level");
  level.enableSound = {"tile_on"};
  level.disableSound = {"tile_off"};
  tap(Tile(2));
  game.frames(1);
  EXPECT_EQ(playing(on), 1);
  EXPECT_EQ(playing(off), 0);
  tap(Tile(2));
  game.frames(1);
  EXPECT_EQ(playing(off), 1);
}

}  // namespace level201_test
