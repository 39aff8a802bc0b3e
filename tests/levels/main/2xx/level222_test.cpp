// Level222 through its scene: plain stones only smoke at the castle and the
// next one is loaded; a stone touched by the torch first flies aflame and
// brings the castle down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/main/2xx/level222.h"
#include "levels/drag_fixture.h"

namespace level222_test {

using level_test::DragTest;

// A plain throw and a flaming throw are followed from the loaded stone to the castle wall. Game
// time is advanced in small steps, and after each one the tests compare the level's flags, the
// catapult's sprite and the stones, smoke and blasts found under the level object. Stones come and
// go during a throw, so they are looked up by name again after time has passed. A flaming throw
// needs the torch contact first, then the tap on the fire button.
const std::string L = "Canvas/Level/";

class Level222Test : public DragTest {
 protected:
  Level222& level() { return component<Level222>("Canvas/Level"); }
  std::vector<engine::GameObject*> named(const std::string& name) { return childrenNamed("Canvas/Level", name); }
  engine::Vec2 worldOf(const engine::GameObject& g) { return g.transform().position().xy(); }
  engine::Vec2 worldOf(const std::string& path) { return worldOf(object(path)); }
  // The torch slid onto the loaded stone, then let go.
  void light() {
    // Stops sliding as soon as the flag turns true. A failed ASSERT here leaves only this helper,
    // so callers go on and must check the flame themselves.
    ASSERT_TRUE(slideUntil(L + "Torch", L + "StoneLoaded", [this] { return level().isFlamed; }));
  }
  void fire() { tap(L + "Fire"); }
};

TEST_F(Level222Test, APlainStoneOnlySmokesAndTheNextIsLoaded) {
  open("SmithJoe322");
  std::vector<engine::GameObject*> stones = named("Stone");
  ASSERT_EQ(stones.size(), 1u);
  // Usable only while this stone exists: it is gone about 0.8 s after the throw.
  engine::GameObject* first = stones[0];
  EXPECT_LT(engine::Vec2::distance(worldOf(*first), worldOf(L + "StoneLoaded")), 0.01f);
  // Drawn at the release marker's layer: just before it.
  EXPECT_EQ(first->siblingIndex() + 1, object(L + "StoneStart").siblingIndex());
  EXPECT_EQ(sprite(L + "Catapult"), "catapult_loaded");
  fire();
  EXPECT_FALSE(level().canShoot);
  EXPECT_EQ(sprite(L + "Catapult"), "catapult_thrown");
  // The wide tolerance leaves room for the stone having already begun its flight.
  EXPECT_LT(engine::Vec2::distance(worldOf(*first), worldOf(L + "StoneStart")), 40);
  EXPECT_FALSE(first->child(0)->activeSelf());
  // Fire pressed again in flight does nothing until the next stone is in.
  game.advance(0.2f);
  fire();
  EXPECT_EQ(named("Stone").size(), 1u);
  // About 0.55 s after the throw the next stone is in while the first still flies, hence two
  // stones and no smoke yet.
  game.advance(0.35f);
  ASSERT_EQ(named("Stone").size(), 2u);
  EXPECT_TRUE(level().canShoot);
  EXPECT_EQ(sprite(L + "Catapult"), "catapult_loaded");
  EXPECT_LT(engine::Vec2::distance(worldOf(*level().curStone.get()), worldOf(L + "StoneLoaded")), 0.01f);
  EXPECT_TRUE(named("Smoke").empty());
  game.advance(0.25f);
  // The first stone hit the wall: gone, a puff of smoke there.
  EXPECT_EQ(named("Stone").size(), 1u);
  ASSERT_EQ(named("Smoke").size(), 1u);
  expectAt(*named("Smoke")[0], object(L + "Impact"), object("Canvas/Level"));
  EXPECT_TRUE(named("Blast").empty());
  EXPECT_TRUE(object(L + "Castle").activeSelf());
  EXPECT_FALSE(object(L + "CastleRuin").activeSelf());
  // A long wait, so that a late win or failure would show.
  game.advance(4);
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

struct FlameCase {
  const char* name;
  int plainThrowsFirst;
};

class Level222Flames : public Level222Test, public ::testing::WithParamInterface<FlameCase> {};

TEST_P(Level222Flames, ALitStoneBringsTheCastleDown) {
  open("SmithJoe322");
  auto hit = sound("stone_hit", 20), collapse = sound("castle_collapse", 20);
  level().hitSound = {"stone_hit"};
  level().collapseSound = {"castle_collapse"};
  // One second per throw lets the stone land and the next one load, so with a count of 2 the third
  // stone is the one lit.
  for (int i = 0; i < GetParam().plainThrowsFirst; ++i) {
    fire();
    game.advance(1);
  }
  EXPECT_FALSE(object(L + "CatapultFire").activeSelf());
  light();
  EXPECT_TRUE(object(L + "CatapultFire").activeSelf());
  // Lighting alone throws nothing.
  game.advance(1);
  EXPECT_TRUE(level().canShoot);
  // Taken before the throw, while the level still holds this stone as the loaded one.
  engine::GameObject* stone = level().curStone.get();
  ASSERT_NE(stone, nullptr);
  fire();
  EXPECT_FALSE(object(L + "CatapultFire").activeSelf());
  EXPECT_TRUE(stone->child(0)->activeSelf());
  // A baseline instead of zero, since earlier plain throws may already have added to the count.
  int hitsBefore = playing(hit);
  game.advance(0.8f);
  EXPECT_EQ(playing(hit), hitsBefore + 1);
  ASSERT_EQ(named("Blast").size(), 1u);
  expectAt(*named("Blast")[0], object(L + "Impact"), object("Canvas/Level"));
  // No new stone after a flaming throw.
  EXPECT_TRUE(named("Stone").empty());
  EXPECT_TRUE(object(L + "Castle").activeSelf());
  // The ruin replaces the castle between 0.8 and 1.3 s after the throw; the win follows by 2.3 s.
  game.advance(0.5f);
  EXPECT_FALSE(object(L + "Castle").activeSelf());
  EXPECT_TRUE(object(L + "CastleRuin").activeSelf());
  EXPECT_EQ(playing(collapse), 1);
  EXPECT_TRUE(correct().empty());
  game.advance(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  fire();
  game.advance(1);
  EXPECT_TRUE(named("Stone").empty());
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Flames, Level222Flames,
                         ::testing::Values(FlameCase{"AtOnce", 0}, FlameCase{"AfterTwoPlainThrows", 2}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level222Test, TheTorchGoesBackToItsPlaceAndTheFlameStays) {
  open("SmithJoe322");
  engine::Vec2 home = worldOf(L + "Torch");
  light();
  // Time for the torch to return; the flame must outlast the contact that lit it.
  game.advance(0.6f);
  EXPECT_LT(engine::Vec2::distance(worldOf(L + "Torch"), home), 0.5f);
  EXPECT_TRUE(level().isFlamed);
  EXPECT_TRUE(object(L + "CatapultFire").activeSelf());
}

}  // namespace level222_test
