// Betty in the sea: holding the wood she drifts down, and the island below
// wins; a rock on her way fails once and the level reloads.
#include <gtest/gtest.h>

#include <functional>

#include "levels/stories/betty/betty_fixture.h"
#include "levels/stories/betty/betty4.h"

namespace betty4_test {

using betty_test::BettyTest;

// Betty moves only once she holds the wood, so the tests set the rocks first, then hand it to her
// and follow her y as it falls. Reaching the island or touching a rock is read from the effects
// and the pass or fail that follow.
class Betty4Test : public BettyTest {
 public:
  Betty4Test() { open("Betty4"); }
  void aside(const std::string& rock, float dx) { drag(rock, at(rock) + engine::Vec2{dx, 0}); }
  // The rocks go to opposite sides, rock1 left and rock2 right, which leaves the way down between
  // them free.
  void rocksAside() {
    aside("Canvas/Level/rock1", -380);
    aside("Canvas/Level/rock2", 360);
  }
  void wood() { drag("Canvas/Level/wood", "Canvas/Level/Betty"); }
  float y() { return anchored("Canvas/Level/Betty").y; }
};

TEST_F(Betty4Test, WithoutTheWoodSheStaysPut) {
  // With the rocks gone, the missing wood is what keeps her still.
  rocksAside();
  const float before = y();
  game.advance(3);
  EXPECT_FLOAT_EQ(y(), before);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Betty4Test, HoldingTheWoodSheDriftsToTheIslandAndPassesOnceDriftingOn) {
  rocksAside();
  wood();
  EXPECT_FALSE(object("Canvas/Level/wood").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Betty/Body/Splash").activeSelf());
  EXPECT_TRUE(object("Canvas/Level/Betty/Body/Holding").activeSelf());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 6));
  // Her height as the win is first seen; half a second later she must be more than 50 lower, so
  // winning does not stop her.
  const float atWin = y();
  game.frames(30);
  EXPECT_LT(y(), atWin - 50) << "she keeps drifting after the goal";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

struct RockCase {
  const char* name;
  std::function<void(Betty4Test&)> play;
};

TEST_F(Betty4Test, ARockOnHerWayFailsOnceAndTheLevelReloads) {
  // The second case clears rock1 alone, so rock2 catches her. The third never gives her the wood:
  // the rock is brought to her instead, and its second touch must not fail the level again.
  const RockCase kCases[] = {
      {"BothRocksLeft", [](Betty4Test& t) { t.wood(); }},
      {"LowerRockLeft",
       [](Betty4Test& t) {
         t.aside("Canvas/Level/rock1", -380);
         t.wood();
       }},
      {"RockDraggedOntoHerTwice",
       [](Betty4Test& t) {
         t.drag("Canvas/Level/rock1", "Canvas/Level/Betty");
         t.aside("Canvas/Level/rock1", 300);
         t.drag("Canvas/Level/rock1", "Canvas/Level/Betty");
       }},
  };
  for (const RockCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("Betty4");
    c.play(*this);
    expectFailsOnce(6, [&] {
      const float stopped = y();
      game.frames(10);
      EXPECT_FLOAT_EQ(y(), stopped) << "she stops at the rock";
    });
    // Taking the wood hides it, so finding it active shows that the scene was loaded again.
    EXPECT_TRUE(object("Canvas/Level/wood").activeSelf()) << "the level starts afresh";
  }
}

TEST_F(Betty4Test, OneLookWithoutTheWoodIsLoggedAndLeavesItStill) {
  engine::LogCapture logged;
  Betty4& shipped = component<Betty4>("Canvas/Level");
  engine::GameObject& g = game.ctx().createObject("Short", &object("Canvas/Level"));
  Betty4& lacking = g.addComponent<Betty4>();
  lacking.betty = shipped.betty;
  lacking.betty2 = shipped.betty2;
  // Copies the first look alone, one short of the two required.
  lacking.betty1.assign(shipped.betty1.begin(), shipped.betty1.begin() + 1);
  game.frames(2);
  EXPECT_EQ(logged.count("betty1 needs 2 looks"), 1);
  // Still null, which shows that the component stopped before setting itself up.
  EXPECT_FALSE(lacking.bettyRT.get());
}

}  // namespace betty4_test
