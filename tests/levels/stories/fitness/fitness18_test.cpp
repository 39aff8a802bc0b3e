// Fitness18 through its scene: twice the switch gets her up to turn the
// light off; the third time she takes the bulb out, the drawer opens, and
// its spare bulb in the lamp gets her up for good. No fail.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness18.h"

namespace {

using level_test::DragTest;

// The tests follow one chain: each switch press starts a scene that leaves the switch dead until
// it has played out, and the third press leaves it dead for good and makes the drawer live
// instead. The opened drawer shows the spare bulb, which wins when dropped on lampTrig. Whether a
// button is interactable therefore serves as the signal that a scene has ended.
const std::string L = "Canvas/Level/", Switch = L + "Switch", Drawer = L + "Drawer", Spare = L + "SpareBulb";

class Fitness18Test : public DragTest {
 public:
  Fitness18Test() { open("Fitness18"); }
  Fitness18& level() { return component<Fitness18>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  bool live(const std::string& path) { return component<ButtonExtended>(path).interactable; }
  std::string sprite(const std::string& path) { return component<engine::Image>(path).sprite(); }
  // A press of the switch, then the wait until it can be pressed again.
  void pressAndWait() {
    tap(Switch);
    // Fits the first two presses only; after the third the switch never comes back and the wait
    // would run out. A failed ASSERT here leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(runUntil([&] { return live(Switch); }, 8));
  }
};

TEST_F(Fitness18Test, TwiceSheTurnsTheLightOffThenTheBulbComesOut) {
  tap(Drawer);
  EXPECT_FALSE(shown(L + "OpenDrawer")) << "locked until the bulb is out";
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    tap(Switch);
    EXPECT_EQ(level().count, press);
    EXPECT_EQ(sprite(L + "Lamp"), "emoji:💡");
    EXPECT_FALSE(live(Switch));
    game.advance(2);
    EXPECT_TRUE(shown(L + "Walking")) << "she gets up";
    EXPECT_EQ(sprite(L + "Bed"), "emoji:🛏️");
    // The switch is dead while she is up, so this tap must leave both count and the running scene
    // alone.
    tap(Switch);
    EXPECT_EQ(level().count, press) << "no press while she walks";
    ASSERT_TRUE(runUntil([&] { return live(Switch); }, 6));
    EXPECT_FALSE(shown(L + "Walking"));
    EXPECT_EQ(sprite(L + "Lamp"), "emoji:⚪");
    EXPECT_EQ(sprite(Switch + "/Light"), "emoji:🔅");
    EXPECT_EQ(sprite(L + "Bed"), "emoji:🛌");
  }
  tap(Switch);
  game.advance(1.5f);
  EXPECT_TRUE(shown(L + "SittingUp"));
  EXPECT_FALSE(shown(L + "Walking"));
  // The drawer coming alive marks the end of the third scene, since the switch can no longer do
  // so.
  ASSERT_TRUE(runUntil([&] { return live(Drawer); }, 5));
  EXPECT_EQ(sprite(L + "Lamp"), "emoji:🔌");
  EXPECT_FALSE(shown(L + "SittingUp"));
  EXPECT_EQ(sprite(Switch + "/Light"), "emoji:🔆") << "the switch stays on";
  EXPECT_FALSE(live(Switch)) << "and dead for good";
  tap(Switch);
  // The tap on the dead switch adds nothing, so three presses stay three.
  EXPECT_EQ(level().count, 3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Fitness18Test, TheSpareBulbInTheLampGetsHerUpAndWinsOnce) {
  pressAndWait();
  pressAndWait();
  tap(Switch);
  ASSERT_TRUE(runUntil([&] { return live(Drawer); }, 6));
  tap(Drawer);
  EXPECT_FALSE(shown(Drawer));
  EXPECT_TRUE(shown(L + "OpenDrawer"));
  ASSERT_TRUE(shown(Spare));
  // A drop away from the lamp must not use the bulb up, because the next drag picks up the same
  // one from where it lies.
  drag(Spare, L + "Door");
  EXPECT_TRUE(shown(Spare)) << "anywhere else it just lies there";
  drag(Spare, L + "lampTrig");
  EXPECT_FALSE(shown(Spare));
  EXPECT_EQ(sprite(L + "Lamp"), "emoji:💡");
  game.advance(2.1f);
  EXPECT_TRUE(shown(L + "Walking"));
  // By 2.1 s after the bulb goes in she has walked all the way to the AtDoor mark.
  EXPECT_NEAR(anchored(L + "Walking").x, anchored(L + "AtDoor").x, 1);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

}  // namespace
