// Level18 through its scene: the sick monkey comes out only with a shake.
#include <gtest/gtest.h>

#include <string>

#include "levels/drag_fixture.h"

namespace {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level18Test : public DragTest {
 protected:
  using DragTest::DragTest;
};

// Alternating readings of ±strength g: the first frame stands about strength
// off the average. Level18 asks for 3 g.
struct ShakeCase {
  const char* scene;
  float strength;
  bool fires;
};

class Level18TestShake : public Level18Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level18TestShake, FiresAtTheLevelsOwnThresholdAndNotForAPhoneLyingStill) {
  const ShakeCase& c = GetParam();
  open(c.scene);
  auto shown = [&] { return object(L + "MonkeySick").activeSelf(); };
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

INSTANTIATE_TEST_SUITE_P(Strengths, Level18TestShake,
                         ::testing::Values(ShakeCase{"Tom118", 4, true}, ShakeCase{"Tom118", 2.5f, false}),
                         [](const auto& i) {
                           return std::string(i.param.scene) + "_" + std::to_string(static_cast<int>(i.param.strength * 10));
                         });

class Level18Monkey : public Level18Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level18Monkey, IsWrongBeforeAndAfterTheShake) {
  open("Tom118");
  const std::string monkey = L + GetParam();
  for (int round = 0; round < 2; ++round) {
    tap(monkey);
    game.frames(1);
    ASSERT_EQ(wrong().size(), 1u) << "round " << round;
    expectAt(wrong()[0]->gameObject(), object(monkey), object("Canvas/Level"));
    EXPECT_TRUE(correct().empty());
    game.advance(3.5);
    EXPECT_TRUE(wrong().empty());
    game.input().shake(0.25f);
  }
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Monkeys, Level18Monkey, ::testing::Values("Monkey1", "Monkey2", "Monkey3", "Monkey4"));

TEST_F(Level18Test, Level18TheShakeSwapsTheFifthMonkeyForTheSickOneWhichWinsOnce) {
  open("Tom118");
  EXPECT_FALSE(object(L + "MonkeySick").activeSelf());
  EXPECT_TRUE(object(L + "Monkey5").activeSelf());
  game.input().shake(0.25f);
  EXPECT_FALSE(object(L + "Monkey5").activeSelf());
  EXPECT_TRUE(object(L + "MonkeySick").activeSelf());
  tap(L + "MonkeySick");
  game.frames(1);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(L + "MonkeySick"), object("Canvas/Level"));
  EXPECT_FALSE(interactable(L + "MonkeySick"));
  // A second tap and a second shake change nothing.
  tap(L + "MonkeySick");
  game.input().shake(0.25f);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(object(L + "MonkeySick").activeSelf());
  expectPassesOnce();
}

}  // namespace
