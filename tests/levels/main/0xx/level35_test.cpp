// Level35 through its scene: both launch buttons held at once win at once;
// only the first clicks.
#include <gtest/gtest.h>

#include <string>

#include "core/audio_manager/audio_manager.h"
#include "levels/drag_fixture.h"

namespace level35_test {

using level_test::DragTest;

// Presses the launch buttons with one finger and then with two, checking the click sound, the
// instant win and that it is not repeated.
const std::string L = "Canvas/Level/";

struct ClickCase {
  const char* button;
  bool clicks;
};

class Level35Click : public DragTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Level35Click, OnlyTheFirstButtonClicksAndOneFingerNeverLaunches) {
  open("Emily135");
  auto click = sound("click", 0.5);
  // Replaces the manager's button click with a clip the test can count; it must be in place before
  // the first press.
  AudioManager::instance()->sounds[SoundType::buttonClick] = click;
  const std::string button = L + GetParam().button;
  fingerDown(0, button);
  EXPECT_EQ(playing(click), GetParam().clicks ? 1 : 0);
  fingerUp(0);
  game.advance(1);
  // The same finger presses a second time and holds for three seconds: two presses in turn must
  // not add up to a launch.
  fingerDown(0, button);
  game.advance(3);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, Level35Click,
                         ::testing::Values(ClickCase{"Btn1", true}, ClickCase{"Btn2", false}),
                         [](const auto& i) { return std::string(i.param.button); });

TEST_F(DragTest, Level35TheSecondFingerLaunchesAtOnceAndOnlyOnce) {
  open("Emily135");
  // Btn2 goes first here, which shows that the order of the buttons does not matter.
  fingerDown(1, L + "Btn2");
  EXPECT_TRUE(correct().empty());
  fingerDown(0, L + "Btn1");
  // No time is advanced after the second press, so the effect must come from the press itself.
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  fingerUp(0);
  fingerDown(0, L + "Btn1");
  fingerDown(2, L + "Btn2");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level35_test
