// Agent20 through its scene: Eddie fires each time his bullet has left the
// screen. Two boxes stacked on the crate before the agent send the bullet
// back into Eddie and win; bent back the agent lets it pass; a bullet in his
// body fails.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/components/rotateable_item.h"
#include "engine/object/transform.h"
#include "levels/drag_fixture.h"

namespace {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Bullet = Level + "/Bullet", Crate = Level + "/boxBase", Upper = Level + "/Agent/Upper";
std::string box(int i) { return Level + "/box" + std::to_string(i + 1); }

class Agent20Test : public DragTest {
 public:
  Agent20Test() { open("Agent20"); }
  float bulletX() { return anchored(Bullet).x; }
  // A box let go high over a spot, to fall there (screen points are y up);
  // boxes dropped one after another land on each other.
  void drop(int i, engine::Vec2 over) {
    drag(box(i), over + engine::Vec2{0, 420});
    game.advance(0.5f);
  }
  engine::Vec2 ground() { return at(Crate) + engine::Vec2{-230, 0}; }
  // The upper body turned by degrees about its foot (negative: back, away
  // from Eddie), the finger held.
  void bend(float degrees) {
    const engine::Vec2 foot = at(Level + "/Agent") + engine::Vec2{0, 80};
    auto point = [&](float d) {
      const float r = d * 3.14159265f / 180;
      return foot + engine::Vec2{-150 * std::sin(r), 150 * std::cos(r)};
    };
    game.input().touchDown(0, point(0));
    game.frames(1);
    for (int i = 1; i <= 20; ++i) {
      game.input().touchMove(0, point(degrees * static_cast<float>(i) / 20));
      game.frames(1);
    }
  }
  float bodyAngle() { return component<RotateableItem>(Upper).angle; }
  void expectFailsOnce() {
    int loads = 0;
    auto key = game.scenes().sceneLoaded.addListener([&](engine::Scene&) { ++loads; });
    ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 8));
    EXPECT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
    ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
    game.advance(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(passes(), 0);
    game.scenes().sceneLoaded.removeListener(key);
  }
};

TEST_F(Agent20Test, TwoBoxesOnTheCrateSendTheBulletBackIntoEddieOnce) {
  drop(0, at(Crate));
  drop(1, at(Crate));
  game.advance(0.8f);
  EXPECT_NEAR(anchored(box(1)).y - anchored(box(0)).y, 130, 8) << "stacked";
  ASSERT_TRUE(runUntil([&] { return bulletX() > 0; }, 4)) << "the first shot comes";
  float last = bulletX();
  bool back = false;
  ASSERT_TRUE(runUntil([&] {
    back = back || bulletX() < last;
    last = bulletX();
    return back;
  }, 3)) << "it bounces off the boxes";
  EXPECT_LT(bulletX(), anchored(box(1)).x);
  ASSERT_TRUE(runUntil([&] { return sprite(Level + "/eddie") == "emoji:😵"; }, 5));
  EXPECT_TRUE(object(Level + "/Agent/Happy").activeSelf());
  EXPECT_FALSE(object(Upper + "/Sweat").activeSelf());
  game.advance(2.4f);
  EXPECT_TRUE(correct().empty());
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 0.3));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  const float stopped = bulletX();
  game.advance(1);
  EXPECT_FLOAT_EQ(bulletX(), stopped) << "no more shots";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Agent20Test, BentBackTheAgentLetsTheBulletPassAndTheNextComesAtOnce) {
  const auto down = sound("agent20_bend", 3), up = sound("agent20_straighten", 3);
  game.advance(2.5f);
  bend(-65);
  EXPECT_LT(bodyAngle(), -50);
  EXPECT_EQ(playing(down), 1);
  ASSERT_TRUE(runUntil([&] { return bulletX() > 500; }, 6)) << "past the agent";
  ASSERT_TRUE(runUntil([&] { return bulletX() < 0; }, 1)) << "out of the screen, the next shot";
  EXPECT_NEAR(bulletX(), anchored(Level + "/Muzzle").x, 5);
  EXPECT_TRUE(wrong().empty());
  game.input().touchUp(0);
  game.frames(1);
  EXPECT_FLOAT_EQ(bodyAngle(), 0) << "he straightens up at once";
  EXPECT_EQ(playing(up), 1);
  EXPECT_NEAR(object(Upper).transform().localEulerAngles().z, 0, 0.01f);
  expectFailsOnce();
}

// The boxes make no shield unless exactly two stand on the crate: a bullet
// that meets one of them flies on into the agent.
struct StackCase {
  const char* name;
  int onCrate, onGround;
};

class Agent20Stacks : public Agent20Test, public ::testing::WithParamInterface<StackCase> {};

TEST_P(Agent20Stacks, TheBulletFliesOnAndTheLevelFailsOnce) {
  const StackCase c = GetParam();
  int i = 0;
  for (; i < c.onCrate; ++i) drop(i, at(Crate));
  for (int j = 0; j < c.onGround; ++j, ++i) drop(i, ground());
  expectFailsOnce();
}

INSTANTIATE_TEST_SUITE_P(Cases, Agent20Stacks,
                         ::testing::Values(StackCase{"NoBoxes", 0, 0}, StackCase{"OneOnTheCrate", 1, 0},
                                           StackCase{"ThreeOnTheCrate", 3, 0}, StackCase{"ThreeOnTheGround", 0, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
