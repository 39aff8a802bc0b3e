// Fitness5 through its scene: the fridge opens on the water; poured above the
// girl's feet it fills the basin and wins, with the basin placed before or
// after. Only the water wins.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "levels/drag_fixture.h"
#include "levels/stories/fitness/fitness5.h"

namespace fitness5_test {

using level_test::DragTest;

const std::string Basin = "Canvas/Level/Basin", Bottle = "Canvas/Level/FridgeOpen/Bottle";

class Fitness5Test : public DragTest {
 public:
  Fitness5Test() { open("Fitness5"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void openFridge() {
    tap("Canvas/Level/Fridge");
    game.frames(2);
  }
  void placeBasin() { drag(Basin, "Canvas/Level/trig1"); }
  void pour() { drag(Bottle, "Canvas/Level/trig2"); }
  float water(const std::string& path) { return component<engine::Image>(path).color().a; }
  void expectFilledAndWon() {
    EXPECT_TRUE(shown("Canvas/Level/GirlWithBasin"));
    EXPECT_FALSE(shown(Basin));
    game.advance(1.6);
    EXPECT_FLOAT_EQ(water("Canvas/Level/GirlWithBasin/Basin/Water"), 1);
    EXPECT_FALSE(shown("Canvas/Level/Pouring"));
    EXPECT_TRUE(shown("Canvas/Level/Relieved"));
    expectPassesOnce();
  }
};

TEST_F(Fitness5Test, TheBasinFirstThenTheWaterFillsItAndWinsOnce) {
  openFridge();
  placeBasin();
  pour();
  expectFilledAndWon();
}

TEST_F(Fitness5Test, TheWaterFirstThenTheBasinWinsAsWell) {
  openFridge();
  pour();
  placeBasin();
  expectFilledAndWon();
}

TEST_F(Fitness5Test, TheBasinAloneOrTheWaterOnTheWrongSpotDoNothing) {
  openFridge();
  EXPECT_FALSE(shown("Canvas/Level/Fridge"));
  ASSERT_TRUE(shown(Bottle));
  placeBasin();
  drag(Bottle, Basin);  // not above her feet: nothing pours
  EXPECT_TRUE(shown(Bottle));
  EXPECT_FALSE(shown("Canvas/Level/Pouring"));
  game.advance(3);
  EXPECT_FLOAT_EQ(water("Canvas/Level/GirlWithBasin/Basin/Water"), 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_EQ(passes(), 0);
}

}  // namespace fitness5_test
