// Level32 through its scene: face down he sleeps; tapping him is wrong.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace level32_test {

using engine::DeviceOrientation;
using level_test::DragTest;

// Taps the face for a wrong effect, then turns the device and checks the sprite and the delayed
// win for each orientation. The last test sets the orientation before loading, so there is no turn
// to react to.
const std::string L = "Canvas/Level/";

class Level32Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

struct FaceCase {
  DeviceOrientation orientation;
  bool wins;
};

class Level32Turn : public Level32Test, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(Level32Turn, OnlyFaceDownPutsHimToSleep) {
  open("Emily132");
  tap(L + "Face");
  game.frames(1);
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(L + "Face"), object("Canvas/Level"));
  // Lets the wrong effect from the tap disappear, so that the empty wrong() near the end speaks
  // for the later tap alone.
  game.advance(3.5);

  turn(GetParam().orientation);
  EXPECT_EQ(sprite(L + "Face"), GetParam().wins ? "emoji:😴" : "emoji:🥱");
  // With the 0.3 s below, the win must fall between 1.3 and 1.6 s after the turn.
  game.advance(1.3);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3);
  if (!GetParam().wins) {
    EXPECT_TRUE(correct().empty());
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // After the win neither a tap nor a second turn adds anything.
  tap(L + "Face");
  // Portrait comes first so that going face down again is a real change of orientation.
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::FaceDown);
  game.advance(2);
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// GoogleTest wants unique names of letters, digits or underscores, so the enum's number serves as
// the name.
INSTANTIATE_TEST_SUITE_P(Orientations, Level32Turn,
                         ::testing::Values(FaceCase{DeviceOrientation::FaceDown, true},
                                           FaceCase{DeviceOrientation::PortraitUpsideDown, false},
                                           FaceCase{DeviceOrientation::FaceUp, false},
                                           FaceCase{DeviceOrientation::LandscapeLeft, false}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.orientation)); });


TEST_F(Level32Test, AlreadyTurnedWhenTheSceneStartsItFiresAtOnce) {
  game.input().orientation(DeviceOrientation::FaceDown);
  open("Emily132");
  // Nothing is turned after loading, so the pass can come only from the orientation the scene
  // finds at its start.
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace level32_test
