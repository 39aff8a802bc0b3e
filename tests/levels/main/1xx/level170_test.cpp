// Level170 through its scene: the curtain pulled aside lets the daylight in,
// which drives the vampire off.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level170.h"
#include "levels/drag_fixture.h"

namespace level170_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Curtain = L + "CurtainLose";

class Level170Test : public DragTest {
 protected:
  using DragTest::DragTest;
  Level170& level() { return component<Level170>("Canvas/Level"); }
  // Finger 0 pressed on the curtain and moved by v in viewport units in one
  // frame; held until release().
  void pull(engine::Vec2 v) {
    // Set before the press because the target of the move is worked out from it; a pull of 0.2
    // across ends 216 units from here, one of 0.2 up 384.
    lastPoint_ = at(Curtain);
    press(Curtain);
    moveTo({lastPoint_.x + v.x * 1080, lastPoint_.y + v.y * 1920}, 1.0f / 60);
  }
  bool shown(const std::string& name) { return object(L + name).activeSelf(); }
};

// The side the curtain should open to; No also covers pulls that are too short or too steep.
enum class Opens { No, Left, Right };

struct PullCase {
  const char* name;
  engine::Vec2 v;
  Opens opens;
};

class Level170Pull : public Level170Test, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Level170Pull, OpensTheCurtainOnlyToTheSidePulled) {
  const PullCase& c = GetParam();
  open("Prison270");
  // At 5 s the clip outlasts the checks on it, so the number playing equals the number of times it
  // was started.
  auto swish = sound("curtain", 5);
  level().curtainSound.name = "curtain";
  pull(c.v);
  bool opened = c.opens != Opens::No;
  EXPECT_EQ(level().over, opened);
  EXPECT_EQ(playing(swish), opened ? 1 : 0);
  // Each losing picture must be swapped for its winning one, and only one of the two open curtains
  // may appear.
  EXPECT_EQ(shown("FronBlack"), !opened);
  EXPECT_EQ(shown("CurtainLose"), !opened);
  EXPECT_EQ(shown("CurtainWinLeft"), c.opens == Opens::Left);
  EXPECT_EQ(shown("CurtainWinRight"), c.opens == Opens::Right);
  EXPECT_EQ(shown("WampireLose"), !opened);
  EXPECT_EQ(shown("WampireWin"), opened);
  EXPECT_EQ(shown("KidLose"), !opened);
  EXPECT_EQ(shown("KidWin"), opened);
  // Pulling on to the other side changes nothing more.
  moveTo({lastPoint_.x - c.v.x * 2 * 1080, lastPoint_.y}, 1.0f / 60);
  // The finger went back by twice the pull, so -0.2 across became +0.2 from the press point. The
  // cases that open nothing stay closed here too: -0.04 becomes +0.04, still too short, and the 45
  // degree pull is mirrored to 45 degrees on the left.
  EXPECT_EQ(shown("CurtainWinLeft"), c.opens == Opens::Left);
  EXPECT_EQ(shown("CurtainWinRight"), c.opens == Opens::Right);
  EXPECT_EQ(playing(swish), opened ? 1 : 0);
  release();
  // The win is due between 1.4 and 1.6 s after the release, so these two steps bracket it.
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  // Has to stop the test on a mismatch, since the first mark is read next.
  ASSERT_EQ(correct().size(), opened ? 1u : 0u);
  if (opened) {
    EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
    expectPassesOnce();
  }
}

// Viewport units; 0.1 across and 0.1 up is exactly 45 degrees.
INSTANTIATE_TEST_SUITE_P(Pulls, Level170Pull,
                         ::testing::Values(PullCase{"StraightLeft", {-0.2f, 0}, Opens::Left},
                                           PullCase{"StraightRight", {0.2f, 0}, Opens::Right},
                                           PullCase{"LeftAndSomewhatDown", {-0.2f, -0.1f}, Opens::Left},
                                           PullCase{"StraightUp", {0, 0.2f}, Opens::No},
                                           PullCase{"StraightDown", {0, -0.2f}, Opens::No},
                                           PullCase{"ExactlyFortyFiveRight", {0.1f, 0.1f}, Opens::No},
                                           PullCase{"TooShortLeft", {-0.04f, 0}, Opens::No}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level170Test, Level170AWrongPullMayBeRetriedWhileStillHeld) {
  open("Prison270");
  pull({0, 0.2f});
  EXPECT_FALSE(level().over);
  // Counted from where the finger is now: up 0.2, then down 0.2 and 0.3 across, leaves it straight
  // right of the press point. The pull is thus measured from the press, not from the last move.
  moveTo({lastPoint_.x + 0.3f * 1080, lastPoint_.y - 0.2f * 1920});
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(shown("CurtainWinRight"));
  release();
}

}  // namespace level170_test
