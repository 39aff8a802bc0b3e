// The car key opens the car, then the boot lid, which throws a gas can lying on it up among the bats: it blows up and
// they drop, and the level passes once, 4.5 s after the throw. Nothing can be lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/transform.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe2/smith_joe26.h"

namespace {

using level_test::DragTest;

class SmithJoe26Test : public DragTest {
 public:
  SmithJoe26Test() { open("SmithJoe26"); }
  SmithJoe26& level() { return component<SmithJoe26>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void key() {
    tap("Canvas/Level/Key");
    game.advance(0.3f);
  }
  void gasOnLid() { drag("Canvas/Level/Gas", "Canvas/Level/Lid/baggagelid"); }
  float lidZ() { return object("Canvas/Level/Lid").transform().localEulerAngles().z; }
};

TEST_F(SmithJoe26Test, TheGasCanThrownByTheBootLidBlowsTheBatsDownOnce) {
  gasOnLid();
  EXPECT_TRUE(level().isGasOnLid);
  key();
  EXPECT_EQ(sprite("Canvas/Level/Car"), "emoji:🚙");
  EXPECT_NEAR(lidZ(), 0, 0.01f) << "the first press only opens the car";
  const double thrown = now();
  key();
  EXPECT_NEAR(lidZ(), 360 - 40, 0.01f);
  EXPECT_FALSE(dragEnabled("Canvas/Level/Gas"));
  game.advance(2);
  EXPECT_FALSE(shown("Canvas/Level/Gas"));
  EXPECT_TRUE(shown("Canvas/Level/Explosion"));
  game.advance(1);
  for (const char* bat : {"Bat1", "Bat2", "Bat3"}) {
    SCOPED_TRACE(bat);
    EXPECT_NEAR(anchored(std::string("Canvas/Level/") + bat).y, -420, 0.5f);
    EXPECT_NEAR(object(std::string("Canvas/Level/") + bat).transform().localEulerAngles().z, 180, 0.01f);
  }
  key();
  key();  // the lid again: no second throw
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 3));
  EXPECT_NEAR(now() - thrown, 4.5, 0.05) << "the win comes 4.5 s after the throw";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe26Test, OnlyAnOpeningWithTheCanOnTheLidThrowsIt) {
  key();
  key();
  EXPECT_NEAR(lidZ(), 360 - 40, 0.01f) << "opened with nothing on it";
  gasOnLid();
  game.advance(1);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Gas")) << "lying on the open lid is not enough";
  key();
  EXPECT_NEAR(lidZ(), 0, 0.01f);
  EXPECT_TRUE(dragEnabled("Canvas/Level/Gas"));
  key();  // the next opening throws it
  EXPECT_FALSE(dragEnabled("Canvas/Level/Gas"));
  EXPECT_GT(runUntilPassed(), 0);
  EXPECT_EQ(passes(), 1);
}

TEST_F(SmithJoe26Test, TheCanOffTheLidStaysWhereItIs) {
  key();
  gasOnLid();
  drag("Canvas/Level/Gas", "Canvas/Level/Key");
  EXPECT_FALSE(level().isGasOnLid);
  key();
  key();
  game.advance(3);
  EXPECT_TRUE(shown("Canvas/Level/Gas"));
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

}  // namespace
