// Level163 through its scene: held upside down for 2 s the phone makes the
// girl blush and a bulb pop up; turned back sooner she goes pale again.
#include "levels/main/1xx/level163.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "levels/drag_fixture.h"

namespace level163_test {

using engine::DeviceOrientation;
using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string RedSad = L + "Girl/RedSad", RedHappy = L + "Girl/RedHappy", Bulb = L + "Bulb";

class Level163Test : public DragTest {
 protected:
  // The scene is opened first because level() looks its component up there. The clip lasts 3 s,
  // longer than the 2 s hold, so a count of 0 after turning back means it was stopped, not that it
  // ran out.
  void SetUp() override {
    open("Prison263");
    blush = sound("blush", 3);
    level().kizarSound = {"blush"};
  }
  Level163& level() { return component<Level163>("Canvas/Level"); }
  // Alpha of the red face: 0 is pale, and it rises as the blush goes on, so the tests read it as
  // progress.
  float red() { return component<engine::Image>(RedSad).color().a; }
  // One hidden mark is enough for false, so a false result does not prove that all four are gone.
  bool marksShown() {
    for (int i = 1; i <= 4; ++i)
      if (!object(L + "Mark" + std::to_string(i)).activeSelf()) return false;
    return true;
  }
  std::shared_ptr<engine::AudioClip> blush;
};

// Upside down for a while and turned back: the face is pale, the sound
// stopped and the level open.
class Level163Back : public Level163Test, public ::testing::WithParamInterface<double> {};

TEST_P(Level163Back, TurnedBackBeforeTwoSecondsTheFaceGoesPale) {
  turn(DeviceOrientation::PortraitUpsideDown, 1);
  EXPECT_EQ(playing(blush), 1);
  game.advance(GetParam());
  EXPECT_GT(red(), 0);
  turn(DeviceOrientation::Portrait);
  EXPECT_EQ(red(), 0);
  EXPECT_EQ(playing(blush), 0);
  EXPECT_FALSE(level().over);
  EXPECT_FALSE(level().t);
  // Waits well past the limit: after a hold of 1.9 s, a count that kept running would reach 2 s
  // just 0.1 s into this wait and show the bulb.
  game.advance(3);
  EXPECT_EQ(red(), 0);
  EXPECT_TRUE(marksShown());
  EXPECT_FALSE(object(Bulb).activeSelf());
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Seconds, Level163Back, ::testing::Values(0.3, 1.0, 1.9));

// Other orientations never blush.
class Level163Other : public Level163Test, public ::testing::WithParamInterface<DeviceOrientation> {};

TEST_P(Level163Other, OnlyUpsideDownBlushes) {
  turn(GetParam());
  // Longer than the 2 s a blush needs, so one started by mistake would have finished and set over.
  game.advance(3);
  EXPECT_EQ(red(), 0);
  EXPECT_EQ(playing(blush), 0);
  EXPECT_FALSE(level().over);
  EXPECT_TRUE(correct().empty());
}

INSTANTIATE_TEST_SUITE_P(Orientations, Level163Other,
                         ::testing::Values(DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight,
                                           DeviceOrientation::FaceUp, DeviceOrientation::FaceDown));

TEST_F(Level163Test, TwoSecondsUpsideDownBlushWinsOnceEvenTurnedBackDuringTheBulb) {
  turn(DeviceOrientation::PortraitUpsideDown, 1);
  game.advance(1.0);
  float half = red();
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.95f);
  // 1.0 + 1.05 s passes the 2 s limit by only about 0.05 s, so the bulb is caught still growing,
  // with its scale below 2.
  game.advance(1.05);
  EXPECT_TRUE(level().over);
  EXPECT_FALSE(object(RedSad).activeSelf());
  EXPECT_TRUE(object(RedHappy).activeSelf());
  EXPECT_FALSE(object(L + "Mark1").activeSelf());
  EXPECT_FALSE(object(L + "Mark4").activeSelf());
  ASSERT_TRUE(object(Bulb).activeSelf());
  EXPECT_LT(object(Bulb).transform().localScale().x, 2);
  turn(DeviceOrientation::Portrait);  // back during the bulb: nothing undone
  turn(DeviceOrientation::PortraitUpsideDown);
  game.advance(0.6);
  EXPECT_NEAR(object(Bulb).transform().localScale().x, 2, 0.01);
  EXPECT_TRUE(object(RedHappy).activeSelf());
  EXPECT_TRUE(correct().empty());  // the win waits 1 s
  // About 0.05 + 0.6 + 0.5 = 1.15 s after the blush ended; at the check before it was only about
  // 0.65 s.
  game.advance(0.5);
  ASSERT_EQ(correct().size(), 1u);
  EXPECT_EQ(correct()[0]->gameObject().parent(), &object("Canvas/Level"));
  expectPassesOnce();
}

TEST_F(Level163Test, ANewBlushStartsOverFromAPaleFace) {
  turn(DeviceOrientation::PortraitUpsideDown, 1);
  game.advance(1.5);
  turn(DeviceOrientation::Portrait);
  turn(DeviceOrientation::PortraitUpsideDown, 1);
  EXPECT_LT(red(), 0.1f);
  EXPECT_EQ(playing(blush), 1);
  // Both holds together make 3 s, so the level stays open only if the count restarted; 0.6 s more
  // brings the second hold alone to 2.1 s.
  game.advance(1.5);
  EXPECT_FALSE(level().over) << "1.5 s of the second blush are not enough";
  game.advance(0.6);
  EXPECT_TRUE(level().over);
  EXPECT_GT(runUntilPassed(), 0);
}

}  // namespace level163_test
