// Family3 through its scene: the baby crawls for the nearest block; the
// three blocks boxed first win once, a block it reaches is swallowed and the
// level reloads once.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"
#include "levels/stories/family/family3.h"

namespace family3_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family3Test : public DragTest {
 protected:
  void SetUp() override { open("Family3"); }
  Family3& script() { return component<Family3>("Canvas/Level"); }
  void box(const std::string& block) { drag(Level + block, Level + "Box/boxTrig"); }
  std::string heading() {
    TriggerEmitter* b = script().closestBlock.get();
    return b ? b->gameObject().name() : "";
  }
};

TEST_F(Family3Test, TheThreeBlocksBoxedFirstWinOnceAndTheBabyStops) {
  EXPECT_EQ(heading(), "block2");  // the nearest at the start
  box("block2");
  box("block1");
  EXPECT_EQ(script().count, 2);
  EXPECT_FALSE(dragEnabled(Level + "block2"));
  ASSERT_TRUE(slideUntil(Level + "block3", Level + "Box/boxTrig", [&] { return script().count == 3; }));
  EXPECT_EQ(sprite(Level + "MomHead"), "emoji:😄");
  const engine::Vec2 stopped = anchored(Level + "Baby");
  game.advance(0.85f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_EQ(anchored(Level + "Baby").x, stopped.x);
  EXPECT_EQ(anchored(Level + "Baby").y, stopped.y);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family3Test, TheBabyTurnsToAHeldBlockThatIsNearer) {
  lastPoint_ = at(Level + "block3");
  press(Level + "block3");
  moveTo(at(Level + "Baby") + engine::Vec2{250, 0});  // beside the baby, not touching
  EXPECT_EQ(heading(), "block3");
  release();
}

TEST_F(Family3Test, AReachedBlockIsSwallowedWithOneWrongEffectAndOneReload) {
  struct Road {
    const char* name;
    bool secondBlockAtTheBaby;  // a second block pushed at it during the swallow
  };
  for (const Road& r : {Road{"Waited", false}, Road{"TwoBlocksAtIt", true}}) {
    SCOPED_TRACE(r.name);
    game.loadScene("Family3");
    game.frames(1);
    family_test::ReloadWatch reload(*this);
    ASSERT_TRUE(runUntil([&] { return script().over; }, 5));  // the baby reaches block2
    EXPECT_FALSE(dragEnabled(Level + "block1"));
    if (r.secondBlockAtTheBaby) drag(Level + "block1", Level + "Baby");
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 1.5));
    reload.expectOneWrongEffect();
    reload.expectOneReload();
    EXPECT_FALSE(script().over) << "the level starts afresh";
  }
}

}  // namespace family3_test
