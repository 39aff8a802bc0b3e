// Fitness3 through its scene: the stick turned down until it clicks bars the
// door the bell opened and sends Cindy away; let in, she fails the level.
#include <gtest/gtest.h>

#include "core/components/rotateable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness3.h"

namespace fitness3_test {

using level_test::DragTest;

// Drives the stick, the bell and the door by touch and checks how the level ends. The order
// matters: turnDown must come first, since the stick cannot be dragged until it has clicked, and
// ring must come before the drop, since it brings up the open door. From the ring on, Cindy is
// walking in, so the stick has to reach the door before she does. The failing cases wait for over
// and then count scene loads.
const std::string Stick = "Canvas/Level/Stick", Door = "Canvas/Level/door2", Cindy = "Canvas/Level/Cindy";

class Fitness3Test : public DragTest {
 public:
  Fitness3Test() { open("Fitness3"); }
  Fitness3& level() { return component<Fitness3>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // A finger circling the stick's centre clockwise from its top.
  void turnDown() {
    const engine::Vec2 c = at(Stick);
    lastPoint_ = c + engine::Vec2{0, 150};
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    // Four moves of 45 degrees at a radius of about 150 (106 on both axes is the diagonal) carry
    // the finger half a circle, well past the 80 degrees at which the stick stops.
    for (engine::Vec2 p : {engine::Vec2{106, 106}, engine::Vec2{150, 0}, engine::Vec2{106, -106}, engine::Vec2{0, -150}})
      moveTo(c + p, 0.2f);
    release();
  }
  void ring() {
    tap("Canvas/Level/Bell");
    game.advance(0.6);
  }
  int countLoads(double seconds) {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    game.advance(seconds);
    // The listener holds a reference to the local loads, so it must be removed before this
    // returns.
    game.scenes().sceneLoaded.removeListener(key);
    return loads;
  }
};

TEST_F(Fitness3Test, TheStickAcrossTheOpenDoorSendsCindyAwayAndWinsOnce) {
  turnDown();
  EXPECT_TRUE(level().isRotated);
  EXPECT_FLOAT_EQ(object(Stick).transform().localEulerAngles().z, 280);  // -80 read back as 0..360
  ring();
  ASSERT_TRUE(shown(Door));
  drag(Stick, Door);
  EXPECT_TRUE(shown("Canvas/Level/StickAcross"));
  EXPECT_FALSE(shown(Stick));
  EXPECT_TRUE(shown("Canvas/Level/Girl/Glad"));
  EXPECT_FALSE(level().over) << "the win leaves over unset";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty()) << "her walk in was killed, so she never arrives";
}

TEST_F(Fitness3Test, BeforeItClicksTheStickOnlyTurnsAndCannotBeDragged) {
  const engine::Vec2 start = anchored(Stick);
  drag(Stick, Door);
  EXPECT_EQ(anchored(Stick).x, start.x);
  EXPECT_EQ(anchored(Stick).y, start.y);
  EXPECT_FALSE(dragEnabled(Stick));
  EXPECT_FALSE(level().isRotated);
  turnDown();
  EXPECT_TRUE(dragEnabled(Stick));
  // The click swaps one control for the other: turning goes off as dragging comes on.
  EXPECT_FALSE(component<RotateableItem>(Stick).enabled());
}

TEST_F(Fitness3Test, CindyLetInShutsTheDoorAndTheLevelFailsOnce) {
  struct Case {
    const char* name;
    bool stickReady;  // turned down first, then dropped on the door after she is in
  };
  for (const Case& c : {Case{"NoStick", false}, Case{"StickTooLate", true}}) {
    SCOPED_TRACE(c.name);
    // Loads the scene directly, since open() returns at once when the scene asked for is already
    // active. Each case thus starts with an unturned stick and a shut door.
    game.loadScene("Fitness3");
    game.frames(1);
    if (c.stickReady) turnDown();
    ring();
    ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
    if (c.stickReady) {
      drag(Stick, Door);
      EXPECT_TRUE(shown(Stick)) << "a stick dropped after her arrival does nothing";
    }
    ASSERT_TRUE(runUntil([&] { return !shown(Cindy); }, 1));
    EXPECT_TRUE(shown("Canvas/Level/DoorShut"));
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1));
    EXPECT_EQ(wrong().size(), 1u);
    // Counting starts once the wrong effect is up and the reload is still to come; five seconds
    // leave room for a second load to show up as 2.
    EXPECT_EQ(countLoads(5), 1);
    EXPECT_EQ(passes(), 0);
  }
}

}  // namespace fitness3_test
