// The gravity form of the building: the middle line tapped away drops the zombie into its pit, the top line tapped away
// over the right half drops Joe to the bottom floor, and he walks on to Smith, a win once. Joe landing by the zombie
// loses once. A tapped line switches its collider off and shrinks.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe36_old.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe36OLDTest : public SmithJoe2Test {
 public:
  SmithJoe36OLDTest() { open("SmithJoe2416"); }
  void line(const std::string& name) { tap("Canvas/Level/" + name); }
  float scaleX(const std::string& name) { return object("Canvas/Level/" + name).transform().localScale().x; }
};

TEST_F(SmithJoe36OLDTest, TheZombieIntoItsPitAndJoeDownOnTheRightReachSmithOnce) {
  runTo(0.5);
  line("line2");
  runTo(2.5);
  EXPECT_LT(anchored("Canvas/Level/enemy0").y, -600) << "in the pit";
  const float x = anchored("Canvas/Level/Joe").x;
  runTo(3);
  EXPECT_GT(anchored("Canvas/Level/Joe").x, x) << "Joe walks his line";
  runTo(5);
  line("line1");
  EXPECT_GT(runUntilPassed(12), 0);
  game.advance(1);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe36OLDTest, JoeDroppedBesideTheZombieLosesOnce) {
  runTo(1);
  line("line1");  // Joe is over the left half, where the zombie walks
  expectFailsOnce(8);
}

TEST_F(SmithJoe36OLDTest, ATappedLineGoesAndASecondTapRestartsTheShrink) {
  line("line1");
  EXPECT_FALSE(component<engine::Collider2D>("Canvas/Level/line1").enabled());
  game.advance(0.2f);
  const float shrunk = scaleX("line1");
  EXPECT_GT(shrunk, 0);
  EXPECT_LT(shrunk, 0.9f);
  line("line1");
  game.frames(1);
  EXPECT_LE(scaleX("line1"), shrunk) << "it goes on from where it was, not from its full width";
  EXPECT_GT(scaleX("line1"), 0);
  EXPECT_FALSE(component<engine::Collider2D>("Canvas/Level/line1").enabled());
  game.advance(0.5f);
  EXPECT_NEAR(scaleX("line1"), 0, 0.001f);
}

TEST_F(SmithJoe36OLDTest, AFourthEnemyIsLoggedAndNeverWalks) {
  game.loadScene("SmithJoe2416");
  auto& level = component<SmithJoe36OLD>("Canvas/Level");
  // Empty second and third places, then Joe's own body as a fourth enemy, before the level starts.
  level.enemies.resize(3);
  level.enemies.emplace_back(&component<engine::Rigidbody2D>("Canvas/Level/Joe"));
  game.frames(1);
  EXPECT_EQ(log.count("4 enemies"), 1);
  game.advance(1);  // he lands on his line and walks
  const float x = anchored("Canvas/Level/Joe").x;
  game.advance(1);
  EXPECT_NEAR(anchored("Canvas/Level/Joe").x - x, 100, 15) << "walked once a step, as Joe only";
}

}  // namespace
