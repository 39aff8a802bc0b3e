// Level129 through its scene: taps turn the mirrors by 45 degrees; the
// flashlight wins only with both mirrors at a bending angle, and a wrong
// press leaves the mirrors where they are.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/button_extended.h"
#include "engine/animation/animator.h"
#include "levels/main/1xx/level129.h"
#include "levels/drag_fixture.h"

namespace level129_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

// The mirror's z angle in 0..360.
float angle(engine::GameObject& g) {
  // fmod keeps the sign of its first argument, so -45 stays -45 and becomes 315 below. The small
  // slack leaves rounding noise such as -0.001 near 0; turned into 359.999 it would fail the
  // comparison with step 0.
  float z = std::fmod(g.transform().localEulerAngles().z, 360.0f);
  return z < -0.01f ? z + 360 : z;
}

// The states are the steps of 45 degrees expected after the taps, counted 0 to 7 from the starting
// steps 0 and 2. Eleven taps on each mirror give 11 % 8 = 3 and (2 + 11) % 8 = 5. The winning
// cases have mirror 1 at 3 or 7 and mirror 2 at 1 or 5, so half a turn of either mirror still
// wins.
struct MirrorCase {
  int taps1, taps2;
  int state1, state2;
  bool wins;
};

class Level129Mirrors : public DragTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Level129Mirrors, TheFlashlightWinsOnlyWithBothMirrorsBendingTheBeam) {
  const MirrorCase& c = GetParam();
  open("Agent229");
  auto& level = component<Level129>("Canvas/Level");
  for (int i = 0; i < c.taps1; ++i) tap(L + "Mirror1");
  for (int i = 0; i < c.taps2; ++i) tap(L + "Mirror2");
  // Asserted, because the angles and the expected outcome below mean nothing if the taps did not
  // reach these steps.
  ASSERT_EQ(level.mirror1State, c.state1);
  ASSERT_EQ(level.mirror2State, c.state2);
  EXPECT_NEAR(angle(object(L + "Mirror1")), c.state1 * 45.0f, 0.1f);
  EXPECT_NEAR(angle(object(L + "Mirror2")), c.state2 * 45.0f, 0.1f);
  tap(L + "Flashlight");
  if (!c.wins) {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(L + "Flashlight"), object("Canvas/Level"));
    // The level's animator is what plays the beam, so it must still be off after a wrong press.
    EXPECT_FALSE(component<engine::Animator>("Canvas/Level").enabled());
    EXPECT_EQ(level.mirror1State, c.state1);
    EXPECT_EQ(level.mirror2State, c.state2);
    EXPECT_NEAR(angle(object(L + "Mirror1")), c.state1 * 45.0f, 0.1f);
    // The player goes on at once: the mirrors still turn.
    tap(L + "Mirror1");
    EXPECT_EQ(level.mirror1State, (c.state1 + 1) % 8);
    // Well past the roughly 4.5 s a win takes, so a win wrongly started by the press, or by the
    // turn after it, would be seen.
    game.advance(6);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(component<engine::Animator>("Canvas/Level").enabled());
  for (const char* b : {"Flashlight", "Mirror1", "Mirror2"}) EXPECT_FALSE(component<ButtonExtended>(L + b).enabled()) << b;
  // Frozen: taps after the win neither turn a mirror nor fire again.
  tap(L + "Mirror1");
  // The step is compared with the one before the win, and the single correct effect further down
  // shows that this second press started nothing.
  tap(L + "Flashlight");
  EXPECT_EQ(level.mirror1State, c.state1);
  // Together with the 0.2 s below this brackets the win between 4.4 and 4.6 s after the press; by
  // now the last beam and the laugh are already showing.
  game.advance(4.4f);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(object(L + "Beam3").activeSelf());
  EXPECT_TRUE(object(L + "Laugh").activeSelf());
  EXPECT_EQ(component<engine::Image>(L + "Child").color(), engine::Color::white());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

// The mirrors start at steps 0 and 2 (0 and 90 degrees).
INSTANTIATE_TEST_SUITE_P(Steps, Level129Mirrors,
                         ::testing::Values(MirrorCase{3, 3, 3, 5, true}, MirrorCase{7, 7, 7, 1, true},
                                           MirrorCase{3, 7, 3, 1, true}, MirrorCase{7, 3, 7, 5, true},
                                           MirrorCase{11, 11, 3, 5, true}, MirrorCase{0, 0, 0, 2, false},
                                           MirrorCase{3, 0, 3, 2, false}, MirrorCase{1, 3, 1, 5, false},
                                           MirrorCase{3, 1, 3, 3, false}));

// Follows the order of the animation rather than its end: the first beam comes with the light
// sound, the third beam with the laugh.
TEST_F(DragTest, Level129TheBeamPlaysTheLightAndThenTheLaugh) {
  open("Agent229");
  auto light = sound("isik", 0.5), laugh = sound("cocuk_gulme", 0.5);
  auto& level = component<Level129>("Canvas/Level");
  // The test's own clips are put in the level's fields before the flashlight is pressed, so that
  // playing() can count them.
  level.isikSes = engine::AudioClipRef{"isik"};
  level.cocukGulmeSesi = engine::AudioClipRef{"cocuk_gulme"};
  // Three taps on each mirror take them from steps 0 and 2 to 3 and 5, the first winning pair in
  // the cases above.
  for (int i = 0; i < 3; ++i) tap(L + "Mirror1");
  for (int i = 0; i < 3; ++i) tap(L + "Mirror2");
  EXPECT_FALSE(object(L + "Beam1").activeSelf());
  tap(L + "Flashlight");
  game.frames(2);
  EXPECT_TRUE(object(L + "Beam1").activeSelf());
  // The third beam must still be dark here, otherwise the check after 1.3 s would not show that it
  // comes later.
  EXPECT_FALSE(object(L + "Beam3").activeSelf());
  EXPECT_EQ(playing(light), 1);
  EXPECT_EQ(playing(laugh), 0);
  game.advance(1.3f);
  EXPECT_TRUE(object(L + "Beam3").activeSelf());
  EXPECT_EQ(playing(laugh), 1);
}

}  // namespace level129_test
