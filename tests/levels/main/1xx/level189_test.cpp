// Level189 through its scene: each accepted shake drops the next apple, at
// most one every 1.5 s; the basket slides under them. 2.5 s after the third
// drop all three caught wins, anything less is wrong and the apples go back.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "levels/main/1xx/level189.h"
#include "levels/drag_fixture.h"

namespace level189_test {

using level_test::DragTest;
using level_test::ShakeCase;

const std::string Level = "Canvas/Level";
const std::string Basket = "Canvas/Level/Basket";
const std::string Apples[] = {"Canvas/Level/Apple1", "Canvas/Level/Apple2", "Canvas/Level/Apple3"};
const std::string InBasket[] = {"Canvas/Level/Basket/In1", "Canvas/Level/Basket/In2", "Canvas/Level/Basket/In3"};

class Level189Test : public DragTest {
 protected:
  void SetUp() override {
    open("Fitness289");
    for (const std::string& a : Apples) start_.push_back(anchored(a));
  }
  Level189& level() { return component<Level189>(Level); }
  void shakeOnce() {
    game.input().shake(0.25f);
    game.frames(1);
  }
  // The basket slid sideways under apple i, or well away from it.
  void basketUnder(int i) { drag(Basket, engine::Vec2{at(Apples[i]).x, at(Basket).y}); }
  void basketAwayFrom(int i) {
    drag(Basket, engine::Vec2{at(Apples[i]).x < 540 ? 960.0f : 120.0f, at(Basket).y});
  }
  bool onTree(int i) {
    engine::Vec2 p = anchored(Apples[i]);
    return object(Apples[i]).activeSelf() && std::abs(p.x - start_[i].x) < 0.01f &&
           std::abs(p.y - start_[i].y) < 0.01f;
  }
  // Plays the three drops: the basket placed for each, a shake, and time for
  // the apple to land or fall past the basket (the 1.5 s pause is over by then).
  void playDrops(const std::array<bool, 3>& caught) {
    for (int i = 0; i < 3; ++i) {
      caught[i] ? basketUnder(i) : basketAwayFrom(i);
      shakeOnce();
      if (i < 2) game.advance(4);
    }
  }
  std::vector<engine::Vec2> start_;
};

class Level189Shake : public Level189Test, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Level189Shake, OnlyAHardShakeDropsAnApple) {
  playShake(GetParam());
  EXPECT_EQ(level().count, GetParam().fires ? 1 : 0);
  game.advance(0.5);
  EXPECT_EQ(anchored(Apples[0]).y < start_[0].y - 100, GetParam().fires);
  EXPECT_TRUE(onTree(1) && onTree(2));
}

INSTANTIATE_TEST_SUITE_P(Readings, Level189Shake, ::testing::ValuesIn(level_test::kShakes),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level189Test, OneAppleForShakesWithinASecondAndAHalf) {
  // A shake is read as it starts; each lasts a quarter second.
  shakeOnce();
  game.advance(0.5);
  shakeOnce();
  EXPECT_EQ(level().count, 1);
  EXPECT_FALSE(level().canShake);
  EXPECT_TRUE(onTree(1));
  // 250 units a second, straight down.
  EXPECT_NEAR(anchored(Apples[0]).y, start_[0].y - 250 * 1.04f, 10);
  EXPECT_NEAR(anchored(Apples[0]).x, start_[0].x, 0.01f);
  game.advance(0.3);
  EXPECT_FALSE(level().canShake);
  game.advance(0.25);
  EXPECT_TRUE(level().canShake);
  shakeOnce();
  EXPECT_EQ(level().count, 2);
  game.advance(0.2);
  EXPECT_LT(anchored(Apples[1]).y, start_[1].y);
  EXPECT_TRUE(onTree(2));
}

TEST_F(Level189Test, ACaughtAppleShowsInTheBasketAndSoundsOnce) {
  auto falling = sound("falling", 5), caught = sound("caught", 2);
  component<engine::AudioSource>(Apples[0]).setClip(falling);
  level().catchSound.name = "caught";
  basketUnder(0);
  shakeOnce();
  EXPECT_EQ(playing(falling), 1);
  game.advance(2.2);
  EXPECT_FALSE(object(Apples[0]).activeSelf());
  EXPECT_TRUE(object(InBasket[0]).activeSelf());
  EXPECT_FALSE(object(InBasket[1]).activeSelf());
  EXPECT_EQ(level().countInBasket, 1);
  EXPECT_EQ(playing(falling), 0);
  EXPECT_EQ(playing(caught), 1);
}

struct CatchCase {
  const char* name;
  std::array<bool, 3> caught;
};

class Level189Catch : public Level189Test, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Level189Catch, TheCountComesTwoAndAHalfSecondsAfterTheThirdDrop) {
  const std::array<bool, 3>& caught = GetParam().caught;
  const int n = static_cast<int>(caught[0]) + caught[1] + caught[2];
  playDrops(caught);
  EXPECT_EQ(level().count, 3);
  // A fourth shake drops nothing and changes nothing.
  game.advance(1.6);
  shakeOnce();
  EXPECT_EQ(level().count, 3);
  game.advance(0.25);
  EXPECT_EQ(level().countInBasket, n);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(object(InBasket[i]).activeSelf(), i < n) << i;
  EXPECT_TRUE(correct().empty() && wrong().empty());
  game.advance(0.2);
  if (n == 3) {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object(Level), object(Level));
    shakeOnce();
    EXPECT_EQ(level().count, 3);
    expectPassesOnce();
    return;
  }
  ASSERT_EQ(wrong().size(), 1u);
  expectAt(wrong()[0]->gameObject(), object(Level), object(Level));
  EXPECT_TRUE(correct().empty());
  // Once the wrong effect has gone the apples hang on the tree again.
  game.advance(4);
  EXPECT_TRUE(wrong().empty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(onTree(i)) << i;
    EXPECT_FALSE(object(InBasket[i]).activeSelf()) << i;
  }
  EXPECT_EQ(level().count, 0);
  EXPECT_EQ(level().countInBasket, 0);
  EXPECT_EQ(passes(), 0);
  // And they can be caught all over again.
  playDrops({true, true, true});
  game.advance(2.6);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Catches, Level189Catch,
                         ::testing::Values(CatchCase{"All", {true, true, true}},
                                           CatchCase{"MissTheLast", {true, true, false}},
                                           CatchCase{"MissTheFirst", {false, true, true}},
                                           CatchCase{"None", {false, false, false}}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace level189_test
