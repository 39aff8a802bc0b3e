// Smith walks off the roof: the open right awning bounces him to the open left one and that one into the hay, a win
// once. An awning still closed or no hay when he gets there drops him, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe24.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe24Test : public SmithJoe2Test {
 public:
  SmithJoe24Test() { open("SmithJoe24"); }
  SmithJoe24& level() { return component<SmithJoe24>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  engine::Vec2 smith() { return anchored("Canvas/Level/Smith"); }
  void openRight() { tap("Canvas/Level/RightAwning"); }
  void openLeft() { tap("Canvas/Level/LeftAwning"); }
  void hay() { drag("Canvas/Level/Hay", "Canvas/Level/HaySpot"); }
  // Until he stands at the right awning's stop (he walks there whatever happens).
  void untilRightStop() {
    const engine::Vec2 stop = anchored("Canvas/Level/RightStop");
    ASSERT_TRUE(runUntil([&] { return (smith() - stop).length() < 0.5f; }, 10));
  }
};

TEST_F(SmithJoe24Test, BothAwningsOpenAndTheHayInPlaceWinOnce) {
  openRight();
  openLeft();
  EXPECT_TRUE(shown("Canvas/Level/RightAwningOpen"));
  EXPECT_FALSE(shown("Canvas/Level/RightAwning"));
  hay();
  EXPECT_TRUE(shown("Canvas/Level/HayPlaced"));
  EXPECT_FALSE(shown("Canvas/Level/Hay"));
  untilRightStop();
  const engine::Vec2 left = anchored("Canvas/Level/LeftStop"), hay = anchored("Canvas/Level/HayPlaced");
  EXPECT_TRUE(runUntil([&] { return (smith() - left).length() < 1; }, 2.2)) << "bounced to the left awning";
  EXPECT_TRUE(runUntil([&] { return (smith() - hay).length() < 1; }, 2.2)) << "and from there into the hay";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe24Test, WhatIsNotReadyWhenHeGetsThereDropsHimOnce) {
  struct Case {
    const char* name;
    bool right, left, hay;
    float fallsTo;  // the height he drops to: the car, the street or the hay's spot
  };
  const Case kCases[] = {
      {"RightClosed", false, true, true, -560},
      {"LeftClosed", true, false, true, -640},
      {"NoHay", true, true, false, -600},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe24");
    if (c.right) openRight();
    if (c.left) openLeft();
    if (c.hay) hay();
    ASSERT_TRUE(runUntil([&] { return level().resetted; }, 20));
    EXPECT_NEAR(smith().y, c.fallsTo, 1);
    expectFailsOnce(1);
    EXPECT_TRUE(shown("Canvas/Level/Hay")) << "the level starts afresh";
  }
}

TEST_F(SmithJoe24Test, HayPlacedWhileHeFliesStillCounts) {
  openRight();
  openLeft();
  untilRightStop();
  game.advance(3);  // on his way down to the hay's spot
  hay();
  expectPassesOnce();
}

TEST_F(SmithJoe24Test, AnAwningOpenedAfterHePassedItChangesNothing) {
  openLeft();
  hay();
  untilRightStop();
  game.frames(2);
  openRight();  // he is already falling
  EXPECT_TRUE(shown("Canvas/Level/RightAwningOpen"));
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 12));
  EXPECT_NEAR(smith().y, -560, 1);
  EXPECT_EQ(passes(), 0);
}

}  // namespace
