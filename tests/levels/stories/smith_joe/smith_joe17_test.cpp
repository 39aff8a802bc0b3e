// The barrel on Smith wakes the walk button; each tap starts or stops his
// walk. Walking while the vampire looks left fails once and reloads; passing
// x 175 strikes, knocks the vampire over and wins once.
#include "levels/stories/smith_joe/smith_joe17.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/object/transform.h"
#include "engine/ui/graphic.h"
#include "levels/stories/smith_joe/smith_joe_fixture.h"

namespace {

using smith_joe_test::SmithJoeTest;

// Plays the level with drags and taps on simulated time, then reads which objects are shown,
// whether the step sound plays and where Smith stands. The tap on the walk button does nothing
// until the barrel has been dragged onto Smith, so the walking tests call hide before toggle. The
// look cycle runs from the scene's opening whatever Smith does, which is why the tests wait for a
// look instead of counting seconds to it.
class SmithJoe17Test : public SmithJoeTest {
 protected:
  void SetUp() override {
    head = sound("smith_joe17_head", 0.2);
    open("SmithJoe17");
  }
  SmithJoe17& level() { return component<SmithJoe17>("Canvas/Level"); }
  bool looks(const char* way) { return shown(std::string("Canvas/Level/Vamp/Looks") + way); }
  void hide() { drag("Canvas/Level/Barrel", "Canvas/Level/smith"); }
  void toggle() {
    tap("Canvas/Level/Walk");
    game.frames(1);
  }
  bool stepsPlaying() { return component<engine::AudioSource>("Canvas/Level/smith").isPlaying(); }
  float smithX() { return object("Canvas/Level/smith").transform().anchoredPosition().x; }
  std::shared_ptr<engine::AudioClip> head;
};

TEST_F(SmithJoe17Test, TheVampireLooksRightAheadAndLeftInAFiveSecondCycle) {
  struct Step {
    float at;
    const char* way;
  };
  double start = now();
  // Samples lie 0.1 s either side of the changes at 2, 3, 5 and 7 s: right for two seconds, ahead
  // for one, left for two. 8.1 is 3.1 plus one full cycle.
  for (Step s : {Step{1.9f, "Right"}, Step{2.1f, "Ahead"}, Step{2.9f, "Ahead"}, Step{3.1f, "Left"}, Step{4.9f, "Left"},
                 Step{5.1f, "Right"}, Step{6.9f, "Right"}, Step{7.1f, "Ahead"}, Step{8.1f, "Left"}}) {
    runTo(start, s.at);
    SCOPED_TRACE(s.at);
    for (const char* way : {"Right", "Ahead", "Left"}) EXPECT_EQ(looks(way), std::string(way) == s.way) << way;
  }
}

TEST_F(SmithJoe17Test, WalkingOnlyWhileUnseenSmithKnocksTheVampireOut) {
  toggle();
  EXPECT_FALSE(level().move) << "no barrel, no walk";
  hide();
  EXPECT_FALSE(shown("Canvas/Level/Barrel"));
  EXPECT_TRUE(shown("Canvas/Level/smith/Barrel"));
  EXPECT_TRUE(component<engine::Graphic>("Canvas/Level/Walk").raycastTarget());
  // The look cycle has already been running during the drag, so the stop at 1.6 s keeps a wide
  // margin before the left look at 3 s.
  double start = now();
  toggle();
  EXPECT_TRUE(stepsPlaying());
  EXPECT_FLOAT_EQ(object("Canvas/Level/smith/Barrel").transform().anchoredPosition().y, 60);
  float x0 = smithX();
  game.advance(1);
  // The spare 3 units at 150 a second allow for about 0.02 s of frame rounding.
  EXPECT_NEAR(smithX() - x0, 150, 3);
  runTo(start, 1.6);  // before he looks left
  toggle();
  EXPECT_FALSE(stepsPlaying());
  EXPECT_FLOAT_EQ(object("Canvas/Level/smith/Barrel").transform().anchoredPosition().y, 20);
  ASSERT_TRUE(runUntil([&] { return looks("Left"); }, 3));
  float still = smithX();
  // Left gives way to right, so this waits out the whole left look with Smith standing.
  ASSERT_TRUE(runUntil([&] { return looks("Right"); }, 3));
  EXPECT_FLOAT_EQ(smithX(), still);
  EXPECT_FALSE(level().over) << "standing still he is not seen";
  // Starting as the right look begins gives him three seconds, about 450 units of walking, before
  // the next left look.
  toggle();
  ASSERT_TRUE(runUntil([&] { return shown("Canvas/Level/Striking"); }, 3)) << "he reaches the vampire unseen";
  EXPECT_FALSE(shown("Canvas/Level/smith"));
  EXPECT_FALSE(stepsPlaying());
  EXPECT_TRUE(level().over);
  game.advance(0.6f);
  EXPECT_TRUE(shown("Canvas/Level/Vamp/KnockedOut"));
  for (const char* way : {"Right", "Ahead", "Left"}) EXPECT_FALSE(looks(way)) << way;
  game.advance(1.8f);
  // 270 is the same angle as -90, a quarter turn.
  EXPECT_NEAR(object("Canvas/Level/Vamp").transform().localEulerAngles().z, 270, 0.5f);
  EXPECT_TRUE(shown("Canvas/Level/Striking/Glad"));
  EXPECT_FALSE(shown("Canvas/Level/Striking/Grim"));
  toggle();
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

TEST_F(SmithJoe17Test, WalkingWhileHeLooksLeftFailsOnce) {
  struct Case {
    const char* name;
    bool walkFirst;  // walking into the left look, or starting then
  };
  for (Case c : {Case{"WalkIntoHisLook", true}, Case{"StartDuringHisLook", false}}) {
    SCOPED_TRACE(c.name);
    reopen("SmithJoe17");
    hide();
    if (c.walkFirst) {
      toggle();
      ASSERT_TRUE(runUntil([&] { return level().over; }, 4));
      EXPECT_TRUE(looks("Left"));
    } else {
      ASSERT_TRUE(runUntil([&] { return looks("Left"); }, 4));
      // Half a second into a two-second look leaves time for the tap to fall within the same look.
      game.advance(0.5f);
      EXPECT_FALSE(level().over);
      toggle();
      game.frames(1);
      EXPECT_TRUE(level().over) << "seen at the next step";
    }
    EXPECT_FALSE(stepsPlaying());
    float caught = smithX();
    expectFailsOnce(2, [&] { EXPECT_FLOAT_EQ(smithX(), caught) << "he stops where he was seen"; });
  }
}

TEST_F(SmithJoe17Test, SmithReachesTheVampireOnlyPast175) {
  hide();
  // With no speed of his own Smith stays exactly where the test puts him, so the limit can be
  // tried from both sides: 175 itself does not strike, 175.01 does.
  level().speed = 0;
  toggle();
  object("Canvas/Level/smith").transform().setAnchoredPosition({175, -260});
  game.frames(2);
  EXPECT_FALSE(shown("Canvas/Level/Striking"));
  object("Canvas/Level/smith").transform().setAnchoredPosition({175.01f, -260});
  game.frames(1);
  EXPECT_TRUE(shown("Canvas/Level/Striking"));
}

}  // namespace
