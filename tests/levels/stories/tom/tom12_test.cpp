// Tom12 through its scene: the plane climbs while the phone is upside down
// and sinks otherwise; kept in the band for ten seconds it wins, out of it
// the wrong effect shows and the flight starts again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "levels/stories/tom/tom_test.h"
#include "levels/stories/tom/tom12.h"

namespace tom12_test {

using engine::DeviceOrientation;
using tom_test::TomTest;

const std::string Level = "Canvas/Level", Plane = Level + "/Plane";

class Tom12Test : public TomTest {
 protected:
  void SetUp() override {
    open("Tom12");
    start = anchored(Plane);
  }
  // Turned over and back every 1.5 s, starting the right way up: it stays
  // within 60 units of where it starts.
  void flyLevel(float seconds) {
    bool upsideDown = false;
    for (float t = 0; t < seconds; t += 1.5f, upsideDown = !upsideDown) {
      turn(upsideDown ? DeviceOrientation::PortraitUpsideDown : DeviceOrientation::Portrait, 1);
      game.advance(std::min(1.5f, seconds - t));
    }
  }
  std::string shown() { return component<engine::Label>(Level + "/Timer").text(); }
  engine::Vec2 start;
};

TEST_F(Tom12Test, HeldInTheBandForTenSecondsThePlaneFliesOffAndWinsOnce) {
  flyLevel(9.6f);
  EXPECT_TRUE(wrong().empty());
  EXPECT_FALSE(component<engine::Animator>(Plane).enabled());
  for (int i = 0; i < 60 && !component<engine::Animator>(Plane).enabled(); ++i) game.frames(1);
  EXPECT_EQ(shown(), "0.0");
  EXPECT_TRUE(component<engine::Animator>(Plane).enabled());
  expectWinEffectAfter(0.9f);
  turn(DeviceOrientation::PortraitUpsideDown);  // the plane is no longer steered
  expectPassesOnce();
}

struct OutCase {
  const char* name;
  DeviceOrientation held;
};

class Tom12Out : public Tom12Test, public ::testing::WithParamInterface<OutCase> {};

TEST_P(Tom12Out, LeavingTheBandShowsTheWrongEffectAndTheFlightStartsAgain) {
  turn(GetParam().held);
  game.advance(3.1f);  // 130 units at 40 a second
  EXPECT_TRUE(wrong().empty());
  for (int i = 0; i < 30 && wrong().empty(); ++i) game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  // Nothing flies or counts while it shows.
  const engine::Vec2 out = anchored(Plane);
  const std::string time = shown();
  game.advance(0.5f);
  EXPECT_EQ(anchored(Plane), out);
  EXPECT_EQ(shown(), time);
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  ASSERT_TRUE(wrong().empty());
  game.frames(1);
  // Back at its start with a full clock, give or take the frames since.
  EXPECT_NEAR(anchored(Plane).y, start.y, 4);
  EXPECT_GE(std::stof(shown()), 9.8f);
  // The same scene can then be won.
  flyLevel(10.2f);
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tom12, Tom12Out,
                         ::testing::Values(OutCase{"SinkingOutTheBottom", DeviceOrientation::Portrait},
                                           OutCase{"ClimbingOutTheTop", DeviceOrientation::PortraitUpsideDown}),
                         [](const auto& i) { return std::string(i.param.name); });

struct EdgeCase {
  const char* name;
  float y;
  bool out;
};

class Tom12Edges : public Tom12Test, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Tom12Edges, TheBandHoldsItsEdges) {
  component<Tom12>(Level).planeMoveSpeed = 0;
  object(Plane).transform().setAnchoredPosition({start.x, GetParam().y});
  game.frames(3);
  EXPECT_EQ(wrong().size(), GetParam().out ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Tom12, Tom12Edges,
                         ::testing::Values(EdgeCase{"AtTheTop", 450, false}, EdgeCase{"AtTheBottom", 190, false},
                                           EdgeCase{"AboveTheTop", 450.5f, true}, EdgeCase{"BelowTheBottom", 189.5f, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace tom12_test
