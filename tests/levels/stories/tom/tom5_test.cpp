// Tom5 through its scene: the balloon brought to the man's mouth is blown
// up and flies back; the third blow bursts it and wakes Tom, who wins when
// dragged onto anything.
#include <gtest/gtest.h>

#include <string>

#include "levels/stories/tom/tom_test.h"

namespace tom5_test {

using tom_test::TomTest;

const std::string Level = "Canvas/Level";
const std::string Balloon = Level + "/Balloon", Mouth = Level + "/Man/mouthTrig", Milk = Level + "/Milk";
const std::string Asleep = Level + "/TomAsleep", Awake = Level + "/TomAwake", Boom = Level + "/Boom";

class Tom5Test : public TomTest {
 protected:
  void SetUp() override { open("Tom5"); }
  bool shocked() { return object(Level + "/Man/Shocked").activeSelf(); }
  // The balloon to the mouth until he blows; the blow and the flight back.
  void blow() {
    ASSERT_TRUE(slideUntil(Balloon, Mouth, [&] { return shocked(); }));
    EXPECT_FALSE(dragEnabled(Balloon));
    game.advance(1.05f);
    EXPECT_FALSE(shocked());
  }
  void wake() {
    for (int i = 0; i < 3; ++i) blow();
    game.advance(0.6f);
  }
};

TEST_F(Tom5Test, EachBlowGrowsTheBalloonAndTheThirdBurstsItAfterItFliesBack) {
  const engine::Vec2 home = anchored(Balloon);
  const engine::Vec2 sizes[] = {{150, 202}, {210, 281}, {270, 360}};
  for (int i = 0; i < 2; ++i) {
    blow();
    EXPECT_EQ(sprite(Balloon), "balloon_" + std::to_string(i + 1));
    EXPECT_EQ(object(Balloon).transform().sizeDelta(), sizes[i]);
    EXPECT_NEAR(anchored(Balloon).x, home.x, 0.5f);
    EXPECT_NEAR(anchored(Balloon).y, home.y, 0.5f);
    EXPECT_TRUE(dragEnabled(Balloon));
  }
  ASSERT_TRUE(slideUntil(Balloon, Mouth, [&] { return shocked(); }));
  game.advance(0.75f);  // blown, still on its way back
  EXPECT_EQ(sprite(Balloon), "balloon_3");
  EXPECT_TRUE(object(Balloon).activeSelf());
  EXPECT_FALSE(object(Boom).activeSelf());
  game.advance(0.3f);
  EXPECT_FALSE(object(Balloon).activeSelf());
  EXPECT_TRUE(object(Boom).activeSelf());
  EXPECT_TRUE(object(Asleep).activeSelf());
  game.advance(0.55f);
  EXPECT_FALSE(object(Boom).activeSelf());
  EXPECT_FALSE(object(Asleep).activeSelf());
  EXPECT_TRUE(object(Awake).activeSelf());
  EXPECT_EQ(passes(), 0);
}

TEST_F(Tom5Test, TheBalloonOnAnythingButTheMouthDoesNothing) {
  drag(Balloon, Milk);
  game.advance(1);
  EXPECT_FALSE(shocked());
  EXPECT_EQ(object(Balloon).transform().sizeDelta(), (engine::Vec2{110, 148}));
  EXPECT_TRUE(dragEnabled(Balloon));
  // Where it was left, it still blows up at the mouth.
  blow();
  EXPECT_EQ(object(Balloon).transform().sizeDelta(), (engine::Vec2{150, 202}));
}

struct Target {
  const char* name;
  const char* path;  // below the level
};
class Tom5AwakeTest : public Tom5Test, public ::testing::WithParamInterface<Target> {};

TEST_P(Tom5AwakeTest, AwakeTomDraggedOntoAnyColliderWinsOnce) {
  wake();
  const std::string target = Level + "/" + GetParam().path;
  ASSERT_TRUE(slideUntil(Awake, target, [&] { return !dragEnabled(Awake); }));
  EXPECT_EQ(sprite(Awake), "emoji:😸");
  expectWinEffectAfter(0.9f);
  // Tom no longer follows a finger: a second drag changes nothing.
  drag(Awake, Milk);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Targets, Tom5AwakeTest,
                         ::testing::Values(Target{"Milk", "Milk"}, Target{"TheMansMouth", "Man/mouthTrig"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace tom5_test
