// Fitness6 through its scene: the lighter from the drawer lights the candle
// and wins once; the television switches on once and changes nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness6.h"

namespace {

using level_test::DragTest;

const std::string L = "Canvas/Level/", Candle = L + "Candle", Lighter = L + "OpenDrawer/lighter";

class Fitness6Test : public DragTest {
 public:
  Fitness6Test() {
    tvOn = sound("fitness6_tv", 0.2);
    open("Fitness6");
  }
  Fitness6& level() { return component<Fitness6>(Candle); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  std::shared_ptr<engine::AudioClip> tvOn;
};

TEST_F(Fitness6Test, TheLighterFromTheDrawerLightsTheCandleAndWinsOnce) {
  tap(L + "Drawer");
  game.frames(1);
  EXPECT_FALSE(shown(L + "Drawer"));
  ASSERT_TRUE(shown(Lighter));
  drag(Lighter, L + "TV");
  EXPECT_FALSE(shown(Candle + "/Flame")) << "anywhere else nothing lights";
  drag(Lighter, Candle);
  EXPECT_TRUE(level().over);
  EXPECT_TRUE(shown(Candle + "/Flame"));
  EXPECT_TRUE(shown(L + "Girl/Calm"));
  drag(Lighter, L + "Mat");
  drag(Lighter, Candle);  // a second contact after the win
  expectPassesOnce();
}

TEST_F(Fitness6Test, TheTelevisionSwitchesOnOnceAndChangesNothingElse) {
  tap(L + "TV");
  game.frames(1);
  EXPECT_EQ(component<engine::Image>(L + "TV").color().r, 1);
  EXPECT_EQ(playing(tvOn), 1);
  game.advance(0.5f);
  tap(L + "TV");
  game.frames(1);
  EXPECT_EQ(playing(tvOn), 0) << "once only";
  EXPECT_FALSE(level().over);
  tap(L + "Drawer");
  game.frames(1);
  drag(Lighter, Candle);
  expectPassesOnce();
}

}  // namespace
