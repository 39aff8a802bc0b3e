// People come down random lanes at the car and bats climb behind it: swiping out of each person's way passes eight of
// them and wins once, whatever the draw; a person hit or a bat at the car's line loses once.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe25.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe25Test : public SmithJoe2Test {
 public:
  SmithJoe25Test() { open("SmithJoe25"); }
  SmithJoe25& level() { return component<SmithJoe25>("Canvas/Level"); }
  // The oldest person on the road (the copies come after the hidden original).
  engine::GameObject* person() {
    for (engine::GameObject* h : childrenNamed("Canvas/Level", "Human"))
      if (h->activeSelf()) return h;
    return nullptr;
  }
  // A swipe on the road from one screen point to another.
  void swipe(engine::Vec2 from, engine::Vec2 to) {
    game.input().touchDown(0, from);
    game.frames(1);
    lastPoint_ = from;
    moveTo(to, 0.2f);
    release();
  }
  void swipeSideways(float dx) {
    const engine::Vec2 c = at("Canvas/Level/Road");
    swipe(c, {c.x + dx, c.y});
  }
};

TEST_F(SmithJoe25Test, SwipingAwayFromEveryPersonPassesEightAndWinsOnce) {
  for (int k = 1; k <= 8; ++k) {
    runTo(2.5 * k + 0.35);
    engine::GameObject* p = person();
    ASSERT_NE(p, nullptr) << "person " << k;
    swipe(engine::TestInputDriver::screenPointOf(*p), at("Canvas/Level/Car"));
  }
  ASSERT_TRUE(runUntil([&] { return level().over; }, 3));
  EXPECT_EQ(level().count, 8);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe25Test, APersonHitOrABatAtTheCarsLineLosesOnce) {
  struct Case {
    const char* name;
    bool bat;
  };
  for (const Case& c : {Case{"IntoAPersonsLane", false}, Case{"ABatInAnotherLane", true}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe25");
    if (c.bat) {
      // Lane 0's bat just short of the car's line; the car is in lane 1.
      object("Canvas/Level/bat0").transform().setAnchoredPosition({340, level().carY - 5});
    } else {
      // Into the first person's lane once it is just below the car's line (a crash there only if it was its lane).
      ASSERT_TRUE(runUntil([&] { engine::GameObject* p = person(); return p && p->transform().anchoredPosition().y < -180; }, 4));
      const float x = person()->transform().anchoredPosition().x;
      if (x > 100) swipeSideways(300);    // lane 0, on the right
      if (x < -100) swipeSideways(-300);  // lane 2, on the left
      // In the middle lane it has met the car already.
    }
    ASSERT_TRUE(runUntil([&] { return level().over; }, 1));
    expectFailsOnce(2);
  }
}

TEST_F(SmithJoe25Test, TheCarKeepsToTheRoadAndTheBowShootsDownItsLane) {
  swipeSideways(300);
  EXPECT_EQ(level().curCarPos, 0) << "lane 0 is the right one";
  swipeSideways(300);
  EXPECT_EQ(level().curCarPos, 0) << "no further than the edge";
  swipeSideways(-300);
  swipeSideways(-300);
  swipeSideways(-300);
  EXPECT_EQ(level().curCarPos, 2);
  object("Canvas/Level/bat2").transform().setAnchoredPosition({-340, -500});
  runTo(1.9);
  EXPECT_FALSE(object("Canvas/Level/Arrow").activeSelf());
  runTo(2.1);
  EXPECT_TRUE(object("Canvas/Level/Arrow").activeSelf()) << "the first arrow at 2 s";
  runTo(2.6);
  EXPECT_FALSE(object("Canvas/Level/bat2").activeSelf()) << "shot down its lane";
  EXPECT_TRUE(object("Canvas/Level/bat0").activeSelf());
}

}  // namespace
