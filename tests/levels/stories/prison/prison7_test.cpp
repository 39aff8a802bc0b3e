// The saw down the toilet under a sweeping searchlight: dropped into the open toilet and shut in it wins; touched by
// the light anywhere, the cop sees it and the level fails.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/image.h"
#include "levels/stories/prison/prison_fixture.h"

namespace prison7_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/";

class Prison7Test : public PrisonTest {
 public:
  Prison7Test() { open("Prison7"); }
  // A tap on the toilet beside its middle, where a saw dropped on it does not cover it.
  void lid() {
    game.input().tap(at(L + "Toilet") + engine::Vec2{95, 0});
    game.frames(2);
  }
  bool lidOpen() { return sprite(L + "Toilet") == "emoji:🚽"; }
  // The searchlight's turn, -180 to 180 degrees (0 points straight down).
  float light() {
    float z = object(L + "Searchlight").transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // Until the light has swept past the toilet towards the right wall.
  void waitLightAway() {
    ASSERT_TRUE(runUntil([&] { return light() > 40; }, 7));
  }
  void sawIn() { drag(L + "Saw", L + "Toilet/chiselTrig"); }
  bool sawInside() { return shown(L + "Toilet/SawInside"); }
  bool sawSeen() { return component<engine::Image>(L + "Saw").enabled(); }
};

TEST_F(Prison7Test, TheSawShutInTheToiletWhileTheLightIsAwayWinsOnce) {
  lid();
  EXPECT_TRUE(lidOpen());
  waitLightAway();
  sawIn();
  EXPECT_TRUE(sawInside());
  EXPECT_FALSE(sawSeen());
  lid();
  EXPECT_FALSE(lidOpen());
  EXPECT_FALSE(sawInside());
  EXPECT_TRUE(shown(L + "Andy/Relieved"));
  lid();  // the lid no longer answers
  EXPECT_FALSE(lidOpen());
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(Prison7Test, TheSawInTheLightIsSeenOnce) {
  drag(L + "Saw", L + "Searchlight/light");
  const float angle = light();
  game.advance(0.5);
  EXPECT_NEAR(light(), angle, 0.01f) << "the light stops";
  EXPECT_NEAR(object(L + "Alarm").transform().localScale().x, 1, 0.05f);
  EXPECT_FALSE(dragEnabled(L + "Saw"));
  expectOneFailure(2);
}

struct LidCase {
  const char* name;
  std::function<void(Prison7Test&)> play;
  bool inside, lidOpen, caught;
};

TEST_F(Prison7Test, TheLidDecidesWhatTheToiletTakes) {
  const LidCase kCases[] = {
      {"DroppedOnTheClosedLidThenOpened", [](Prison7Test& t) {
         t.waitLightAway();
         t.sawIn();
         EXPECT_FALSE(t.sawInside()) << "a closed lid takes nothing";
         EXPECT_TRUE(t.sawSeen());
         t.lid();
       }, true, true, false},
      {"ClosedWithNothingInside", [](Prison7Test& t) {
         t.lid();
         t.lid();
         t.game.advance(1);
       }, false, false, false},
      {"LeftInTheOpenToilet", [](Prison7Test& t) {
         t.lid();
         t.waitLightAway();
         t.sawIn();
         t.game.advance(4);  // the light sweeps back over the toilet
       }, true, true, true},
  };
  for (const LidCase& c : kCases) {
    SCOPED_TRACE(c.name);
    reopen();
    c.play(*this);
    EXPECT_EQ(sawInside(), c.inside);
    EXPECT_EQ(lidOpen(), c.lidOpen);
    EXPECT_EQ(passes(), 0);
    if (c.caught)
      expectOneFailure(1);
    else
      EXPECT_TRUE(wrong().empty());
  }
}

}  // namespace prison7_test
