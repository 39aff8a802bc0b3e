// A sign drifts over the sea towards the agent, Joe and Dracula. Raised just over the heroes' heads it knocks
// Dracula into the sea: a win, once. Left low it hits a hero, raised too high it hits no one: each fails once.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/stories/smith_joe/smith_joe11_sea.h"
#include "levels/stories/smith_joe2/smith_joe29.h"
#include "levels/stories/smith_joe2/smith_joe2_fixture.h"

namespace {

using smith_joe2_test::SmithJoe2Test;

constexpr const char* kSign = "Canvas/Level/Sign";

class SmithJoe29Test : public SmithJoe2Test {
 public:
  SmithJoe29Test() { open("SmithJoe29"); }
  SmithJoe29& level() { return component<SmithJoe29>("Canvas/Level"); }
  bool seaOn() { return component<SmithJoe11Sea>("Canvas/Level/Sea").enabled(); }
  float z(const std::string& path) { return object(path).transform().localEulerAngles().z; }
  // The sign held and moved until its anchored y is y; the drag only moves it up and down.
  void signTo(float y) {
    const engine::Vec2 from = at(kSign);
    const float scale = (at("Canvas/Level/agent").y - at("Canvas/Level/dracula").y) /
                        (anchored("Canvas/Level/dracula").y - anchored("Canvas/Level/agent").y);
    press(kSign);
    moveTo({from.x, from.y - (y - anchored(kSign).y) * scale}, 0.2f);
    release();
  }
};

TEST_F(SmithJoe29Test, TheRaisedSignKnocksDraculaIntoTheSeaOnce) {
  runTo(0.5);
  signTo(0);
  EXPECT_NEAR(anchored(kSign).y, 0, 2);
  EXPECT_FALSE(level().isLevhaKisa) << "the sign stands long";
  const engine::Vec2 agent = anchored("Canvas/Level/agent"), joe = anchored("Canvas/Level/Joe2");
  ASSERT_TRUE(runUntil([&] { return level().over; }, 8)) << "the sign reached Dracula";
  const float hitX = anchored(kSign).x;
  game.advance(0.3f);
  EXPECT_GT(anchored(kSign).x, hitX) << "the sign runs on";
  EXPECT_TRUE(seaOn()) << "the sea keeps scrolling";
  game.advance(1);
  EXPECT_LT(anchored("Canvas/Level/dracula").y, -800) << "Dracula is in the sea";
  EXPECT_EQ(anchored("Canvas/Level/agent"), agent);
  EXPECT_EQ(anchored("Canvas/Level/Joe2"), joe);
  signTo(-150);  // the sign dropped onto Joe after the hit changes nothing
  game.advance(0.2f);
  EXPECT_EQ(anchored("Canvas/Level/Joe2"), joe);
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe29Test, AHeroHitStopsTheSignAndTheSeaAndFailsOnce) {
  struct Case {
    const char* name;
    float firstY;   // where the sign is raised to at 0.5 s
    double lowerAt; // when it is dropped low again; 0: never
    const char* hit;
  };
  for (const Case& c : {Case{"LeftLowHitsTheAgent", -150, 0, "agent"},
                        Case{"JustUnderTheLineHitsTheAgent", -110, 0, "agent"},
                        Case{"DroppedPastTheAgentHitsJoe", 0, 5.3, "Joe2"}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe29");
    runTo(0.5);
    signTo(c.firstY);
    if (c.lowerAt > 0) {
      runTo(c.lowerAt);
      signTo(-150);
    }
    const std::string hero = std::string("Canvas/Level/") + c.hit;
    const float heroX = anchored(hero).x;
    ASSERT_TRUE(runUntil([&] { return level().over; }, 6)) << "the sign reached a hero";
    const float stopped = anchored(kSign).x;
    EXPECT_FALSE(seaOn()) << "the sea stopped";
    game.advance(1.3f);
    EXPECT_EQ(anchored(kSign).x, stopped) << "the sign stopped";
    EXPECT_NEAR(anchored(hero).x, heroX, 0.01f);
    EXPECT_LT(anchored(hero).y, -800) << c.hit << " fell into the sea";
    EXPECT_NEAR(anchored("Canvas/Level/dracula").y, 0, 0.01f);
    expectFailsOnce(1);
  }
}

TEST_F(SmithJoe29Test, ASignOverEveryoneRunsToItsEndAndFailsOnce) {
  runTo(0.5);
  signTo(400);
  const float end = anchored("Canvas/Level/SignTarget").x;
  ASSERT_TRUE(runUntil([&] { return anchored(kSign).x >= end - 0.01f; }, 10));
  EXPECT_FALSE(level().over) << "no one was hit";
  EXPECT_NEAR(anchored("Canvas/Level/dracula").y, 0, 0.01f);
  expectFailsOnce(1);
}

TEST_F(SmithJoe29Test, TheSignStandsLongOnlyAboveItsLine) {
  struct Case {
    float y;
    bool shortSign;
  };
  // Each row starts from the row before; on the line itself nothing changes.
  for (const Case& c : {Case{-103, true}, Case{-90, false}, Case{-103, false}, Case{-120, true}, Case{-60, false}}) {
    SCOPED_TRACE(c.y);
    engine::Transform& t = object(kSign).transform();
    t.setAnchoredPosition({t.anchoredPosition().x, c.y});
    game.frames(1);
    EXPECT_EQ(level().isLevhaKisa, c.shortSign);
  }
}

}  // namespace
