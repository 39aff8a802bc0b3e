// Joe19 through its scene: turned to landscape right, the phone starts the
// car, which knocks the skeletons away and wins; any other way round, the
// first skeleton to reach Joe loses once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe19.h"

namespace joe19_test {

using level_test::DragTest;

// Turning the phone is the one input, and carMoved tells whether it was taken. Landscape right
// sets it and switches the car's collider on; each skeleton struck then leaves the level's
// skeletons list, which the test watches to catch the first and the last hit. The correct effect
// is timed from the turn, not from the last hit. Once a skeleton has reached Joe, the turn no
// longer starts the car.
const std::string Level = "Canvas/Level", Car = Level + "/Car";

std::string skeleton(int i) { return Level + "/Skeleton" + std::to_string(i); }

class Joe19Test : public DragTest {
 protected:
  void SetUp() override {
    // The clip lasts only 0.1 s, so the first knock is over well before the last skeleton is hit.
    knock = sound("joe19_knock", 0.1);
    open("Joe19");
  }
  Joe19& level() { return component<Joe19>(Level); }
  std::shared_ptr<engine::AudioClip> knock;
};

TEST_F(Joe19Test, LandscapeRightDrivesTheSkeletonsOffAndWinsOnce) {
  EXPECT_FALSE(component<engine::Collider2D>(Car).enabled());
  // The time is noted before the turn because the waits below take a varying time; runTo can still
  // check 2.95 s and 3.1 s from the turn.
  const double turned = now();
  turn(engine::DeviceOrientation::LandscapeRight);
  EXPECT_TRUE(level().carMoved);
  EXPECT_TRUE(component<engine::Collider2D>(Car).enabled());
  ASSERT_TRUE(runUntil([&] { return level().skeletons.size() < 3; }, 3));
  EXPECT_EQ(playing(knock), 1) << "the first hit is heard";
  ASSERT_TRUE(runUntil([&] { return level().skeletons.empty(); }, 3));
  // The first knock has run out by now, so a count of zero means the last hit made no sound of its
  // own.
  EXPECT_EQ(playing(knock), 0) << "the last is not";
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sprite(skeleton(i)), "emoji:🦴");
    EXPECT_FALSE(component<engine::Collider2D>(skeleton(i)).enabled());
  }
  runTo(turned, 2.95);
  EXPECT_TRUE(correct().empty()) << "three seconds after the car starts";
  runTo(turned, 3.1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Turning away and back must not start the car again or win twice.
  turn(engine::DeviceOrientation::Portrait);
  turn(engine::DeviceOrientation::LandscapeRight);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Joe19Test, AnyOtherWayRoundTheSkeletonsReachJoeAndLoseOnce) {
  level_test::ReloadCount reloads(*this);
  for (auto o : {engine::DeviceOrientation::LandscapeLeft, engine::DeviceOrientation::PortraitUpsideDown,
                 engine::DeviceOrientation::FaceUp}) {
    turn(o, 20);
    EXPECT_FALSE(level().carMoved);
  }
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 6));
  EXPECT_LE(anchored(skeleton(1)).x, anchored(Level + "/Joe").x);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  turn(engine::DeviceOrientation::LandscapeRight);
  EXPECT_FALSE(level().carMoved) << "too late";
  reloads.expectOnce();
}

}  // namespace joe19_test
