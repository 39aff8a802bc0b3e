// Smith jumps both gaps near their edges after the brick has knocked the henchman out, and wins once; a slide to an
// edge, a second jump with the henchman awake, or the brick landing too late fails once and reloads.
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/tween_system.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe/smith_joe6.h"

namespace smith_joe6_test {

using level_test::DragTest;

// Plays Smith's run by presses timed on his position and follows it through the level's state: 0
// before the first press, 1 while he slides to the first edge, -1 during a jump, 2 once he has
// landed beyond the first gap.
class SmithJoe6Test : public DragTest {
 public:
  SmithJoe6Test() { open("SmithJoe6"); }
  using DragTest::anchored;
  using DragTest::drag;
  using DragTest::runUntil;
  SmithJoe6& level() { return component<SmithJoe6>("Canvas/Level"); }
  void pressSmith() {
    tap("Canvas/Level/Smith");
    game.frames(1);
  }
  float smithX() { return anchored("Canvas/Level/Smith").x; }
  // Runs until Smith is within d of the pose's x, short of it, and presses.
  void pressNear(const std::string& pose, float d = 40) {
    // With the default d of 40 the press comes when Smith's x reaches the pose's x less 40, well
    // inside the 70 from which a jump is accepted.
    const float x = anchored(pose).x;
    ASSERT_TRUE(runUntil([&] { return smithX() >= x - d; }, 4));
    pressSmith();
  }
  void knockOut() {
    drag("Canvas/Level/Brick", "Canvas/Level/brickTrig1");
    ASSERT_TRUE(runUntil([&] { return object("Canvas/Level/BadGuy/Dizzy").activeSelf(); }, 2));
  }
};

TEST_F(SmithJoe6Test, BothGapsJumpedWithTheHenchmanOutWinOnce) {
  pressSmith();
  EXPECT_EQ(level().state, 1);
  pressNear("Canvas/Level/Edge1");
  EXPECT_EQ(level().state, -1);
  // The brick is thrown while Smith is still in the air, so the henchman is out before the second
  // jump begins.
  knockOut();
  ASSERT_TRUE(runUntil([&] { return level().state == 2; }, 2));
  pressNear("Canvas/Level/Edge2");
  EXPECT_GT(runUntilPassed(8), 0);
  EXPECT_NEAR(smithX(), anchored("Canvas/Level/Goal").x, 1);
  // A press after the win, followed by 5 s, must not bring another pass.
  pressSmith();
  game.advance(5);
  EXPECT_EQ(passes(), 1);
  EXPECT_TRUE(wrong().empty());
}

struct FailCase {
  const char* name;
  std::function<void(SmithJoe6Test&)> play;
  // Whether the henchman's mark has grown, which tells a run he saw from a fall off an edge.
  bool spotted;
};

TEST_F(SmithJoe6Test, EachWrongRunFailsOnceAndTheLevelReloads) {
  const FailCase kCases[] = {
      {"SlidesOffTheFirstEdge", [](SmithJoe6Test& t) { t.pressSmith(); }, false},
      {"SlidesOffTheSecondEdge",
       [](SmithJoe6Test& t) {
         // With the henchman out of the way first, only the missing second press can make this run
         // fail.
         t.knockOut();
         t.pressSmith();
         t.pressNear("Canvas/Level/Edge1");
       },
       false},
      {"JumpsPastTheAwakeHenchman",
       [](SmithJoe6Test& t) {
         t.pressSmith();
         t.pressNear("Canvas/Level/Edge1");
         ASSERT_TRUE(t.runUntil([&] { return t.level().state == 2; }, 2));
         t.pressNear("Canvas/Level/Edge2");
       },
       true},
      {"TheBrickLandsAfterTheSecondJump",
       [](SmithJoe6Test& t) {
         t.pressSmith();
         t.pressNear("Canvas/Level/Edge1");
         ASSERT_TRUE(t.runUntil([&] { return t.level().state == 2; }, 2));
         // The brick is let go with Smith about 110 short of the edge and the press follows at 40
         // short, which leaves the brick too little time to land before the jump.
         ASSERT_TRUE(t.runUntil([&] { return t.smithX() >= t.anchored("Canvas/Level/Edge2").x - 110; }, 3));
         t.drag("Canvas/Level/Brick", "Canvas/Level/brickTrig1");
         t.pressNear("Canvas/Level/Edge2");
       },
       true},
  };
  for (const FailCase& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe6");
    game.frames(1);
    int loads = 0;
    // Added after the scene is loaded for this case, so only the reload caused by the failure is
    // counted. It holds a reference to the local counter and is removed before that goes out of
    // scope.
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 8));
    EXPECT_EQ(wrong().size(), 1u);
    // The mark is judged by its scale: above 0.5 it counts as shown.
    EXPECT_EQ(object("Canvas/Level/BadGuy/Mark").transform().localScale().x > 0.5f, c.spotted);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    EXPECT_EQ(level().state, 0) << "the level starts afresh";
    game.scenes().sceneLoaded.removeListener(key);
  }
}

TEST_F(SmithJoe6Test, AJumpNeedsSmithWithinReachOfTheEdge) {
  // The reach includes its limit: at 70 short the press starts a jump and the state becomes -1, at
  // 70.5 it does nothing and the state stays 1.
  const struct {
    float short_;
    bool jumps;
  } kCases[] = {{70, true}, {70.5f, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.short_);
    game.loadScene("SmithJoe6");
    game.frames(1);
    pressSmith();
    // Held still where the case puts him.
    engine::tween::TweenSystem::of(game.ctx()).kill(&object("Canvas/Level/Smith"));
    engine::Transform& smith = object("Canvas/Level/Smith").transform();
    const engine::Vec2 edge = anchored("Canvas/Level/Edge1");
    smith.setAnchoredPosition({edge.x - c.short_, edge.y});
    pressSmith();
    EXPECT_EQ(level().state, c.jumps ? -1 : 1);
  }
}

TEST_F(SmithJoe6Test, APressInAJumpChangesNothing) {
  pressSmith();
  pressNear("Canvas/Level/Edge1");
  // By now he is in the middle of the jump, so the next press meets state -1 and must neither
  // restart nor redirect him.
  game.advance(0.4);
  pressSmith();
  EXPECT_EQ(level().state, -1);
  ASSERT_TRUE(runUntil([&] { return level().state == 2; }, 1));
  EXPECT_NEAR(smithX(), anchored("Canvas/Level/Landing1").x, 2);
}

TEST_F(SmithJoe6Test, TheBrickOnTheZoneAfterTheEndFallsLikeAMiss) {
  pressSmith();
  // One press and no jump ends the level at the first edge, with the henchman still awake.
  ASSERT_TRUE(runUntil([&] { return level().over; }, 4)) << "he slid off the first edge";
  drag("Canvas/Level/Brick", "Canvas/Level/brickTrig1");
  game.advance(1.2);
  EXPECT_NEAR(anchored("Canvas/Level/Brick").y, level().fallPos, 0.5f);
  // The brick was dropped right on the zone, yet the awake face stays because the level was
  // already over.
  EXPECT_TRUE(object("Canvas/Level/BadGuy/Angry").activeSelf());
}

}  // namespace smith_joe6_test
