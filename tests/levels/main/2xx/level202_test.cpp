// Level202 through its scene: buttons 1 to 5 launch the rocket, which
// counts only when the phone was in landscape left at the fifth press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "levels/main/2xx/level202.h"
#include "levels/drag_fixture.h"

namespace level202_test {

using level_test::DragTest;
using O = engine::DeviceOrientation;

// Drives the five numbered buttons and the phone's orientation together and checks the outcome on
// the rocket, the flame and the effects shown. The launch table runs a full sequence under
// different holds, then follows it either to a pass or to the reset after the wrong effect. The
// other tests cover a press out of order and the labels that turn with the phone. Positions are
// compared with one read right after the scene opens, so it must be taken before any press.
const std::string L = "Canvas/Level/";
std::string Btn(int n) { return L + "Btn" + std::to_string(n); }

class Level202Test : public DragTest {
 protected:
  // Needs a level at the start of its sequence, since the presses run from 1 to 5 in order; the
  // last one launches the rocket.
  void pressAll() {
    for (int n = 1; n <= 5; ++n) tap(Btn(n));
    game.frames(1);
  }
  // A pressed button is hidden, so a reset must bring all five back as well as clear the count,
  // the flame and the rocket's shift.
  void expectReset(engine::Vec2 start) {
    Level202& level = component<Level202>("Canvas/Level");
    EXPECT_EQ(level.count, 0);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(object(Btn(n)).activeSelf()) << n;
    EXPECT_FALSE(object(L + "Rocket/Flame").activeSelf());
    engine::Vec2 now = anchored(L + "Rocket");
    EXPECT_NEAR(now.x, start.x, 0.01f);
    EXPECT_NEAR(now.y, start.y, 0.01f);
  }
};

struct LaunchCase {
  const char* name;
  O atLaunch;
  O afterLaunch;  // turned to at once after the fifth press
  bool wins;
};

class Level202Launches : public Level202Test, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Level202Launches, TheHoldAtTheFifthPressDecides) {
  const LaunchCase& c = GetParam();
  open("Fitness302");
  engine::Vec2 start = anchored(L + "Rocket");
  turn(c.atLaunch);
  pressAll();
  turn(c.afterLaunch);
  // Launched: every button gone, the flame on, the rocket on its way right.
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(object(Btn(n)).activeSelf());
  EXPECT_TRUE(object(L + "Rocket/Flame").activeSelf());
  // The result falls between 1.8 and 2.05 s after the launch; up to then neither effect may show.
  game.advance(1.8f);
  EXPECT_GT(anchored(L + "Rocket").x, start.x + 500);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
  game.advance(0.25f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  ASSERT_EQ(wrong().size(), c.wins ? 0u : 1u);
  AutoDestroySelf* shown = c.wins ? correct()[0] : wrong()[0];
  expectAt(shown->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  if (c.wins) {
    expectPassesOnce();
    return;
  }
  // The rocket flies on until the wrong effect has gone (1 s); then all is back.
  game.advance(0.8f);
  // About 2.85 s after the launch the flame still burns; by 3.05 s the reset is complete.
  EXPECT_TRUE(object(L + "Rocket/Flame").activeSelf());
  game.advance(0.2f);
  expectReset(start);
  EXPECT_EQ(passes(), 0);
}

// The second and fourth rows swap the same two holds, so only the one at the fifth press can
// explain their different results. HeldRight shows that landscape alone is not enough.
INSTANTIATE_TEST_SUITE_P(Holds, Level202Launches,
                         ::testing::Values(LaunchCase{"HeldLeft", O::LandscapeLeft, O::LandscapeLeft, true},
                                           LaunchCase{"HeldLeftThenUpright", O::LandscapeLeft, O::Portrait, true},
                                           LaunchCase{"Upright", O::Portrait, O::Portrait, false},
                                           LaunchCase{"UprightThenLeft", O::Portrait, O::LandscapeLeft, false},
                                           LaunchCase{"HeldRight", O::LandscapeRight, O::LandscapeRight, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level202Test, APressOutOfOrderShowsTheWrongEffectAtThatButtonAndResetsAtOnce) {
  open("Fitness302");
  engine::Vec2 start = anchored(L + "Rocket");
  tap(Btn(1));
  tap(Btn(2));
  EXPECT_FALSE(object(Btn(2)).activeSelf());
  // Button 3 is due here, so 4 breaks the sequence.
  tap(Btn(4));
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Btn(4)), object("Canvas/Level"));
  // Reset while the effect is still shown.
  expectReset(start);
  // The sequence starts again from 1.
  turn(O::LandscapeLeft);
  pressAll();
  game.advance(2.1f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level202Test, TurningToLandscapeLeftBlinksAndTurnsTheLabelsEachTime) {
  open("Fitness302");
  auto blink = sound("blink", 0.2);
  component<Level202>("Canvas/Level").blinkSound = {"blink"};
  // Brings the angle into 0 to 360, as -90 and 270 are the same turn: both come out as 270.
  auto labelAngle = [this](int n) {
    return std::fmod(object(Btn(n) + "/Label").transform().localEulerAngles().z + 360.0f, 360.0f);
  };
  turn(O::LandscapeLeft);
  EXPECT_EQ(playing(blink), 1);
  for (int n = 1; n <= 5; ++n) EXPECT_NEAR(labelAngle(n), 270, 0.01f) << n;
  // Lets the 0.2 s blink run out, so that silence after turning upright means that this turn
  // starts no blink.
  game.advance(0.5f);
  turn(O::Portrait);
  // Upright is 0, where rounding may give 359.999 as well as 0.001. Half a turn more moves both
  // next to 180, away from the wrap.
  for (int n = 1; n <= 5; ++n) EXPECT_NEAR(std::fmod(labelAngle(n) + 180.0f, 360.0f), 180, 0.01f) << n;
  EXPECT_EQ(playing(blink), 0);
  turn(O::LandscapeLeft);
  EXPECT_EQ(playing(blink), 1);
  EXPECT_TRUE(component<Level202>("Canvas/Level").isLeft);
}

}  // namespace level202_test
