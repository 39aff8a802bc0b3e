// Level216 through its scene: nine lamps, the middle one on at the start,
// lit in the pattern 000 110 111.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level216.h"
#include "levels/drag_fixture.h"

namespace level216_test {

using level_test::DragTest;

// Taps lamps and keeps its own on/off list beside the level's, then compares that list with the
// sprites and with the level's states. The winning pattern must lock the lamps and bring the win
// within 1.1 s, and any other leaves them usable with no wrong effect. A separate test checks the
// two switch sounds.
const std::string L = "Canvas/Level/";
std::string Lamp(int i) { return L + "Lamps/Lamp" + std::to_string(i); }

struct PatternCase {
  const char* name;
  // Lamps are numbered row by row from 0, so the pattern needs 3, 4, 6, 7 and 8 on. As 4 starts
  // lit, pressing 3, 6, 7 and 8 is enough.
  std::vector<int> presses;
  bool wins;
};

class Level216Patterns : public DragTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(Level216Patterns, TheStairsWinWithTheMiddleLampOn) {
  const PatternCase& c = GetParam();
  open("SmithJoe316");
  EXPECT_EQ(sprite(Lamp(4)), "lamp_on");
  std::vector<bool> on(9, false);
  on[4] = true;
  for (int i : c.presses) {
    tap(Lamp(i));
    // A press flips its lamp, so only an odd or even count matters: 4 pressed twice is on again.
    on[static_cast<size_t>(i)] = !on[static_cast<size_t>(i)];
  }
  game.frames(1);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(sprite(Lamp(i)), on[static_cast<size_t>(i)] ? "lamp_on" : "lamp_off") << i;
  EXPECT_EQ(component<Level216>("Canvas/Level").states, on);
  game.advance(1.1f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  for (int i = 0; i < 9; ++i) EXPECT_EQ(component<ButtonExtended>(Lamp(i)).interactable, !c.wins);
  if (!c.wins) return;
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(Lamp(0));
  game.frames(1);
  // Lamp 0 is off in the winning pattern and must stay so, since a tap after the win is ignored.
  EXPECT_EQ(sprite(Lamp(0)), "lamp_off");
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Level216Patterns,
    ::testing::Values(PatternCase{"TheStairs", {3, 6, 7, 8}, true},
                      PatternCase{"TheMiddleLampSwitchedOff", {4, 3, 6, 7, 8}, false},
                      PatternCase{"TheMiddleLampOffAndOnAgain", {4, 3, 6, 4, 7, 8}, true},
                      PatternCase{"OneLampTooMany", {0, 3, 6, 7, 8}, false},
                      PatternCase{"OneLampMissing", {3, 6, 7}, false}),
    [](const auto& i) { return std::string(i.param.name); });

// Uses the shared fixture directly, so the test is listed under DragTest and the level number in
// its name tells it apart.
TEST_F(DragTest, Level216ASwitchClicksOnOrOffAsItTurns) {
  open("SmithJoe316");
  auto on = sound("switch_on", 1), off = sound("switch_off", 1);
  auto& level = component<Level216>("Canvas/Level");
  level.turnOnSound = {"switch_on"};
  level.turnOffSound = {"switch_off"};
  tap(Lamp(4));
  game.frames(1);
  EXPECT_EQ(playing(off), 1);
  EXPECT_EQ(playing(on), 0);
  tap(Lamp(0));
  game.frames(1);
  // Only the new sound is checked here, because the one-second off clip from the first tap may
  // still be playing.
  EXPECT_EQ(playing(on), 1);
}

}  // namespace level216_test
