// Fitness11 through its scene: dumbbells in her hands tremble while the moon
// is small; pinched to 2.4 times its size the moon lets her lift them, and
// both arms lifting win once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/stories/fitness/fitness11.h"
#include "levels/stories/fitness/fitness_test.h"

namespace {

using fitness_test::FitnessTest;

// Each test opens a fresh scene, works it with drags and pinches, and reads the outcome from
// objects' active flags, arm angles and the level's count, over and isMoonScaled. The tests vary
// the order of growing the moon and handing over dumbbells, since a hand adds to count when it
// starts to lift, not when it is filled.
const std::string L = "Canvas/Level/", Moon = L + "Moon", Red = L + "Head/Red";

class Fitness11Test : public FitnessTest {
 public:
  Fitness11Test() {
    breathe = sound("fitness11_breathe", 0.2);
    open("Fitness11");
  }
  Fitness11& level() { return component<Fitness11>("Canvas/Level"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  // Dumbbell 1 or 2 into the right (trig1) or the left (trig2) hand.
  void give(int dumbbell, const std::string& arm) {
    drag(L + "Dumbbell" + std::to_string(dumbbell), L + arm + "/" + (arm == "ArmR" ? "trig1" : "trig2"));
  }
  void moonUp() {
    game.input().pinch(Moon, 100, 300, 0.5f);
    game.frames(1);
  }
  void moonDown() {
    game.input().pinch(Moon, 300, 100, 0.5f);
    game.frames(1);
  }
  // Angles read back in 0 to 360, so a turn of -113 appears as 247.
  float angle(const std::string& arm) { return object(L + arm).transform().localEulerAngles().z; }
  // Starts of the panting sound over seconds.
  int breaths(double seconds) {
    // Counts changes from silent to playing, one look a frame at 60 frames a second. A sound
    // already playing at the call is not counted, and two starts with no silent frame between them
    // count as one.
    int n = 0;
    bool was = playing(breathe) > 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      game.frames(1);
      const bool is = playing(breathe) > 0;
      n += is && !was;
      was = is;
    }
    return n;
  }
  std::shared_ptr<engine::AudioClip> breathe;
};

TEST_F(Fitness11Test, WithTheMoonBigBothDumbbellsLiftAndWinOnce) {
  moonUp();
  EXPECT_TRUE(level().isMoonScaled);
  EXPECT_EQ(level().count, 0) << "the moon alone changes nothing";
  give(1, "ArmR");
  EXPECT_TRUE(shown(L + "ArmR/Dumbbell"));
  EXPECT_FALSE(shown(L + "Dumbbell1"));
  EXPECT_FALSE(shown(Red));
  EXPECT_EQ(level().count, 1);
  game.advance(0.5);
  EXPECT_GT(angle("ArmR"), 300) << "lifting from the hold at 295";
  give(2, "ArmL");
  EXPECT_EQ(level().count, 2);
  EXPECT_TRUE(level().over);
  moonDown();
  moonUp();  // after the win
  EXPECT_EQ(level().count, 2);
  expectPassesOnce();
}

TEST_F(Fitness11Test, DumbbellsTrembleUntilTheMoonIsBigThenBothLift) {
  give(1, "ArmR");
  EXPECT_TRUE(shown(Red));
  EXPECT_EQ(level().count, 0);
  game.advance(0.5);
  // The band of 294.9 to 296.1 holds the whole tremble from 295 to 296 but not a lift, which is
  // past 300 by this time.
  EXPECT_NEAR(angle("ArmR"), 295.5, 0.6) << "trembling by a degree";
  give(2, "ArmL");
  EXPECT_NEAR(angle("ArmL"), 360 - 113 + 0.5, 0.6);
  game.advance(2);
  EXPECT_EQ(level().count, 0);
  moonUp();
  EXPECT_FALSE(shown(Red));
  EXPECT_EQ(level().count, 2);
  expectPassesOnce();
}

TEST_F(Fitness11Test, ALiftingHandIsCountedAgainWhenTheOtherStopsTrembling) {
  moonUp();
  give(1, "ArmR");
  EXPECT_EQ(level().count, 1);
  moonDown();
  EXPECT_FALSE(level().isMoonScaled);
  give(2, "ArmL");
  EXPECT_TRUE(shown(Red));
  EXPECT_EQ(level().count, 1);
  EXPECT_FALSE(level().over);
  moonUp();
  // The right hand counted 1 before the moon shrank; growing it again counts both hands, 1 + 2 =
  // 3. So count is not the number of hands lifting, and a win must also be possible above 2.
  EXPECT_EQ(level().count, 3);
  expectPassesOnce();
}

TEST_F(Fitness11Test, AHandTakesOneDumbbellAndOthersPlacesDoNothing) {
  const engine::Vec2 start = anchored(L + "Dumbbell2");
  drag(L + "Dumbbell2", L + "Window");  // not a hand
  EXPECT_TRUE(shown(L + "Dumbbell2"));
  give(1, "ArmR");
  give(2, "ArmR");
  EXPECT_TRUE(shown(L + "Dumbbell2")) << "the right hand is full";
  EXPECT_FALSE(shown(L + "ArmL/Dumbbell"));
  // The refused dumbbell stays where it was dropped and does not return to its start.
  EXPECT_NE(anchored(L + "Dumbbell2").x, start.x);
}

TEST_F(Fitness11Test, ThePantingStopsWithTheRedFaceAndNeverStartsAgain) {
  give(1, "ArmR");
  EXPECT_EQ(playing(breathe), 1) << "the first at once";
  // The pant already sounding is left out, so this one is the second.
  EXPECT_EQ(breaths(5.5), 1);
  moonUp();  // she lifts: the face is no longer red
  moonDown();
  EXPECT_EQ(breaths(5.5), 0);
  give(2, "ArmL");  // trembling again
  EXPECT_TRUE(shown(Red));
  EXPECT_EQ(breaths(6), 0);
}

}  // namespace
