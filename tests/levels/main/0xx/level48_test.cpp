// Level48 through its scene: the alarm stops at the press that completes
// the set (the presses themselves: press_counter_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/main/0xx/level48.h"
#include "levels/drag_fixture.h"

namespace level48_test {

using level_test::DragTest;

// Holds buttons with several fingers while an alarm clip sounds, then presses Green with finger 2
// as the last step. If Red and Yellow are still held, that press sets gameOver and silences the
// alarm at once; if one of them was let go, the alarm plays on.
const std::string L = "Canvas/Level/";

struct AlarmCase {
  const char* name;
  std::vector<DragTest::FingerStep> steps;  // before the last press, on Green with finger 2
  bool completes;
};

class Level48Alarm : public DragTest, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(Level48Alarm, StopsAtThePressThatCompletesTheSetNotAtTheWin) {
  const AlarmCase& c = GetParam();
  open("Emily148");
  auto& alarm = component<engine::AudioSource>("Canvas/Level");
  auto clip = sound("alarm", 0.5);
  // A clip of the test's own, so that playing(clip) counts this alarm alone.
  alarm.setClip(clip);
  alarm.play();
  playSteps(c.steps, 0);
  EXPECT_EQ(playing(clip), 1);
  playSteps({down(2, L + "Green")}, 0);
  EXPECT_EQ(component<Level48>("Canvas/Level").gameOver, c.completes);
  EXPECT_EQ(playing(clip), c.completes ? 0 : 1);
}

// In OneLiftedBefore finger 1 lets go of Yellow after half a second, so the press on Green leaves
// just two buttons held: three have been pressed, but not together.
INSTANTIATE_TEST_SUITE_P(Presses, Level48Alarm,
                         ::testing::Values(AlarmCase{"AllThreeHeld",
                                                     {DragTest::down(0, L + "Red"), DragTest::down(1, L + "Yellow")},
                                                     true},
                                           AlarmCase{"OneLiftedBefore",
                                                     {DragTest::down(0, L + "Red"), DragTest::down(1, L + "Yellow"),
                                                      DragTest::wait(0.5f), DragTest::up(1)},
                                                     false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level48_test
