// Emily16 through its scene: five bales fed and the lever pulled over
// before start make the horse gallop off; started sooner it neighs and the
// level reloads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/components/rotateable_item.h"
#include "levels/stories/emily/reload_fixture.h"

namespace emily16_test {

using emily_test::ReloadTest;

const std::string Level = "Canvas/Level";
const std::string Mouth = Level + "/Normal/Mouth", Eye = Level + "/Normal/Eye", Lever = Level + "/Lever";
const std::string Start = Level + "/Start";
std::string bale(int i) { return Level + "/Bale" + std::to_string(i + 1); }

class Emily16Test : public ReloadTest {
 protected:
  void SetUp() override { open("Emily16"); }
  void feed(int n) {
    for (int i = 0; i < n; ++i) {
      drag(bale(i), Mouth);
      game.advance(0.6f);
    }
  }
  // The lever turned by degrees about its centre, the finger 60 pixels out.
  void pull(float degrees) {
    const engine::Vec2 c = at(Lever);
    auto point = [&](float d) {
      const float r = d * 3.14159265f / 180;
      return c + engine::Vec2{-60 * std::sin(r), 60 * std::cos(r)};
    };
    game.input().touchDown(0, point(0));
    game.frames(1);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
      game.input().touchMove(0, point(degrees * static_cast<float>(i) / steps));
      game.frames(1);
    }
    game.input().touchUp(0);
    game.frames(2);
  }
  void start() {
    tap(Start);
    game.frames(2);
  }
  bool happy() { return sprite(Eye) == "emoji:😍"; }
  float leverAngle() { return component<RotateableItem>(Lever).angle; }

};

// The lever pulled before the bales or after them: the eye turns happy with
// the last of the two, and start wins once.
class Emily16Order : public Emily16Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Emily16Order, FedAndPulledTheHorseGallopsOffOnce) {
  const bool leverFirst = GetParam();
  if (leverFirst) {
    pull(80);
    EXPECT_FALSE(happy());
    feed(4);
    drag(bale(4), Mouth);
    EXPECT_FALSE(happy()) << "the fifth bale is still on its way";
    game.advance(0.6f);
    EXPECT_TRUE(happy());
  } else {
    feed(5);
    EXPECT_EQ(sprite(Level + "/Normal/Horse"), "emoji:🐎");
    EXPECT_FALSE(happy());
    pull(80);
    EXPECT_TRUE(happy());
  }
  EXPECT_NEAR(std::fmod(object(Lever).transform().localEulerAngles().z + 360, 360.0f), 73, 0.01f);
  start();
  start();  // a second press does nothing
  EXPECT_TRUE(object(Level + "/Win").activeSelf());
  EXPECT_FALSE(object(Level + "/Normal").activeSelf());
  game.advance(1.4f);
  EXPECT_TRUE(correct().empty()) << "the gallop plays first";
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 1.5));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(loads, 0);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, Emily16Order, ::testing::Values(true, false),
                         [](const auto& p) { return std::string(p.param ? "LeverFirst" : "BalesFirst"); });

TEST_F(Emily16Test, ALeverShortOfSeventyDegreesDoesNotSnap) {
  pull(60);
  EXPECT_LT(leverAngle(), 70);
  EXPECT_GT(leverAngle(), 50);
  game.frames(2);
  EXPECT_TRUE(component<RotateableItem>(Lever).enabled());
  feed(5);
  EXPECT_FALSE(happy());
}

// Start too soon: with four bales and the lever, or five and no lever.
class Emily16Early : public Emily16Test, public ::testing::WithParamInterface<bool> {};

TEST_P(Emily16Early, StartedTooSoonTheHorseNeighsAndTheLevelReloadsOnce) {
  const bool lever = GetParam();
  feed(lever ? 4 : 5);
  if (lever) pull(80);
  start();
  start();
  EXPECT_TRUE(object(Level + "/Lose").activeSelf());
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 3));
  EXPECT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  game.advance(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(object(Level + "/Normal").activeSelf()) << "the level starts afresh";
}

INSTANTIATE_TEST_SUITE_P(Missing, Emily16Early, ::testing::Values(true, false),
                         [](const auto& p) { return std::string(p.param ? "ABaleShort" : "NoLever"); });

}  // namespace emily16_test
