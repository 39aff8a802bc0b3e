// Tom1 through its scene: held and rubbed, the cat giggles after half the
// rubbing time and laughs at the whole; letting go starts it again.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"

namespace tom1_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string Cat = Level + "/Cat";
const std::string Calm = "emoji:🐱", Giggling = "emoji:😺", Laughing = "emoji:😹";

class Tom1Test : public DragTest {
 protected:
  void SetUp() override {
    // The scene's own clip, so the source finds it when the scene loads.
    rubSound = sound("tom_rub", 1);
    open("Tom1");
  }
  void hold() {
    lastPoint_ = at(Cat);
    press(Cat);
  }
  // The held finger goes back and forth over the cat, step pixels a frame,
  // for seconds or until the cat laughs.
  void rub(float seconds, float step = 12, bool untilLaugh = false) {
    const engine::Vec2 centre = at(Cat);
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames && !(untilLaugh && sprite(Cat) == Laughing); ++i) {
      const float side = (i % 2 == 0) ? step * 0.5f : -step * 0.5f;
      fingerMove(0, {centre.x + side, centre.y});
    }
  }
  std::shared_ptr<engine::AudioClip> rubSound;
};

TEST_F(Tom1Test, RubbingGigglesThenLaughsAndPassesOnce) {
  hold();
  EXPECT_EQ(playing(rubSound), 1);
  rub(1.2f);
  EXPECT_EQ(sprite(Cat), Giggling);
  EXPECT_EQ(passes(), 0);
  rub(1.0f);
  EXPECT_EQ(sprite(Cat), Laughing);
  EXPECT_EQ(playing(rubSound), 0);
  // Once it laughs, letting go and rubbing again change nothing.
  release();
  EXPECT_EQ(sprite(Cat), Laughing);
  hold();
  rub(0.5f);
  EXPECT_EQ(playing(rubSound), 0);
  release();
  expectPassesOnce();
}

TEST_F(Tom1Test, CorrectEffectComesUnderTheLevelASecondAfterTheLaugh) {
  hold();
  rub(3, 12, true);
  ASSERT_EQ(sprite(Cat), Laughing);
  game.advance(0.9);
  EXPECT_TRUE(correct().empty());
  game.advance(0.2);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
}

// Whatever the player does short of rubbing long enough, the cat never laughs.
struct NoLaughCase {
  const char* name;
  float firstRub, step;  // rubbing before the pause or release
  bool letGo;            // release and hold again
  float stillSeconds;    // held without moving
  float secondRub;
  const char* sprite;
};

class Tom1NoLaugh : public Tom1Test, public ::testing::WithParamInterface<NoLaughCase> {};

TEST_P(Tom1NoLaugh, NeverWinsAndShows) {
  const NoLaughCase& c = GetParam();
  hold();
  rub(c.firstRub, c.step);
  if (c.letGo) {
    release();
    EXPECT_EQ(sprite(Cat), Calm);
    EXPECT_EQ(playing(rubSound), 0);
    hold();
  }
  game.advance(c.stillSeconds);
  rub(c.secondRub);
  EXPECT_EQ(sprite(Cat), c.sprite);
  game.advance(3);
  EXPECT_EQ(passes(), 0);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tom1NoLaugh,
    ::testing::Values(
        // Exactly the threshold a frame is not rubbing.
        NoLaughCase{"ThreePixelsAFrameDoNotCount", 5, 3, false, 0, 0, Calm.c_str()},
        // Standing still pauses the time: it neither wins nor starts again.
        NoLaughCase{"HoldingStillOnlyPauses", 1.2f, 12, false, 5, 0.5f, Giggling.c_str()},
        // A release clears the time, so two short rubs never add up.
        NoLaughCase{"ReleaseStartsAgain", 1.8f, 12, true, 0, 1.8f, Giggling.c_str()}),
    [](const ::testing::TestParamInfo<NoLaughCase>& p) { return std::string(p.param.name); });

TEST_F(Tom1Test, StillnessThenMoreRubbingFinishesTheLaugh) {
  hold();
  rub(1.2f);
  game.advance(5);
  rub(1.0f);
  EXPECT_EQ(sprite(Cat), Laughing);
  expectPassesOnce();
}

}  // namespace tom1_test
