// Six vampires shot as they come and the trapdoor opened under their boss win once; the button pressed at the wrong
// time or anyone reaching the agent loses once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"
#include "levels/stories/smith_joe2/smith_joe34.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe34Test : public SmithJoe2Test {
 public:
  SmithJoe34Test() { open("SmithJoe214"); }
  SmithJoe34& level() { return component<SmithJoe34>("Canvas/Level"); }
  bool exists(const std::string& name) { return object("Canvas/Level").find(name) != nullptr; }
  // Taps the six in a fixed order with 0.4 s after each, so about 2.4 s of the scene's clock are
  // gone when it returns.
  void shootAll() {
    for (const char* e : {"enemy5", "enemy4", "enemy1", "enemy0", "enemy3", "enemy2"}) {
      tap(std::string("Canvas/Level/") + e);
      game.advance(0.4f);
    }
  }
  // One child of that name is left out of the count as no shot, so a result of 1 stands for two
  // children called Bullet.
  int bullets() { return static_cast<int>(childrenNamed("Canvas/Level", "Bullet").size()) - 1; }
};

TEST_F(SmithJoe34Test, EveryVampireShotAndTheBossThroughTheTrapdoorWinOnce) {
  shootAll();
  // enemy3 is tapped fifth, about 1.6 s into shootAll, so the 0.8 s left there and the 3.1 s here
  // put its check some 3.9 s after its tap.
  game.advance(3.1f);
  for (const char* e : {"enemy0", "enemy3", "enemy5"}) EXPECT_FALSE(exists(e)) << e << " is gone 3 s after the hit";
  ASSERT_TRUE(runUntil([&] { return level().isBossOn; }, 5));
  game.advance(0.3f);
  tap("Canvas/Level/Button");
  game.advance(1.6f);
  EXPECT_NEAR(object("Canvas/Level/boss").transform().localScale().x, 0, 0.01f) << "he drops into the hole";
  // A second press with the boss already gone must neither win again nor bring up the wrong
  // effect.
  tap("Canvas/Level/Button");
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe34Test, TheWrongMomentOrAnArrivalLosesOnce) {
  struct Case {
    const char* name;
    std::function<void(SmithJoe34Test&)> play;
  };
  // With nothing done the vampires arrive; with all six shot only the boss is left to arrive, so
  // both rows just wait for over.
  const Case kCases[] = {
      {"ButtonBeforeTheBoss", [](SmithJoe34Test& t) { t.tap("Canvas/Level/Button"); }},
      {"AVampireReachesHim", [](SmithJoe34Test&) {}},
      {"TheBossReachesHim", [](SmithJoe34Test& t) { t.shootAll(); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe214");
    c.play(*this);
    ASSERT_TRUE(runUntil([&] { return level().over; }, 15));
    const engine::Vec2 boss = anchored("Canvas/Level/boss");
    game.frames(3);
    EXPECT_EQ(anchored("Canvas/Level/boss"), boss) << "everyone stops";
    expectFailsOnce(1);
  }
}

TEST_F(SmithJoe34Test, AVampireIsShotOnceAndTheBossOnlyShakes) {
  tap("Canvas/Level/enemy0");
  tap("Canvas/Level/enemy0");
  EXPECT_EQ(bullets(), 1) << "one shot for a vampire tapped twice";
  game.advance(0.9f);
  EXPECT_NEAR(object("Canvas/Level/enemy0").transform().localEulerAngles().z, 270, 1) << "shot down";
  // The boss is tapped three times, and the zero angle afterwards shows that he is upright again,
  // where the vampire above stayed down at 270.
  for (int i = 0; i < 3; ++i) {
    tap("Canvas/Level/boss");
    game.advance(0.3f);
  }
  EXPECT_TRUE(object("Canvas/Level/boss").activeSelf());
  EXPECT_NEAR(object("Canvas/Level/boss").transform().localEulerAngles().z, 0, 0.01f);
  const engine::Vec2 boss = anchored("Canvas/Level/boss");
  game.advance(0.5f);
  EXPECT_NE(anchored("Canvas/Level/boss"), boss) << "he walks on";
  EXPECT_FALSE(level().over);
}

}  // namespace
