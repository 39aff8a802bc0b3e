// Emily4 through its scene: the hay pinched to full size feeds the cows.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace emily4_test {

using level_test::DragTest;

// Drives the hay's scale by a simulated pinch or by setting it directly, then reads the outcome
// from the sprites, the win effect and the count of passes. The pinch helper runs two more frames,
// so the level can react before anything is read.
const std::string Level = "Canvas/Level";
const std::string Hay = Level + "/Hay", Emily = Level + "/Emily";

class Emily4Test : public DragTest {
 protected:
  void SetUp() override { open("Emily4"); }
  void pinchHay(float from, float to) {
    game.input().pinch(at(Hay), from, to, 0.5f);
    game.frames(2);
  }
  float hayScale() { return object(Hay).transform().localScale().x; }
  // Both cows must have changed; one fed cow alone gives false.
  bool cowsHappy() { return sprite(Level + "/Cow1") == "emoji:🐮" && sprite(Level + "/Cow2") == "emoji:🐮"; }
};

TEST_F(Emily4Test, HayPinchedToFullSizeFeedsTheCowsOnce) {
  ASSERT_LT(hayScale(), 1);
  pinchHay(100, 200);
  EXPECT_LT(hayScale(), 1);
  game.advance(2);
  EXPECT_FALSE(cowsHappy());
  EXPECT_TRUE(correct().empty());
  pinchHay(100, 300);
  EXPECT_GE(hayScale(), 1);
  EXPECT_TRUE(cowsHappy());
  EXPECT_EQ(sprite(Emily), "emoji:😄");
  // Full size comes before the pinch ends; the effect 1.5 s after that.
  game.advance(1);
  EXPECT_TRUE(correct().empty());
  game.advance(0.55f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // Pinched small and big again after the win: nothing more.
  pinchHay(300, 100);
  pinchHay(100, 300);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

struct Size {
  const char* name;
  float scale;
  bool wins;
};
class Emily4Size : public Emily4Test, public ::testing::WithParamInterface<Size> {};

TEST_P(Emily4Size, FullSizeIsScaleOneOrMore) {
  // Set directly, without a gesture, so the scale sits exactly on either side of the limit.
  object(Hay).transform().setLocalScale({GetParam().scale, GetParam().scale, 1});
  game.frames(2);
  EXPECT_EQ(cowsHappy(), GetParam().wins);
  // Long enough for the 1.5 s wait and the pass after it, so a count of 0 means no win.
  game.advance(5);
  EXPECT_EQ(passes(), GetParam().wins ? 1 : 0);
}

// 0.99 fails and 1 passes, so the limit itself counts as full size.
INSTANTIATE_TEST_SUITE_P(Hay, Emily4Size,
                         ::testing::Values(Size{"JustShort", 0.99f, false}, Size{"Exactly", 1, true},
                                           Size{"Larger", 1.5f, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace emily4_test
