// CaptainMary19 through its scene: swiped cell by cell, Mary takes the colour
// of each paint circle; a tile of her own colour holds her, any other blows
// up (2 s before the reload on brown, none on red or blue); the far corner
// wins once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/components/swipeable_item.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary19.h"

namespace captain_mary19_test {

using level_test::DragTest;
using Dir = CaptainMary19::Dir;

const std::string Level = "Canvas/Level", Mary = Level + "/Mary";

class CaptainMary19Test : public DragTest {
 public:
  CaptainMary19Test() { open("CaptainMary19"); }
  CaptainMary19& level() { return component<CaptainMary19>(Level); }
  // A swipe on Mary, then the slide.
  void swipe(Dir d) {
    static const engine::Vec2 kWays[] = {{-150, 0}, {150, 0}, {0, 150}, {0, -150}};
    lastPoint_ = at(Mary);
    press(Mary);
    moveTo(lastPoint_ + kWays[static_cast<int>(d)], 0.2f);
    release();
    game.advance(0.6);
  }
  void walk(const std::vector<Dir>& way) {
    for (Dir d : way) swipe(d);
  }
  bool swipeable() { return component<SwipeableItem>(Mary).enabled(); }
};

TEST_F(CaptainMary19Test, ThroughThePaintAndOverTilesOfHerColourToTheTreasureWinsOnce) {
  swipe(Dir::right);
  EXPECT_EQ(sprite(Mary), "emoji:🥶");
  walk({Dir::right, Dir::down, Dir::down});
  EXPECT_EQ(sprite(Mary), "emoji:🥵");
  swipe(Dir::right);
  EXPECT_TRUE(swipeable());
  swipe(Dir::down);
  EXPECT_TRUE(CaptainMary19::IsEqual(level().maryPos, {3, 3}));
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(swipeable());
  game.advance(0.8);
  EXPECT_NEAR(world(Mary).y, world(Level + "/Exit").y, 0.5f) << "she walks out";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(CaptainMary19Test, ATileOfAnotherColourBlowsUpAndReloadsBrownAfterTwoSeconds) {
  const struct {
    const char* name;
    std::vector<Dir> way;
    double delay;
  } kRows[] = {{"RedTileUnpainted", {Dir::down}, 0},
               {"BrownTileWhileBlue", {Dir::right, Dir::down}, 2},
               {"BlueTileWhileRed", {Dir::right, Dir::right, Dir::down, Dir::down, Dir::down}, 0}};
  for (const auto& c : kRows) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary19");
    game.frames(1);
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    for (size_t i = 0; i + 1 < c.way.size(); ++i) swipe(c.way[i]);
    lastPoint_ = at(Mary);
    press(Mary);
    moveTo(lastPoint_ + engine::Vec2{0, -150}, 0.2f);  // each row ends with a step down
    release();
    ASSERT_TRUE(runUntil([&] { return level().over; }, 1));
    const double blown = now();
    EXPECT_FALSE(childrenNamed(Level, "Blast").empty());
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
    EXPECT_NEAR(now() - blown, c.delay, 0.05);
    EXPECT_EQ(wrong().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 6));
    EXPECT_EQ(loads, 1);
    game.frames(1);
    game.scenes().sceneLoaded.removeListener(key);
  }
  EXPECT_EQ(passes(), 0);
}

TEST_F(CaptainMary19Test, AtTheEdgeASwipeOutwardsDoesNothingAndASwipeDuringASlideIsIgnored) {
  swipe(Dir::up);
  swipe(Dir::left);
  EXPECT_TRUE(CaptainMary19::IsEqual(level().maryPos, {0, 0}));
  EXPECT_TRUE(swipeable());
  lastPoint_ = at(Mary);
  press(Mary);
  moveTo(lastPoint_ + engine::Vec2{150, 0}, 0.2f);
  release();
  EXPECT_FALSE(swipeable()) << "no swipe while she slides";
  swipe(Dir::right);  // during the slide: nothing
  EXPECT_TRUE(CaptainMary19::IsEqual(level().maryPos, {1, 0}));
}

TEST_F(CaptainMary19Test, ABrownTileHoldsABrownMaryAndNoOtherTileIsTested) {
  level().browns.push_back({1, 0});  // the blue paint's cell is a brown tile too
  level().blues.push_back({1, 0});
  object(Mary).getComponent<engine::Image>()->setSprite("emoji:🤠");
  level().blueCircles.clear();
  swipe(Dir::right);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(swipeable());
}

}  // namespace captain_mary19_test
