// Joe12 through its scene: the first press opens the car's door, the next
// ones open and shut the boot lid; opening it under Joe flings him over the
// wolf once.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe12.h"

namespace joe12_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", Joe = Level + "/Joe", Car = Level + "/Car", Lid = Level + "/Lid";

class Joe12Test : public DragTest {
 protected:
  void SetUp() override { open("Joe12"); }
  void press() {
    tap(Car);
    game.frames(2);
  }
  void onLid() { drag(Joe, Lid + "/baggagelid"); }
  Joe12& level() { return component<Joe12>(Level); }
  float lidAngle() {
    const float z = object(Lid).transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(Joe12Test, TheLidOpeningUnderJoeFlingsHimToTheWomanAndWinsOnce) {
  onLid();
  EXPECT_TRUE(level().isJoeOnLid);
  press();
  EXPECT_EQ(sprite(Car), "emoji:🚙");
  EXPECT_FALSE(level().isLidOpen) << "the first press only opens the door";
  press();
  EXPECT_TRUE(level().isLidOpen);
  EXPECT_FALSE(dragEnabled(Joe));
  // Shut and opened again while he still touches the lid: he flies once.
  press();
  press();
  game.advance(1.1f);
  EXPECT_NEAR(world(Joe).x, world(Level + "/Landing").x, 1);
  EXPECT_NEAR(object(Joe).transform().localScale().x, 0.8f, 0.01f);
  EXPECT_EQ(sprite(Joe), "emoji:🙆");
  EXPECT_EQ(anchored(Level + "/Woman").y, level().womanPos.y) << "she stops jumping";
  game.advance(1.5f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  game.advance(3.5f);
  EXPECT_EQ(passes(), 1);
  EXPECT_EQ(correct().size(), 0u) << "no second effect";
}

TEST_F(Joe12Test, TheLidOpenedWithoutJoeJustOpensThenFlingsHimOnceHeStandsOnIt) {
  press();
  press();
  EXPECT_TRUE(level().isLidOpen);
  game.advance(0.3f);
  EXPECT_NEAR(lidAngle(), -40, 0.5f);
  EXPECT_TRUE(dragEnabled(Joe));
  press();
  game.advance(0.3f);
  EXPECT_NEAR(lidAngle(), 0, 0.5f);
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  onLid();
  press();
  EXPECT_FALSE(dragEnabled(Joe));
  expectPassesOnce();
}

}  // namespace joe12_test
