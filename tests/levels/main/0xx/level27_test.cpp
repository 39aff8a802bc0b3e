// Four switches that never light all three lamps, and the third lamp dragged away.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "levels/main/0xx/level27.h"
#include "levels/drag_fixture.h"

namespace level27_test {

using level_test::DragTest;

// Covers the switch wiring, the flight of lamp 3 and the two orders in which the puzzle can be
// won. The tests act through taps and drags, then compare the level's own state flags with the
// sprites on screen. A win needs lamps 1 and 2 lit and lamp 3 moved away, so the flight tests
// leave the lamps dark and the wiring tests leave lamp 3 in place.
const std::string L = "Canvas/Level/";

class Level27Test : public DragTest {
 protected:
  void flip(int button) { tap(L + "Switch" + std::to_string(button)); }
  Level27& level() { return component<Level27>("Canvas/Level"); }
  // A copy of the three flags at the time of the call; call it again after a flip to see the
  // change.
  std::array<bool, 3> lamps() { return {level().lamba1State, level().lamba2State, level().lamba3State}; }
  const std::string& lampSprite(int lamp) { return sprite(L + "Lamps/Lamp" + std::to_string(lamp)); }
};

struct SwitchCase {
  const char* name;
  // Switch numbers from 1 to 4, pressed in this order from the scene's starting state.
  std::vector<int> presses;
  std::array<bool, 3> lamps;
};

class Level27Switches : public Level27Test, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Level27Switches, TurnTheLampsAsWired) {
  open("Emily127");
  for (int b : GetParam().presses) flip(b);
  EXPECT_EQ(lamps(), GetParam().lamps);
  // Lamps are numbered from 1 and the array from 0, hence lamp - 1.
  for (int lamp = 1; lamp <= 3; ++lamp)
    EXPECT_EQ(lampSprite(lamp), GetParam().lamps[lamp - 1] ? "lamp_on" : "lamp_off") << lamp;
  EXPECT_TRUE(correct().empty());
}

// The result depends on the lamps' state before the press, not just on the switch. The first press
// of 4 lights lamps 1 and 2; the second darkens them and lights 3. From there 1 adds lamp 1,
// giving {true, false, true}, and 3 then lights lamp 2 but puts lamp 3 out.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level27Switches,
    ::testing::Values(SwitchCase{"Four", {4}, {true, true, false}},
                      SwitchCase{"FourTwice", {4, 4}, {false, false, true}},
                      SwitchCase{"OneWithThreeOn", {4, 4, 1}, {true, false, true}},
                      SwitchCase{"ThreeDarkensThree", {4, 4, 1, 3}, {true, true, false}},
                      SwitchCase{"TwoDarkensThree", {4, 4, 2}, {true, true, false}},
                      SwitchCase{"OneThenThree", {1, 3}, {true, true, false}},
                      SwitchCase{"TwoTwice", {2, 2}, {false, false, false}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level27Test, NoRunOfSwitchesLightsAllThreeAndEachSwitchShowsItsState) {
  open("Emily127");
  std::array<bool, 4> on{};
  // A fixed seed with wrapping unsigned arithmetic gives the same presses on every run, so a
  // failing press number can be reproduced.
  unsigned seed = 12345;
  for (int i = 0; i < 150; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Takes higher bits of the seed, as the low bits of such a generator repeat quickly; the
    // remainder plus one is a switch from 1 to 4.
    int b = static_cast<int>((seed >> 16) % 4) + 1;
    flip(b);
    // The expected switch positions are tracked here, apart from the level: a press toggles its
    // own switch whatever the lamps do.
    on[b - 1] = !on[b - 1];
    auto l = lamps();
    ASSERT_FALSE(l[0] && l[1] && l[2]) << "after press " << i;
    EXPECT_EQ(sprite(L + "Switch" + std::to_string(b)), on[b - 1] ? "switch_on" : "switch_off");
  }
}

struct FlightCase {
  const char* name;
  engine::Vec2 by;      // finger travel, screen pixels
  engine::Vec2 flight;  // expected anchored travel after the flight
};

class Level27Flight : public Level27Test, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Level27Flight, LampThreePastHalfItsParentFliesOffThatWay) {
  open("Emily127");
  // The finger goes a little way each frame; the flight starts on the
  // frame the lamp crosses the line.
  const std::string lamp = L + "Lamps/Lamp3";
  // The target is fixed before the press, while the lamp is still at rest.
  engine::Vec2 to = at(lamp) + GetParam().by;
  lastPoint_ = at(lamp);
  press(lamp);
  // Each move covers a fifth of the distance left: for a travel of 200 the steps are 40, 32, 25.6
  // and so on. The limit of 60 ends the loop if the lamp never crosses.
  for (int i = 0; i < 60 && !level().lamba3Moved; ++i) moveTo(lastPoint_ + (to - lastPoint_) * 0.2f, 1.0f / 60);
  ASSERT_TRUE(level().lamba3Moved);
  engine::Vec2 crossed = anchored(lamp);
  EXPECT_FALSE(dragEnabled(lamp));
  release();
  // 500 units at 150 a second take about 3.33 s; the extra 0.2 s lets the tween finish.
  game.advance(500.0 / 150 + 0.2);
  engine::Vec2 flown = anchored(lamp) - crossed;
  // The tween may have run a frame or two before the first read.
  EXPECT_NEAR(flown.x, GetParam().flight.x, 2 * 150.0 / 60 + 0.5);
  // The tolerance is two frames of flight, 2 * 150 / 60 = 5 units, plus 0.5 for rounding.
  EXPECT_NEAR(flown.y, GetParam().flight.y, 2 * 150.0 / 60 + 0.5);
  // Lamps 1 and 2 still dark: no win yet.
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Directions, Level27Flight,
                         ::testing::Values(FlightCase{"Right", {200, 0}, {500, 0}},
                                           FlightCase{"Left", {-720, 0}, {-500, 0}},
                                           FlightCase{"Up", {0, 260}, {0, 500}},
                                           FlightCase{"Down", {0, -240}, {0, -500}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level27Test, LampThreeInsideItsParentStaysAndDoesNotWin) {
  open("Emily127");
  // Lamps 1 and 2 are lit first, so lamp 3 staying put is all that holds back the win.
  flip(4);
  drag(L + "Lamps/Lamp3", at(L + "Lamps/Lamp3") + engine::Vec2{100, 150});
  game.advance(1);
  EXPECT_FALSE(level().lamba3Moved);
  EXPECT_TRUE(dragEnabled(L + "Lamps/Lamp3"));
  EXPECT_TRUE(correct().empty());
}

TEST_F(Level27Test, LightingOneAndTwoThenDraggingThreeAwayWins) {
  open("Emily127");
  flip(4);
  EXPECT_TRUE(correct().empty());
  drag(L + "Lamps/Lamp3", at(L + "Lamps/Lamp3") + engine::Vec2{200, 0});
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  for (int b = 1; b <= 4; ++b) EXPECT_FALSE(interactable(L + "Switch" + std::to_string(b))) << b;
  // The switches are dead now: another press changes no lamp.
  flip(1);
  EXPECT_EQ(lamps(), (std::array<bool, 3>{true, true, false}));
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level27Test, DraggingThreeAwayFirstThenLightingOneAndTwoWins) {
  open("Emily127");
  drag(L + "Lamps/Lamp3", at(L + "Lamps/Lamp3") + engine::Vec2{0, 260});
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  // Switch 1 alone is not enough; 1 then 3 gives {true, true, false}, and the win follows although
  // lamp 3 left earlier.
  flip(1);
  EXPECT_TRUE(correct().empty());
  flip(3);
  game.frames(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level27_test
