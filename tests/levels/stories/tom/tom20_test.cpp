// Tom20 through its scene: the hippo put on the palm tree rides it; the tree
// bent back by 40 degrees or more and let go flings the hippo away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "engine/animation/animator.h"
#include "levels/stories/tom/tom_test.h"

namespace tom20_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level", Tree = Level + "/TreeWithHippo";

class Tom20Test : public TomTest {
 protected:
  void SetUp() override { open("Tom20"); }
  void hippoOnTree() {
    ASSERT_TRUE(slideUntil(Level + "/Hippo", Level + "/tree", [&] { return object(Tree).activeSelf(); }));
  }
  // A finger on the tree's crown circles its foot from straight up to
  // `degrees` (clockwise is negative), then lifts.
  void bend(float degrees) {
    const engine::Vec2 foot = engine::TestInputDriver::screenPointOf(object(Tree)) - engine::Vec2{0, 210};
    auto on = [&](float a) {
      const float r = (90 + a) * 3.14159265f / 180;
      return engine::Vec2{foot.x + 330 * std::cos(r), foot.y + 330 * std::sin(r)};
    };
    game.input().touchDown(0, on(0));
    game.frames(1);
    const float step = degrees < 0 ? -5.0f : 5.0f;
    for (float a = step; std::fabs(a) <= std::fabs(degrees) + 0.01f; a += step) fingerMove(0, on(a));
    release();
  }
  bool flung() { return component<engine::Animator>(Level).enabled(); }
};

TEST_F(Tom20Test, TheHippoOnTheTreeBentBackFarEnoughIsFlungAndWinsOnce) {
  hippoOnTree();
  EXPECT_FALSE(object(Level + "/Hippo").activeSelf());
  EXPECT_FALSE(object(Level + "/tree").activeSelf());
  bend(-50);
  EXPECT_LE(component<RotateableItem>(Tree).angle, -40);
  ASSERT_TRUE(flung());
  EXPECT_FALSE(component<RotateableItem>(Tree).enabled());
  game.advance(1.6f);
  EXPECT_EQ(sprite(Level + "/Tom"), "emoji:😸");
  expectWinEffectAfter(1.4f);
  bend(-50);
  expectPassesOnce();
}

TEST_F(Tom20Test, ATreeLetGoShortOfTheBendStaysAndCanBeBentFurther) {
  hippoOnTree();
  bend(-25);
  EXPECT_FALSE(flung());
  EXPECT_TRUE(component<RotateableItem>(Tree).enabled());
  game.advance(2);
  EXPECT_EQ(passes(), 0);
  bend(-25);
  EXPECT_TRUE(flung());
}

struct BendCase {
  const char* name;
  float angle;
  bool flings;
};

class Tom20Bends : public Tom20Test, public ::testing::WithParamInterface<BendCase> {};

TEST_P(Tom20Bends, TheTreeFlingsFromFortyDegreesBackWhateverTheTurnsBefore) {
  hippoOnTree();
  // The tree read back its rotation (0 to 360) on each press.
  object(Tree).transform().setLocalRotation(engine::Quat::euler({0, 0, GetParam().angle}));
  // A press on the crown and a release that turn nothing.
  game.input().touchDown(0, at(Tree + "/Hippo"));
  game.frames(1);
  release();
  EXPECT_EQ(flung(), GetParam().flings);
}

INSTANTIATE_TEST_SUITE_P(Tom20, Tom20Bends,
                         ::testing::Values(BendCase{"JustShort", -39.5f, false}, BendCase{"Exactly", -40, true},
                                           BendCase{"ReadAsAFullTurnLess", 320, true}, BendCase{"BentForward", 40, false}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace tom20_test
