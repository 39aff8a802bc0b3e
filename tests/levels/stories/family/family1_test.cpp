// Family1 through its scene: the held member pushes each one it passes into
// the slot it has just left; ticks follow the slots, and the family lined
// up from the biggest to the smallest wins once.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/family/family1.h"

namespace family1_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family1Test : public DragTest {
 protected:
  void SetUp() override { open("Family1"); }
  Family1& script() { return component<Family1>("Canvas/Level"); }
  int slot(const std::string& who) { return script().sort.poses.at(&object(Level + who)); }
  bool tick(int k) { return object(Level + "Slot" + std::to_string(k) + "/Tick").activeSelf(); }
  engine::Vec2 slotPoint(int k) { return at(Level + "Slot" + std::to_string(k)); }
  // Held on who, the finger slides to slot k's height and stays down.
  void hold(const std::string& who, int k) {
    lastPoint_ = at(Level + who);
    press(Level + who);
    moveTo(slotPoint(k), 0.6f);
  }
  void dragTo(const std::string& who, int k) {
    hold(who, k);
    release();
    game.advance(0.6f);
  }
  // The slots whose tick is lit, as "023".
  std::string lit() {
    std::string s;
    for (int k = 0; k < 5; ++k)
      if (tick(k)) s += std::to_string(k);
    return s;
  }
};

TEST_F(Family1Test, BiggestToSmallestWinsOnceWithATickPerRightSlot) {
  dragTo("Dad", 0);
  EXPECT_EQ(slot("Dad"), 0);
  EXPECT_EQ(slot("Baby"), 1);
  EXPECT_EQ(slot("Girl"), 3);
  EXPECT_EQ(lit(), "023");  // the boy and the girl were pushed into theirs
  dragTo("Mom", 1);
  EXPECT_EQ(lit(), "01");  // and pushed out again
  EXPECT_TRUE(correct().empty());
  dragTo("Baby", 4);
  EXPECT_EQ(lit(), "01234");
  for (const char* who : {"Dad", "Mom", "Boy", "Girl", "Baby"}) EXPECT_FALSE(dragEnabled(Level + who)) << who;
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  // A push after the win moves nothing and passes nothing more.
  dragTo("Dad", 2);
  EXPECT_EQ(slot("Dad"), 0);
  expectPassesOnce();
  EXPECT_EQ(correct().size(), 0u);
}

TEST_F(Family1Test, ATickGoesOutWhenItsMemberIsPushedAway) {
  dragTo("Dad", 0);
  ASSERT_EQ(lit(), "023");
  dragTo("Baby", 0);  // back over dad: he goes down to slot 1
  EXPECT_EQ(slot("Dad"), 1);
  EXPECT_EQ(lit(), "23");
}

TEST_F(Family1Test, AReleaseWithoutAPushSlidesHomeAndSwapsNothing) {
  const engine::Vec2 home = anchored(Level + "Boy");
  lastPoint_ = at(Level + "Boy");
  press(Level + "Boy");
  moveTo(at(Level + "Boy") + engine::Vec2{0, 40}, 0.2f);  // short of the next one
  release();
  game.advance(0.6f);
  EXPECT_NEAR(anchored(Level + "Boy").x, home.x, 0.5f);
  EXPECT_NEAR(anchored(Level + "Boy").y, home.y, 0.5f);
  EXPECT_EQ(slot("Boy"), 1);
  EXPECT_EQ(lit(), "");
}

TEST_F(Family1Test, TheLastPushWinsWhenItsSlideEndsWhileTheBabyIsStillHeld) {
  dragTo("Dad", 0);
  dragTo("Mom", 1);
  hold("Baby", 4);  // pushes the boy, then the girl
  ASSERT_EQ(slot("Girl"), 3);
  EXPECT_FALSE(script().over);  // the girl is still sliding
  ASSERT_TRUE(runUntil([&] { return script().over; }, 0.6));
  EXPECT_EQ(lit(), "01234");
  // Let go by the win: the baby slides into the bottom slot by itself.
  game.advance(0.6f);
  const engine::Vec2 bottom = script().sort.positions[4];
  EXPECT_NEAR(anchored(Level + "Baby").y, bottom.y, 0.5f);
  release();
  expectPassesOnce();
}

}  // namespace family1_test
