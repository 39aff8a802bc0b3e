// Level266 through its scene: the animals bob out of step; four eggs to
// find, each showing its tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/components/button_extended.h"
#include "levels/main/2xx/level266.h"
#include "levels/drag_fixture.h"

namespace level266_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::vector<std::string> kAnimals = {"Cow", "Pig", "Sheep", "Horse"};

class Level266Test : public DragTest {
 protected:
  Level266& level() { return component<Level266>("Canvas/Level"); }
  std::string egg(int i) { return L + "Egg" + std::to_string(i); }
};

TEST_F(Level266Test, AnimalsBobTwentyFiveUnitsOutOfStep) {
  open("SmithJoe2366");
  std::vector<float> start, low, high;
  for (const std::string& a : kAnimals) start.push_back(anchored(L + a).y);
  // Seeding both extremes with the start height lets the loop only widen them: an animal that went
  // from 0 up to 25 and back ends with low 0 and high 25.
  low = high = start;
  bool apart = false;
  for (int f = 0; f < 240; ++f) {
    game.frames(1);
    std::vector<float> offs;
    for (std::size_t k = 0; k < kAnimals.size(); ++k) {
      const float y = anchored(L + kAnimals[k]).y;
      low[k] = std::min(low[k], y);
      high[k] = std::max(high[k], y);
      offs.push_back(y - start[k]);
    }
    // Each offset is measured from that animal's own start, so different resting heights don't
    // count as being out of step. A single frame with more than 3 units between the first animal
    // and another is enough.
    for (float o : offs) apart = apart || std::abs(o - offs[0]) > 3;
  }
  for (std::size_t k = 0; k < kAnimals.size(); ++k) {
    // The low point must still be the start, so the bob goes upward only. The peak gets a wider
    // tolerance because heights are sampled once a frame and may miss the exact top.
    EXPECT_NEAR(low[k], start[k], 0.01f) << kAnimals[k];
    EXPECT_NEAR(high[k], start[k] + 25, 0.5f) << kAnimals[k];
  }
  EXPECT_TRUE(apart);
}

TEST_F(Level266Test, EachEggShowsItsTickOnceAndAllFourWin) {
  open("SmithJoe2366");
  // Egg 2 is held back so that the fourth find can be checked by itself; starting at 3 also shows
  // that the eggs need no fixed order.
  for (int i : {3, 1, 4}) {
    EXPECT_FALSE(object(egg(i) + "/Mark").activeSelf());
    tap(egg(i));
    EXPECT_TRUE(object(egg(i) + "/Mark").activeSelf());
    EXPECT_FALSE(component<ButtonExtended>(egg(i)).interactable);
  }
  // A found egg tapped again counts nothing.
  tap(egg(3));
  EXPECT_EQ(level().count, 3);
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  tap(egg(2));
  EXPECT_EQ(level().count, 4);
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  tap(egg(2));
  EXPECT_EQ(level().count, 4);
  expectPassesOnce();
}

}  // namespace level266_test
