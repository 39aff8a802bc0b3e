// The gunman shoots Smith five seconds in unless the hat knocked down at the start sits on his head by then; he then
// drops his gun, and the gun dragged to Smith wins once. The shot fails the level once.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe2/smith_joe31.h"

namespace {

using level_test::DragTest;

class SmithJoe31Test : public DragTest {
 public:
  SmithJoe31Test() { open("SmithJoe31"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void hatOnGuy() { drag("Canvas/Level/Hat", "Canvas/Level/guy"); }
  void runTo(double seconds) { DragTest::runTo(start_, seconds); }
  double start_ = now();
};

TEST_F(SmithJoe31Test, TheHatOnTheGunmanAndHisGunToSmithWinOnce) {
  const engine::Vec2 high = anchored("Canvas/Level/Hat");
  drag("Canvas/Level/Hat", "Canvas/Level/guy");  // still on the shelf: it cannot be taken yet
  EXPECT_TRUE(shown("Canvas/Level/Hat"));
  runTo(1.2);
  EXPECT_LT(anchored("Canvas/Level/Hat").y, high.y - 500) << "it tumbled down";
  hatOnGuy();
  EXPECT_TRUE(shown("Canvas/Level/guy/HatOn"));
  EXPECT_EQ(sprite("Canvas/Level/guy"), "emoji:😵");
  ASSERT_TRUE(shown("Canvas/Level/Gun"));
  drag("Canvas/Level/Gun", "Canvas/Level/smith");  // still falling
  EXPECT_TRUE(shown("Canvas/Level/Gun"));
  game.advance(0.8f);
  EXPECT_NEAR(anchored("Canvas/Level/Gun").y, -340 - 200, 1) << "it fell from his hand";
  drag("Canvas/Level/Gun", "Canvas/Level/smith");
  EXPECT_FALSE(shown("Canvas/Level/Gun"));
  EXPECT_TRUE(shown("Canvas/Level/SmithArmed"));
  runTo(5.5);
  EXPECT_FALSE(shown("Canvas/Level/Bullet")) << "no shot";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe31Test, WithoutTheHatInTimeTheShotFailsOnce) {
  struct Case {
    const char* name;
    double hatAt;  // when the hat lands on the gunman; 0: never
  };
  for (const Case& c : {Case{"NoHat", 0}, Case{"HatAfterTheShot", 5.2}}) {
    SCOPED_TRACE(c.name);
    game.loadScene("SmithJoe31");
    game.frames(1);
    start_ = now();
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    runTo(4.9);
    EXPECT_FALSE(shown("Canvas/Level/Bullet"));
    runTo(5.05);
    EXPECT_TRUE(shown("Canvas/Level/Bullet")) << "fired five seconds in";
    if (c.hatAt > 0) {
      runTo(c.hatAt);
      hatOnGuy();
      EXPECT_TRUE(shown("Canvas/Level/guy/HatOn"));
    }
    runTo(6.6);
    EXPECT_NEAR(object("Canvas/Level/smith").transform().localEulerAngles().z, 90, 0.5f) << "Smith is down";
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2.5));
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    game.advance(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
}

}  // namespace
