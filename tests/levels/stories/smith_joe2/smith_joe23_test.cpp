// A gun fires at the agent every three seconds while vampires close in: stepping out of the bullet's way lets it break
// the window (or a vampire), and through the hole the agent escapes, once. Hit by the bullet or caught, he loses once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe23.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe23Test : public SmithJoe2Test {
 public:
  SmithJoe23Test() { open("SmithJoe23"); }
  SmithJoe23& level() { return component<SmithJoe23>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // The agent dragged to a canvas point (the canvas centre is the screen's).
  void agentTo(engine::Vec2 canvas) { drag("Canvas/Level/Agent", engine::Vec2{540 + canvas.x, 960 + canvas.y}); }
};

TEST_F(SmithJoe23Test, OutOfTheBulletsWayItBreaksTheWindowAndHeEscapesOnce) {
  runTo(3.1);
  agentTo({0, -100});
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/Crack"); }, 3));
  EXPECT_FALSE(shown("Canvas/Level/Bullet"));
  EXPECT_FALSE(component<engine::Collider2D>("Canvas/Level/window").enabled());
  drag("Canvas/Level/Agent", "Canvas/Level/Crack");
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite("Canvas/Level/Agent/Face"), "emoji:😄");
  game.advance(1.1f);
  EXPECT_NEAR(object("Canvas/Level/Agent").transform().localScale().x, 0, 0.01f);
  agentTo({0, -300});  // after the win
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe23Test, HitOrCaughtTheAgentLosesOnce) {
  struct Case {
    const char* name;
    std::function<void(SmithJoe23Test&)> play;
    bool shot;
  };
  const Case kCases[] = {
      {"StandingInTheLine", [](SmithJoe23Test&) {}, true},
      {"NextToAVampire", [](SmithJoe23Test& t) { t.agentTo({-380, -420}); }, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe23");
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return level().over; }, 6));
    EXPECT_FALSE(dragEnabled("Canvas/Level/Agent"));
    if (c.shot) {
      game.advance(1.1f);
      EXPECT_NEAR(object("Canvas/Level/Agent").transform().localEulerAngles().z, 270, 0.5f) << "he falls over";
    }
    expectFailsOnce(2);
    EXPECT_FALSE(level().over) << "the level starts afresh";
  }
}

TEST_F(SmithJoe23Test, TheFirstShotComesAfterThreeSecondsAndANewShotCancelsTheLast) {
  agentTo({-100, 500});  // aimed up where nothing stands
  runTo(2.95);
  EXPECT_FALSE(shown("Canvas/Level/Bullet"));
  runTo(3.05);
  ASSERT_TRUE(shown("Canvas/Level/Bullet"));
  agentTo({0, -100});
  const engine::Vec2 a = anchored("Canvas/Level/Bullet");
  game.advance(0.5f);
  EXPECT_NEAR((anchored("Canvas/Level/Bullet") - a).length(), 400 * 0.5f, 8) << "it flies on at its speed";
  runTo(6.02);
  EXPECT_LT((anchored("Canvas/Level/Bullet") - anchored("Canvas/Level/Muzzle")).length(), 15)
      << "the next shot starts from the muzzle";
}

TEST_F(SmithJoe23Test, ABulletPastTheAgentKillsAVampire) {
  agentTo({-380, -200});
  runTo(3.1);
  agentTo({100, -200});
  ASSERT_TRUE(runUntil([&] { return !shown("Canvas/Level/vamp1"); }, 2.5));
  EXPECT_FALSE(shown("Canvas/Level/Bullet"));
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe23Test, TheWindowLetsHimOutOnlyOnceBroken) {
  drag("Canvas/Level/Agent", "Canvas/Level/window");
  game.frames(3);
  EXPECT_FALSE(level().over);
  EXPECT_FALSE(shown("Canvas/Level/Crack"));
  EXPECT_NEAR(object("Canvas/Level/Agent").transform().localScale().x, 1, 0.01f);
}

}  // namespace
