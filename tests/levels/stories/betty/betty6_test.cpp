// The bear and the apple: knocked over by the apple before the bear comes,
// Betty is left alone and the level passes; standing when it comes, or an
// apple that lands beside her, fails once and the level reloads.
#include <gtest/gtest.h>

#include <functional>

#include "levels/stories/betty/betty_fixture.h"

namespace betty6_test {

using betty_test::BettyTest;

class Betty6Test : public BettyTest {
 public:
  Betty6Test() { open("Betty6"); }
  void underTheTree() { drag("Canvas/Level/Betty", at("Canvas/Level/AppleLands") + engine::Vec2{0, 160}); }
  void shake() {
    game.input().shake(0.25f);
    game.frames(20);
  }
  bool knockedOver() { return object("Canvas/Level/Betty/Dizzy").activeSelf(); }
};

TEST_F(Betty6Test, KnockedOverByTheAppleSheIsLeftAloneAndPassesOnce) {
  underTheTree();
  shake();
  ASSERT_TRUE(runUntil([&] { return knockedOver(); }, 1.5));
  EXPECT_FALSE(object("Canvas/Level/Betty/Head").activeSelf());
  const engine::Vec2 lying = anchored("Canvas/Level/Betty");
  drag("Canvas/Level/Betty", at("Canvas/Level/Betty") + engine::Vec2{250, 0});
  EXPECT_FLOAT_EQ(anchored("Canvas/Level/Betty").x, lying.x) << "lying down she cannot be dragged";
  shake();  // one apple only
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 12));
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(Betty6Test, TheBearTurnsTheWayItWalks) {
  EXPECT_FLOAT_EQ(object("Canvas/Level/Bear").transform().localScale().x, 1) << "walking left";
  // Over the bear's head, so that it never reaches her on the way.
  drag("Canvas/Level/Betty", at("Canvas/Level/Betty") + engine::Vec2{0, 500});
  drag("Canvas/Level/Betty", at("Canvas/Level/Bear") + engine::Vec2{300, 500});
  game.frames(2);
  EXPECT_FLOAT_EQ(object("Canvas/Level/Bear").transform().localScale().x, -1) << "walking right";
}

struct LostCase {
  const char* name;
  std::function<void(Betty6Test&)> play;
};

TEST_F(Betty6Test, StandingWhenTheBearComesOrMissedByTheAppleFailsOnce) {
  const LostCase kCases[] = {
      {"NoShake", [](Betty6Test&) {}},
      {"TheAppleLandsBesideHer", [](Betty6Test& t) { t.shake(); }},
      {"ShakenTwice",
       [](Betty6Test& t) {
         t.shake();
         t.shake();
       }},
  };
  for (const LostCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen("Betty6");
    c.play(*this);
    expectFailsOnce(8, [&] {
      EXPECT_FALSE(knockedOver());
      const engine::Vec2 bear = anchored("Canvas/Level/Bear");
      game.frames(10);
      EXPECT_FLOAT_EQ(anchored("Canvas/Level/Bear").x, bear.x) << "the bear stops";
    });
  }
}

}  // namespace betty6_test
