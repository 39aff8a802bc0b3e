// The hat circled until it passes upside down locks at 180 and can be
// carried; dropped on the water it is a boat, Joe jumps in and it sails off
// small into the distance, which wins once.
#include <gtest/gtest.h>

#include <cmath>

#include "core/components/rotateable_item.h"
#include "engine/object/transform.h"
#include "levels/drag_fixture.h"

namespace smith_joe12_test {

using level_test::DragTest;

// Turns the hat with a simulated finger, then carries it to the water, and follows Joe and the
// boat by parent, scale and position. Locking switches the turning component off and dragging on,
// so the hat answers a finger in one way before it and in another after; toWater therefore
// launches the boat only once locked holds. Positive degrees turn counter-clockwise and negative
// ones clockwise.
class SmithJoe12Test : public DragTest {
 protected:
  void SetUp() override {
    jump = sound("smith_joe12_jump", 1);
    go = sound("smith_joe12_go", 1);
    open("SmithJoe12");
  }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  RotateableItem& turner() { return component<RotateableItem>("Canvas/Level/Hat"); }
  // A finger on the hat's rim taken round its centre by degrees, counter-clockwise on the screen.
  void circleHat(float degrees) {
    engine::Vec2 c = at("Canvas/Level/Hat");
    // Gives the screen point 70 from the hat's centre at the angle a in degrees, with 0 to the
    // right.
    auto rim = [&](float a) {
      float r = a * 3.14159265f / 180;
      return engine::Vec2{c.x + 70 * std::cos(r), c.y + 70 * std::sin(r)};
    };
    game.input().touchDown(0, rim(0));
    game.frames(1);
    // The touch goes straight to the input, so the fixture's record of the finger has to be set by
    // hand before moveTo goes on from it.
    lastPoint_ = rim(0);
    // Keeps a step under 10 degrees and their number at least 1, so nothing divides by zero: 200
    // degrees give 21 steps of about 9.5.
    int steps = static_cast<int>(std::fabs(degrees) / 10) + 1;
    for (int i = 1; i <= steps; ++i) moveTo(rim(degrees * static_cast<float>(i) / static_cast<float>(steps)), 1.0f / 60);
    release();
  }
  bool locked() { return !turner().enabled() && dragEnabled("Canvas/Level/Hat"); }
  void toWater() { drag("Canvas/Level/Hat", "Canvas/Level/hatTrig"); }
  std::shared_ptr<engine::AudioClip> jump, go;
};

TEST_F(SmithJoe12Test, TheUpturnedHatCarriesJoeAway) {
  // The finger is at about 171 degrees after step 18 and 181 after step 19, then goes on to 200,
  // so an angle of exactly 180 shows that the hat was set there and turned no further.
  circleHat(200);
  ASSERT_TRUE(locked());
  EXPECT_NEAR(object("Canvas/Level/Hat").transform().eulerAngles().z, 180, 0.01f);

  toWater();
  EXPECT_FALSE(shown("Canvas/Level/Hat"));
  EXPECT_TRUE(shown("Canvas/Level/Boat"));
  EXPECT_EQ(playing(jump), 1);
  // Held by reference, because his path changes once he sits in the boat.
  engine::GameObject& joe = object("Canvas/Level/Joe");
  engine::GameObject& seat = object("Canvas/Level/Boat/Seat");
  EXPECT_TRUE(runUntil([&] { return joe.parent() == &seat; }, 1.6));
  EXPECT_FALSE(shown("Canvas/Level/Boat/Seat/Joe/Scared"));
  EXPECT_TRUE(shown("Canvas/Level/Boat/Seat/Joe/Glad"));
  EXPECT_EQ(playing(go), 0) << "the boat's sound waits";
  game.advance(1.8f);
  EXPECT_EQ(playing(go), 1);

  engine::Transform& boat = object("Canvas/Level/Boat").transform();
  EXPECT_TRUE(runUntil([&] { return !correct().empty(); }, 3));
  EXPECT_NEAR(boat.localScale().x, 0.4f, 1e-3);
  engine::Vec2 away = object("Canvas/Level/Away").transform().anchoredPosition();
  EXPECT_NEAR(boat.anchoredPosition().x, away.x, 0.5f);
  EXPECT_NEAR(boat.anchoredPosition().y, away.y, 0.5f);
  // Joe's size is taken with his parents' scales included, so it shows him shrinking with the
  // boat.
  EXPECT_NEAR(joe.transform().lossyScale().x, 0.4f, 1e-3) << "Joe sails along";
  expectPassesOnce();
}

TEST_F(SmithJoe12Test, TheHatLocksOnlyBeyondItsEdgeAtExactly180) {
  struct Case {
    float angle;
    bool locks;
  };
  // The edge lies at 175 either way and does not count itself: 175 stays loose, while 175.5 and
  // -175.5 both end at 180.
  for (Case c : {Case{90, false}, Case{175, false}, Case{-175, false}, Case{175.5f, true}, Case{-175.5f, true},
                 Case{180, true}}) {
    SCOPED_TRACE(c.angle);
    game.loadScene("SmithJoe12");
    game.frames(1);
    // Written straight into the component to try exact angles that a circling finger would hardly
    // hit; the next frame lets the level act on it.
    turner().angle = c.angle;
    game.frames(1);
    EXPECT_EQ(locked(), c.locks);
    if (c.locks) {
      EXPECT_FLOAT_EQ(object("Canvas/Level/Hat").transform().eulerAngles().z, 180);
    }
  }
}

TEST_F(SmithJoe12Test, TurnedEitherWayTheHatLocks) {
  circleHat(-200);
  EXPECT_TRUE(locked());
  EXPECT_NEAR(object("Canvas/Level/Hat").transform().eulerAngles().z, 180, 0.01f);
}

TEST_F(SmithJoe12Test, AHatNotYetUpsideDownCannotBeCarried) {
  engine::Vec2 start = object("Canvas/Level/Hat").transform().anchoredPosition();
  circleHat(150);
  EXPECT_FALSE(locked());
  toWater();
  EXPECT_TRUE(shown("Canvas/Level/Hat"));
  EXPECT_FALSE(shown("Canvas/Level/Boat"));
  engine::Vec2 now = object("Canvas/Level/Hat").transform().anchoredPosition();
  EXPECT_NEAR(now.x, start.x, 0.01f);
  EXPECT_NEAR(now.y, start.y, 0.01f);
  // Locked, it is carried off the island but floats only on the water.
  circleHat(60);
  // The earlier turning still counts: 60 degrees alone would fall short of the edge.
  ASSERT_TRUE(locked());
  drag("Canvas/Level/Hat", "Canvas/Level/Joe");
  game.advance(1);
  EXPECT_TRUE(shown("Canvas/Level/Hat"));
  EXPECT_FALSE(shown("Canvas/Level/Boat"));
  toWater();
  EXPECT_TRUE(shown("Canvas/Level/Boat"));
  expectPassesOnce();
}

}  // namespace smith_joe12_test
