// Family12 through its scene: a tap does nothing until the shower hangs;
// then the cold tap cools the water and wins once, the hot one steams the
// room up and reloads the level once.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/family/reload_watch.h"

namespace family12_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level/";

class Family12Test : public DragTest {
 protected:
  void SetUp() override { open("Family12"); }
  bool shown(const std::string& name) { return object(Level + name).activeSelf(); }
  bool usable(const std::string& tap) { return component<ButtonExtended>(Level + tap).interactable; }
  void hang() { drag(Level + "ShowerHead", Level + "ShowerWall"); }
  void turn(const std::string& tap) {
    this->tap(Level + tap);
    game.frames(2);
  }
  float steam() { return component<engine::Image>(Level + "Cloud2").color().a; }
};

TEST_F(Family12Test, ATapDoesNothingUntilTheShowerHangs) {
  turn("TapCold");
  turn("TapHot");
  EXPECT_FALSE(shown("Water"));
  EXPECT_TRUE(usable("TapCold"));
  EXPECT_TRUE(usable("TapHot"));
  hang();
  EXPECT_TRUE(shown("ShowerLong"));
  EXPECT_FALSE(shown("ShowerHead"));
  turn("TapCold");
  EXPECT_TRUE(shown("Water"));
}

TEST_F(Family12Test, TheColdTapCoolsTheWaterAndWinsOnce) {
  hang();
  turn("TapCold");
  EXPECT_FALSE(usable("TapHot"));
  turn("TapHot");  // locked after the first tap
  game.advance(2.1f);
  EXPECT_NEAR(component<engine::Image>(Level + "HeatSign").color().a, 0, 0.01f);
  EXPECT_TRUE(shown("BabySmile"));
  EXPECT_FALSE(shown("BabyCry"));
  EXPECT_EQ(steam(), 0);
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.1));
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Family12Test, TheHotTapSteamsTheRoomUpAndReloadsOnce) {
  family_test::ReloadWatch reload(*this);
  hang();
  turn("TapHot");
  EXPECT_FALSE(usable("TapCold"));
  turn("TapCold");  // a second, right tap changes nothing now
  game.advance(1.5f);
  EXPECT_GT(steam(), 0.2f);
  EXPECT_LT(steam(), 0.99f);
  EXPECT_TRUE(wrong().empty());
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 0.7));
  reload.expectOneWrongEffect();
  EXPECT_TRUE(shown("BabyCry"));
  reload.expectOneReload(2);
}

}  // namespace family12_test
