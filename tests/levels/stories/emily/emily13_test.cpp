// Emily13 through its scene: the bucket filled at the tap and poured into
// the jar, the phone shaken for the lemons, three lemons into the water.
#include <gtest/gtest.h>

#include <string>

#include "core/components/trigger_emitter.h"
#include "levels/drag_fixture.h"

namespace emily13_test {

using level_test::DragTest;

// Takes the lemonade scene through its stages: fill the bucket, pour it into the pot, shake the
// lemons down and drop them in. The helpers build on each other, with waterInPot calling
// fillBucket, and the pot refuses lemons until it holds water. The sprites of bucket and pot tell
// which stage has been reached.
const std::string Level = "Canvas/Level";
const std::string Bucket = Level + "/Bucket", Place = Level + "/bucketTrig", Pot = Level + "/pot", Tap = Level + "/Tap";
// Takes an index from 0, while the scene's names count from 1: lemon(0) is Lemon1.
std::string lemon(int i) { return Level + "/Lemon" + std::to_string(i + 1); }

class Emily13Test : public DragTest {
 protected:
  void SetUp() override { open("Emily13"); }
  void tapOnce() {
    tap(Tap);
    game.frames(1);
  }
  void shake() {
    game.input().shake(0.25f, 4);
    game.frames(1);
  }
  void fillBucket() {
    drag(Bucket, Place);
    tapOnce();
    // The bucket fills only after the water has run for a full second.
    game.advance(1.1f);
  }
  void waterInPot() {
    fillBucket();
    drag(Bucket, Pot);
    game.frames(2);
  }
  // A lemon taken by the pot has its trigger switched off, which serves here as the sign that it
  // went in.
  bool inPot(int i) { return !component<TriggerEmitter>(lemon(i)).enabled(); }
};

TEST_F(Emily13Test, WaterThenThreeLemonsMakeLemonadeOnce) {
  fillBucket();
  EXPECT_EQ(sprite(Bucket), "emoji:🫗");
  drag(Bucket, Pot);
  game.frames(2);
  EXPECT_EQ(sprite(Pot), "emoji:🍶");
  EXPECT_EQ(sprite(Bucket), "emoji:🪣");
  EXPECT_FALSE(dragEnabled(lemon(0)));
  shake();
  game.advance(1.1f);
  for (int i = 0; i < 3; ++i) {
    const std::string pos = Level + "/LemonPos" + std::to_string(i + 1);
    EXPECT_NEAR(world(lemon(i)).y, world(pos).y, 1) << i;
    EXPECT_TRUE(dragEnabled(lemon(i)));
  }
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(slideUntil(lemon(i), Pot, [&] { return inPot(i); }));
  // Sliding stops as soon as the pot takes the lemon, so the sinking second is timed from this
  // point.
  ASSERT_TRUE(slideUntil(lemon(2), Pot, [&] { return inPot(2); }));
  // The lemonade comes when the third lemon's second of sinking is over.
  game.advance(0.9f);
  EXPECT_EQ(sprite(Pot), "emoji:🍶");
  game.advance(0.2f);
  EXPECT_EQ(sprite(Pot), "emoji:🍹");
  EXPECT_EQ(sprite(Level + "/Emily"), "emoji:😄");
  // The lemonade came about 1 s after the third lemon. The win is still absent at 2.8 s and
  // present by 3.2 s, so it follows some 2 s after the lemonade.
  game.advance(1.7f);
  EXPECT_TRUE(correct().empty());
  game.advance(0.4f);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  expectPassesOnce();
}

TEST_F(Emily13Test, TheBucketTakenAwayWithinTheSecondStaysEmpty) {
  drag(Bucket, Place);
  tapOnce();
  game.advance(0.5f);
  drag(Bucket, Pot);
  // Together with the first half second this passes the full second, so the bucket would be full
  // by now if taking it away had not stopped the filling.
  game.advance(0.7f);
  EXPECT_EQ(sprite(Bucket), "emoji:🪣");
  EXPECT_EQ(sprite(Pot), "emoji:🫙");
}

TEST_F(Emily13Test, ASecondPressWhileTheWaterRunsIsIgnored) {
  drag(Bucket, Place);
  tapOnce();
  game.advance(0.6f);
  tapOnce();
  // About 1.05 s after the first press. Had the second press started the second anew, the water
  // would run until about 1.6 s.
  game.advance(0.45f);
  EXPECT_FALSE(object(Level + "/TapWater").activeSelf()) << "the first second is not drawn out";
  EXPECT_EQ(sprite(Bucket), "emoji:🫗");
}

TEST_F(Emily13Test, ShakingAgainDropsNothingMore) {
  shake();
  game.advance(1.1f);
  drag(lemon(0), Level + "/Emily");
  const engine::Vec3 moved = world(lemon(0));
  game.advance(0.5f);
  shake();
  game.advance(1.1f);
  // A second drop would have pulled this lemon away from where it was put.
  EXPECT_NEAR(world(lemon(0)).x, moved.x, 0.5f);
  EXPECT_NEAR(world(lemon(0)).y, moved.y, 0.5f);
}

TEST_F(Emily13Test, ALemonBeforeTheWaterIsIgnoredAndGoesInLater) {
  shake();
  game.advance(1.1f);
  drag(lemon(0), Pot);
  game.frames(2);
  EXPECT_FALSE(inPot(0));
  EXPECT_TRUE(dragEnabled(lemon(0)));
  drag(lemon(0), Level + "/Emily");  // off the jar, so it can enter again
  waterInPot();
  ASSERT_TRUE(slideUntil(lemon(0), Pot, [&] { return inPot(0); }));
}

}  // namespace emily13_test
