// Andy's cuffs: the meat fed to the dog, the bare bone prises the screw loose, the screw opens the cuffs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/stories/prison/prison_fixture.h"

namespace prison11_test {

using prison_test::PrisonTest;

const std::string L = "Canvas/Level/", Screw = L + "Bracket/ScrewHole/screw";

class Prison11Test : public PrisonTest {
 public:
  void SetUp() override {
    eat = sound("prison11_eat", 1);
    hit = sound("prison11_hit", 0.1);
    open("Prison11");
  }
  // Has to come before boneToScrew() for the screw to loosen, since the bone does nothing to it
  // while the meat is on.
  void feed() {
    drag(L + "Bone", L + "Dog/mouth");
    game.advance(0.8);
  }
  void boneToScrew() {
    drag(L + "Bone", Screw);
    game.advance(0.8);
  }
  // Times the clip started over seconds.
  int starts(const std::shared_ptr<engine::AudioClip>& clip, float seconds) {
    int n = 0;
    // Starting from the present state keeps a clip that is already sounding from counting as a
    // start.
    bool was = playing(clip) > 0;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      game.frames(1);
      bool is = playing(clip) > 0;
      // Counts only a change from silent to playing between two frames, so a clip restarted
      // without a silent frame between counts once. For seconds = 2 the loop compares 120 frames.
      n += is && !was;
      was = is;
    }
    return n;
  }
  std::shared_ptr<engine::AudioClip> eat, hit;
};

TEST_F(Prison11Test, TheBareBoneLoosensTheScrewThatOpensTheCuffs) {
  feed();
  EXPECT_TRUE(shown(L + "Dog/Fed"));
  EXPECT_NEAR(object(L + "Meat").transform().localScale().x, 0, 1e-3f) << "eaten";
  // Feeding alone must not free the screw; the bone's touch does that.
  EXPECT_FALSE(dragEnabled(Screw));
  boneToScrew();
  EXPECT_TRUE(shown(L + "Bracket/BoneIn"));
  EXPECT_TRUE(dragEnabled(Screw));
  EXPECT_LE(anchored(Screw).length(), 40.01f) << "loose near its hole";
  drag(Screw, L + "Andy/Cuffs/screwTrig");
  EXPECT_TRUE(shown(L + "Andy/Cuffs/Hand"));
  EXPECT_TRUE(shown(L + "Andy/Free"));
  expectPassesOnce();
}

TEST_F(Prison11Test, TheBoneWithItsMeatDoesNothingToTheScrew) {
  boneToScrew();
  EXPECT_FALSE(shown(L + "Bracket/BoneIn"));
  EXPECT_FALSE(dragEnabled(Screw));
  EXPECT_TRUE(shown(L + "Bone"));
  // Leaves time for a delayed pass to show up before the count is checked.
  game.advance(3);
  EXPECT_EQ(passes(), 0);
}

TEST_F(Prison11Test, TheDogEatsOnce) {
  drag(L + "Bone", L + "Dog/mouth");
  EXPECT_EQ(playing(eat), 1);
  // Outlasts the 1 second clip, so a sound after the next drag could only be a new bite.
  game.advance(1.5);
  drag(L + "Bone", L + "Dog/mouth");
  EXPECT_EQ(playing(eat), 0) << "the second time there is no meat";
}

TEST_F(Prison11Test, TheHammerSoundsAtEverySecondBlow) {
  EXPECT_EQ(starts(hit, 2), 2);  // four blows in two seconds
}

}  // namespace prison11_test
