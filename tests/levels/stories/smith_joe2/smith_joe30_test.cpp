// Two guards patrol with radar cones: an agent at the lever opens the door behind the rocks, and both agents through
// it win once. A cone touched stops everything and the level reloads once.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe30.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe30Test : public SmithJoe2Test {
 public:
  SmithJoe30Test() { open("SmithJoe210"); }
  SmithJoe30& level() { return component<SmithJoe30>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  static engine::Vec2 screen(engine::Vec2 canvas) { return {540 + canvas.x, 960 + canvas.y}; }
  void agentTo(const std::string& agent, engine::Vec2 canvas) { drag("Canvas/Level/" + agent, screen(canvas)); }
  // Straight up the middle to the door while both cones are away from it: the patrol's round of 5 s is eased as a
  // whole, so the middle is clear from about 2.5 s to 5 s into each round.
  void upTheMiddle(const std::string& agent, double at) {
    agentTo(agent, {0, -450});
    runTo(at);
    agentTo(agent, {0, 430});
  }
};

TEST_F(SmithJoe30Test, BothAgentsThroughTheOpenDoorWinOnce) {
  agentTo("Agent", {430, -360});
  EXPECT_EQ(component<engine::Image>("Canvas/Level/Agent").color(), (engine::Color{1, 1, 1, 1})) << "in the light";
  game.advance(0.6f);
  EXPECT_TRUE(level().isDoorOpen);
  EXPECT_EQ(sprite("Canvas/Level/Door"), "emoji:🚪");
  upTheMiddle("Agent", 2.8);
  EXPECT_FALSE(shown("Canvas/Level/Agent"));
  EXPECT_EQ(level().count, 1);
  upTheMiddle("Agent2", 4.0);
  EXPECT_FALSE(shown("Canvas/Level/Agent2"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe30Test, ARadarConeTouchedLosesOnce) {
  struct Case {
    const char* name;
    bool oneThrough;  // one agent is already out
  };
  for (const Case& c : {Case{"FirstAgent", false}, Case{"AfterOneIsOut", true}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe210");
    if (c.oneThrough) {
      agentTo("Agent", {430, -360});
      upTheMiddle("Agent", 2.8);
      ASSERT_EQ(level().count, 1);
    }
    // Into guard 2's cone as it sweeps along its line (world points are the screen's).
    const engine::Vec3 cone = world("Canvas/Level/Radar2/radar2Cone");
    drag("Canvas/Level/Agent2", engine::Vec2{cone.x, cone.y});
    ASSERT_TRUE(runUntil([&] { return !dragEnabled("Canvas/Level/Agent2"); }, 1));
    const engine::Vec2 guard = anchored("Canvas/Level/Guard2");
    game.advance(0.3f);
    EXPECT_EQ(anchored("Canvas/Level/Guard2"), guard) << "the patrol stops";
    expectFailsOnce(1);
  }
}

TEST_F(SmithJoe30Test, TheClosedDoorLetsNobodyThrough) {
  upTheMiddle("Agent", 2.8);
  EXPECT_TRUE(shown("Canvas/Level/Agent"));
  EXPECT_EQ(level().count, 0);
  EXPECT_FALSE(level().isDoorOpen);
}

TEST_F(SmithJoe30Test, TheFirstAgentOpensTheDoorHalfASecondLaterTheSecondAtOnce) {
  struct Case {
    const char* agent;
    float opensAfter;
  };
  for (const Case& c : {Case{"Agent", 0.5f}, Case{"Agent2", 0}}) {
    SCOPED_TRACE(c.agent);
    reopen("SmithJoe210");
    lastPoint_ = at(std::string("Canvas/Level/") + c.agent);
    press(std::string("Canvas/Level/") + c.agent);
    double reached = -1, opened = -1;
    moveWatching(at("Canvas/Level/handle"), 0.3f, [&] {
      if (reached < 0 && object("Canvas/Level/handle").transform().anchoredPosition().y < -361) reached = now();
      if (opened < 0 && level().isDoorOpen) opened = now();
      return false;
    });
    release();
    ASSERT_GT(reached, 0) << "the lever moves at the touch";
    if (opened < 0) {
      ASSERT_TRUE(runUntil([&] { return level().isDoorOpen; }, 1));
      opened = now();
    }
    EXPECT_NEAR(opened - reached, c.opensAfter, 0.05);
    game.advance(1);
    EXPECT_FALSE(component<engine::Collider2D>("Canvas/Level/Rock1").enabled());
    EXPECT_NEAR(component<engine::Image>("Canvas/Level/Rock2").color().a, 0, 0.01f);
  }
}

}  // namespace
