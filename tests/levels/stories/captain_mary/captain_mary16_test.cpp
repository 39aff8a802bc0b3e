// CaptainMary16 through its scene: a stone past the second plate holds the
// first explorer while the roof comes down in front of him; dragged away, he
// walks on, and all three at the flag win once. A falling rock or the spider
// on an explorer fails and reloads.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary16.h"

namespace captain_mary16_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level", E1 = Level + "/Explorer1", E2 = Level + "/Explorer2",
                  E3 = Level + "/Explorer3", Stone = Level + "/stone1";
// Just past the second plate, from the screen centre; and out of the way.
const engine::Vec2 kBeforeTheRoof{180, -300}, kAside{180, -650};

class CaptainMary16Test : public DragTest {
 public:
  CaptainMary16Test() { open("CaptainMary16"); }
  CaptainMary16& level() { return component<CaptainMary16>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void stoneTo(engine::Vec2 p) { drag(Stone, at(Level) + p); }
  // Watches for the fail road: one wrong effect, one reload.
  void expectOneReload() {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
};

TEST_F(CaptainMary16Test, HeldBeforeTheFallingRoofAndLetGoAllThreeReachTheFlagAndWinOnce) {
  stoneTo(kBeforeTheRoof);
  ASSERT_TRUE(runUntil([&] { return !shown(Level + "/spider1"); }, 3)) << "the boulder falls on the spider";
  EXPECT_TRUE(shown(Level + "/Splat"));
  ASSERT_TRUE(runUntil([&] { return shown(Level + "/Broken"); }, 3)) << "the first one sets the roof off";
  EXPECT_FALSE(shown(Level + "/Crack"));
  game.advance(1.2);
  EXPECT_TRUE(level().isTouching[0]);
  const float held = anchored(E1).x;
  EXPECT_NEAR(anchored(Level + "/rock1").y, -450, 0.5f);
  game.advance(0.5);
  EXPECT_EQ(anchored(E1).x, held) << "the stone holds him";
  EXPECT_FALSE(level().over);
  stoneTo(kAside);
  EXPECT_FALSE(level().isTouching[0]);
  game.advance(0.5);
  EXPECT_GT(anchored(E1).x, held + 30) << "he walks on";
  ASSERT_TRUE(runUntil([&] { return level().finished[0] && level().finished[1]; }, 6));
  EXPECT_FALSE(shown(E1));
  EXPECT_FALSE(level().over) << "two at the flag are not enough";
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_TRUE(level().finished[2]);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary16Test, AnExplorerUnderTheFallingRoofIsHitAndTheLevelReloads) {
  const engine::Vec2 faller = anchored(E2);
  ASSERT_TRUE(runUntil([&] { return level().over; }, 6));
  EXPECT_TRUE(shown(Level + "/Broken"));
  game.advance(0.55);
  EXPECT_NEAR(object(E2).transform().eulerAngles().z, 90, 0.5f) << "the middle one is shown falling";
  EXPECT_LT(anchored(E2).y, faller.y - 40);
  const float x = anchored(E3).x;
  game.advance(0.3);
  EXPECT_EQ(anchored(E3).x, x) << "nobody walks once it is over";
  expectOneReload();
}

TEST_F(CaptainMary16Test, AnExplorerWhoMeetsTheSpiderBeforeTheBoulderHidesItFails) {
  level().speed = 300;  // past the plate and onto the spider within half a second
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_TRUE(shown(Level + "/spider1"));
  EXPECT_FALSE(shown(Level + "/Broken"));
  expectOneReload();
}

}  // namespace captain_mary16_test
