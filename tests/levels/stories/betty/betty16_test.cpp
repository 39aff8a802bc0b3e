// The sleeping eskimo: turned over by the phone in landscape, woken by the
// fish cooked on the fire; portrait, face up or down leave him lying.
#include <gtest/gtest.h>

#include "levels/drag_fixture.h"

namespace betty16_test {

using level_test::DragTest;
using engine::DeviceOrientation;

// Tests the two conditions for waking the eskimo, being turned over and getting the cooked fish,
// together and apart. Turning is driven by device orientation and swaps in eskimo2, while cook
// puts the fish on the fire and waits until it is done.
class Betty16Test : public DragTest {
 public:
  Betty16Test() { open("Betty16"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool turned() { return shown("Canvas/Level/eskimo2"); }
  void cook() {
    drag("Canvas/Level/Fish", "Canvas/Level/Fire/fishTrig");
    game.advance(2.1);
  }
};

TEST_F(Betty16Test, TurnedOverAndGivenTheCookedFishHeWakesOnce) {
  turn(DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(turned());
  turn(DeviceOrientation::Portrait);
  EXPECT_TRUE(turned()) << "turning back leaves him turned";
  drag("Canvas/Level/Fish", "Canvas/Level/Fire/fishTrig");
  EXPECT_TRUE(shown("Canvas/Level/Cooking"));
  // The two waits bracket the cooking time: still raw at 1.9 s, done by 2.1 s.
  game.advance(1.9);
  EXPECT_FALSE(shown("Canvas/Level/Cooked")) << "it cooks for 2 s";
  game.advance(0.2);
  ASSERT_TRUE(shown("Canvas/Level/Cooked"));
  drag("Canvas/Level/Cooked", "Canvas/Level/eskimo2");
  EXPECT_TRUE(shown("Canvas/Level/eskimo2/Awake"));
  EXPECT_FALSE(shown("Canvas/Level/Zz"));
  expectPassesOnce();
}

TEST_F(Betty16Test, OnlyLandscapeTurnsHim) {
  for (DeviceOrientation o : {DeviceOrientation::PortraitUpsideDown, DeviceOrientation::FaceUp,
                              DeviceOrientation::FaceDown, DeviceOrientation::Portrait}) {
    turn(o);
    EXPECT_FALSE(turned()) << static_cast<int>(o);
  }
  // Landscape comes last because the turn is lasting; tried earlier, it would leave him turned for
  // the orientations that must not do it.
  turn(DeviceOrientation::LandscapeRight);
  EXPECT_TRUE(turned());
}

TEST_F(Betty16Test, TheFishElsewhereDoesNothing) {
  drag("Canvas/Level/Fish", "Canvas/Level/Lying");
  game.advance(2.5);
  EXPECT_TRUE(shown("Canvas/Level/Fish")) << "a raw fish only cooks on the fire";
  // The fish that missed the fire can still be cooked, which leaves the unturned eskimo as the one
  // thing preventing a win.
  cook();
  drag("Canvas/Level/Cooked", "Canvas/Level/Lying");  // he lies unturned
  game.advance(2);
  EXPECT_TRUE(shown("Canvas/Level/Zz"));
  EXPECT_EQ(passes(), 0);
}

}  // namespace betty16_test
