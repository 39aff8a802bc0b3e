// CaptainMary5 through its scene: a sailor with a mushroom in each hand stops;
// both stopped wins once; the first to reach the edge falls, the other stops
// at once and the level reloads.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary5.h"

namespace captain_mary5_test {

using level_test::DragTest;

// Mushrooms are dragged into the hands of two sailors who walk towards the edge, and the tests
// compare their positions over time. One test feeds both sailors and expects a win; the other lets
// them walk until one goes over. The level's over flag marks the end in both, with the pass or the
// reload following it.
const std::string Level = "Canvas/Level", Slope = Level + "/Slope";
const std::string Guy1 = Slope + "/Guy1", Guy2 = Slope + "/Guy2";

class CaptainMary5Test : public DragTest {
 public:
  CaptainMary5Test() { open("CaptainMary5"); }
  CaptainMary5& level() { return component<CaptainMary5>(Level); }
  // Numbers start at 1, so shroom(1) is Canvas/Level/Shroom1; the tests use 1 to 4, one for each
  // hand.
  static std::string shroom(int i) { return Level + "/Shroom" + std::to_string(i); }
  // The active Eating child is the visible sign that a sailor has both mushrooms and has stopped.
  bool stopped(const std::string& guy) { return object(guy + "/Eating").activeSelf(); }
  bool holds(const std::string& place) { return component<engine::Image>(place).enabled(); }
  void give(int i, const std::string& place) { drag(shroom(i), place); }
};

TEST_F(CaptainMary5Test, BothSailorsFedStopAndTheLevelWinsOnce) {
  give(1, Guy1 + "/mushroomLeft");
  EXPECT_TRUE(holds(Guy1 + "/mushroomLeft"));
  EXPECT_FALSE(object(shroom(1)).activeSelf());
  EXPECT_FALSE(component<engine::Collider2D>(Guy1 + "/mushroomLeft").enabled()) << "a full hand takes no more";
  // The sailors walk towards larger x, so a greater value half a second later shows that he is
  // still on his way.
  const float x = anchored(Guy1).x;
  game.advance(0.5);
  EXPECT_GT(anchored(Guy1).x, x) << "one mushroom does not stop him";
  give(2, Guy1 + "/mushroomRight");
  EXPECT_TRUE(stopped(Guy1));
  EXPECT_FALSE(dragEnabled(Guy1));
  const engine::Vec2 still = anchored(Guy1);
  game.advance(0.5);
  EXPECT_NEAR(anchored(Guy1).x, still.x, 0.01f);
  // One sailor fed is not enough; the level ends with the second one's second mushroom.
  EXPECT_FALSE(level().over);
  give(3, Guy2 + "/mushroomLeft");
  give(4, Guy2 + "/mushroomRight");
  EXPECT_TRUE(stopped(Guy2));
  EXPECT_TRUE(level().over);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary5Test, TheFirstSailorOverTheEdgeFallsTheOtherStopsAndTheLevelReloads) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  give(1, Guy1 + "/mushroomLeft");  // one mushroom: he keeps walking
  ASSERT_TRUE(runUntil([&] { return level().over; }, 20));
  // Edge and the sailors are all children of Slope, which lets their anchored x values be compared
  // directly.
  const float edge = object(Slope + "/Edge").transform().anchoredPosition().x;
  EXPECT_GE(anchored(Guy2).x, edge);
  // Both places are taken as soon as the level is over: from here one sailor must stay put while
  // the other drops by more than 100 in half a second.
  const engine::Vec2 other = anchored(Guy1), faller = anchored(Guy2);
  EXPECT_LT(other.x, edge);
  EXPECT_FALSE(dragEnabled(Guy1));
  EXPECT_FALSE(dragEnabled(Guy2));
  game.advance(0.5);
  EXPECT_NEAR(anchored(Guy1).x, other.x, 0.01f) << "the level is over: nobody walks";
  EXPECT_LT(anchored(Guy2).y, faller.y - 100) << "he falls";
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
  EXPECT_EQ(wrong().size(), 1u);
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  game.scenes().sceneLoaded.removeListener(key);
}

}  // namespace captain_mary5_test
