// Betty hitch-hikes: the honey lures the bee to her raised thumb, the sting
// swells it and a car stops for her; with her arm lowered the bee does
// nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "core/components/rotateable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/betty/betty11.h"

namespace betty11_test {

using level_test::DragTest;

// Leads the bee to Betty's thumb with the honey and checks what the arm's angle makes of it. The
// first test raises the arm by touch and follows the story to the ride; the second writes the
// angle directly to probe the limit. The third leaves the arm alone and measures how the bee
// starts, slows and speeds up again as the honey moves.
class Betty11Test : public DragTest {
 public:
  using DragTest::at;
  using DragTest::drag;
  Betty11Test() { open("Betty11"); }
  // Circles the finger up around her shoulder, by about 80 degrees.
  void raiseArm() {
    const engine::Vec2 c = at("Canvas/Level/Arm");
    auto around = [&](float degrees) {
      const float r = degrees * 3.14159265f / 180;
      return c + engine::Vec2{std::cos(r), std::sin(r)} * 120;
    };
    // The touch goes down on the circle and not on the pivot: at -60 degrees and radius 120 that
    // is about 60 right of the shoulder and 104 below it.
    lastPoint_ = around(-60);
    game.input().touchDown(0, lastPoint_);
    game.frames(1);
    // Four steps of 20 degrees keep the finger on the arc from -60 to 20; a single straight move
    // would cut across it.
    for (float a : {-40.f, -20.f, 0.f, 20.f}) moveTo(around(a), 0.05f);
    release();
  }
  void honeyToThumb() { drag("Canvas/Level/Honey", "Canvas/Level/Arm/finger"); }
  bool stung() { return object("Canvas/Level/Arm/Swollen").activeSelf(); }
  float beeToHoney() {
    const engine::Vec2 d = anchored("Canvas/Level/Honey") - anchored("Canvas/Level/Bee");
    return std::hypot(d.x, d.y);
  }
};

TEST_F(Betty11Test, StungOnHerRaisedThumbSheGetsARideOnce) {
  raiseArm();
  EXPECT_GE(component<RotateableItem>("Canvas/Level/Arm").angle, -10);
  honeyToThumb();
  ASSERT_TRUE(runUntil([&] { return stung(); }, 6));
  EXPECT_FALSE(object("Canvas/Level/Arm/finger").activeSelf());
  game.advance(2.1);
  EXPECT_NEAR(anchored("Canvas/Level/Car").x, anchored("Canvas/Level/CarStop").x, 1);
  EXPECT_FLOAT_EQ(object("Canvas/Level/Car").transform().localScale().x, 1);
  expectPassesOnce();
}

// The arm's angle when the bee reaches the thumb: from -10 up it is raised.
struct ArmCase {
  float angle;
  bool stings;
};

TEST_F(Betty11Test, TheBeeStingsOnlyARaisedThumb) {
  // The limit of -10 is inclusive: -10.5 gives no sting, -10 does.
  for (const ArmCase& c : {ArmCase{-60, false}, ArmCase{-10.5f, false}, ArmCase{-10, true}, ArmCase{30, true}}) {
    SCOPED_TRACE(c.angle);
    game.loadScene("Betty11");
    game.frames(1);
    component<RotateableItem>("Canvas/Level/Arm").angle = c.angle;
    honeyToThumb();
    // The result is ignored because running out the 6 s is the expected end for a lowered arm; the
    // next line judges both kinds of case.
    runUntil([&] { return stung(); }, 6);
    EXPECT_EQ(stung(), c.stings);
  }
}

TEST_F(Betty11Test, TheBeeFollowsTheHoneyOnlyWhenItIsTakenAway) {
  drag("Canvas/Level/Honey", at("Canvas/Level/Honey") + engine::Vec2{0, 20});
  game.frames(10);
  EXPECT_FALSE(object("Canvas/Level/Bee").activeSelf()) << "the honey is still close";
  drag("Canvas/Level/Honey", at("Canvas/Level/Honey") + engine::Vec2{-400, 0});
  game.frames(2);
  ASSERT_TRUE(object("Canvas/Level/Bee").activeSelf());
  EXPECT_FLOAT_EQ(object("Canvas/Level/Bee").transform().localScale().x, 1) << "it faces left, the way it flies";
  game.advance(4);
  const float stopped = beeToHoney();
  EXPECT_LE(stopped, 65) << "it comes close";
  EXPECT_GT(stopped, 40) << "and stops short";
  EXPECT_LT(component<Betty11>("Canvas/Level").beeCurSpeed, 1);
  // The honey leaves the bee's stopping distance of 40 to 65, so its speed, below 1 a moment ago,
  // must pass 100 within half a second.
  drag("Canvas/Level/Honey", at("Canvas/Level/Honey") + engine::Vec2{0, -350});
  game.advance(0.5);
  EXPECT_GT(component<Betty11>("Canvas/Level").beeCurSpeed, 100) << "taken farther, it speeds up again";
}

}  // namespace betty11_test
