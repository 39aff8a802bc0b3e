// Every second potion sends Dracula to the toilet; the shelf in front of its door when he tries to come out wins
// once. A door left free sends him back for two more, and the third free trip fails once and reloads.
#include <gtest/gtest.h>

#include <string>

#include "core/components/draggable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe19.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class SmithJoe19Test : public DragTest {
 public:
  SmithJoe19Test() { open("SmithJoe19"); }
  using DragTest::runUntil;
  SmithJoe19& level() { return component<SmithJoe19>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void give(int potion) { drag(L + "potion" + std::to_string(potion), L + "Dracula"); }
  // Two potions, then until he is shut in the toilet.
  void sendIn(int first) {
    give(first);
    give(first + 1);
    ASSERT_TRUE(runUntil([&] { return !shown(L + "Dracula"); }, 4));
  }
  void block() { drag(L + "Shelf", L + "doorTrig"); }
  // Until he is back at his place, ready to drink.
  void comesBack() {
    ASSERT_TRUE(runUntil([&] { return level().curCount == 0 && shown(L + "Dracula"); }, 5));
  }
  bool drunk(int potion) { return sprite(L + "potion" + std::to_string(potion)) == "emoji:🫙"; }
};

TEST_F(SmithJoe19Test, TheShelfInFrontOfTheDoorKeepsHimInAndWinsOnce) {
  EXPECT_FALSE(dragEnabled(L + "Shelf"));
  give(1);
  EXPECT_TRUE(drunk(1));
  EXPECT_FALSE(dragEnabled(L + "potion1"));
  EXPECT_TRUE(shown(L + "Dracula")) << "one is not enough";
  give(2);
  ASSERT_TRUE(runUntil([&] { return !shown(L + "Dracula"); }, 4));
  EXPECT_TRUE(dragEnabled(L + "Shelf"));
  block();
  EXPECT_TRUE(level().isBlocked);
  const engine::Vec2 at = anchored(L + "Shelf");
  EXPECT_NEAR(at.y, -123 + (at.x + 298) * (71.0f / 275), 0.5f) << "on the slope";
  ASSERT_TRUE(runUntil([&] { return level().over; }, SmithJoe19::kInside + 0.2));
  EXPECT_FALSE(dragEnabled(L + "Shelf"));
  EXPECT_FALSE(shown(L + "Dracula"));
  give(3);
  EXPECT_GT(runUntilPassed(6), 0);
  game.advance(3);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe19Test, HeDrinksNothingOnATrip) {
  give(1);
  give(2);
  give(3);
  EXPECT_FALSE(drunk(3));
  EXPECT_TRUE(dragEnabled(L + "potion3"));
  EXPECT_EQ(level().totalCount, 2);
}

TEST_F(SmithJoe19Test, AShelfMovedAwayBeforeHeTriesTheDoorLetsHimOut) {
  sendIn(1);
  block();
  ASSERT_TRUE(level().isBlocked);
  drag(L + "Shelf", L + "potion1");
  EXPECT_FALSE(level().isBlocked);
  comesBack();
  EXPECT_FALSE(level().over);
  EXPECT_EQ(level().totalCount, 2);
  give(3);
  EXPECT_TRUE(drunk(3)) << "ready for the next two";
}

TEST_F(SmithJoe19Test, TheThirdFreeTripFailsOnceWithPotionsLeft) {
  int loads = 0;
  auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
  for (int trip = 0; trip < 2; ++trip) {
    sendIn(1 + 2 * trip);
    comesBack();
    EXPECT_TRUE(wrong().empty());
  }
  sendIn(5);
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 6));
  EXPECT_EQ(wrong().size(), 1u);
  EXPECT_FALSE(drunk(7)) << "potions were left";
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_EQ(level().totalCount, 0) << "the level starts afresh";
  game.scenes().sceneLoaded.removeListener(key);
}

}  // namespace
