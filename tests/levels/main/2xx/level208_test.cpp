// Level208 through its scene: right side down, then upside down, rolls the
// box over; each turn shows the next box picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level208.h"
#include "levels/drag_fixture.h"

namespace level208_test {

using engine::DeviceOrientation;
using level_test::DragTest;

// Feeds a series of device orientations to the level and checks its state number, the one box
// picture that goes with it, and the win that follows state 2. Landscape right moves state 0 to 1
// and upside down moves 1 to 2; any other orientation tried leaves the state as it is. The table
// runs whole series, and the last test looks at the two steps one by one.
const char* const kBoxes[] = {"Canvas/Level/BoxUpright", "Canvas/Level/BoxOnSide", "Canvas/Level/BoxOver"};

class Level208Test : public DragTest {
 protected:
  Level208& level() { return component<Level208>("Canvas/Level"); }
  // Only the picture of this state shows.
  void expectBox(int shown) {
    // The index in kBoxes equals the state, so both a missing picture and a leftover one fail.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(object(kBoxes[i]).activeSelf(), i == shown) << kBoxes[i];
  }
};

struct TurnsCase {
  const char* name;
  std::vector<DeviceOrientation> turns;  // each held half a second
  int state;
};

class Level208Turns : public Level208Test, public ::testing::WithParamInterface<TurnsCase> {};

TEST_P(Level208Turns, RightSideThenUpsideDown) {
  const TurnsCase& c = GetParam();
  open("Fitness308");
  expectBox(0);
  for (DeviceOrientation o : c.turns) {
    game.input().orientation(o);
    game.advance(0.5f);
  }
  EXPECT_EQ(level().state, c.state);
  expectBox(c.state);
  // With the half second already held, 1.6 s have passed since the last turn.
  game.advance(1.1f);  // the win waits 1.5 s after the second turn
  if (c.state < 2) {
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Turning it all again changes nothing.
  turn(DeviceOrientation::LandscapeRight);
  turn(DeviceOrientation::PortraitUpsideDown);
  // Again longer than the 1.5 s wait, so a second win set off by the repeated turns would be seen.
  game.advance(1.6f);
  EXPECT_EQ(correct().size(), 1u);
  expectBox(2);
  expectPassesOnce();
}

using O = DeviceOrientation;
// Order matters: upside down before right is not remembered, so that series ends at 1, not 2. A
// repeated right also stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Level208Turns,
    ::testing::Values(TurnsCase{"RightThenUpsideDown", {O::LandscapeRight, O::PortraitUpsideDown}, 2},
                      TurnsCase{"RightAwhileThenUpsideDown",
                                {O::LandscapeRight, O::Portrait, O::FaceUp, O::LandscapeRight, O::PortraitUpsideDown}, 2},
                      TurnsCase{"UpsideDownFirstDoesNothing", {O::PortraitUpsideDown, O::Portrait}, 0},
                      TurnsCase{"UpsideDownFirstThenRight", {O::PortraitUpsideDown, O::LandscapeRight}, 1},
                      TurnsCase{"LeftSideIsNotRight", {O::LandscapeLeft, O::PortraitUpsideDown}, 0},
                      TurnsCase{"RightOnly", {O::LandscapeRight, O::Portrait, O::LandscapeRight}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Level208Test, EachTurnWaitsOnlyItsOwnOrientation) {
  open("Fitness308");
  turn(O::LandscapeRight);
  EXPECT_EQ(level().state, 1);
  // State 1 has no time limit and brings no win by itself, however long it is held here.
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  turn(O::PortraitUpsideDown);
  EXPECT_EQ(level().state, 2);
  EXPECT_TRUE(correct().empty());
  expectPassesOnce();
}

}  // namespace level208_test
