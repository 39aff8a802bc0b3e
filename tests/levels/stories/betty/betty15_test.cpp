// Betty in the snow: the shovel worked to and fro in the snow clears it in
// three stages and frees her; held still, or moved outside the snow, it
// digs nothing, and a pause keeps what was dug.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "levels/drag_fixture.h"
#include "levels/stories/betty/betty15.h"

namespace betty15_test {

using level_test::DragTest;

constexpr const char* kShovel = "Canvas/Level/Shovel";

class Betty15Test : public DragTest {
 public:
  using DragTest::at;
  Betty15Test() { open("Betty15"); }
  Betty15& level() { return component<Betty15>("Canvas/Level"); }
  // The shovel taken and held at the point, the finger kept down.
  void take(engine::Vec2 to) {
    lastPoint_ = at(kShovel);
    press(kShovel);
    moveTo(to);
  }
  void onTheSnow() { take(at("Canvas/Level/Heap/snow")); }
  // To and fro by 120 points, some 10 points a frame, for seconds.
  void work(float seconds) {
    const engine::Vec2 from = lastPoint_;
    for (float t = 0; t < seconds; t += 0.2f) {
      moveTo(from + engine::Vec2{120, 0}, 0.1f);
      moveTo(from, 0.1f);
    }
  }
  bool digging() { return component<engine::AudioSource>("Canvas/Level").isPlaying(); }
  const std::string& snow() { return sprite("Canvas/Level/Heap"); }
};

TEST_F(Betty15Test, DugOutInThreeStagesSheSmilesAndPassesOnce) {
  onTheSnow();
  EXPECT_FLOAT_EQ(object(kShovel).transform().localEulerAngles().z, 50) << "tilted as it is taken";
  work(1.8f);
  EXPECT_TRUE(digging());
  EXPECT_EQ(snow(), "emoji:🗻");
  work(1.6f);
  EXPECT_EQ(snow(), "emoji:⛰️");
  work(1.6f);
  EXPECT_EQ(snow(), "emoji:🕳️");
  EXPECT_TRUE(object("Canvas/Level/Betty/Happy").activeSelf());
  EXPECT_FALSE(digging());
  work(1);  // digging on changes nothing
  release();
  expectPassesOnce();
}

TEST_F(Betty15Test, HeldStillOnTheSnowOrWorkedBesideItDigsNothing) {
  take(at("Canvas/Level/Heap/snow") + engine::Vec2{0, 520});
  work(2);
  EXPECT_FLOAT_EQ(level().buttonTimer, 0) << "beside the snow";
  EXPECT_FALSE(digging());
  moveTo(at("Canvas/Level/Heap/snow"));
  game.advance(0.5);  // the smoothed movement dies down
  const float before = level().buttonTimer;
  game.advance(2);
  EXPECT_FLOAT_EQ(level().buttonTimer, before) << "held still";
  EXPECT_FALSE(digging());
  EXPECT_EQ(snow(), "emoji:🏔️");
}

TEST_F(Betty15Test, APauseKeepsWhatWasDug) {
  onTheSnow();
  work(2);
  ASSERT_EQ(snow(), "emoji:🗻");
  const float dug = level().buttonTimer;
  release();
  game.advance(1);
  EXPECT_FLOAT_EQ(level().buttonTimer, dug);
  onTheSnow();
  EXPECT_FLOAT_EQ(object(kShovel).transform().localEulerAngles().z, 50) << "tilted again at the new drag";
  work(1.4f);
  EXPECT_EQ(snow(), "emoji:⛰️");
}

}  // namespace betty15_test
