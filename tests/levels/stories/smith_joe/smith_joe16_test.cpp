// Joe led into the vampires' corner and out again draws them after him and
// frees Smith; Smith at the door with both vampires out of the corner wins
// once. A vampire on Joe, Joe back in the corner, or Smith at the door with a
// vampire still in it shows one wrong effect and reloads once.
#include "levels/stories/smith_joe/smith_joe16.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe/smith_joe_fixture.h"

namespace {

using smith_joe_test::SmithJoeTest;

engine::Vec2 screen(float x, float y) { return {540 + x, 960 + y}; }

class SmithJoe16Test : public SmithJoeTest {
 public:
  void SetUp() override { open("SmithJoe16"); }
  SmithJoe16& level() { return component<SmithJoe16>("Canvas/Level"); }
  engine::Vec2 at2(const char* path) { return object(path).transform().anchoredPosition(); }
  // Into the corner's lower left edge, away from the vampires, and off to the bottom left.
  void lead() {
    press("Canvas/Level/Joe");
    lastPoint_ = at("Canvas/Level/Joe");
    moveTo(screen(-120, -100), 0.3f);
    moveTo(screen(-420, -700), 0.3f);
    release();
  }
  void smithToDoor() { drag("Canvas/Level/Smith", "Canvas/Level/Door/doorTrig"); }
};

TEST_F(SmithJoe16Test, TheVampiresFollowJoeOutAndSmithSlipsThroughTheDoor) {
  engine::Vec2 smith0 = at2("Canvas/Level/Smith");
  smithToDoor();
  EXPECT_NEAR((at2("Canvas/Level/Smith") - smith0).length(), 0, 1e-3) << "Smith waits for his chance";
  engine::Vec2 v0 = at2("Canvas/Level/vamp1");
  game.advance(1);
  EXPECT_NEAR((at2("Canvas/Level/vamp1") - v0).length(), 0, 1e-3) << "the vampires keep to their corner";

  lead();
  EXPECT_TRUE(level().isFollowing);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Smith"));
  float gap = (at2("Canvas/Level/Joe") - at2("Canvas/Level/vamp1")).length();
  game.advance(0.5f);
  EXPECT_NEAR(gap - (at2("Canvas/Level/Joe") - at2("Canvas/Level/vamp1")).length(), 100, 2) << "200 a second after Joe";
  EXPECT_TRUE(runUntil([&] { return level().isVampFar(); }, 2));
  smithToDoor();
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(dragEnabled("Canvas/Level/Joe"));
  EXPECT_FALSE(dragEnabled("Canvas/Level/Smith"));
  engine::Vec2 stopped = at2("Canvas/Level/vamp1");
  game.advance(0.6f);
  EXPECT_NEAR((object("Canvas/Level/Smith").transform().position() - object("Canvas/Level/Door").transform().position()).length(),
              0, 0.5f);
  EXPECT_NEAR((at2("Canvas/Level/vamp1") - stopped).length(), 0, 1e-3) << "the chase is over";
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

struct FailCase {
  const char* name;
  std::function<void(SmithJoe16Test&)> play;
  bool atSmith;  // the vampires pounce on Smith
};

TEST_F(SmithJoe16Test, EachWayOfBeingCaughtReloadsOnce) {
  const FailCase kCases[] = {
      {"AVampireReachesJoe", [](SmithJoe16Test& t) { t.lead(); }, false},
      {"JoeBackInTheCorner",
       [](SmithJoe16Test& t) {
         t.lead();
         t.drag("Canvas/Level/Joe", screen(-150, -100));
       },
       false},
      {"SmithAtTheDoorWithBothStillIn",
       [](SmithJoe16Test& t) {
         t.lead();
         t.smithToDoor();
       },
       true},
      {"SmithAtTheDoorWithOneStillIn",
       [](SmithJoe16Test& t) {
         t.lead();
         t.level().vampSpeed = 0;
         t.object("Canvas/Level/vamp1").transform().setAnchoredPosition({420, -250});
         t.game.frames(3);
         EXPECT_TRUE(t.level().isVamp1Far);
         EXPECT_FALSE(t.level().isVamp2Far);
         t.smithToDoor();
       },
       true},
  };
  for (const FailCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe16");
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return level().over; }, 8));
    EXPECT_FALSE(dragEnabled("Canvas/Level/Joe"));
    EXPECT_FALSE(dragEnabled("Canvas/Level/Smith"));
    if (c.atSmith) {
      game.advance(0.3f);
      engine::Vec3 smith = object("Canvas/Level/Smith").transform().position();
      for (const char* v : {"Canvas/Level/vamp1", "Canvas/Level/vamp2"})
        EXPECT_NEAR((object(v).transform().position() - smith).length(), 0, 0.5f) << v;
    }
    expectFailsOnce(3);
    EXPECT_FALSE(level().isFollowing) << "afresh";
  }
}

}  // namespace
