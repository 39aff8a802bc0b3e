// Emily9 through its scene: three switches open the trapdoors under the
// pacing cow and sheep; the cow belongs in the middle pit, the sheep in the
// left one, and an animal in a wrong pit fails and reloads the barn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/stories/emily/reload_fixture.h"

namespace emily9_test {

using emily_test::ReloadTest;

const std::string Level = "Canvas/Level";
const std::string Cow = Level + "/Cow", Sheep1 = Level + "/Sheep1", Sheep2 = Level + "/Sheep2";
std::string switchAt(int i) { return Level + "/Switch" + std::to_string(i + 1); }
enum { Left, Middle, Right };

class Emily9Test : public ReloadTest {
 protected:
  void SetUp() override { open("Emily9"); }
  void flip(int i) {
    tap(switchAt(i));
    game.frames(1);
  }
  void putAt(const std::string& animal, float x) {
    engine::Transform& t = object(animal).transform();
    t.setAnchoredPosition({x, t.anchoredPosition().y});
  }
  bool fallen(const std::string& animal) { return anchored(animal).y < -150; }
  // Degrees about z, in [0, 360).
  float angle(const std::string& path) {
    return std::fmod(object(path).transform().localEulerAngles().z + 360.0f, 360.0f);
  }

};

TEST_F(Emily9Test, TheCowInTheMiddleAndTheSheepOnTheLeftWinOnce) {
  game.advance(0.3f);
  flip(Middle);
  const float x = anchored(Cow).x;
  game.advance(0.2f);
  EXPECT_NEAR(anchored(Cow).x, x, 0.01f) << "it dropped at once and walks no more";
  EXPECT_LT(anchored(Cow).y, 0);
  flip(Middle);
  flip(Left);
  ASSERT_TRUE(runUntil([&] { return fallen(Sheep2); }, 5));
  EXPECT_TRUE(fallen(Cow));
  EXPECT_TRUE(fallen(Sheep1));
  ASSERT_TRUE(runUntil([&] { return !correct().empty(); }, 3));
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(wrong().empty());
  EXPECT_EQ(loads, 0);
  expectPassesOnce();
}

TEST_F(Emily9Test, BothSheepDroppingTogetherWinOnce) {
  game.advance(0.3f);
  flip(Middle);
  game.advance(0.2f);
  flip(Middle);
  // Both sheep over the left trapdoor as it opens: their falls end in the
  // same frame, each with the count complete.
  putAt(Sheep1, -250);
  putAt(Sheep2, -260);
  flip(Left);
  game.advance(1.2f);
  ASSERT_TRUE(fallen(Sheep1) && fallen(Sheep2));
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Emily9Test, WithEveryTrapdoorShutTheyPaceBetweenTheWalls) {
  float lo = 0, hi = 0;
  for (int i = 0; i < 8 * 60; ++i) {
    game.frames(1);
    for (const std::string& a : {Cow, Sheep1, Sheep2}) {
      lo = std::min(lo, anchored(a).x);
      hi = std::max(hi, anchored(a).x);
      ASSERT_FALSE(fallen(a));
    }
  }
  EXPECT_NEAR(lo, -340, 3);
  EXPECT_NEAR(hi, 340, 3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Emily9Test, ASwitchPressedTwiceShutsItsTrapdoorAgain) {
  const std::string lever = switchAt(Right) + "/Lever", door = Level + "/Trapdoor3";
  EXPECT_NEAR(angle(lever), 45, 0.01f);
  flip(Right);
  EXPECT_NEAR(angle(door), 90, 0.01f);
  EXPECT_NEAR(angle(lever), 315, 0.01f);
  flip(Right);
  EXPECT_NEAR(angle(door), 0, 0.01f);
  EXPECT_NEAR(angle(lever), 45, 0.01f);
  game.advance(8);  // each animal walks over the right trapdoor meanwhile
  EXPECT_FALSE(fallen(Cow) || fallen(Sheep1) || fallen(Sheep2));
}

TEST_F(Emily9Test, AWrongPitFailsOnceAndReloadsEvenForTwoWrongFalls) {
  // The cow over the left trapdoor and a sheep over the right one, both opened.
  putAt(Cow, -250);
  putAt(Sheep2, 260);
  flip(Left);
  flip(Right);
  game.advance(0.5f);
  EXPECT_TRUE(wrong().empty()) << "the fall ends first";
  ASSERT_TRUE(runUntil([&] { return !wrong().empty(); }, 2));
  EXPECT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  ASSERT_TRUE(runUntil([&] { return loads > 0; }, 5));
  game.frames(1);
  EXPECT_FALSE(fallen(Cow)) << "the barn starts afresh";
  EXPECT_NEAR(anchored(Cow).x, 0, 5);
  game.advance(2);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(passes(), 0);
}

}  // namespace emily9_test
