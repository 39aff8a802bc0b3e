// Joe17 through its scene: arrows bounce off the walking troll; a shake drops
// the piano, which flattens it only while it is under it; a troll that walks
// past loses once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/joe/joe17.h"

namespace joe17_test {

using level_test::DragTest;

// The troll walks towards smaller x, and its x decides how a shake ends. A piano coming down while
// x is strictly between 50 and 115 flattens it and sets over; a troll that gets below -152 brings
// the wrong effect. The piano falls once, so the tests wait for the right x before they shake.
const std::string Level = "Canvas/Level", Troll = Level + "/Troll", Joe = Level + "/Joe", Arrow = Level + "/Arrow";

class Joe17Test : public DragTest {
 protected:
  void SetUp() override { open("Joe17"); }
  Joe17& level() { return component<Joe17>(Level); }
  void shake() {
    game.input().shake(0.2f, 4);
    game.frames(1);
  }
  float trollX() { return anchored(Troll).x; }
  // The angle reads from 0 to 360, so a quarter turn clockwise shows as 270, not -90.
  bool flattened() { return std::abs(object(Troll).transform().localEulerAngles().z - 270) < 1; }
};

TEST_F(Joe17Test, ThePianoDroppedOnTheTrollWinsOnce) {
  // The troll keeps walking while the piano falls, so the shake comes a little before the edge at
  // 115.
  ASSERT_TRUE(runUntil([&] { return trollX() < 125; }, 3));
  shake();
  game.advance(0.3f);
  EXPECT_TRUE(flattened());
  EXPECT_TRUE(level().over);
  const float stopped = trollX();
  game.advance(0.5f);
  EXPECT_EQ(trollX(), stopped) << "the flattened troll walks no more";
  shake();
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Joe17Test, TheTrollIsHitOnlyStrictlyBetweenTheEdgesUnderThePiano) {
  struct Case {
    float x;
    bool hit;
  };
  // Both edges miss, and half a unit inside either of them hits.
  for (const Case& c : {Case{115, false}, Case{114.5f, true}, Case{50, false}, Case{50.5f, true}, Case{300, false}}) {
    SCOPED_TRACE(c.x);
    game.loadScene("Joe17");
    game.frames(1);
    // With no speed the troll is still at the x under test when the piano lands; walking, it would
    // drift off 114.5 or 50.5. This follows the load, which starts a fresh level.
    level().trollSpeed = 0;
    object(Troll).transform().setAnchoredPosition({c.x, anchored(Troll).y});
    shake();
    game.advance(0.3f);
    EXPECT_EQ(flattened(), c.hit);
    EXPECT_EQ(level().over, c.hit);
  }
}

TEST_F(Joe17Test, AMissedDropLetsTheTrollWalkOnAndLoseOnce) {
  level_test::ReloadCount reloads(*this);
  shake();  // far too early
  game.advance(0.6f);
  EXPECT_FALSE(flattened());
  // Here the troll is under the piano, where a first shake would hit, so this miss shows that the
  // piano is already spent.
  ASSERT_TRUE(runUntil([&] { return trollX() < 100; }, 3));
  shake();  // later shakes do nothing
  game.advance(0.3f);
  EXPECT_FALSE(flattened());
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
  EXPECT_LT(trollX(), -152);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  reloads.expectOnce();
}

TEST_F(Joe17Test, ArrowsBounceOffTheTrollAndComeBack) {
  const engine::Vec2 rest = anchored(Arrow);
  tap(Joe);
  game.frames(2);
  EXPECT_FALSE(component<ButtonExtended>(Joe).interactable);
  ASSERT_TRUE(runUntil([&] { return component<ButtonExtended>(Joe).interactable; }, 3));
  EXPECT_EQ(anchored(Arrow).x, rest.x);
  EXPECT_FALSE(flattened());
  EXPECT_FALSE(level().over);
}

}  // namespace joe17_test
