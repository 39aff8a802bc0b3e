// Joe dragged past the bats and the traps drops into the pool, a win once; a bat or a trap touched freezes the
// obstacles and the level reloads once.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/smith_joe2/smith_joe2_fixture.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

class SmithJoe32Test : public SmithJoe2Test {
 public:
  SmithJoe32Test() { open("SmithJoe212"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(SmithJoe32Test, PastTheBatsIntoThePoolWinsOnce) {
  drag("Canvas/Level/Joe", engine::Vec2{940, 310});
  runTo(2.0);
  drag("Canvas/Level/Joe", "Canvas/Level/end");
  EXPECT_FALSE(shown("Canvas/Level/Joe"));
  EXPECT_TRUE(shown("Canvas/Level/JoeSwims"));
  const engine::Vec2 bat = anchored("Canvas/Level/bat1");
  game.advance(0.5f);
  EXPECT_EQ(anchored("Canvas/Level/bat1"), bat) << "the bats stop";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe32Test, ABatOrATrapFreezesEverythingAndTheLevelReloadsOnce) {
  struct Case {
    const char* name;
    engine::Vec2 to;  // where Joe is dragged and waits (screen points)
  };
  // The traps lie still; the bat comes by where Joe waits on its way.
  for (const Case& c : {Case{"Trap", {480, 490}}, Case{"Bat", {540, 660}}, Case{"FarTrap", {290, 1210}}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe212");
    drag("Canvas/Level/Joe", c.to);
    ASSERT_TRUE(runUntil([&] { return !dragEnabled("Canvas/Level/Joe"); }, 1.6));
    const engine::Vec2 bat = anchored("Canvas/Level/bat2");
    game.advance(0.5f);
    EXPECT_EQ(anchored("Canvas/Level/bat2"), bat) << "the obstacles freeze";
    expectFailsOnce(1);
  }
}

}  // namespace
