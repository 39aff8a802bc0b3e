// Level141 through its scene: only landscape with the left side down wins.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/1xx/level141.h"
#include "levels/drag_fixture.h"

namespace level141_test {

using engine::DeviceOrientation;
using level_test::DragTest;

class Level141Test : public DragTest {
 protected:
  using DragTest::DragTest;
  // The scene is not opened in a SetUp here: each test calls open() itself, since one of them has
  // to set the orientation first.
  Level141& level() { return component<Level141>("Canvas/Level"); }
};

struct TurnCase {
  DeviceOrientation orientation;
  bool wins;
};

class Level141Turn : public Level141Test, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Level141Turn, OnlyLeftSideDownPutsHimToBed) {
  open("Betty241");
  game.advance(0.5);
  turn(GetParam().orientation);
  // The level decides at the turn itself; only the effect comes later. The checks at 0.4 s and 0.6
  // s lie on either side of the 0.5 s wait.
  EXPECT_EQ(level().over, GetParam().wins);
  game.advance(0.4);
  EXPECT_TRUE(correct().empty());  // the win waits 0.5 s
  game.advance(0.2);
  if (!GetParam().wins) {
    EXPECT_TRUE(correct().empty());
    // Four more seconds would show a win that was merely late.
    game.advance(4);
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // Turning back and again adds nothing.
  turn(DeviceOrientation::Portrait);
  // Portrait comes first so that this is a real change back to the winning orientation, not a
  // repeat of the current one.
  turn(DeviceOrientation::LandscapeLeft);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

// The enum's number serves as the test name, so each orientation may be listed only once.
INSTANTIATE_TEST_SUITE_P(Orientations, Level141Turn,
                         ::testing::Values(TurnCase{DeviceOrientation::LandscapeLeft, true},
                                           TurnCase{DeviceOrientation::LandscapeRight, false},
                                           TurnCase{DeviceOrientation::PortraitUpsideDown, false},
                                           TurnCase{DeviceOrientation::FaceUp, false}),
                         [](const auto& i) { return std::to_string(static_cast<int>(i.param.orientation)); });

TEST_F(Level141Test, AlreadyLeftSideDownWhenTheSceneStartsWinsAfterHalfASecond) {
  // Set before open(), so the level finds the winning orientation at its start and must not depend
  // on a turn made while it runs.
  game.input().orientation(DeviceOrientation::LandscapeLeft);
  open("Betty241");
  game.advance(0.4);
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level141_test
