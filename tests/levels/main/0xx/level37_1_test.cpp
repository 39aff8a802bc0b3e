// Level37_1 through its scene: the ice fades only while a finger stays on
// it, and only a 2 s hold melts it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"

namespace level37_1_test {

using level_test::DragTest;

const std::string Ice = "Canvas/Level/Ice";

class Level37_1Test : public DragTest {
 protected:
  float alpha() { return component<engine::Image>(Ice + "/Cube").color().a; }
};

// Holds of so many seconds, each followed by a release.
struct HoldCase {
  const char* name;
  std::vector<float> holds;
};

class Level37_1Holds : public Level37_1Test, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Level37_1Holds, LettingGoBeforeTwoSecondsLeavesTheIceWhole) {
  open("Emily137");
  for (float seconds : GetParam().holds) {
    fingerDown(0, Ice);
    game.advance(seconds);
    EXPECT_LT(alpha(), 1.0f);
    fingerUp(0);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
  }
  game.advance(3);
  EXPECT_TRUE(object(Ice).activeSelf());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Holds, Level37_1Holds,
                         ::testing::Values(HoldCase{"OneOfAlmostTwoSeconds", {1.9f}},
                                           HoldCase{"TwoThatAddUpToMore", {1.5f, 1.5f}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level37_1Test, AHoldPlaysTheSoundFadesTheIceAndMeltsItAwayOnce) {
  open("Emily137");
  const engine::Vec2 ice = at(Ice);
  auto clip = sound("melting", 5);
  component<engine::AudioSource>(Ice).setClip(clip);
  fingerDown(0, Ice);
  EXPECT_EQ(playing(clip), 1);
  game.advance(1);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f);
  fingerUp(0);
  EXPECT_EQ(playing(clip), 0);
  fingerDown(0, Ice);
  game.advance(1.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(object(Ice).activeSelf());
  fingerUp(0);
  fingerDown(0, ice);
  game.advance(2.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// A second finger starts the fade again; when either lets go the fade
// stops, and nothing melts the ice behind the finger still on it.
TEST_F(Level37_1Test, ASecondFingerRestartsTheFadeAndALiftStopsIt) {
  open("Emily137");
  fingerDown(0, Ice);
  game.advance(1);
  fingerDown(1, Ice);
  EXPECT_LT(alpha(), 1.0f);
  game.advance(0.5f);
  fingerUp(0);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  game.advance(2.5f);
  EXPECT_TRUE(object(Ice).activeSelf());
  EXPECT_TRUE(correct().empty());
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

}  // namespace level37_1_test
