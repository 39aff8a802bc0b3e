// Level81 through its scene: the box opens with its button, and each turn
// to landscape left, with portrait in between, pours three sugar cubes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_types.h"
#include "engine/physics/rigidbody_2d.h"
#include "levels/main/0xx/level81.h"
#include "levels/drag_fixture.h"

namespace level81_test {

using level_test::DragTest;
using O = engine::DeviceOrientation;
using S = Level81::State;

const std::string L = "Canvas/Level";
const std::string Open = L + "/Open", Box = L + "/Box";

class Level81Test : public DragTest {
 protected:
  void SetUp() override { open("Family181"); }
  Level81& level() { return component<Level81>(L); }
  std::vector<engine::Rigidbody2D*> cubes() {
    std::vector<engine::Rigidbody2D*> out;
    for (auto* b : game.ctx().findObjectsOfType<engine::Rigidbody2D>())
      if (b->gameObject().parent() == &object(L) && b->gameObject().name().starts_with("Sugar")) out.push_back(b);
    return out;
  }
  // A turn to landscape left and the three throws of its pour.
  void pour() {
    turn(O::LandscapeLeft);
    game.advance(0.5f);
  }
};

TEST_F(Level81Test, ThreePoursWithPortraitBetweenThrowNineCubesAndWinOnce) {
  tap(Open);
  EXPECT_FALSE(interactable(Open));
  EXPECT_EQ(level().state, S::Waiting1);
  EXPECT_EQ(sprite(Box), "emoji:🥡");
  pour();
  EXPECT_EQ(level().state, S::Dropped1);
  ASSERT_EQ(cubes().size(), 3u);
  // Thrown to the left, at most 30 degrees off.
  for (auto* c : cubes()) EXPECT_LT(c->velocity().x, 0) << c->velocity().y;
  turn(O::Portrait);
  EXPECT_EQ(level().state, S::Waiting2);
  pour();
  EXPECT_EQ(cubes().size(), 6u);
  turn(O::Portrait);
  turn(O::LandscapeLeft);
  EXPECT_EQ(level().state, S::Dropped3);
  game.advance(0.9f);
  EXPECT_EQ(cubes().size(), 9u);
  EXPECT_TRUE(correct().empty());  // 1 s after the last pour began
  game.advance(0.2f);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object(L));
  // Dropped3 is final: more turns pour nothing.
  turn(O::Portrait);
  pour();
  EXPECT_EQ(cubes().size(), 9u);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level81Test, TurnsBeforeTheBoxIsOpenAreIgnored) {
  turn(O::LandscapeLeft);
  turn(O::Portrait);
  game.advance(1);
  EXPECT_EQ(level().state, S::Closed);
  EXPECT_TRUE(cubes().empty());
  EXPECT_EQ(sprite(Box), "emoji:📦");
  tap(Open);
  tap(Open);
  EXPECT_EQ(level().state, S::Waiting1);
}

// Only landscape left pours and only portrait readies the next pour.
struct Other {
  const char* name;
  O orientation;
};

class Level81Other : public Level81Test, public ::testing::WithParamInterface<Other> {};

TEST_P(Level81Other, NeitherPoursNorReadiesTheNextPour) {
  tap(Open);
  turn(GetParam().orientation);
  game.advance(0.5f);
  EXPECT_EQ(level().state, S::Waiting1);
  EXPECT_TRUE(cubes().empty());
  pour();
  ASSERT_EQ(level().state, S::Dropped1);
  turn(GetParam().orientation);
  pour();
  EXPECT_EQ(level().state, S::Dropped1);
  EXPECT_EQ(cubes().size(), 3u);
  game.advance(2);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, Level81Other,
                         ::testing::Values(Other{"LandscapeRight", O::LandscapeRight},
                                           Other{"UpsideDown", O::PortraitUpsideDown}, Other{"FaceUp", O::FaceUp},
                                           Other{"FaceDown", O::FaceDown}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level81_test
