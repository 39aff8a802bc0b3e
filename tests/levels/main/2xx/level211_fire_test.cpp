// Level211_fire through its scene: four people in a ring, all but the one
// near the campfire shaking with cold. Everyone within the fire's radius
// for two seconds running wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "levels/main/2xx/level211_fire.h"
#include "levels/drag_fixture.h"

namespace level211_fire_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string kFire = L + "Fire";

class Level211FireTest : public DragTest {
 protected:
  void SetUp() override { open("Fitness311"); }
  Level211_fire& fire() { return component<Level211_fire>(kFire); }
  // Which people shake: '1' shaking, '0' warm, people 0 to 3.
  std::string shaking() {
    std::string out;
    for (int i = 0; i < 4; ++i) {
      auto& a = component<engine::Animator>(L + "Guy" + std::to_string(i));
      out += a.isInState("shake") ? '1' : (a.isInState("idle") ? '0' : '?');
    }
    return out;
  }
  // The fire put at an anchored position as if dragged there.
  void putFire(engine::Vec2 p) {
    object(kFire).transform().setAnchoredPosition(p);
    game.frames(1);
  }
  // The screen point of an anchored position inside the level.
  engine::Vec2 screenOf(engine::Vec2 anchoredPos) {
    engine::Vec2 home = anchored(kFire);
    return at(kFire) + (anchoredPos - home);
  }
};

TEST_F(Level211FireTest, OnlyThePersonNearTheFireStartsWarm) {
  EXPECT_EQ(shaking(), "0111");
  game.advance(3);
  EXPECT_EQ(shaking(), "0111");
  EXPECT_TRUE(correct().empty());
}

struct SpotCase {
  const char* name;
  engine::Vec2 at;      // the fire's anchored position
  const char* shaking;  // who shakes there
  bool wins;
};

class Level211FireSpots : public Level211FireTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(Level211FireSpots, PeopleWithinTheRadiusStopShaking) {
  const SpotCase& c = GetParam();
  putFire(c.at);
  EXPECT_EQ(shaking(), c.shaking);
  game.advance(1.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  ASSERT_EQ(correct().size(), c.wins ? 1u : 0u);
  if (!c.wins) {
    EXPECT_TRUE(component<DraggableItem>(kFire).enabled());
    return;
  }
  // Under the fire's parent, and the fire is put out of play.
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_FALSE(component<DraggableItem>(kFire).enabled());
  expectPassesOnce();
}

// The people stand at (-230, -100), (230, -100), (0, 130) and (0, -330); the radius is 300.
INSTANTIATE_TEST_SUITE_P(Spots, Level211FireSpots,
                         ::testing::Values(SpotCase{"InTheMiddle", {0, -100}, "0000", true},
                                           SpotCase{"ExactlyTheRadiusFromTheLowest", {0, -30}, "0000", true},
                                           SpotCase{"JustBeyondIt", {0, -29}, "0001", false},
                                           SpotCase{"NearTheRightOne", {300, -100}, "1011", false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level211FireTest, LeavingSomeoneInTheColdStartsTheCountAgain) {
  putFire({0, -100});
  game.advance(1.5f);
  putFire({300, -100});
  EXPECT_EQ(shaking(), "1011");
  game.advance(0.5f);
  putFire({0, -100});
  EXPECT_EQ(shaking(), "0000");
  game.advance(1.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15f);
  EXPECT_EQ(correct().size(), 1u);
}

TEST_F(Level211FireTest, TheFireMayStillBeHeldWhenTheLevelIsWon) {
  engine::Vec2 middle = screenOf({0, -100});
  press(kFire);
  lastPoint_ = at(kFire);
  moveTo(middle);
  EXPECT_EQ(shaking(), "0000");
  game.advance(2.1f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_TRUE(component<DraggableItem>(kFire).dragging);
  // The finger goes on, the fire stays; another drag does nothing.
  engine::Vec2 placed = anchored(kFire);
  moveTo(screenOf({300, -300}));
  release();
  EXPECT_EQ(anchored(kFire), placed);
  drag(kFire, screenOf({-300, 300}));
  EXPECT_EQ(anchored(kFire), placed);
  EXPECT_EQ(shaking(), "0000");
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace level211_fire_test
