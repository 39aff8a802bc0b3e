// Level235 through its scene: the tilt steers gravity until the boy (tagged
// "Player") reaches the lollipop.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "engine/physics/physics_system.h"
#include "levels/main/2xx/level235.h"
#include "levels/drag_fixture.h"

namespace level235_test {

using engine::Vec2;
using engine::Vec3;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level235Test : public DragTest {
 protected:
  Level235& level() { return component<Level235>("Canvas/Level"); }
  Vec2 gravity() { return engine::PhysicsSystem::of(game.ctx()).gravity(); }
  Vec2 boy() { return anchored(L + "Boy"); }
  // Right along the top, down past the shelf, left along the floor.
  void roll() {
    // Each leg lasts its full 1.5 s whether or not the level has ended meanwhile. At fourteen
    // times the reading, the pulls are (9.8, 0), (0, -9.8) and (-9.8, 0).
    for (Vec3 g : {Vec3{0.7f, 0, -0.7f}, Vec3{0, -0.7f, -0.7f}, Vec3{-0.7f, 0, -0.7f}}) {
      game.input().setAcceleration(g);
      game.advance(1.5f);
    }
  }
};

// One device reading and the 2D gravity expected from it; the reading's z has no counterpart in
// the result.
struct TiltCase {
  const char* name;
  Vec3 reading;
  Vec2 gravity;
};

class Level235Tilts : public Level235Test, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(Level235Tilts, GravityIsFourteenTimesTheReading) {
  const TiltCase& c = GetParam();
  open("SmithJoe335");
  game.input().setAcceleration(c.reading);
  game.advance(0.1f);
  EXPECT_NEAR(gravity().x, c.gravity.x, 1e-4);
  EXPECT_NEAR(gravity().y, c.gravity.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, Level235Tilts,
                         ::testing::Values(TiltCase{"FlatOnTheTable", {0, 0, -1}, {0, 0}},
                                           TiltCase{"Upright", {0, -1, 0}, {0, -14}},
                                           TiltCase{"RightSideDown", {0.7f, 0, -0.7f}, {9.8f, 0}},
                                           TiltCase{"UpsideDownAndLeft", {-0.5f, 0.5f, -0.7f}, {-7, 7}}),
                         [](const auto& row) { return std::string(row.param.name); });

// No reading is set here, so the input's starting value must itself leave him without a pull.
TEST_F(Level235Test, LyingFlatTheBoyStaysPut) {
  open("SmithJoe335");
  Vec2 start = boy();
  game.advance(2);
  EXPECT_NEAR(boy().x, start.x, 0.5f);
  EXPECT_NEAR(boy().y, start.y, 0.5f);
}

TEST_F(Level235Test, RolledToTheLollipopHeEatsItAndGravityComesBack) {
  open("SmithJoe335");
  auto crunch = sound("crunch", 2);
  // Set before he gets there, so that the eating plays the clip that crunch counts.
  level().candySound = {"crunch"};
  Vec2 start = boy();
  game.input().setAcceleration({0.7f, 0, -0.7f});
  game.advance(1);
  EXPECT_GT(boy().x, start.x + 300);  // he rolls right
  // The same three legs as roll(), the first second already run: 30 more frames right, 90 down,
  // then left. Stepping one frame at a time ends the loop on the frame over turns true, and the
  // delays below are measured from that frame.
  for (int i = 0; i < 6 * 60 && !level().over; ++i) {
    if (i == 30) game.input().setAcceleration({0, -0.7f, -0.7f});
    if (i == 120) game.input().setAcceleration({-0.7f, 0, -0.7f});
    game.frames(1);
  }
  ASSERT_TRUE(level().over);
  // The trigger goes off at once, while the lollipop itself stays for another 0.3 s.
  EXPECT_FALSE(component<TriggerEmitter>(L + "Candy").enabled());
  EXPECT_EQ(playing(crunch), 0);
  game.advance(0.25f);
  EXPECT_NE(object("Canvas/Level").find("Candy"), nullptr);
  game.advance(0.1f);
  EXPECT_EQ(object("Canvas/Level").find("Candy"), nullptr);  // eaten after 0.3 s, with its sound
  EXPECT_EQ(playing(crunch), 1);
  // Whatever the tilt now, gravity pulls down as usual.
  game.input().setAcceleration({-0.7f, 0.7f, 0});
  // Were the tilt still steering, this reading would give (-9.8, 9.8). The clock is now 0.25 + 0.1
  // + 0.1 = 0.45 s past the touch, too early for the win.
  game.advance(0.1f);
  EXPECT_NEAR(gravity().x, 0, 1e-5);
  EXPECT_NEAR(gravity().y, -9.81f, 1e-5);
  EXPECT_TRUE(correct().empty());
  game.advance(0.3f);
  ASSERT_EQ(correct().size(), 1u);  // 0.7 s after he reached it
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.input().setAcceleration({0.7f, 0, -0.7f});
  game.advance(1);
  EXPECT_NEAR(gravity().y, -9.81f, 1e-5);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level235Test, SomethingElseAtTheLollipopChangesNothing) {
  open("SmithJoe335");
  // Only the tag changes: the same body takes the same route.
  object(L + "Boy").setTag("Untagged");
  roll();
  // Without this check the ones below would also hold for a boy who never got there.
  EXPECT_LT(boy().x, -250);  // he lies at the lollipop
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(component<TriggerEmitter>(L + "Candy").enabled());
  // Longer than both the 0.3 s and the 0.7 s delay, so a late reaction would show.
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_NE(object("Canvas/Level").find("Candy"), nullptr);
  EXPECT_EQ(passes(), 0);
}

}  // namespace level235_test
