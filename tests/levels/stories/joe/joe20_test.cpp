// Joe20 through its scene: the stick lit at the pumpkin lights the fire pit;
// the fire close under Joe throws his shadow big, and two seconds of it
// without a break win.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"
#include "levels/stories/joe/joe20.h"

namespace joe20_test {

using level_test::DragTest;

// The flame passes from pumpkin to stick to pit, and only then can the pit be dragged, so light()
// comes before any move of the fire. From there the shadow's scale follows how far the pit is
// below Joe. A big enough shadow scares the pumpkin and runs the level's timer, and a smaller one
// sets it back to zero.
const std::string Level = "Canvas/Level", Stick = Level + "/Stick", Pit = Level + "/firePit", Pumpkin = Level + "/pump";
const std::string Shadow = Level + "/Shadow", Joe = Level + "/Joe";

class Joe20Test : public DragTest {
 protected:
  void SetUp() override { open("Joe20"); }
  Joe20& level() { return component<Joe20>(Level); }
  void light() {
    drag(Stick, Pumpkin);
    // A failed assertion here leaves only light(); the calling test still goes on.
    ASSERT_TRUE(object(Stick + "/Flame").activeSelf());
    drag(Stick, Pit);
  }
  // The pit dy below Joe, dragged there.
  void pitBelowJoe(float dy) { drag(Pit, at(Joe) + engine::Vec2{0, -dy}); }
  float shadowSize() { return object(Shadow).transform().localScale().x; }
};

TEST_F(Joe20Test, TheFireCloseUnderJoeScaresThePumpkinForTwoSecondsAndWinsOnce) {
  // Read before light() drags the stick away, to compare with where it ends up.
  const engine::Vec2 stickHome = anchored(Stick);
  light();
  EXPECT_TRUE(object(Pit + "/Fire").activeSelf());
  EXPECT_TRUE(object(Shadow).activeSelf());
  EXPECT_FALSE(object(Stick + "/Flame").activeSelf());
  EXPECT_EQ(anchored(Stick).x, stickHome.x) << "the stick goes back";
  EXPECT_FALSE(dragEnabled(Stick));
  EXPECT_TRUE(dragEnabled(Pit));
  pitBelowJoe(85);
  EXPECT_GE(shadowSize(), 1.1f);
  EXPECT_EQ(sprite(Pumpkin), "emoji:😱");
  game.advance(1.9f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  EXPECT_TRUE(level().over);
  EXPECT_EQ(sprite(Joe), "emoji:🙆");
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.1));
  expectPassesOnce();
}

TEST_F(Joe20Test, TheShadowGrowsAsTheFireComesUpAndABreakStartsTheClockAgain) {
  light();
  struct Case {
    float dy, size;
  };
  // From 180 up to 80 below Joe the size gains 0.007 for each unit: 50 units closer than 180 gives
  // 0.5 + 0.35 = 0.85. Farther than 180 it stays at 0.5.
  for (const Case& c : {Case{300, 0.5f}, Case{180, 0.5f}, Case{130, 0.85f}, Case{80, 1.2f}}) {
    SCOPED_TRACE(c.dy);
    // The pit is placed directly so that the distance is exact, and the frame after it lets the
    // level work out the size.
    object(Pit).transform().setAnchoredPosition(anchored(Joe) - engine::Vec2{0, c.dy});
    game.frames(1);
    EXPECT_NEAR(shadowSize(), c.size, 0.01f);
  }
  object(Pit).transform().setAnchoredPosition(anchored(Joe) - engine::Vec2{0, 85});
  game.advance(1.5f);
  object(Pit).transform().setAnchoredPosition(anchored(Joe) - engine::Vec2{0, 200});
  game.frames(1);
  EXPECT_EQ(level().timer, 0);
  EXPECT_EQ(sprite(Pumpkin), "emoji:🎃");
  object(Pit).transform().setAnchoredPosition(anchored(Joe) - engine::Vec2{0, 85});
  // Without the reset the two stretches would add up to 3 s and win.
  game.advance(1.5f);
  EXPECT_FALSE(level().over) << "1.5 s since the break";
}

TEST_F(Joe20Test, AColdStickLightsNothing) {
  drag(Stick, Pit);
  EXPECT_FALSE(object(Pit + "/Fire").activeSelf());
  EXPECT_FALSE(object(Shadow).activeSelf());
  EXPECT_TRUE(dragEnabled(Stick));
  EXPECT_FALSE(dragEnabled(Pit));
}

}  // namespace joe20_test
