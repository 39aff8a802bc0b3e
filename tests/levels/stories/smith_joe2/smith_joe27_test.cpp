// The train passes until the cat is out: with the lid open and the bone in the box the dog runs, the cat jumps onto
// the signal and the train comes in and stops, a win once. A bone before the lid is open does nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/transform.h"
#include "levels/drag_fixture.h"
#include "levels/stories/smith_joe2/smith_joe27.h"

namespace {

using level_test::DragTest;

class SmithJoe27Test : public DragTest {
 public:
  SmithJoe27Test() { open("SmithJoe27"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  engine::Vec2 train() { return anchored("Canvas/Level/Track/Train"); }
  void openLid() {
    tap("Canvas/Level/Lid");
    game.advance(0.6f);
  }
  void bone() { drag("Canvas/Level/Bone", "Canvas/Level/boneTrig"); }
};

TEST_F(SmithJoe27Test, TheBoneSendsTheDogAndTheCatAndTheTrainStopsOnce) {
  const float lidY = anchored("Canvas/Level/Lid").y;
  openLid();
  EXPECT_NEAR(anchored("Canvas/Level/Lid").y, lidY + 100, 0.5f);
  openLid();  // a second tap does nothing
  EXPECT_NEAR(anchored("Canvas/Level/Lid").y, lidY + 100, 0.5f);
  bone();
  EXPECT_TRUE(shown("Canvas/Level/BonePlaced"));
  EXPECT_FALSE(shown("Canvas/Level/Bone"));
  game.advance(1.6f);
  EXPECT_EQ(sprite("Canvas/Level/Dog"), "emoji:🐶");
  EXPECT_NEAR(anchored("Canvas/Level/Dog").x, anchored("Canvas/Level/DogTarget").x, 0.5f);
  EXPECT_TRUE(shown("Canvas/Level/Cat"));
  game.advance(2);
  EXPECT_EQ(sprite("Canvas/Level/Cat"), "emoji:🐱");
  EXPECT_NEAR(anchored("Canvas/Level/Cat").y, anchored("Canvas/Level/CatTarget").y, 0.5f);
  game.advance(3.2f);
  EXPECT_NEAR(train().x, anchored("Canvas/Level/Track/StopPos").x, 0.5f) << "it came in and stopped";
  EXPECT_TRUE(shown("Canvas/Level/SmithHappy"));
  EXPECT_FALSE(shown("Canvas/Level/JoeSad"));
  game.advance(1);
  EXPECT_NEAR(train().x, anchored("Canvas/Level/Track/StopPos").x, 0.5f) << "and passes no more";
  expectPassesOnce();
  EXPECT_TRUE(wrong().empty());
}

TEST_F(SmithJoe27Test, TheTrainKeepsPassingAndABoneBeforeTheLidDoesNothing) {
  const engine::Vec2 start = train();
  game.advance(1);
  EXPECT_GT(train().x, start.x);
  game.advance(1.1f);
  EXPECT_LT(train().x, start.x + 400) << "a new pass started from the left";
  bone();
  game.advance(2);
  EXPECT_FALSE(shown("Canvas/Level/BonePlaced"));
  EXPECT_EQ(sprite("Canvas/Level/Dog"), "emoji:🐕");
  openLid();
  EXPECT_FALSE(shown("Canvas/Level/BonePlaced")) << "the bone already lying there is not taken";
  drag("Canvas/Level/Bone", "Canvas/Level/DogTarget");
  bone();
  EXPECT_TRUE(shown("Canvas/Level/BonePlaced"));
  EXPECT_GT(runUntilPassed(15), 0);
  EXPECT_TRUE(wrong().empty());
}

}  // namespace
