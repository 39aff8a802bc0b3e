// Level58 through its scene: the sign counting down from 3 must be broken
// with three taps before it reaches 0, or the car stops and the level
// starts over.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/main/0xx/level58.h"
#include "levels/drag_fixture.h"

namespace level58_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Sign = "Canvas/Level/Sign";
const std::string Car = "Canvas/Level/Car";

struct DriveCase {
  const char* name;
  int tapsBefore;     // taps on the sign before the car
  float lateTapAt;    // seconds after the car when one more tap comes; < 0: none
  bool wins;
};

class Level58Drive : public DragTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(Level58Drive, TheCarGetsThroughOnlyPastABrokenSign) {
  const DriveCase& c = GetParam();
  open("Joe158");
  auto& level = component<Level58>(Level);
  engine::Vec2 start = anchored(Car);
  for (int i = 0; i < c.tapsBefore; ++i) tap(Sign);
  tap(Car);
  EXPECT_FALSE(interactable(Car));
  if (c.lateTapAt >= 0) {
    game.advance(c.lateTapAt);
    tap(Sign);
  }
  if (c.wins) {
    game.advance(4.6 - std::max(0.0f, c.lateTapAt));
    EXPECT_TRUE(wrong().empty());
    ASSERT_EQ(correct().size(), 1u);
    EXPECT_NEAR(anchored(Car).x, Level58::kDriveX, 0.5f);
    expectAt(correct()[0]->gameObject(), object(Car), object(Level));
    EXPECT_FALSE(object(Sign).activeSelf());
    EXPECT_TRUE(object("Canvas/Level/Broken").activeSelf());
    // Another tap on the car after the win does nothing.
    tap(Car);
    EXPECT_EQ(correct().size(), 1u);
    expectPassesOnce();
    return;
  }
  game.advance(3.1);
  ASSERT_EQ(wrong().size(), 1u);
  EXPECT_TRUE(correct().empty());
  // The car stopped where the countdown caught it, short of the sign.
  float stopped = anchored(Car).x;
  EXPECT_LT(stopped, Level58::kDriveX - 50);
  expectAt(wrong()[0]->gameObject(), object(Car), object(Level));
  EXPECT_EQ(sprite(Sign), level.sayac0.name);
  game.advance(0.5);
  EXPECT_NEAR(anchored(Car).x, stopped, 0.01f);
  // Once the wrong effect has gone, the level is back at its start.
  for (int i = 0; i < 600 && !wrong().empty(); ++i) game.frames(1);
  ASSERT_TRUE(wrong().empty());
  game.frames(1);
  EXPECT_NEAR(anchored(Car).x, start.x, 0.01f);
  EXPECT_NEAR(anchored(Car).y, start.y, 0.01f);
  EXPECT_TRUE(interactable(Car));
  EXPECT_EQ(level.count, 3);
  EXPECT_TRUE(object(Sign).activeSelf());
  EXPECT_EQ(sprite(Sign), level.sayac3.name);
  EXPECT_FALSE(object("Canvas/Level/Sign/Crack1").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Sign/Crack2").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Broken").activeSelf());
  game.advance(5);
  EXPECT_EQ(passes(), 0);
  // The next drive can be won.
  for (int i = 0; i < 3; ++i) tap(Sign);
  tap(Car);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Drives, Level58Drive,
                         ::testing::Values(DriveCase{"ThreeTapsFirst", 3, -1, true},
                                           DriveCase{"ThirdTapAt2_9s", 2, 2.85f, true},
                                           DriveCase{"TwoTapsAndWait", 2, -1, false},
                                           DriveCase{"NoTaps", 0, -1, false}),
                         [](const auto& i) { return std::string(i.param.name); });

class Level58Test : public DragTest {};

TEST_F(Level58Test, EachTapCracksTheSignFurtherWithItsOwnSound) {
  open("Joe158");
  auto& level = component<Level58>(Level);
  auto c1 = sound("crack_a", 2), c2 = sound("crack_b", 2), c3 = sound("crack_c", 2);
  level.catlamaAudio1 = {"crack_a"};
  level.catlamaAudio2 = {"crack_b"};
  level.catlamaAudio3 = {"crack_c"};
  tap(Sign);
  EXPECT_TRUE(object("Canvas/Level/Sign/Crack1").activeSelf());
  EXPECT_FALSE(object("Canvas/Level/Sign/Crack2").activeSelf());
  EXPECT_EQ(playing(c1), 1);
  tap(Sign);
  EXPECT_TRUE(object("Canvas/Level/Sign/Crack2").activeSelf());
  EXPECT_EQ(playing(c1), 0);  // the level's source moved on to the next crack
  EXPECT_EQ(playing(c2), 1);
  tap(Sign);
  EXPECT_EQ(playing(c3), 1);
  EXPECT_FALSE(object(Sign).activeSelf());
  EXPECT_TRUE(object("Canvas/Level/Broken").activeSelf());
  EXPECT_EQ(level.count, 0);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Level58Test, TheSignCountsDownOnceTheCarStarts) {
  open("Joe158");
  auto& level = component<Level58>(Level);
  game.advance(2);
  EXPECT_EQ(sprite(Sign), level.sayac3.name);  // idle: no countdown yet
  tap(Car);
  game.advance(1.05);
  EXPECT_EQ(sprite(Sign), level.sayac2.name);
  game.advance(1);
  EXPECT_EQ(sprite(Sign), level.sayac1.name);
}

}  // namespace level58_test
