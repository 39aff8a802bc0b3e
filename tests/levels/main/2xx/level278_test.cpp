// Level278 through its scene: right side down, the cars roll off one after
// the other and the level passes 3 s after the turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "levels/main/2xx/level278.h"
#include "levels/drag_fixture.h"

namespace level278_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";
const char* const kCars[] = {"Car1", "Car2", "Car3", "Car4"};

class Level278Test : public DragTest {
 protected:
  Level278& level() { return component<Level278>("Canvas/Level"); }
  // Read in kCars order, so the same index in two snapshots is the same car and they can be
  // compared entry by entry.
  std::vector<float> xs() {
    std::vector<float> out;
    for (const char* c : kCars) out.push_back(anchored(L + c).x);
    return out;
  }
};

// One way of turning the device and whether it should win; the test's later checks branch on wins.
struct TurnCase {
  DeviceOrientation orientation;
  bool wins;
};

class Level278Turn : public Level278Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level278Turn, OnlyRightSideDownSendsTheCarsOff) {
  open("CaptainMary378");
  auto horns = sound("horns", 10);
  auto& source = component<engine::AudioSource>("Canvas/Level");
  // The source is started by hand so that there is a sound for the turn to cut off; with a losing
  // orientation it must play on.
  source.setClip(horns);
  source.play();
  std::vector<float> start = xs();
  turn(GetParam().orientation);
  // The level counts as over straight after the turn, long before its effect appears.
  EXPECT_EQ(level().over, GetParam().wins);
  EXPECT_EQ(source.isPlaying(), !GetParam().wins);
  game.advance(1);
  std::vector<float> now = xs();
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (GetParam().wins) {
      // The last car has the least road behind it: it leaves 0.3 s late, so at 300 a second it has
      // gone about 210 units, just over the limit.
      EXPECT_GT(now[i], start[i] + 200) << kCars[i];
    } else {
      EXPECT_FLOAT_EQ(now[i], start[i]) << kCars[i];
    }
  }
  if (!GetParam().wins) {
    // Five seconds after the turn in all, well past the three a win would take.
    game.advance(4);
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  // With the second already run this makes 2.9 s, and the next step 3.05 s, so the two checks
  // close in on the 3 s mark from both sides.
  game.advance(1.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::LandscapeRight);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Orientations, Level278Turn,
                         ::testing::Values(TurnCase{DeviceOrientation::LandscapeRight, true},
                                           TurnCase{DeviceOrientation::LandscapeLeft, false},
                                           TurnCase{DeviceOrientation::PortraitUpsideDown, false},
                                           TurnCase{DeviceOrientation::FaceUp, false}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.orientation)); });

TEST_F(Level278Test, EachCarStartsATenthOfASecondAfterTheOneBeforeAtAnEvenSpeed) {
  open("CaptainMary378");
  std::vector<float> start = xs();
  turn(DeviceOrientation::LandscapeRight, 1);
  // By now even the fourth car, due at 0.3 s, is rolling. All four therefore move through the
  // whole of the next half second, and b - a measures pure speed without the staggered starts.
  game.advance(0.5f);
  std::vector<float> a = xs();
  game.advance(0.5f);
  std::vector<float> b = xs();
  for (std::size_t i = 0; i < start.size(); ++i) {
    // Linear at 300 a second: half a second is 150 units for every car.
    EXPECT_NEAR(b[i] - a[i], 150, 1) << kCars[i];
    // Car i set off i tenths later: 0.5 s after the turn it has gone
    // (0.5 - 0.1 i) s.
    EXPECT_NEAR(a[i] - start[i], 300 * (0.5f - 0.1f * static_cast<float>(i)), 12) << kCars[i];
  }
}

TEST_F(Level278Test, PassesThreeSecondsAfterTheTurnWhereverTheCarsAre) {
  open("CaptainMary378");
  level().speed = 1;  // a scene may slow them to a crawl
  turn(DeviceOrientation::LandscapeRight, 1);
  game.advance(3.05f);
  EXPECT_EQ(correct().size(), 1u);
  // The first car is still short of 400 when the effect is there, so the pass hangs on the clock
  // and not on how far a car has come.
  EXPECT_LT(anchored(L + "Car1").x, 400);
  expectPassesOnce();
}

}  // namespace level278_test
