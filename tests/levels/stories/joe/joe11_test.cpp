// Joe11 through its scene: the arrows fly past the spider; the slipper
// pulled out by its handle grows to full size and swats it.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "levels/drag_fixture.h"

namespace joe11_test {

using level_test::DragTest;

// Each test opens the scene afresh, plays it with the fixture's gestures and reads back scale,
// drag switches and active flags. The slipper's scale ties the steps together: the handle makes it
// grow, and once it is out at 0.95 or more the slipper itself can be dragged and the handle no
// longer can. The swat therefore has to come after the pull.
const std::string Level = "Canvas/Level", Slipper = Level + "/Slipper", Handle = Slipper + "/Handle";
const std::string Spider = Level + "/spider", Dead = Level + "/SpiderDead", Joe = Level + "/Joe", Arrow = Level + "/Arrow";

class Joe11Test : public DragTest {
 protected:
  void SetUp() override { open("Joe11"); }
  float size() { return object(Slipper).transform().localScale().x; }
  // The target is taken from where the slipper is at the call, 60 right and 650 down, far enough
  // for one pull to finish the growth.
  void pullOut() { drag(Slipper, at(Slipper) + engine::Vec2{60, -650}); }
};

TEST_F(Joe11Test, PulledOutToFullSizeTheSlipperSwatsTheSpiderAndWinsOnce) {
  EXPECT_NEAR(size(), 0.2f, 0.001f);
  EXPECT_FALSE(dragEnabled(Slipper));
  pullOut();
  EXPECT_GE(size(), 0.95f);
  EXPECT_TRUE(dragEnabled(Slipper));
  EXPECT_FALSE(dragEnabled(Handle));
  const float grown = size();
  ASSERT_TRUE(slideUntil(Slipper, Spider, [&] { return object(Dead).activeSelf(); }));
  EXPECT_FALSE(object(Spider).activeSelf());
  EXPECT_EQ(size(), grown) << "once full size it keeps its scale";
  // The fall ends, and 1.5 s later the correct effect.
  game.advance(1.0f);
  EXPECT_EQ(sprite(Joe), "emoji:🙆");
  // That makes 2.4 s since the swat, just short of the effect; the next 0.2 s crosses it.
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Dragging over the dead spider again must not bring a second win.
  drag(Slipper, Dead);
  expectPassesOnce();
}

TEST_F(Joe11Test, ArrowsAlwaysMissAndComeBack) {
  const engine::Vec2 rest = anchored(Arrow);
  tap(Joe);
  game.frames(2);
  EXPECT_FALSE(component<ButtonExtended>(Joe).interactable);
  game.advance(0.6f);
  EXPECT_EQ(anchored(Arrow).x, rest.x);
  EXPECT_TRUE(component<ButtonExtended>(Joe).interactable);
  EXPECT_TRUE(object(Spider).activeSelf());
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Joe11Test, TheSlipperGrowsOnlyWhileItsHandleIsAwayFromItsAnchor) {
  lastPoint_ = at(Slipper);
  press(Slipper);
  moveTo(at(Slipper) + engine::Vec2{0, -60}, 0.2f);
  const float partway = size();
  EXPECT_GT(partway, 0.2f);
  EXPECT_LT(partway, 0.95f);
  // The position is read again for this move, so the two targets are 60 and then 20 below wherever
  // the slipper is at the time.
  moveTo(at(Slipper) + engine::Vec2{0, -20}, 0.2f);
  EXPECT_LT(size(), partway) << "brought back, it shrinks";
  release();
  EXPECT_FALSE(dragEnabled(Slipper));
}

}  // namespace joe11_test
