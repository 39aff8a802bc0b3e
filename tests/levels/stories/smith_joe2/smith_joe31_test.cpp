// The gunman shoots Smith five seconds in unless the hat knocked down at the start sits on his head by then; he then
// drops his gun, and the gun dragged to Smith wins once. The shot fails the level once.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe31.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe31Test : public SmithJoe2Test {
 public:
  SmithJoe31Test() { open("SmithJoe211"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void hatOnGuy() { drag("Canvas/Level/Hat", "Canvas/Level/guy"); }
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
    reopen("SmithJoe211");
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
    expectFailsOnce(2.5);
  }
}

}  // namespace
