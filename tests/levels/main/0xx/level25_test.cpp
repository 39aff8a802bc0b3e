// Level25 through its scene: a lighter shake pops the bottle's cap.
#include <gtest/gtest.h>

#include <string>

#include "levels/main/0xx/level25.h"
#include "levels/drag_fixture.h"

namespace {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level25Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

// Alternating readings of ±strength g: the first frame stands about strength
// off the average. Level25 asks for 2 g (Level18 for 3 g).
struct ShakeCase {
  const char* scene;
  float strength;
  bool fires;
};

class Level25TestShake : public Level25Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level25TestShake, FiresAtTheLevelsOwnThresholdAndNotForAPhoneLyingStill) {
  const ShakeCase& c = GetParam();
  open(c.scene);
  auto shown = [&] { return sprite(L + "Bottle") == "emoji:🍾"; };
  // Lying still, then held tilted for a while: no shake.
  game.advance(1);
  game.input().tilt({0.6f, 0.3f, -0.74f}, 1.0f);
  EXPECT_FALSE(shown());
  game.input().shake(0.25f, c.strength);
  game.frames(1);
  EXPECT_EQ(shown(), c.fires);
  if (!c.fires) {
    game.advance(3);
    EXPECT_TRUE(correct().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Strengths, Level25TestShake,
                         ::testing::Values(ShakeCase{"Tom125", 2.5f, true}, ShakeCase{"Tom125", 1.5f, false}),
                         [](const auto& i) {
                           return std::string(i.param.scene) + "_" + std::to_string(static_cast<int>(i.param.strength * 10));
                         });

TEST_F(Level25Test, Level25TheShakePopsTheCapUpAndWinsTwoSecondsLater) {
  open("Tom125");
  auto& cap = object(L + "Kapak").transform();
  float y0 = cap.position().y;
  game.input().shake(0.25f, 2.5f);
  EXPECT_TRUE(component<Level25>("Canvas/Level").shaked);
  game.advance(1);
  // 400 units a second, straight up.
  EXPECT_NEAR(cap.position().y - y0, 400 * (1 + 0.25f + 1.0f / 60), 20);
  EXPECT_TRUE(correct().empty());
  game.input().shake(0.25f, 4);
  game.advance(0.8);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  game.input().shake(0.25f, 4);
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

}  // namespace
