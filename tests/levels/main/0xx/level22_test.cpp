// Level22 through its scene: the TV comes on only while two fingers hold
// its buttons at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"

namespace level22_test {

using level_test::DragTest;

// Plays scripted finger steps against the Tom122 scene and compares the TV screen and the win with
// what each script should give. The parameterised suite opens the scene, runs its steps in order,
// reads the screen straight after the last one, then lets the win delay run out. The separate test
// at the end follows one winning run closely for its sound, its timing and its single win.
const std::string L = "Canvas/Level/";

// A finger goes down on a target, or (empty target) is lifted.
struct Step {
  int finger;
  // A leading '[' stands for the screen point (540, 1140), off the buttons; other text is an
  // object name under L.
  std::string on;
};
struct FingersCase {
  const char* name;
  std::vector<Step> steps;
  bool wins;
};

class Level22Fingers : public DragTest, public ::testing::WithParamInterface<FingersCase> {};

TEST_P(Level22Fingers, TheTvComesOnOnlyWithTwoFingersDownAtOnce) {
  const FingersCase& c = GetParam();
  open("Tom122");
  for (const Step& s : c.steps) {
    if (s.on.empty())
      fingerUp(s.finger);
    else
      fingerDown(s.finger, s.on[0] == '[' ? engine::TestInputDriver::Target(engine::Vec2{540, 1140})
                                          : engine::TestInputDriver::Target(L + s.on));
  }
  EXPECT_EQ(object(L + "Tv/Ekran").activeSelf(), c.wins);
  // Just past the two second win delay. The size check is an ASSERT because correct()[0] is read
  // below.
  game.advance(2.1f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
  if (c.wins) {
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    expectPassesOnce();
  } else {
    // Leaves time for a late pass to show up before it is ruled out.
    game.advance(4);
    EXPECT_EQ(passes(), 0);
  }
}

// What counts is fingers down at the same moment, not which buttons they hold.
// PressedAgainWhileTheOtherIsHeld goes 1, 0, 1, 2 and wins; PressedAgainAfterTheOtherLifted goes
// 1, 0, 1, 0, 1 and never reaches two.
INSTANTIATE_TEST_SUITE_P(
    Presses, Level22Fingers,
    ::testing::Values(
        FingersCase{"OneFingerTapsBoth", {{0, "Btn1"}, {0, ""}, {0, "Btn2"}, {0, ""}}, false},
        FingersCase{"OneHeldTheOtherPressedAfterItsRelease", {{0, "Btn1"}, {0, ""}, {1, "Btn2"}}, false},
        FingersCase{"BothHeld", {{0, "Btn1"}, {1, "Btn2"}}, true},
        FingersCase{"TwoFingersOnOneButton", {{0, "Btn2"}, {1, "Btn2"}}, true},
        FingersCase{"PressedAgainWhileTheOtherIsHeld", {{0, "Btn1"}, {0, ""}, {1, "Btn2"}, {0, "Btn1"}}, true},
        FingersCase{"PressedAgainAfterTheOtherLifted",
                    {{0, "Btn1"}, {0, ""}, {1, "Btn2"}, {1, ""}, {0, "Btn1"}}, false},
        FingersCase{"OneButtonAndTheScreenBeside", {{0, "Btn1"}, {1, "[screen]"}}, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DragTest, Level22TheWinLightsTheScreenPlaysItsSoundAndWinsOnceTwoSecondsLater) {
  open("Tom122");
  auto clip = sound("tv_on", 1);
  component<engine::AudioSource>("Canvas/Level").setClip(clip);
  fingerDown(0, L + "Btn1");
  EXPECT_EQ(playing(clip), 0);
  fingerDown(1, L + "Btn2");
  EXPECT_TRUE(object(L + "Tv/Ekran").activeSelf());
  EXPECT_EQ(playing(clip), 1);
  // Lifted and pressed again after the win: nothing more.
  fingerUp(1);
  fingerDown(1, L + "Btn2");
  fingerDown(2, L + "Btn1");
  game.advance(1.8f);
  // 1.8 s without an effect, then 0.2 s more reaches the two seconds, so an early win fails as
  // well as a late one.
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  EXPECT_EQ(correct().size(), 1u);
  fingerUp(0);
  fingerUp(1);
  fingerUp(2);
  fingerDown(0, L + "Btn1");
  fingerDown(1, L + "Btn2");
  game.advance(2.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level22_test
