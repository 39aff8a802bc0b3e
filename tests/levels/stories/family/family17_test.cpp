// Family17 through its scene: a shake counts only while the house is in
// view (the content's x within its range, both ends included); dad down and
// the boy's head out of the fence win once, in either order.
#include <gtest/gtest.h>

#include <string>

#include "core/components/shake_detector.h"
#include "engine/ui/scroll_rect.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/family17.h"

namespace family17_test {

using level_test::DragTest;

const std::string Content = "Canvas/Level/View/Content/";

class Family17Test : public DragTest {
 protected:
  void SetUp() override { open("Family17"); }
  Family17& script() { return component<Family17>("Canvas/Level"); }
  void scrollTo(float x) {
    component<engine::ScrollRect>("Canvas/Level/View").setContentPosition({x, 0});
    game.frames(1);
  }
  void shake() {
    game.input().shake(0.3f, 4);
    game.frames(2);
  }
  void headOut() { drag(Content + "Head", Content + "HeadOut"); }
  bool dadDown() { return object(Content + "Down").activeSelf(); }
};

TEST_F(Family17Test, AShakeCountsOnlyWithTheContentWithinItsRangeBothEndsIncluded) {
  struct Case {
    float x;
    bool falls;
  };
  for (const Case& c : {Case{660, false}, Case{-299, false}, Case{-300, true}, Case{-660, true}}) {
    SCOPED_TRACE(c.x);
    game.loadScene("Family17");
    game.frames(1);
    scrollTo(c.x);
    shake();
    EXPECT_EQ(dadDown(), c.falls);
    EXPECT_EQ(component<ShakeDetector>("Canvas/Level").enabled(), !c.falls);
  }
}

TEST_F(Family17Test, DadDownAndTheHeadOutWinOnceInEitherOrder) {
  for (bool headFirst : {true, false}) {
    SCOPED_TRACE(headFirst ? "HeadFirst" : "ShakeFirst");
    game.loadScene("Family17");
    game.frames(1);
    const int before = passes();
    if (headFirst) headOut();
    scrollTo(-500);
    shake();
    game.advance(1.1f);
    EXPECT_TRUE(script().isDadFallen);
    if (!headFirst) {
      EXPECT_FALSE(script().over);
      scrollTo(660);  // back to the fence
      headOut();
    }
    EXPECT_TRUE(script().isHeadOff);
    EXPECT_TRUE(script().over);
    shake();  // the detector is off: nothing more
    ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.1));
    EXPECT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    ASSERT_TRUE(runUntil([&] { return passes() > before; }, 5));
    game.advance(1);
    EXPECT_EQ(passes(), before + 1);
  }
}

TEST_F(Family17Test, AHeadPushedBackIntoTheFenceIsStuckAgain) {
  headOut();
  ASSERT_TRUE(script().isHeadOff);
  drag(Content + "Head", Content + "Fence/headTrig");
  EXPECT_FALSE(script().isHeadOff);
  scrollTo(-500);
  shake();
  game.advance(3);
  EXPECT_FALSE(script().over);
}

}  // namespace family17_test
