// Level90_Akrep through its scene: the hour hand follows the finger on the
// right half of the clock and solves within 45 degrees of twelve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "levels/drag_fixture.h"

namespace level90_akrep_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Hand = L + "Clock/Hand";

// A point at angle degrees (counter-clockwise from twelve) and r pixels
// from the clock's centre.
engine::Vec2 onClock(engine::Vec2 centre, double degrees, float r = 150) {
  const double a = degrees * 3.14159265358979323846 / 180;
  return {centre.x - r * static_cast<float>(std::sin(a)), centre.y + r * static_cast<float>(std::cos(a))};
}

class Level90Test : public DragTest {
 protected:
  engine::Vec2 centre() { return at(L + "Clock"); }
  float handAngle() {
    float z = object(Hand).transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // The finger down on the hand, halfway along it.
  void grab() {
    lastPoint_ = onClock(centre(), handAngle(), 75);
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
  }
  bool solved() { return !object(L + "Burnt").activeSelf(); }
};

struct TurnCase {
  const char* name;
  std::vector<double> through;  // finger positions, degrees from twelve
  float handEnds;               // the hand's angle after
  bool solves;
};

class Level90Turn : public Level90Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level90Turn, TheHandFollowsOnlyTheRightHalf) {
  const TurnCase& c = GetParam();
  open("Family190");
  grab();
  // Each point in one frame, then a frame held still there.
  for (double d : c.through) {
    moveTo(onClock(centre(), d), 1.0f / 60);
    game.frames(1);
  }
  EXPECT_NEAR(handAngle(), c.handEnds, 0.05f);
  EXPECT_EQ(solved(), c.solves);
  release();
  game.advance(2);
  EXPECT_EQ(correct().size(), c.solves ? 1u : 0u);
  EXPECT_TRUE(wrong().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Turns, Level90Turn,
    ::testing::Values(TurnCase{"TowardsThreeOClock", {-90}, -90, false},
                      TurnCase{"FiftyDegreesShort", {-90, -50}, -50, false},
                      TurnCase{"ExactlyFortyFive", {-90, -45}, -45, true},
                      TurnCase{"PastTwelveStaysWhereAccepted", {-90, -60, 20}, -60, false},
                      TurnCase{"LeftHalfLeavesTheHand", {150, 90, 30}, -120, false},
                      TurnCase{"ForwardTowardsSix", {-170}, -170, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level90Test, TimeGoesBackTheGirlSmilesAndTheLevelIsWon) {
  open("Family190");
  auto tick = sound("tick", 5);
  component<engine::AudioSource>(Hand).setClip(tick);
  grab();
  EXPECT_EQ(playing(tick), 1);
  moveTo(onClock(centre(), -90), 0.1f);
  moveTo(onClock(centre(), -20), 0.1f);
  EXPECT_TRUE(solved());
  EXPECT_EQ(sprite(L + "Pan"), "emoji:🥘");
  EXPECT_EQ(sprite(L + "Girl"), "emoji:😟");
  // Over: the hand no longer follows, and it still ticks while held.
  moveTo(onClock(centre(), -100), 0.1f);
  EXPECT_LT(handAngle(), -19);
  EXPECT_GT(handAngle(), -45);
  EXPECT_EQ(playing(tick), 1);
  release();
  EXPECT_EQ(playing(tick), 0);
  game.advance(0.9f);
  EXPECT_EQ(sprite(L + "Girl"), "emoji:😄");
  EXPECT_TRUE(correct().empty());
  game.advance(0.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Turned again after the win: nothing more.
  grab();
  moveTo(onClock(centre(), -10), 0.1f);
  release();
  game.advance(2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level90Test, APressAlreadyNearTwelveSolvesAtTheFirstFrame) {
  open("Family190");
  object(Hand).transform().setLocalEulerAngles({0, 0, -30});
  grab();
  EXPECT_TRUE(solved());
}

}  // namespace level90_akrep_test
