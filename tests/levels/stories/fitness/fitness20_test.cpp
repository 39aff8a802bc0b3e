// Fitness20 through its scene: the four healthy things from the fridge go
// into the blender, which mixes and can then be carried to the girl for the
// win; anything else dropped in before the four are in reloads the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/drag_fixture.h"
#include "levels/reload_count.h"
#include "levels/stories/fitness/fitness20.h"

namespace {

using level_test::DragTest;

// Plays the kitchen with simulated drags and reads the outcome from the Fitness20 component and
// from which scene objects are active. The fixture's constructor opens the scene and taps the
// fridge, so each test begins with the food already out. Tests then drop items on the blender, let
// game time run for the mixing and check count, over and the effects shown. Paths are built from
// L, which has to stay first in its declaration because Blender and Girl are made from it.
const std::string L = "Canvas/Level/", Blender = L + "Blender", Girl = L + "Girl/girlTrig";
const std::vector<std::string> kIngredients = {"berry", "milk", "banana", "blackBerry"};

class Fitness20Test : public DragTest {
 public:
  Fitness20Test() {
    open("Fitness20");
    tap(L + "Fridge");
    game.frames(1);
  }
  Fitness20& level() { return component<Fitness20>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void intoBlender(const std::string& item) { drag(L + item, Blender); }
  void allFour() {
    for (const std::string& item : kIngredients) intoBlender(item);
  }
  float scaleOf(const std::string& path) { return object(path).transform().localScale().x; }
};

TEST_F(Fitness20Test, TheFourMixedAndCarriedToHerWinOnce) {
  EXPECT_FALSE(shown(L + "Fridge"));
  EXPECT_TRUE(shown(L + "OpenFridge"));
  allFour();
  EXPECT_EQ(level().count, 4);
  EXPECT_TRUE(shown(Blender + "/Milk"));
  EXPECT_FALSE(shown(L + "milk"));
  EXPECT_FALSE(dragEnabled(Blender)) << "it is still mixing";
  game.advance(2.1f);
  EXPECT_TRUE(dragEnabled(Blender));
  EXPECT_NEAR(scaleOf(Blender + "/Berries"), 1, 1e-3);
  drag(Blender, Girl);
  EXPECT_FALSE(shown(Blender));
  EXPECT_TRUE(shown(L + "Girl/Fit"));
  EXPECT_FALSE(shown(L + "Girl/Tired"));
  EXPECT_FALSE(level().over) << "the win leaves it unset";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Fitness20Test, TheBananaBringsUpTheAppleHalfASecondLater) {
  lastPoint_ = at(L + "banana");
  press(L + "banana");
  // Times are measured from the frame the banana is counted, not from the release, because the
  // finger is still moving then. A negative result means it was never counted.
  const double in = moveWatching(at(Blender), 0.5f, [&] { return level().count == 1; });
  release();
  ASSERT_GE(in, 0);
  runTo(in, 0.45);
  // At 0.45 s the banana pieces are already growing while the apple slices are still at exactly
  // zero; by 1.3 s the slices must be at full size.
  EXPECT_GT(scaleOf(Blender + "/BananaPieces"), 0.3f);
  EXPECT_EQ(scaleOf(Blender + "/AppleSlices"), 0);
  runTo(in, 1.3);
  EXPECT_NEAR(scaleOf(Blender + "/AppleSlices"), 1, 1e-3);
}

TEST_F(Fitness20Test, SomethingElseBeforeTheFourAreInReloadsOnce) {
  struct Case {
    const char* item;
    int before;  // ingredients in already
  };
  for (const Case& c : {Case{"donut", 0}, Case{"cake", 2}, Case{"chocolate", 3}}) {
    SCOPED_TRACE(c.item);
    level_test::ReloadCount reloads(*this);
    // Takes the ingredients in list order: with before at 2, berry and milk go in, then the cake
    // is dropped at a count of 2. The chocolate case stops one short of the full four.
    for (int i = 0; i < c.before; ++i) intoBlender(kIngredients[static_cast<size_t>(i)]);
    intoBlender(c.item);
    EXPECT_TRUE(level().over);
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    reloads.expectOnce();
    EXPECT_EQ(level().count, 0) << "the reloaded kitchen starts again";
    // The reload brings back the closed fridge, so the constructor's tap is repeated here for the
    // next case.
    tap(L + "Fridge");
    game.frames(1);
  }
}

TEST_F(Fitness20Test, SomethingElseOnceTheFourAreInIsIgnored) {
  allFour();
  intoBlender("donut");
  game.advance(2.1f);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(wrong().empty());
  drag(L + "donut", L + "Counter");  // off the blender again
  drag(Blender, Girl);
  expectPassesOnce();
}

}  // namespace
