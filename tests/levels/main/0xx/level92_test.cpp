// Level92 through its scene: every number is wrong; the 8 wins only while
// the phone lies on its side.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level92_test {

using engine::DeviceOrientation;
using level_test::DragTest;

// Turns the simulated phone, taps one number in the Family192 scene and checks which effect
// appears and where. A win must lock the 8 and ignore later taps, while a wrong answer must leave
// the level playable, which is proved by winning in the same scene afterwards.
const std::string L = "Canvas/Level/";

// The number is the name of an object under Canvas/Level, so it serves both for the tap and for
// the place where the effect is expected.
struct PressCase {
  const char* name;
  DeviceOrientation held;
  const char* number;
  bool wins;
};

class Level92Press : public DragTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(Level92Press, OnlyTheEightOnItsSideWins) {
  const PressCase& c = GetParam();
  open("Family192");
  // The phone is turned before the tap because the orientation at the moment of the press decides.
  turn(c.held);
  tap(L + c.number);
  game.frames(1);
  if (c.wins) {
    ASSERT_EQ(correct().size(), 1u);
    EXPECT_TRUE(wrong().empty());
    expectAt(correct()[0]->gameObject(), object(L + "N8"), object("Canvas/Level"));
    EXPECT_FALSE(interactable(L + "N8"));
    // The 8 again, and another number, after the win: nothing more.
    tap(L + "N8");
    tap(L + "N3");
    game.frames(1);
    EXPECT_EQ(correct().size(), 1u);
    expectPassesOnce();
  } else {
    ASSERT_EQ(wrong().size(), 1u);
    EXPECT_TRUE(correct().empty());
    // The wrong effect belongs at the number that was pressed, which need not be the 8.
    expectAt(wrong()[0]->gameObject(), object(L + c.number), object("Canvas/Level"));
    // No reset: the 8 stays pressable, and the phone on its side still wins.
    EXPECT_TRUE(interactable(L + "N8"));
    game.advance(2);
    EXPECT_EQ(passes(), 0);
    turn(DeviceOrientation::LandscapeLeft);
    tap(L + "N8");
    game.frames(1);
    // Exactly one win, even where the 8 was the number pressed wrongly before.
    EXPECT_EQ(correct().size(), 1u);
  }
}

// Both landscape sides win with the 8. Lying flat, upside down or undetermined counts as wrong,
// and the 1 in landscape shows that the orientation alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level92Press,
    ::testing::Values(PressCase{"EightLandscapeLeft", DeviceOrientation::LandscapeLeft, "N8", true},
                      PressCase{"EightLandscapeRight", DeviceOrientation::LandscapeRight, "N8", true},
                      PressCase{"EightPortrait", DeviceOrientation::Portrait, "N8", false},
                      PressCase{"EightUpsideDown", DeviceOrientation::PortraitUpsideDown, "N8", false},
                      PressCase{"EightFaceUp", DeviceOrientation::FaceUp, "N8", false},
                      PressCase{"EightFaceDown", DeviceOrientation::FaceDown, "N8", false},
                      PressCase{"EightUndetermined", DeviceOrientation::Unknown, "N8", false},
                      PressCase{"NinePortrait", DeviceOrientation::Portrait, "N9", false},
                      PressCase{"OneLandscape", DeviceOrientation::LandscapeLeft, "N1", false}),
    [](const auto& i) { return std::string(i.param.name); });

// Having lain on its side earlier does not count: the phone is upright again before the tap, so
// the 8 is wrong.
TEST_F(DragTest, Level92ThePhoneMustStillLieOnItsSideWhenTheEightIsPressed) {
  open("Family192");
  turn(DeviceOrientation::LandscapeRight);
  turn(DeviceOrientation::Portrait);
  tap(L + "N8");
  game.frames(1);
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
}

}  // namespace level92_test
