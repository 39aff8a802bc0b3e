// CaptainMary12 through its scene: with the hats swiped off, the bald heads
// send the beam on, right and then up into the crystal ball, which wins
// once; a hatted head lets the beam pass; a segment that meets nothing is
// 1500 long.
#include <gtest/gtest.h>

#include <string>

#include "core/components/swipeable_item.h"
#include "engine/physics/collider_2d.h"
#include "levels/drag_fixture.h"
#include "levels/stories/captain_mary/captain_mary12.h"

namespace captain_mary12_test {

using level_test::DragTest;

// Swipes hats off, puts the two heads in or out of the light and reads the three beam segments:
// which are shown, how long they are and where they start. A bald head ends one segment and starts
// the next, so a shown third segment means that both heads turned the beam. The winning test drags
// the heads as a player would, while the table test sets their positions directly. Each test runs
// once for each of two seeds.
const std::string Level = "Canvas/Level", GuyA = Level + "/GuyA", GuyB = Level + "/GuyB", Beam1 = Level + "/Beam1",
                  Beam2 = Level + "/Beam2", Beam3 = Level + "/Beam3";
// Places on the sunbeam, right of it under the ball, and off every beam.
const engine::Vec2 kInBeam{-60, 143}, kUnderBall{330, 143}, kAside{-300, -500};

class CaptainMary12Test : public DragTest, public testing::WithParamInterface<std::uint64_t> {
 public:
  CaptainMary12Test() : DragTest(engine::SystemLanguage::English, GetParam()) { open("CaptainMary12"); }
  CaptainMary12& level() { return component<CaptainMary12>(Level); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // The width of the segment's rectangle is its length, whichever way the segment points.
  float length(const std::string& beam) { return object(beam).transform().sizeDelta().x; }
  // A swipe in any direction takes the hat off; to the left by default.
  void hatOff(const std::string& guy, engine::Vec2 way = {-150, 0}) {
    lastPoint_ = at(guy + "/Hat");
    press(guy + "/Hat");
    moveTo(lastPoint_ + way, 0.3f);
    release();
  }
  // Sets the position without a drag, then runs a frame so that the level can react. The parameter
  // hides the fixture's at() and is an anchored position, not a screen point.
  void place(const std::string& guy, engine::Vec2 at) {
    object(guy).transform().setAnchoredPosition(at);
    game.frames(1);
  }
};

TEST_P(CaptainMary12Test, BaldHeadsSendTheBeamIntoTheCrystalBallAndItWinsOnce) {
  // The hat's place is relative to the head while it sits there. Once swiped it is a child of the
  // level, so the head's own position is added below to get its starting point in the same terms.
  const engine::Vec2 before = anchored(GuyA + "/Hat");
  hatOff(GuyA);
  game.advance(0.6f);
  // at(0) throws if the hat has not moved from the head to the level.
  engine::GameObject* hat = childrenNamed(Level, "Hat").at(0);
  EXPECT_NEAR(engine::Vec2::distance(hat->transform().anchoredPosition(), before + anchored(GuyA)), 100, 1)
      << "the hat flies 100 units off";
  EXPECT_FALSE(component<SwipeableItem>(Level + "/Hat").enabled());
  EXPECT_TRUE(component<engine::Collider2D>(GuyA).enabled());
  hatOff(GuyB, {0, 150});
  drag(GuyA, at(Level) + kInBeam);
  EXPECT_TRUE(shown(Beam2));
  // The first segment ends at the middle of the head, not at its rim.
  EXPECT_NEAR(length(Beam1), engine::Vec2::distance(anchored(Beam1), anchored(GuyA)), 0.5f);
  EXPECT_FALSE(level().over);
  drag(GuyB, at(Level) + kUnderBall);
  EXPECT_TRUE(shown(Beam3));
  EXPECT_TRUE(shown(Level + "/Lit"));
  EXPECT_TRUE(level().over);
  EXPECT_NEAR(world(Beam3).x, world(GuyB).x, 0.01f) << "the last segment starts at the second head";
  EXPECT_FALSE(dragEnabled(GuyA));
  EXPECT_FALSE(dragEnabled(GuyB));
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_P(CaptainMary12Test, TheBeamStopsAtBaldHeadsOnlyAndOpensWhereItMeetsNothing) {
  const struct {
    const char* name;
    bool bareA, bareB;
    engine::Vec2 a, b;
    // The open columns mean a length of 1500, that is, a segment that met nothing.
    bool open1, shown2, open2, shown3;
  } kCases[] = {
      {"NobodyInTheBeam", true, true, kAside, kAside + engine::Vec2{400, 0}, true, false, false, false},
      {"HattedHeadInTheBeam", false, true, kInBeam, kAside, true, false, false, false},
      {"OneBaldHeadOnly", true, true, kInBeam, kAside, false, true, true, false},
      {"SecondHeadHatted", true, false, kInBeam, kUnderBall, false, true, true, false},
      {"SecondHeadOffTheBall", true, true, kInBeam, kUnderBall + engine::Vec2{200, 0}, false, true, false, true},
  };
  // A swiped hat no longer sits under its head, so each case needs a fresh scene for hatOff() to
  // find it.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    game.loadScene("CaptainMary12");
    game.frames(1);
    if (c.bareA) hatOff(GuyA);
    if (c.bareB) hatOff(GuyB);
    place(GuyA, c.a);
    place(GuyB, c.b);
    EXPECT_EQ(length(Beam1) == 1500, c.open1);
    EXPECT_EQ(shown(Beam2), c.shown2);
    if (c.shown2) {
      EXPECT_EQ(length(Beam2) == 1500, c.open2);
    }
    EXPECT_EQ(shown(Beam3), c.shown3);
    if (c.shown3) {
      // Wherever the table shows the third segment, the second head stands 200 units to the right
      // of its place under the ball, so the segment misses the ball and keeps its full length.
      EXPECT_EQ(length(Beam3), 1500);
    }
    EXPECT_FALSE(level().over);
  }
}

INSTANTIATE_TEST_SUITE_P(Draws, CaptainMary12Test, testing::Values(level_test::kSeed, level_test::kOtherSeed));

}  // namespace captain_mary12_test
